/*
 * Draws and removes the position assessment. showAssessment runs the analysis and the count, then
 * crosses out dead strings, marks unsettled ones and marks empty points by their status.
 * hideAssessment removes those marks again using the same tests on g.pointStatus. It therefore
 * removes exactly what was drawn only while the statuses stay as showAssessment left them.
 */
#include "rules/count_assessment.h"

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "rules/count_estimate.h"
#include "rules/count_walk.h"
#include "rules/counting.h"
#include "rules/moves.h"

namespace rules {

namespace {

// These tests are shared by the marking and the hiding, so both pick the same strings.
bool deadStatus(int v) { return v < -10; }
bool unsettledStatus(int v) { return v > 2000 && v % 10 < 3; }

// Removes the reading's recapture marks (430) from the empty points next to stones.
void clearRecaptureMarks(GameState& g) {
    forEachStone(g, [&](Point s) {
        for (int d : kOrthogonal)
            if (g.board[s + d] == EMPTY && g.stringId[s + d] == MARK_RECAPTURE) g.stringId[s + d] = 0;
    });
}

// Crosses dead strings and marks unsettled ones, string by string.
void markStrings(GameState& g) {
    forEachStone(g, [&](Point s) {
        // regionMark records strings already drawn, so each string is handled only once, from its
        // first stone.
        if (g.regionMark[s] != 0) return;
        const int v = g.pointStatus[s];
        const bool dead = deadStatus(v), unsettled = unsettledStatus(v);
        if (!dead && !unsettled) return;
        const int colour = g.board[s], id = g.stringId[s];
        // A string's stones share its colour and stringId; 132..308 runs from the first to the
        // last board point in sgfPoint's numbering.
        for (Point x = 132; x <= 308; ++x) {
            if (g.board[x] != colour || g.stringId[x] != id) continue;
            if (dead) g.screen->drawDeadMark(x, colour);
            else g.screen->drawUnsettledMark(x, colour);
            g.regionMark[x] = 1;
        }
    });
    // The visited flags are zeroed again before returning.
    std::fill(g.regionMark.begin(), g.regionMark.begin() + kClearCells, 0);
}

void markAreas(GameState& g) {
    for (Point i = 22; i <= 418; ++i) {
        if (g.board[i] != EMPTY) continue;
        const int v = g.pointStatus[i];
        // Only these four statuses get a mark; all of them are above 3000, which is the test
        // hideAssessment uses to erase them.
        if (v == 4000 || v == 5000 || v == 3100 || v == 3200) g.screen->drawAreaMark(i, v);
    }
}

}  // namespace

void showAssessment(GameState& g) {
    // Old recapture marks are removed before the analysis runs.
    clearRecaptureMarks(g);
    analysis::analysePosition(g);
    estimateArea(g);
    scoreEstimate(g);
    showCount(g);
    if (g.playMode == 1) {
        g.screen->setText("Label20", "[局 面]をもう一回！");
    } else {
        g.screen->setText("Label19", "形勢判断ボタンを");
        g.screen->setText("Label20", "もう一回 クリック！");
    }
    const Point last = g.moveList[g.moveCount];
    // The last move's stone is drawn plain before marking; hideAssessment puts its marker back.
    if (g.moveCount > 0 && last > 0 && isStone(g.board[last])) redrawPlain(g, last);
    markStrings(g);
    markAreas(g);
}

void hideAssessment(GameState& g) {
    const Point last = g.moveCount > 0 ? g.moveList[g.moveCount] : 0;
    for (Point p = 132; p <= 308; ++p) {
        if (!isStone(g.board[p])) continue;
        const int v = g.pointStatus[p];
        if (!deadStatus(v) && !unsettledStatus(v)) continue;
        redrawPlain(g, p);
        if (p == last) g.screen->drawLastMoveMarker(p, g.board[p]);
    }
    for (Point i = 22; i <= 418; ++i)
        if (g.edgeLine[i] != 0 && g.board[i] == EMPTY && g.pointStatus[i] > 3000) g.screen->eraseStone(i);
    for (const char* label : {"Label11", "Label13", "Label19", "Label20"}) g.screen->setText(label, "");
}

}  // namespace rules
