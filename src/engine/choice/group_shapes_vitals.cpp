// Rule groups 29 to 36: eye points guarded by denied diagonals, opponent stones in atari
// inside an eye, four-point and small-group vital points, edge diagonals, the marks of
// the one-point-eye rules and the eye points recorded per string.
#include "engine/choice/group_shapes_checks.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;
using rules::MARK_SELF_ATARI;

namespace {

// The first of the four neighbours, then the four diagonals, of a carrying mark; 0 when none.
Point firstAroundMarked(const GameState& g, Point a, int mark) {
    // Neighbours are searched before diagonals, so a marked neighbour wins over a marked diagonal.
    for (int d : kNeighbourSteps)
        if (g.keyPointMark[a + d] == mark) return a + d;
    for (int dg : kDiagonalSteps)
        if (g.keyPointMark[a + dg] == mark) return a + dg;
    return 0;
}

// The liberty of the first e neighbour of a in atari that sits in an eye (ko entry 5, or
// its liberty marked 25); 0 when none.
Point atariLibertyInEye(const GameState& g, const ShapeStone& st) {
    for (int d : kNeighbourSteps) {
        const Point n = st.a + d;
        if (!holds(g, n, st.e) || libs(g, n) != 1) continue;
        const int s = g.stringId[n];
        // The first opponent neighbour in atari that qualifies decides, through its string's ko
        // entry or liberty mark.
        if (g.atariIsKo[s] == 5 || g.keyPointMark[g.atariLiberty[s]] == 25) return g.atariLiberty[s];
    }
    return 0;
}

// An e string with exactly two liberties next to x.
bool twoLibertyOpponentBeside(const GameState& g, int e, Point x) {
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, e) && libs(g, x + d) == 2) return true;
    return false;
}

// Rule group 36: liberty L of a two-liberty string proposed over the other one, Lo.
bool markedLiberty(GameState& g, const ShapeStone& st, Point L, Point Lo) {
    // Strings with digit above 2 skip the diagonal test; the rest need diagonalsDenied at L.
    return g.keyPointMark[L] == 14 && g.pointStatus[Lo] > 3000 && isFree(g, L) &&
           (st.digit > 2 || diagonalsDenied(g, st.c, st.e, L));
}

}  // namespace

void groupRuleDeniedEye(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 12) return;
        for (int d : kNeighbourSteps) {
            const Point x = st.a + d;
            if (g.keyPointMark[x] != eyeMark(st.c)) continue;
            if (isFree(g, x) && diagonalsDenied(g, st.c, st.e, x)) proposeFor(run, st, x, st.gs, true);
            // Only the first neighbour with the colour's eye mark is examined; the return ends
            // this stone whether or not x was proposed.
            return;
        }
    });
}

void groupRuleAtariInEye(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || !prio12or13(st)) return;
        const Point x = atariLibertyInEye(g, st);
        if (x == 0) return;
        // The group is marked handled before the checks below, so later rule groups skip it even
        // when nothing is proposed.
        markGroupHandled(g, g.pointStatus[st.a]);
        if (!isFree(g, x)) return;
        // The mover's own stone needs priority 13 or an opponent two-liberty string at x; for the
        // other side's stone, x is proposed only when tactics::tryMove for the mover there answers
        // false.
        const bool worth = st.c == run.m ? st.prio == 13 || twoLibertyOpponentBeside(g, st.e, x)
                                         : !tactics::tryMove(g, run.m, run.o, g.moveCount, x);
        if (worth) tactics::propose(g, x, st.gs);
    });
}

void groupRuleKoInEye(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 12) return;
        for (int d : kNeighbourSteps) {
            const Point n = st.a + d;
            if (!isStone(g, n) || libs(g, n) != 1) continue;
            const int s = g.stringId[n];
            // The first neighbour in atari decides: unless it is an opponent ko string (entry 5)
            // enclosed beside the colour, the stone is dropped.
            if (!holds(g, n, st.e) || g.atariIsKo[s] != 5 || !enclosedBeside(g, st.c, n)) return;
            const Point x = g.atariLiberty[s];
            markGroupHandled(g, g.pointStatus[st.a]);
            // x is proposed for the mover's own group, or for the other side's when
            // tactics::tryMove for the mover at x answers false; its score is the group size less
            // 3.
            if (isFree(g, x) && (st.c == run.m || !tactics::tryMove(g, run.m, run.o, g.moveCount, x)))
                tactics::propose(g, x, st.gs - 3);
            return;
        }
    });
}

