#include "engine/analysis/corner_shapes.h"

#include "engine/analysis/analysis.h"
#include "engine/analysis/small_groups.h"
#include "rules/game_state.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::EMPTY;
using rules::GameState;
using rules::kOrthogonal;
using rules::Point;

namespace {

// Whether the empty point p is space the group coded `code` (colour b) can use for an
// eye or to get out: its own area codes or open, uncontested board.
bool spaceFor(const GameState& g, Point p, int b) {
    const int s = g.pointStatus[p];
    return s == enclosedCode(b) || s == provisionalCode(b) || s == 0;
}

// Whether the b group coded `code` has space of its own besides the points x and y.
bool spaceElsewhere(const GameState& g, int code, int b, Point x, Point y) {
    for (Point p = 132; p <= 308; ++p) {
        if (g.board[p] != b || g.pointStatus[p] != code) continue;
        for (int d : kOrthogonal) {
            const Point n = p + d;
            if (n != x && n != y && g.board[n] == EMPTY && spaceFor(g, n, b)) return true;
        }
    }
    return false;
}

// The two-stone shape in corner k, rows and columns swapped when `flip`.
void twoStonesOnTheSecondLine(GameState& g, int k, bool flip, int a, int b) {
    auto at = [&](int r, int c) { return flip ? cornerPoint(k, c, r) : cornerPoint(k, r, c); };
    const Point s = at(2, 1), corner = at(1, 1), beside = at(1, 2);
    if (g.board[s] != a || g.board[at(2, 2)] != a || g.stringId[s] != g.stringId[at(2, 2)]) return;
    if (g.stringSize[g.stringId[s]] != 2 || g.stringLiberties[s] != 2) return;
    if (g.board[corner] != EMPTY || g.board[beside] != EMPTY) return;
    const int code = g.pointStatus[at(2, 3)];
    for (Point p : {at(1, 3), at(2, 3), at(3, 1), at(3, 2)})
        if (g.board[p] != b || g.pointStatus[p] != code) return;
    if (lifeDigit(code) != 5 && lifeDigit(code) != 6) return;
    if (spaceElsewhere(g, code, b, corner, beside)) return;
    raiseLife(g, code, 2 - lifeDigit(code));
    g.pointStatus[corner] = g.pointStatus[beside] = 0;
}

// The eye at an empty 1-1 in corner k: one unsettled b string holds 1-2, 2-2 and 2-1
// and has three liberties or more, so a cannot take 1-1 short of capturing the whole
// string. A group still without life (digit 0: the eye was not counted by the eye
// analysis) gains 3 when the string also holds 1-3 and 3-1 (no approach along either
// edge), else 2.
void eyeInTheCorner(GameState& g, int k, int b) {
    auto at = [&](int r, int c) { return cornerPoint(k, r, c); };
    const Point s = at(2, 2);
    if (g.board[at(1, 1)] != EMPTY || g.board[s] != b || g.stringLiberties[s] < 3) return;
    auto ownString = [&](Point p) { return g.board[p] == b && g.stringId[p] == g.stringId[s]; };
    if (!ownString(at(1, 2)) || !ownString(at(2, 1))) return;
    const int code = g.pointStatus[s];
    if (!isUnsettled(code) || lifeDigit(code) != 0) return;
    raiseLife(g, code, ownString(at(1, 3)) && ownString(at(3, 1)) ? 3 : 2);
}

}  // namespace

void fixedCornerShapes(GameState& g) {
    for (int a : {rules::BLACK, rules::WHITE}) {
        const int b = rules::opponent(a);
        for (int k = 0; k < 4; ++k) {
            for (bool flip : {false, true}) twoStonesOnTheSecondLine(g, k, flip, a, b);
            eyeInTheCorner(g, k, b);
        }
    }
}

}  // namespace analysis
