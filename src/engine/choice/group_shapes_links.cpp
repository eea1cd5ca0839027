// Rule groups 6 to 10: jumps, links along the second line, the diagonal beside a weak
// two-liberty string, and the points that join dead groups to their colour.
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

namespace {

// Calls visit(d, t) for each direction d along the second line that a lies on, with t the
// step towards that edge: the colOf lines (d = +-21) first, then the rowOf lines (d = +-1).
template <typename Visit>
void alongSecondLine(const GameState& g, Point a, const Visit& visit) {
    // t is the step towards an edge two lines away and d runs along that line; a point on the
    // second line of two edges gets up to four visits.
    for (int t : {-1, 1})
        if (analysis::lineToward(g, a, t) == 2)
            for (int d : {21, -21}) visit(d, t);
    for (int t : {-21, 21})
        if (analysis::lineToward(g, a, t) == 2)
            for (int d : {1, -1}) visit(d, t);
}

// Rule group 8's shape with the roles of the steps v (towards the two-liberty string) and h.
bool besideTwoLiberties(const GameState& g, Point a, int v, int h, int o) {
    // With v = 21, h = 1 the diagonal is a + 22; the opponent string on a + v needs exactly two
    // liberties and status above 1500, and the shape fails when a + 2v + 2h and a + 3v + h both
    // hold the opponent.
    const Point w = a + v;
    return isEmpty(g, a + h) && holds(g, w, o) && libs(g, w) == 2 && g.pointStatus[w] > 1500 &&
           isEmpty(g, a + 2 * v) && isEmpty(g, a + 2 * v + h) && holds(g, a + v + 2 * h, o) &&
           !(holds(g, a + 2 * v + 2 * h, o) && holds(g, a + 3 * v + h, o));
}

// The two cells beside y across direction d are empty or off the board.
bool sidesOpen(const GameState& g, Point y, int d) {
    const int q = across(d);
    auto open = [&](Point z) { return isEmpty(g, z) || offBoard(g, z); };
    return open(y + q) && open(y - q);
}

// One of the two cells beside y across direction d holds colour c.
bool besideHolds(const GameState& g, Point y, int d, int c) {
    return holds(g, y + across(d), c) || holds(g, y - across(d), c);
}

}  // namespace

void groupRuleJumpBetween(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (st.c != run.m || st.prio <= 12) return;
        const Point a = st.a;
        for (int d : kNeighbourSteps) {
            const Point J = a + 2 * d;
            const int q = across(d);
            // J is the two-point jump: the points before and beyond it must be empty, J must be
            // free, and opponent stones must stand on both cells across J.
            if (!isEmpty(g, a + d) || !isFree(g, J) || !isEmpty(g, a + 3 * d)) continue;
            if (!holds(g, J + q, run.o) || !holds(g, J - q, run.o)) continue;
            for (int p : {-q, q}) {
                const Point w = a + d + p;
                // For a side p, the opponent string at a + d + p needs three liberties and
                // positive status, the mover's stone at a + d - 2p needs more than one liberty,
                // and a + 3d + p needs status below -11.
                if (holds(g, w, run.o) && libs(g, w) == 3 && g.pointStatus[w] > 0 && isEmpty(g, a - p) &&
                    isEmpty(g, a + d - p) && holds(g, a + d - 2 * p, run.m) && libs(g, a + d - 2 * p) > 1 &&
                    g.pointStatus[a + 3 * d + p] < -11) {
                    tactics::propose(g, J, st.gs);
                    // break ends only the side loop; other directions may still propose.
                    break;
                }
            }
        }
    });
}

void groupRuleSecondLineToFriend(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (libs(g, a) <= 2 || st.prio == 0) return;
        alongSecondLine(g, a, [&](int d, int t) {
            if (!isFree(g, a + d) || !isFree(g, a + 2 * d) || !isEmpty(g, a + 3 * d)) return;
            if (!isEmpty(g, a + 2 * d + t) || !isEmpty(g, a + 2 * d - t)) return;
            // a + d - t sits one line further from the edge; a + t, on the first line, must not
            // hold the opponent.
            if (!positiveStone(g, a + d - t, st.e) || !positiveStone(g, a + 3 * d - t, st.c) || holds(g, a + t, st.e))
                return;
            // A stone on a + t (then not the opponent's) plus over three liberties on the opponent
            // string moves the proposal out to a + 2d.
            const bool far = isStone(g, a + t) && libs(g, a + d - t) > 3;
            tactics::propose(g, far ? a + 2 * d : a + d, st.gs);
        });
    });
}

void groupRuleDiagonalBesideTwo(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (st.c != run.m || st.prio <= 12) return;
        for (int dg : {22, 20, -20, -22}) {
            const int v = dg < -1 ? -21 : 21, h = dg - v;
            if (!isFree(g, st.a + dg)) continue;
            // Both role splits are tried, so the two-liberty string may sit on either side; the
            // first matching diagonal ends this stone.
            if (besideTwoLiberties(g, st.a, v, h, run.o) || besideTwoLiberties(g, st.a, h, v, run.o)) {
                tactics::propose(g, st.a + dg, st.gs);
                return;
            }
        }
    });
}

void groupRuleJoinDeadGroup(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || g.pointStatus[a] >= -15 || st.prio != 12) return;
        const int k = st.c == rules::BLACK ? 1 : 2;
        auto otherOwnGroup = [&](Point y) {
            return holds(g, y, st.c) && g.pointStatus[y] != g.pointStatus[a] &&
                   tableOf(g, g.weakGroupPriority, y) == 12;
        };
        Point x = 0;
        for (int d : kNeighbourSteps) {
            const Point n = a + d;
            if (!isFree(g, n) || g.keyPointMark[n] != k) continue;
            if (otherOwnGroup(n + d) || otherOwnGroup(n + across(d)) || otherOwnGroup(n - across(d))) {
                x = n;
                break;
            }
        }
        // This loop overwrites x from the first loop, and later matches overwrite earlier ones, so
        // the last match is proposed.
        for (int d : kNeighbourSteps) {
            if (!isFree(g, a + d) || !isFree(g, a + 2 * d) || !otherOwnGroup(a + 3 * d)) continue;
            // a + d is chosen when a + 2d has open sides, the opponent stands beside a + d and
            // would have under three liberties after playing a + 2d; the next test mirrors it.
            if (sidesOpen(g, a + 2 * d, d) && besideHolds(g, a + d, d, st.e) &&
                rules::libertiesAfterPlay(g, st.e, a + 2 * d) < 3)
                x = a + d;
            if (sidesOpen(g, a + d, d) && besideHolds(g, a + 2 * d, d, st.e) &&
                rules::libertiesAfterPlay(g, st.e, a + d) < 3)
                x = a + 2 * d;
        }
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleConnectDead(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || g.pointStatus[a] >= -15 || st.digit == 0) return;
        for (int d : kNeighbourSteps) {
            const Point y = a + 2 * d;
            // a + 2d must be another group of the same colour, also below -15 with a nonzero
            // digit; the group is not marked handled.
            if (isFree(g, a + d) && holds(g, y, st.c) && g.pointStatus[y] != g.pointStatus[a] &&
                g.pointStatus[y] < -15 && tableOf(g, g.stringGroupDigit, y) != 0) {
                tactics::propose(g, a + d, st.gs);
                return;
            }
        }
    });
}

}  // namespace choice