void groupRuleFourPointVital13(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 13) return;
        const int k = fourPointMark(st.c);
        const Point a = st.a;
        Point x = 0;
        auto fits = [&](Point y) {
            return g.keyPointMark[y] == k &&
                   (isFree(g, y) || (g.stringId[y] == MARK_SELF_ATARI && selfAtariUseful(g, run.m, y)));
        };
        // Order is neighbours, diagonals, then points two steps away; the x == 0 checks keep the
        // first fit.
        for (int d : kNeighbourSteps)
            if (x == 0 && fits(a + d)) x = a + d;
        for (int dg : kDiagonalSteps)
            if (x == 0 && fits(a + dg)) x = a + dg;
        for (int d : kNeighbourSteps)
            if (x == 0 && g.keyPointMark[a + 2 * d] == k && isFree(g, a + 2 * d)) x = a + 2 * d;
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleEdgeDiagonal4(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || !prio12or13(st)) return;
        const Point a = st.a;
        auto ownOrEdge = [&](Point y) { return holds(g, y, st.c) || offBoard(g, y); };
        for (int dg : kDiagonalSteps) {
            const auto beside = cellsBeside(a, dg);
            // v and h make up dg, so a + 2v and a + 2h lie past the empty side cells and must hold
            // an own stone or be off the board.
            const int v = beside[0] - a, h = beside[1] - a;
            if (g.keyPointMark[a + dg] == 4 && isFree(g, a + dg) && isEmpty(g, beside[0]) && isEmpty(g, beside[1]) &&
                ownOrEdge(a + 2 * v) && ownOrEdge(a + 2 * h)) {
                proposeFor(run, st, a + dg, st.gs, true);
                return;
            }
        }
    });
}

void groupRuleSmallGroupVital(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 13) return;
        const Point x = firstAroundMarked(g, st.a, 12);
        if (x == 0) return;
        // When the opponent playing on x would have one liberty left, the other liberty of that
        // neighbouring opponent string is proposed instead; without one, x itself is tried below.
        if (st.c == run.m && libs(g, st.a) >= 2 && isEmpty(g, x) && rules::libertiesAfterPlay(g, st.e, x) == 1) {
            if (Point y = otherLibertyOfNeighbour(g, st.e, x)) {
                proposeFor(run, st, y, st.gs, true);
                return;
            }
        }
        if (freeOrSelfAtari(g, x)) proposeFor(run, st, x, st.gs, true);
    });
}

void groupRuleMark100(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 12) return;
        const Point a = st.a;
        const int k = st.c + 100;
        auto fits = [&](Point y) { return g.keyPointMark[y] == k && isFree(g, y); };
        Point x = 0;
        for (int d : kNeighbourSteps)
            if (x == 0 && fits(a + d)) x = a + d;
        for (int dg : kDiagonalSteps)
            if (x == 0 && fits(a + dg)) x = a + dg;
        for (int d : kNeighbourSteps)
            if (x == 0 && isEmpty(g, a + d) && fits(a + 2 * d)) x = a + 2 * d;
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
    // Once every stone is walked, regionMark is zeroed over the whole grid, so handled marks do
    // not outlast this rule group.
    clearHandled(g);
}

void groupRuleRecordedEye(ShapeRun& run) {
    GameState& g = run.g;
    forEachStringOnce(g, [&](const ShapeStone& st) {
        // Only strings with negative status or status above 2000 go on.
        if (g.pointStatus[st.a] <= 2000 && g.pointStatus[st.a] >= 0) return;
        // The recorded point may be a ko or suicide point for the side to move.
        if (st.digit == 3 && g.eyeRulePoint[st.s] != 0) {
            tactics::proposeFree(g, g.eyeRulePoint[st.s], st.gs);
            return;
        }
        if (libs(g, st.a) != 2 || st.digit < 2 || st.digit > 4) return;
        // For a two-liberty string with digit 2 to 4, L2 is tested first with L1 as the other
        // liberty, so L2 wins when both qualify.
        const Point L1 = g.twoLibertyFirst[st.s], L2 = g.twoLibertySecond[st.s];
        if (markedLiberty(g, st, L2, L1))
            tactics::proposeFree(g, L2, st.gs);
        else if (markedLiberty(g, st, L1, L2))
            tactics::proposeFree(g, L1, st.gs);
    });
}

}  // namespace choice
