// The corner rule of the cleanup list: the 2-2 point from which the mover, backed by a
// settled stone diagonally, threatens the other's three-liberty string in the corner.

#include <algorithm>

#include "engine/choice/cleanup_walks.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"

namespace choice::cleanup {

using namespace rules;
using namespace cells;

namespace {

// Line of x counted from the nearer of the top and bottom edges, and of the left and right.
int rowLine(const GameState& g, Point x) { return std::min(g.rowOf[x] - 5, 15 - g.rowOf[x]); }
int colLine(const GameState& g, Point x) { return std::min(g.colOf[x] - 5, 15 - g.colOf[x]); }

// x is a 2-2 point of the board.
bool cornerPoint(const GameState& g, Point x) {
    return g.edgeLine[x] != 0 && rowLine(g, x) == 2 && colLine(g, x) == 2;
}

// The neighbour of x holding a stone of c whose string (positive status, three
// liberties) a stone of c ^ 4 on x would bring into capture; 0 if none.
Point threatenedNeighbour(GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != c || status(g, n) <= 0 || libs(g, n) != 3) continue;
        if (tactics::shape::stringCapturableAfterReply(g, c, c ^ 4, x, n)) return n;
    }
    return 0;
}

}  // namespace

Point cornerThreat(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0 || status(g, i) > 2000) return 0;
        for (int d : kDiagonals) {
            const Point x = i + d;
            if (!isFree(g, x) || !cornerPoint(g, x) || status(g, x) == enclosedCode(m)) continue;
            if (threatenedNeighbour(g, o, x) && !tactics::tryMove(g, m, o, g.moveCount, x)) return x;
        }
        return 0;
    });
}

}  // namespace choice::cleanup
