// Ko threats chosen when a ko beside the last move is the key point of a weak group:
// running out with one of the mover's dead strings, or an atari against one of the
// other side's living two-liberty strings away from the ko.

#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/string_walk.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// otherKoThreat's choice of an atari point on L1 (or L2): free, or a self-atari point
// inside enclosed area with no contested point beside it.
bool quietSelfAtari(const GameState& g, Point L) {
    if (!carries(g, L, MARK_SELF_ATARI) || g.pointStatus[L] <= 3900) return false;
    return !anyNeighbour(L, [&](Point n) { return g.pointStatus[n] == 3000; });
}

}  // namespace

Point runOutPoint(GameState& g, int c, Point p, int t) {
    for (int d : kNeighbourSteps) {
        const Point y = p + d;
        if (isFree(g, y) && g.pointStatus[y] < 3900 && libertiesAfterPlay(g, c, y) > t) return y;
    }
    return 0;
}

Point moverKoThreat(GameState& g, int m) {
    Point best = 0;
    int bestValue = -1;
    forEachString(g, [&](Point q, int s) {
        if (g.board[q] != m || g.pointStatus[q] >= -10) return;
        Point x = 0;
        if (g.stringLiberties[q] == 1) {
            x = runOutPoint(g, m, g.atariLiberty[s], 3);
        } else if (g.stringLiberties[q] == 2) {
            x = runOutPoint(g, m, g.twoLibertyFirst[s], 2);
            if (x == 0) x = runOutPoint(g, m, g.twoLibertySecond[s], 2);
        }
        const int value = baseScore(g, s);
        if (x > 0 && value > bestValue) {
            best = x;
            bestValue = value;
        }
    });
    return best;
}

Point otherKoThreat(GameState& g, int o) {
    int chosen = 0, bestValue = -1;
    forEachString(g, [&](Point q, int s) {
        if (g.board[q] != o || g.stringLiberties[q] != 2 || g.pointStatus[q] < 1 || g.koSideString[s] != 0) return;
        if (g.stringSize[s] == 1 && anyNeighbour(q, [&](Point n) { return g.pointStatus[n] < -10; })) return;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        const int enclosed = (g.pointStatus[L1] >= 3901 && g.pointStatus[L2] >= 3901) ? 3 : 0;
        const int value = baseScore(g, s) + enclosed;
        if (value > bestValue) {
            chosen = s;
            bestValue = value;
        }
    });
    if (chosen == 0) return 0;
    const Point L1 = g.twoLibertyFirst[chosen], L2 = g.twoLibertySecond[chosen];
    if (isFree(g, L1)) return L1;
    if (isFree(g, L2)) return L2;
    if (quietSelfAtari(g, L1)) return L1;
    if (quietSelfAtari(g, L2)) return L2;
    return 0;
}

}  // namespace tactics
