// Rule groups 11 to 17: slides, extensions and blocks on the second and third lines,
// and the extension points the analysis marked 10, 8 and 9.
#include "engine/choice/group_shapes_checks.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"

namespace choice {

using analysis::EdgeFrame;
using rules::kNeighbourSteps;

namespace {

// Every listed cell is empty.
template <typename... P>
bool allEmpty(const GameState& g, P... xs) {
    // A C++17 fold over the listed cells that stops at the first one that is not empty; every
    // caller passes at least one cell.
    return (isEmpty(g, xs) && ...);
}

// The third-line frame all rule groups 11 and 13 share: the two lines under a empty and
// the diagonals under a free.
bool openUnder(const GameState& g, Point a, int t, int u) {
    // Needs four empty cells (a+t, a+2t and the two cells beside a+2t along u) and the two
    // diagonals a+t±u free; isFree is a separate test from isEmpty and is used only on the points
    // a stone may go to.
    return allEmpty(g, a + t, a + 2 * t, a + 2 * t - u, a + 2 * t + u) && isFree(g, a + t - u) && isFree(g, a + t + u);
}

// Rule group 13, step 1: the two-point jump along the second line towards an opponent stone.
Point secondLineJump(const GameState& g, const ShapeStone& st) {
    const Point a = st.a;
    // The four neighbour steps written out; only the step t for which lineToward reports 2 goes
    // on, so a stone near two edges can be tried in two directions.
    for (int t : {-1, 1, -21, 21}) {
        if (analysis::lineToward(g, a, t) != 2) continue;
        // q runs along the second line; each of its two senses d is tried, and the first fit is
        // returned.
        const int q = across(t);  // along the line
        for (int d : {q, -q}) {
            // The cells between a and the target and on both sides of them must be clear, so the
            // jump to a+2d meets no stone.
            if (!allEmpty(g, a + d, a + 3 * d, a + 4 * d, a + d + t, a + d - t, a + 2 * d + t, a + 2 * d - t)) continue;
            // The jump is taken only when a+t and a+3d+t are also empty and positiveStone holds
            // for the opponent at a+3d-t, the stone the jump moves towards.
            if (isFree(g, a + 2 * d) && allEmpty(g, a + t, a + 3 * d + t) && positiveStone(g, a + 3 * d - t, st.e))
                return a + 2 * d;
        }
    }
    return 0;
}

// Rule group 13, step 2: third-line shapes beside enclosed area.
Point thirdLineNextToArea(const GameState& g, const ShapeStone& st, int o) {
    const Point a = st.a;
    Point x = 0;
    forLineCases(g, a, 3, [&](int t, int u) {
        // A line case is skipped unless at least one of the two diagonals under a has pointStatus
        // above 3900.
        if (!openUnder(g, a, t, u) || (g.pointStatus[a + t - u] <= 3900 && g.pointStatus[a + t + u] <= 3900)) return;
        for (int d : {u, -u}) {
            if (!isFree(g, a + d) || !isFree(g, a + t + 2 * d) || !allEmpty(g, a + 2 * t + 2 * d, a + 3 * d, a + t + 3 * d))
                continue;
            // Later cases overwrite x, so the last fitting direction or line case wins, unlike
            // secondLineJump, which returns its first fit.
            if (positiveStone(g, a + 2 * d, st.e)) {
                x = a + t + d;
            } else if (isEmpty(g, a + 2 * d) && !holds(g, a + 4 * d, st.e) && !holds(g, a + t + 4 * d, st.e)) {
                auto pressing = [&](Point y) { return holds(g, y, st.e) && (g.pointStatus[y] > 0 || libs(g, y) > 2); };
                // When an opponent stone presses from the far side of a, the opponent's group gets
                // a+d and the mover's group gets a+t+2d.
                if (pressing(a - t + d) || pressing(a - t + 2 * d)) x = st.c == o ? a + d : a + t + 2 * d;
            }
        }
    });
    return x;
}

// Rule group 15, step 1: under a third-line stone pressed from one side, the diagonal
// towards the edge that joins a friendly second-line stone.
Point diagonalToFriend(const GameState& g, const ShapeStone& st) {
    const Point a = st.a;
    Point x = 0;
    forLineCases(g, a, 3, [&](int t, int u) {
        // The x != 0 test makes every later line case return at once, because the return inside
        // the loop only ends the current case.
        if (x != 0 || !allEmpty(g, a + t, a + 2 * t, a + 2 * t - u, a + 2 * t + u)) return;
        for (int d : {u, -u}) {
            const Point D = a + t + d, friendStone = a + t + 2 * d, press = a - d;
            if (isFree(g, D) && holds(g, friendStone, st.c) && libs(g, friendStone) >= 2 && holds(g, press, st.e) &&
                libs(g, press) <= 3 && g.pointStatus[press] > 0 && g.pointStatus[a] > 0) {
                x = D;
                return;
            }
        }
    });
    return x;
}

// Rule group 15, step 2: the diagonal below a towards a settled friendly stone a knight's move away.
Point diagonalTowardsSettled(const GameState& g, const ShapeStone& st) {
    const Point a = st.a;
    // A friend counts as settled only when its group's weakGroupPriority is exactly 0.
    auto settledFriend = [&](Point y) { return holds(g, y, st.c) && tableOf(g, g.weakGroupPriority, y) == 0; };
    auto fits = [&](int v, int h) {
        const Point D = a + v + h;
        return isFree(g, D) && allEmpty(g, a + h, D + h, D + v) && settledFriend(a + 2 * v + 2 * h);
    };
    // v steps off a's row and h along it; the diagonal D=a+v+h is chosen when a+h, D+h and D+v are
    // empty and the friend stands at a+2v+2h.
    for (int v : {21, -21}) {
        if (!isEmpty(g, a + v)) continue;
        for (int h : {-1, 1})
            if (fits(v, h)) return a + v + h;
    }
    return 0;
}

// Rule group 15, step 3: block next to a where the opponent's three-liberty string that
// crawled under it can then be taken.
Point blockCrawler(GameState& g, const ShapeStone& st, int m) {
    const Point a = st.a;
    // Only the mover's own stone, and only when it has more than three liberties.
    if (st.c != m || libs(g, a) <= 3) return 0;
    Point x = 0;
    forLineCases(g, a, 3, [&](int t, int u) {
        if (x != 0) return;
        for (int d : {u, -u}) {
            const Point n = a + d, crawler = a + t + d;
            // The neighbour n is proposed only when tactics::stringAfterReply, read from n against
            // the three-liberty crawler, succeeds.
            if (isFree(g, n) && holds(g, crawler, st.e) && libs(g, crawler) == 3 &&
                tactics::stringAfterReply(g, st.e, st.c, n, crawler)) {
                x = n;
                return;
            }
        }
    });
    return x;
}

// Rule group 15, step 4: the attachment two away against an opponent stone between a and
// a friendly stone, or the solid link towards a friendly stone two away with a cut threat.
Point clampOrLink(const GameState& g, const ShapeStone& st, int m) {
    const Point a = st.a;
    // Requires a digit above 1, as groupRuleLateLineShapes does.
    if (st.c != m || st.digit <= 1) return 0;
    Point x = 0;
    forLineCases(g, a, 3, [&](int t, int u) {
        for (int d : {u, -u}) {
            if (positiveStone(g, a + 3 * d, st.e) && positiveStone(g, a + 4 * d, st.c) && isFree(g, a + 2 * d) &&
                allEmpty(g, a + d, a + t + d, a + t + 2 * d, a - t + d, a - t + 2 * d)) {
                x = a + 2 * d;
                // continue skips the link test for this d once the clamp fits; the other d or a
                // later line case can still replace x.
                continue;
            }
            if (holds(g, a + 2 * d, st.c) && isFree(g, a + d) &&
                (holds(g, a + t + d, st.e) || holds(g, a - t + d, st.e)))
                x = a + d;
        }
    });
    return x;
}

// The first point marked `mark` rule group 16 looks at: neighbours, diagonals, then a
// jump and its knight's points through each empty neighbour.
Point markedExtension(const GameState& g, Point a, int mark) {
    // The search order sets the result: any marked neighbour beats any marked diagonal, which
    // beats a farther point.
    for (int d : kNeighbourSteps)
        if (g.keyPointMark[a + d] == mark) return a + d;
    for (int dg : kDiagonalSteps)
        if (g.keyPointMark[a + dg] == mark) return a + dg;
    Point x = 0;
    forFartherPoints(g, a, [&](int, Point y) {
        // The callback returns true once x is set, which ends forFartherPoints' walk.
        if (x == 0 && g.keyPointMark[y] == mark) x = y;
        return x != 0;
    });
    return x;
}

// Rule group 17, step 1: the marked point in direction d from a.
Point markedAlong(const GameState& g, const ShapeStone& st, int d, int k, int o) {
    const Point a = st.a;
    const int p = across(d);
    auto marked = [&](Point y) { return g.keyPointMark[y] == k; };
    // A direction whose first point is not free yields nothing, even when a point farther along it
    // is marked.
    if (!isFree(g, a + d)) return 0;
    if (marked(a + d)) return a + d;
    const Point n1 = a + d, n2 = a + 2 * d;
    if (marked(n2) && isFree(g, n2) && isEmpty(g, a + 3 * d) && !holds(g, n1 + p, st.c) && !holds(g, n1 - p, st.c) &&
        !holds(g, n2 + p, st.c) && !holds(g, n2 - p, st.c)) {
        // Counts the stones on the two sides of n2; oneOpponent is true only when exactly one is
        // there and it is the opponent's.
        const int stones = isStone(g, n2 - p) + isStone(g, n2 + p);
        const bool oneOpponent = stones == 1 && (holds(g, n2 - p, st.e) || holds(g, n2 + p, st.e));
        // For the opponent's group with one opponent stone beside n2, the side of n2 is proposed
        // instead of n2, a free n2-p first.
        if (st.c == o && oneOpponent) return isFree(g, n2 - p) ? n2 - p : n2 + p;
        // The edge distance across the direction d is read; the two-point extension n2 is proposed
        // only when it is more than 2.
        const int dist = (d == 21 || d == -21) ? g.colEdgeDist[a] : g.rowEdgeDist[a];
        if (dist > 2) return n2;
    }
    const Point n3 = a + 3 * d;
    // The three-point extension needs both sides of n1 and the point n2 empty, and a+4d empty
    // beyond it.
    if (allEmpty(g, n1 + p, n1 - p, n2) && marked(n3) && isFree(g, n3) && isEmpty(g, a + 4 * d)) return n3;
    return 0;
}

// Rule group 17, step 2: the marked diagonal (or knight's point beyond it) of a stone
// standing above the third line, towards an opponent stone two away.
Point markedDiagonal(const GameState& g, const ShapeStone& st, int dg, int k) {
    const Point a = st.a, D = a + dg;
    const auto beside = cellsBeside(a, dg);
    const int v = beside[0] - a, h = beside[1] - a;
    if (!isFree(g, D) || !isEmpty(g, beside[0]) || !isEmpty(g, beside[1])) return 0;
    // a must lie strictly inside the coord3 to coord7 bounds on the side the diagonal points to,
    // both by row and by column.
    const bool rowRoom = v < 0 ? g.rowOf[a] > g.coord3 : g.rowOf[a] < g.coord7;
    const bool colRoom = h < 0 ? g.colOf[a] > g.coord3 : g.colOf[a] < g.coord7;
    // An opponent stone two steps away along v or along h is required.
    if (!rowRoom || !colRoom || (!holds(g, a + 2 * v, st.e) && !holds(g, a + 2 * h, st.e))) return 0;
    if (g.keyPointMark[D] == k) return D;
    // The two points beyond D are tried in the order D+v then D+h, each only if free and passing
    // openPoint.
    for (Point y : {D + v, D + h})
        if (g.keyPointMark[y] == k && isFree(g, y) && openPoint(g, y)) return y;
    return 0;
}

}  // namespace

void groupRuleThirdLineSlide(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || libs(g, a) <= 1 || st.digit >= 4) return;
        Point x = 0;
        forLineCases(g, a, 3, [&](int t, int u) {
            if (!openUnder(g, a, t, u)) return;
            for (int d : {u, -u}) {
                // The slide at a+t+d needs an opponent stone beside a and an own stone at a+t+2d,
                // each with more than two liberties; break leaves only the d loop.
                if (holds(g, a + d, st.e) && libs(g, a + d) > 2 && holds(g, a + t + 2 * d, st.c) &&
                    libs(g, a + t + 2 * d) > 2) {
                    x = a + t + d;
                    break;
                }
            }
        });
        // The slide scores five above the stone's gs.
        if (x != 0) proposeFor(run, st, x, st.gs + 5, true);
    });
}

