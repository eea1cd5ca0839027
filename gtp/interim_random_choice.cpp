#include "gtp/interim_random_choice.h"

namespace gtp::interim {

using namespace rules;

namespace {

// True when p is an empty board point carrying no mark.
bool isFree(const GameState& g, Point p) { return onBoard(g, p) && g.board[p] == EMPTY && g.stringId[p] == 0; }

}  // namespace

void randomChoice(GameState& g) {
    g.screen->appendTrace("乱数選び");
    g.screen->appendTrace("---------");
    const Point mirror = 440 - g.moveList[g.moveCount];
    if (isFree(g, mirror)) {
        g.chosenMove = mirror;
        return;
    }
    bool anyFree = false;
    for (Point p = 132; p <= 308 && !anyFree; ++p) anyFree = isFree(g, p);
    if (!anyFree) {
        g.chosenMove = 0;  // nothing left to draw from: pass instead of drawing forever
        return;
    }
    do {
        g.chosenMove = 1 + static_cast<int>(g.rng() % 308);
    } while (!isFree(g, g.chosenMove));
}

}  // namespace gtp::interim
