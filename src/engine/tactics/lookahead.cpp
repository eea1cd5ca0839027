#include "engine/tactics/lookahead.h"

#include <algorithm>
#include <array>

#include "engine/analysis/analysis.h"
#include "engine/choice/selector.h"
#include "rules/count_estimate.h"
#include "rules/moves.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;

namespace {

// Draws the trial stone and erases the stones it took (search display).
void showTrialMove(GameState& g, int m, Point p, int firstRemoved, int lastRemoved) {
    g.screen->drawStone(p, m, 0);
    if (g.searchDepth == 1) g.screen->drawTrialMark(p, m);
    for (int i = firstRemoved; i <= lastRemoved; ++i) g.screen->eraseStone(g.stoneStack[i]);
}

// Erases the trial stone and draws the stones it took again (search display).
void hideTrialMove(GameState& g, int a, Point p, int firstRemoved, int lastRemoved) {
    g.screen->eraseStone(p);
    for (int i = firstRemoved; i <= lastRemoved; ++i) g.screen->drawStone(g.stoneStack[i], a, 0);
}

// The value of the position after the trial move: static at the leaf level, else the
// reply chosen by the selector for a.
int valueAfterTrial(GameState& g, int a, int m) {
    if (g.searchDepth == g.lookAheadLevel) {
        analysis::analysePosition(g);
        estimateArea(g);
        return staticValue(g, a);
    }
    markComputerPoints(g, m, a);
    analysis::analysePosition(g);
    int value = choice::selectMove(g, m, a);
    const int depth = g.searchDepth;
    g.searchBounds[depth] = depth % 2 == 1 ? 1000 : -1000;
    if (value > 2000) value -= kStaticMarker;
    return value;
}

// Takes the trial move p back and puts the stones it took (colour a) back on the board.
void takeTrialBack(GameState& g, int a, Point p, int stackBefore) {
    --g.moveCount;
    --g.searchDepth;
    g.stringLiberties[p] = g.stringId[p] = g.trialStringId[p] = g.trialLiberties[p] = 0;
    g.board[p] = EMPTY;
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == EMPTY) g.stringId[p + d] = 0;
    if (g.showSearch) hideTrialMove(g, a, p, stackBefore + 1, g.stackTop);
    while (g.stackTop > stackBefore) {
        const Point s = g.stoneStack[g.stackTop];
        g.stoneStack[g.stackTop--] = 0;
        g.board[s] = a;
        if (a == BLACK)
            --g.whitePrisoners;
        else
            --g.blackPrisoners;
    }
}

}  // namespace

int staticValue(GameState& g, int x) { return scoreFor(g, x); }

int lookAheadStep(GameState& g, int a, int m, int c, Point p) {
    const int d = g.searchDepth;
    const int nodePicks = g.choice.nodePicks;  // deeper selector runs overwrite it
    if (d < 5) g.screen->processEvents();
    if (g.abortSearch) return kAbortValue;

    clearEmptyMarks(g);  // the ko, suicide and pre-move marks of the position before
    ++g.searchDepth;
    ++g.moveCount;
    g.board[p] = m;
    g.moveList[g.moveCount] = p;
    const int stackBefore = g.stackTop;
    afterMove(g, a, m);
    if (g.showSearch) showTrialMove(g, m, p, stackBefore + 1, g.stackTop);
    g.computerIsBlack ^= 1;

    const int value = valueAfterTrial(g, a, m);

    takeTrialBack(g, a, p, stackBefore);
    g.computerIsBlack ^= 1;

    if (d % 2 == 1) {
        if (value < c) {
            c = value;
            g.searchBounds[d] = std::min(g.searchBounds[d], c);
        }
    } else if (value > c) {
        c = value;
        g.searchBounds[d] = std::max(g.searchBounds[d], c);
        if (d == 0) g.chosenMove = p;
    }

    g.cutFlag = 0;
    if (d > 0 && nodePicks > 1) {
        if (d % 2 == 1 && g.searchBounds[d - 1] >= c) g.cutFlag = 1;
        if (d % 2 == 0 && c >= g.searchBounds[d - 1]) g.cutFlag = 1;
    }
    return c;
}

int searchPicks(GameState& g, int a, int m, int k) {
    std::array<Point, 5> picks{};
    for (int i = 0; i < k; ++i) picks[i] = g.choice.pickSlots[6 - k + i];
    int value = g.searchDepth % 2 == 0 ? -1000 : 1000;
    for (int i = 0; i < k; ++i) {
        g.choice.nodePicks = k;
        value = lookAheadStep(g, a, m, value, picks[i]);
        if (i + 1 < k && g.cutFlag) return value;
    }
    return value;
}

}  // namespace tactics