void groupRuleThirdLineExtension(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (libs(g, a) <= 2 || isHandled(g, a) || st.prio == 0) return;
        Point x = 0;
        forLineCases(g, a, 3, [&](int t, int u) {
            for (int d : {u, -u}) {
                if (!allEmpty(g, a + d, a + 3 * d, a + 4 * d, a + d + t, a + d - t, a + 2 * d + t, a + 2 * d - t,
                              a + 2 * t + d, a + 2 * t + 2 * d, a + t + 4 * d))
                    continue;
                if (isFree(g, a + 2 * d) && isFree(g, a + t + 3 * d) && !holds(g, a + t, st.e) &&
                    positiveStone(g, a - t + 3 * d, st.e))
                    x = st.c == run.o ? a + 2 * d : a + t + 3 * d;
            }
        });
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleLateLineShapes(ShapeRun& run) {
    GameState& g = run.g;
    // The rule does nothing up to move 10.
    if (g.moveCount <= 10) return;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || libs(g, st.a) <= 2 || st.prio == 0 || st.digit <= 1 || st.gs <= 1) return;
        // The area shape is tried only when no second-line jump fits.
        Point x = secondLineJump(g, st);
        if (x == 0) x = thirdLineNextToArea(g, st, run.o);
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleBlockUnder(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || st.prio == 0 || st.digit == 0) return;
        Point x = 0;
        forLineCases(g, a, 3, [&](int t, int u) {
            // The block at a+t needs a+t free and a+2t empty.
            if (!isFree(g, a + t) || !isEmpty(g, a + 2 * t)) return;
            for (int d : {u, -u}) {
                if (allEmpty(g, a + d, a + 2 * d, a + 3 * d, a + t - d, a + t + 2 * d, a + t + 3 * d, a + 2 * t + d,
                             a + 2 * t + 2 * d, a - t + 3 * d) &&
                    holds(g, a + t + d, st.e) && holds(g, a - t + 2 * d, st.e) && !holds(g, a + t - 2 * d, st.e)) {
                    x = a + t;
                    break;
                }
            }
        });
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleThirdLineWeak(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio <= 11) return;
        Point x = 0;
        // All four searches run for every stone, reading included, and the last non-zero result
        // wins, so clampOrLink overrides the rest.
        for (Point found : {diagonalToFriend(g, st), diagonalTowardsSettled(g, st), blockCrawler(g, st, run.m),
                            clampOrLink(g, st, run.m)})
            if (found != 0) x = found;
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleExtensionMark10(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio < 13) return;
        const Point x = markedExtension(g, st.a, 10);
        if (x != 0 && isFree(g, x)) proposeFor(run, st, x, st.gs + 2, true);
    });
}

void groupRuleExtensionMark89(ShapeRun& run) {
    GameState& g = run.g;
    if (g.moveCount > 35) {
        forEachListedStone(g, [&](const ShapeStone& st) {
            if (isHandled(g, st.a) || st.prio <= 12) return;
            // Black stones look for mark 8, white stones for mark 9.
            const int k = st.c == rules::BLACK ? 8 : 9;
            Point x = 0;
            for (int d : kNeighbourSteps)
                if (Point y = markedAlong(g, st, d, k, run.o)) x = y;
            for (int dg : kDiagonalSteps)
                if (Point y = markedDiagonal(g, st, dg, k)) x = y;
            // Points whose pointStatus is 4000 or more are never proposed here.
            if (x == 0 || g.pointStatus[x] >= 4000) return;
            // The mover's point must lie above the third line; the opponent's point must be near
            // its colour with no danger neighbour around a's group.
            const bool fits = st.c == run.m ? g.edgeLine[x] > 3
                                            : nearColour(g, st.c, x) && noDangerNeighbour(g, g.pointStatus[st.a]);
            if (fits) proposeFor(run, st, x, st.gs, true);
        });
    }
    // clearHandled runs whether or not the move count let the rule run.
    clearHandled(g);
}

}  // namespace choice
