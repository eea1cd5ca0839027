#include "rules/random_choice.h"

namespace rules {

namespace {

// An empty board point that carries no mark (suicide, ko, own eye, self-atari ...).
bool isUnmarkedEmpty(const GameState& g, Point p) {
    return p >= 0 && p < kGridCells && g.board[p] == EMPTY && g.stringId[p] == 0 && g.edgeLine[p] != 0;
}

// True when some point of the board is an unmarked empty point.
bool anyUnmarkedEmpty(const GameState& g) {
    for (Point p = 132; p <= 308; ++p)
        if (isUnmarkedEmpty(g, p)) return true;
    return false;
}

}  // namespace

Point randomChoice(GameState& g) {
    g.screen->appendTrace("乱数選び");
    g.screen->appendTrace("---------");
    const Point mirror = 440 - g.moveList[g.moveCount];
    if (isUnmarkedEmpty(g, mirror)) {
        g.chosenMove = mirror;
        return mirror;
    }
    // Without this test the draw below would never end on a full board.
    if (!anyUnmarkedEmpty(g)) {
        g.chosenMove = 0;
        return 0;
    }
    do {
        g.chosenMove = 1 + static_cast<int>(g.rng() % 308u);
    } while (!isUnmarkedEmpty(g, g.chosenMove));
    return g.chosenMove;
}

}  // namespace rules
