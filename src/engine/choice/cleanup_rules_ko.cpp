// The ko rule of the cleanup list: a ko whose stones touch a diagonal escape or cut.

#include "engine/choice/cleanup_rules.h"
#include "engine/choice/cleanup_walks.h"
#include "engine/tactics/reading.h"

namespace choice::cleanup {

using namespace rules;
using namespace cells;

namespace {

// For x - 21 (or x + 21) holding a, beside x - 1 or x + 1 also holding a: the diagonal D
// between them is free and a stone of b there cuts: it gets more than two liberties, or
// two while one of the a strings beside it has exactly n liberties or it cannot be taken.
bool diagonalEscape(GameState& g, int a, int b, int n, Point x) {
    for (int v : {-21, 21}) {
        if (g.board[x + v] != a) continue;
        for (int h : {-1, 1}) {
            const Point D = x + v + h;
            if (g.board[x + h] != a || !isFree(g, D)) continue;
            const int t = tryPlay(g, b, D);
            if (t > 2) return true;
            if (t == 2 && (libs(g, x + v) == n || libs(g, x + h) == n || !tactics::tryMove(g, b, a, g.moveCount, D)))
                return true;
        }
    }
    return false;
}

// The extension of c's string next to the empty x: for a two-liberty string its other
// liberty when a stone there has three liberties after captures; for a three-liberty
// string the roomier of its other two liberties when it gives more than two; else 0.
Point extensionPoint(GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != c || status(g, n) <= 0) continue;
        if (libs(g, n) == 2) {
            const auto [L1, L2] = twoLiberties(g, n);
            const Point y = L1 == x ? L2 : L1;
            return libertiesAfterCapture(g, c, c ^ 4, y) >= 3 ? y : 0;
        }
        if (libs(g, n) == 3) {
            Point L[3] = {0, 0, 0};
            findThreeLiberties(g, n, L[0], L[1], L[2]);
            Point y1 = 0, y2 = 0;
            for (Point y : L)
                if (y != x) (y1 == 0 ? y1 : y2) = y;
            const int t1 = tryPlay(g, c, y1), t2 = tryPlay(g, c, y2);
            if (t1 > t2 && t1 > 2) return y1;
            return t2 > 2 ? y2 : 0;
        }
    }
    return 0;
}

}  // namespace

Point koWithDiagonalEscape(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        const int s = g.stringId[i], c = g.board[i];
        if (libs(g, i) != 1 || g.atariIsKo[s] == 0) return 0;
        if (!diagonalEscape(g, c ^ 4, c, 2, i) && !diagonalEscape(g, c, c ^ 4, 3, g.atariLiberty[s])) return 0;
        for (int d : kNeighbourSteps) {
            const Point n = i + d;
            if (!isFree(g, n) || status(g, n) >= 4000) continue;
            if (c == o) return n;
            if (!tactics::tryMove(g, m, o, g.moveCount, n)) {
                const Point p = protectTwoLibertyNear(g, o, m, n);
                return p > 0 ? p : n;
            }
            return extensionPoint(g, m, n);
        }
        return 0;
    });
}

}  // namespace choice::cleanup
