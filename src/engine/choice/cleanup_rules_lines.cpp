// The boundary rules of the cleanup list: the hane into the other's settled area off the
// first line, and, where the two sides' second-line stones meet before the mover's settled
// edge, the hane under the other's stone or the descent.

#include "engine/analysis/frames.h"
#include "engine/choice/cleanup_walks.h"
#include "engine/tactics/reading.h"

namespace choice::cleanup {

using namespace rules;
using namespace cells;

namespace {

// After m's hane on D, o's cut at c is captured (or is no move at all).
bool cutFails(GameState& g, int o, int m, Point D, Point c) {
    if (g.board[c] == m) return true;
    if (!isFree(g, c)) return false;
    return tryPlay(g, o, c) <= 1 || tactics::tryAfterReply(g, o, m, D, c);
}

}  // namespace

Point haneIntoSettledArea(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0 || unsettledGroup(g, i) || libs(g, i) < 2) return 0;
        for (int v : kNeighbourSteps) {
            if (!liveStone(g, o, i + v) || libs(g, i + v) < 2) continue;
            for (int h : {across(v), -across(v)}) {
                const Point D = i + v + h;
                if (!isFree(g, D) || g.edgeLine[D] < 2 || status(g, D) != enclosedCode(o)) continue;
                if (standsSafely(g, m, o, D) && cutFails(g, o, m, D, i + h)) return D;
            }
        }
        return 0;
    });
}

Point firstLineBoundary(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) < 1 || unsettledGroup(g, i) || libs(g, i) < 2) return 0;
        return alongEdges(g, i, 2, [&](const analysis::EdgeFrame& f, int side) -> Point {
            const Point x = i + f.f;     // the descent
            const Point h = x + side;    // the hane under the other's stone
            if (!isFree(g, x) || settled(g, x)) return 0;
            if (!liveStone(g, o, i + side) || libs(g, i + side) < 2 || g.board[h] != EMPTY || status(g, h) == enclosedCode(m)) return 0;
            if (status(g, x - side) != enclosedCode(m)) return 0;
            if (isFree(g, h) && standsSafely(g, m, o, h)) return h;
            return standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

}  // namespace choice::cleanup
