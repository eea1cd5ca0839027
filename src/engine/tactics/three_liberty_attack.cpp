// The attack on the other side's strings with three liberties: the one approach that
// leaves the string short whichever way it extends, found by counting liberties, by a
// fixed shape, or by reading the approach and the net behind it.

#include <array>

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// The liberty X with the two others, in the order X1, X3, X2 the steps try them.
struct LibertyView {
    Point x, p, q;   // the liberty and the other two
    int cx, cp, cq;  // the counts at each
};

std::array<LibertyView, 3> viewsOf(const std::array<Point, 3>& X, const std::array<int, 3>& c) {
    return {LibertyView{X[0], X[1], X[2], c[0], c[1], c[2]}, LibertyView{X[2], X[1], X[0], c[2], c[1], c[0]},
            LibertyView{X[1], X[2], X[0], c[1], c[2], c[0]}};
}

// Step 4: the empty neighbour x of q leads to another string of the same group (status v).
bool leadsToGroup(const GameState& g, int b, Point q, int d, int v) {
    const Point x = q + d;
    const int s = g.stringId[q];
    auto partOfGroup = [&](Point y) { return isStone(g, y) && g.stringId[y] != s && g.pointStatus[y] == v; };
    if (partOfGroup(x + d)) return true;
    for (int side : {across(d), -across(d)}) {
        const Point c = x + side;
        const bool open = g.board[c] == EMPTY ||
                          (g.board[c] == b && g.stringLiberties[c] == 2 && g.pointStatus[c] < 0);
        if (open && partOfGroup(c + d)) return true;
    }
    return false;
}

// Step 4: some stone of s connects out to its group through a point where a gains liberties.
bool connectsToGroup(GameState& g, int a, int b, int s, int v) {
    return anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            if (g.board[q + d] != EMPTY || !leadsToGroup(g, b, q, d, v)) continue;
            return libertiesAfterPlay(g, a, q + d) > 3;
        }
        return false;
    });
}

// Step 5: the marks on the liberties leave the string more than one way out.
bool tooManyMarked(GameState& g, int a, int s, const std::array<Point, 3>& X) {
    int count = 0;
    for (int i : {0, 2, 1}) {
        const Point x = X[i];
        if (!marked(g, x)) continue;
        if (connectableLiberty(g, x, a, s)) return true;
        const bool freeNeighbour = (detail::adjacent(x, X[(i + 1) % 3]) && isFree(g, X[(i + 1) % 3])) ||
                                   (detail::adjacent(x, X[(i + 2) % 3]) && isFree(g, X[(i + 2) % 3]));
        if (!(carries(g, x, MARK_SELF_ATARI) && freeNeighbour)) ++count;
    }
    return count > 1;
}

}  // namespace

void threeLibertyAttack(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone], v = g.pointStatus[stone];
    if (g.stringSize[s] == 1) {
        const Point x = loneEdgeStoneApproach(g, a, b, stone);
        if (x > 0) {
            propose(g, x, 3);
            return;
        }
    }
    std::array<Point, 3> X{};
    if (twoMoveCapture(g, b, stone, 3) || !findThreeLiberties(g, stone, X[0], X[1], X[2])) return;
    const int base = baseScore(g, s);
    const Point middle = middlePointAttack(g, a, b, X[1], X[2], X[0]);
    if (middle > 0) {
        propose(g, middle, base);
        return;
    }
    if (connectsToGroup(g, a, b, s, v) || tooManyMarked(g, a, s, X)) return;
    const std::array<int, 3> c{libertiesAfterCapture(g, a, b, X[0]), libertiesAfterCapture(g, a, b, X[1]),
                               libertiesAfterCapture(g, a, b, X[2])};
    const auto views = viewsOf(X, c);
    for (const LibertyView& lv : views)
        if (lv.cp <= 2 && lv.cq <= 2 && safeApproach(g, b, lv.x)) {
            propose(g, lv.x, base);
            return;
        }
    bool allShort = c[0] < 4 && c[1] < 4 && c[2] < 4;
    for (int i = 0; i < 3; ++i) allShort &= !(c[i] == 3 && shortStoneNext(g, b, X[i]));
    if (allShort && !outwardPointTight(g, a, b, X[1], X[2], X[0]) && !outwardPointTight(g, a, b, X[1], X[0], X[2]) &&
        !outwardPointTight(g, a, b, X[2], X[0], X[1]))
        return;
    for (const LibertyView& lv : views)
        if (lv.cp <= 4 && lv.cq <= 4 && isFree(g, lv.x) && jumpConnection(g, a, lv.x, s)) {
            propose(g, lv.x, base);
            return;
        }
    // The reading: X1 with (c2, c3, X2, X3), X3 with (c2, c1, X2, X1), X2 with (c3, c1, X3, X1).
    const int k = g.moveCount;
    struct Reading { Point x, p, q; int cp, cq; };
    const Reading readings[] = {{X[0], X[1], X[2], c[1], c[2]}, {X[2], X[1], X[0], c[1], c[0]},
                                {X[1], X[2], X[0], c[2], c[0]}};
    for (const Reading& r : readings) {
        if (!isFree(g, r.x) || tryMove(g, b, a, k, r.x)) continue;
        if (approachHolds(g, a, b, r.cp, r.cq, r.p, r.q, r.x) ||
            (netHolds(g, a, b, k, r.p, r.q, r.x) && netHolds(g, a, b, k, r.q, r.p, r.x))) {
            propose(g, r.x, base);
            return;
        }
    }
}

}  // namespace tactics
