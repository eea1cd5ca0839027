// Rule groups 18 to 28: points the eye analysis marked around groups with few life
// points - extension and shape marks, eye points, eye vital points - and the links and
// free sides that keep such a group's eye space.
#include "engine/choice/group_shapes_checks.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"

namespace choice {

using rules::kNeighbourSteps;
using rules::MARK_SELF_ATARI;

namespace {

// The first orthogonal neighbour of a carrying mark; 0 when none.
Point firstNeighbourMarked(const GameState& g, Point a, int mark) {
    // Neighbours are scanned in kNeighbourSteps order, so when two neighbours carry the mark the
    // earlier step wins; 0 means no point, and every caller treats it that way.
    for (int d : kNeighbourSteps)
        if (g.keyPointMark[a + d] == mark) return a + d;
    return 0;
}

// The cells hold no stone but at most one of colour c.
template <typename... P>
bool atMostOne(const GameState& g, int c, P... xs) {
    // Any cell holding something other than a c stone or empty ends the test at once; otherwise
    // the c stones are counted, so (empty, c, empty) passes and (c, c) fails.
    int own = 0;
    for (Point x : {xs...}) {
        if (holds(g, x, c)) ++own;
        else if (!isEmpty(g, x)) return false;
    }
    return own <= 1;
}

// Rule group 22's test of direction d with perpendicular step p.
bool freeSide(const GameState& g, Point a, int d, int p, int e) {
    // With d the direction and p one perpendicular: a+p and a+d+p empty, an e stone on a-p, no e
    // stone on a+2d+p, a+2p, a+d+2p or a-d+p, and a+d-p and a+2d hold no stone except at most one
    // e.
    return isEmpty(g, a + p) && isEmpty(g, a + d + p) && holds(g, a - p, e) && !holds(g, a + 2 * d + p, e) &&
           !holds(g, a + 2 * p, e) && !holds(g, a + d + 2 * p, e) && !holds(g, a - d + p, e) &&
           atMostOne(g, e, a + d - p, a + 2 * d);
}

// Rule group 25's candidates by step; 0 when none of them fits.
Point fourPointVitalNear(const GameState& g, const ShapeStone& st) {
    // Three tiers are tried in order, and the first hit is returned: for prio 12, the diagonals
    // past an empty cell one row up or down (stride 21), each needing its own side cell empty; for
    // any nonzero prio, the diagonals beside a neighbouring e stone with negative status; for prio
    // 12 or 13, any diagonal marked 17.
    const Point a = st.a;
    const int k = fourPointMark(st.c);
    auto diag = [&](Point D, Point side) { return g.keyPointMark[D] == k && isEmpty(g, side) ? D : 0; };
    if (st.prio == 12) {
        if (isEmpty(g, a - 21))
            if (Point x = diag(a - 22, a - 1) ? a - 22 : diag(a - 20, a + 1)) return x;
        if (isEmpty(g, a + 21))
            if (Point x = diag(a + 20, a - 1) ? a + 20 : diag(a + 22, a + 1)) return x;
    }
    if (st.prio != 0) {
        auto weakOpponent = [&](Point y) { return holds(g, y, st.e) && g.pointStatus[y] < 0; };
        // For the opponent stone on a + n: the two diagonals on its side with the cell that must be empty.
        struct Pair {
            int n, d1, s1, d2, s2;
        };
        // Each entry pairs the e stone at a+n with the two diagonals on its side and the cell
        // beside a that must be empty for each. For example, n=21 tests a+22 with a+1 and a+20
        // with a-1.
        static constexpr Pair kPairs[4] = {
            {21, 22, 1, 20, -1}, {-21, -20, 1, -22, -1}, {1, 22, 21, -20, -21}, {-1, 20, 21, -22, -21}};
        for (const Pair& pr : kPairs) {
            if (!weakOpponent(a + pr.n)) continue;
            if (diag(a + pr.d1, a + pr.s1)) return a + pr.d1;
            if (diag(a + pr.d2, a + pr.s2)) return a + pr.d2;
        }
    }
    if (prio12or13(st))
        for (int dg : kDiagonalSteps)
            if (g.keyPointMark[a + dg] == 17) return a + dg;
    return 0;
}

// Rule group 26: an eye point beside the group, with the four 2-2 corner cases.
Point eyeBeside(const GameState& g, const ShapeStone& st) {
    const Point a = st.a;
    const int k = eyeMark(st.c);
    auto marked = [&](Point x) { return g.keyPointMark[x] == k; };
    auto own = [&](Point x) { return holds(g, x, st.c); };
    auto em = [&](Point x) { return isEmpty(g, x); };
    if (em(a - 21)) {
        if (marked(a - 22) && em(a - 1) && (own(a - 42) || own(a - 2))) return a - 22;
        if (marked(a - 20) && em(a + 1) && (own(a - 42) || own(a + 2))) return a - 20;
        if (marked(a - 1) && a == 154 && em(a - 20)) return a - 1;
        if (marked(a + 1) && a == 160 && em(a - 22)) return a + 1;
    }
    if (em(a + 21)) {
        if (marked(a + 20) && em(a - 1) && (own(a + 42) || own(a - 2))) return a + 20;
        if (marked(a + 22) && em(a + 1) && (own(a + 42) || own(a + 2))) return a + 22;
        if (marked(a - 1) && a == 280 && em(a + 22)) return a - 1;
        if (marked(a + 1) && a == 286 && em(a + 20)) return a + 1;
    }
    if (em(a - 1)) {
        if (marked(a - 21) && a == 154 && em(a + 20)) return a - 21;
        if (marked(a + 21) && a == 280 && em(a - 22)) return a + 21;
    }
    if (em(a + 1)) {
        if (marked(a - 21) && a == 160 && em(a + 22)) return a - 21;
        if (marked(a + 21) && a == 286 && em(a - 20)) return a + 21;
    }
    return 0;
}

// Rule group 28: an eye point marked k of a group with prio 13.
Point eyePointOf13(const GameState& g, const ShapeStone& st, int m) {
    // The search widens in three steps and stops at the first fit: an orthogonal eye point (free,
    // or a self-atari point with no large m string beside it), then a free diagonal marked k or
    // 350, then the first free point marked k that forFartherPoints visits.
    const Point a = st.a;
    const int k = eyeMark(st.c);
    for (int d : kNeighbourSteps) {
        const Point x = a + d;
        if (g.keyPointMark[x] != k) continue;
        if (isFree(g, x) || (g.stringId[x] == MARK_SELF_ATARI && noLargeNeighbour(g, m, x))) return x;
    }
    for (int dg : kDiagonalSteps) {
        const Point D = a + dg;
        if (isFree(g, D) && (g.keyPointMark[D] == k || g.keyPointMark[D] == 350)) return D;
    }
    Point x = 0;
    forFartherPoints(g, a, [&](int, Point y) {
        if (g.keyPointMark[y] != k || !isFree(g, y)) return false;
        x = y;
        return true;
    });
    return x;
}

}  // namespace

// Only the other side's prio-13 stones count, and only when the first neighbour marked 16 is a
// self-atari point; a plain free point marked 16 is not proposed here.
void groupRuleSelfAtariMark16(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (st.c != run.o || isHandled(g, st.a) || st.prio != 13) return;
        const Point x = firstNeighbourMarked(g, st.a, 16);
        if (x != 0 && g.stringId[x] == MARK_SELF_ATARI) proposeFor(run, st, x, st.gs, true);
    });
}

// Both colours qualify. A self-atari point is accepted only if no neighbouring string of the mover
// has more than five stones.
void groupRuleMark11(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || !prio12or13(st)) return;
        const Point x = firstNeighbourMarked(g, st.a, 11);
        if (x != 0 && (isFree(g, x) || (g.stringId[x] == MARK_SELF_ATARI && noLargeNeighbour(g, run.m, x))))
            proposeFor(run, st, x, st.gs, true);
    });
}

// Only strings with at least two liberties and digit below 4 are checked. If both perpendicular
// sides fit, the -u side is tested last and overwrites x, so it is the one proposed.
void groupRuleUnderBeside(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (libs(g, a) <= 1 || st.digit >= 4) return;
        anyLineCase(g, a, 3, [&](int t, int u) {
            if (!isEmpty(g, a + t) || !isEmpty(g, a + 2 * t) || !isEmpty(g, a + 2 * t - u) || !isEmpty(g, a + 2 * t + u) ||
                holds(g, a + t - 2 * u, st.e) || holds(g, a + t + 2 * u, st.e))
                return false;
            Point x = 0;
            for (int d : {u, -u})
                if (holds(g, a + d, st.c) && holds(g, a + t + d, st.c) && holds(g, a + 2 * t + 2 * d, st.c) &&
                    holds(g, a - d, st.e) && isFree(g, a + t - d) && isEmpty(g, a + 2 * t - 2 * d))
                    x = a + t - d;
            if (x != 0) proposeFor(run, st, x, st.gs, true);
            return true;  // the first open case decides, with or without a proposal
        });
    });
}

// v is the vertical part of the diagonal and h the horizontal: for dg = -20, v = -21 and h = 1. A
// stone stops after its first proposal, so at most one diagonal per stone is offered.
void groupRuleDiagonalLink(ShapeRun& run) {
    GameState& g = run.g;
    const int o = run.o, m = run.m;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (st.c != m || isHandled(g, st.a) || !prio12or13(st)) return;
        const Point a = st.a;
        for (int dg : kDiagonalSteps) {
            // dg below -1 means -22 or -20, which are the upward diagonals, so v is -21; -1 cannot
            // occur among diagonal steps.
            const int v = dg < -1 ? -21 : 21, h = dg - v;
            if (!isFree(g, a + dg) || !holds(g, a + 2 * v + 2 * h, m)) continue;
            auto positiveOther = [&](Point y) { return holds(g, y, o) && g.pointStatus[y] > 0; };
            const bool first = positiveOther(a + 2 * v + h) && g.pointStatus[a + 2 * h] > 3900 &&
                               atMostOne(g, m, a + h, a + v + 2 * h, a - v + 2 * h);
            const bool second = positiveOther(a + v + 2 * h) && g.pointStatus[a + 2 * v] > 3900 &&
                                atMostOne(g, m, a + v, a + 2 * v + h, a + 2 * v - h);
            if (first || second) {
                proposeFor(run, st, a + dg, st.gs, true);
                return;
            }
        }
    });
}

// This rule skips the isHandled test and calls tactics::propose directly. It can offer several
// neighbours of the same stone, one for each free side that fits in either perpendicular.
void groupRuleFreeSide(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (libs(g, a) != 2 || g.edgeLine[a] < 3 || !prio12or13(st)) return;
        for (int d : kNeighbourSteps) {
            if (!isFree(g, a + d)) continue;
            const int p = across(d);
            if (freeSide(g, a, d, p, st.e) || freeSide(g, a, d, -p, st.e)) tactics::propose(g, a + d, st.gs);
        }
    });
}

// There are four fallbacks in order. The diagonal and two-step searches break at the first marked
// cell even when it cannot be played, so a later marked cell is never tried. A self-atari
// neighbour is accepted only with status above 3000.
void groupRuleEyeVital13(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 13) return;
        const Point a = st.a;
        Point x = firstNeighbourMarked(g, a, 13);
        if (x != 0 && !(isFree(g, x) || (g.stringId[x] == MARK_SELF_ATARI && g.pointStatus[x] > 3000))) x = 0;
        if (x == 0)
            for (int dg : kDiagonalSteps)
                if (g.keyPointMark[a + dg] == 13) {
                    if (freeOrSelfAtari(g, a + dg)) x = a + dg;
                    break;
                }
        if (x == 0)
            for (int d : kNeighbourSteps)
                if (isEmpty(g, a + d) && g.keyPointMark[a + 2 * d] == 13) {
                    if (isFree(g, a + 2 * d)) x = a + 2 * d;
                    break;
                }
        if (x == 0) {
            // The last fallback is the neighbour marked st.c + 400, taken only when free.
            const Point y = firstNeighbourMarked(g, a, st.c + 400);
            if (y != 0 && isFree(g, y)) x = y;
        }
        if (x != 0) proposeFor(run, st, x, st.gs, true);
    });
}

// The group is marked handled before anything is proposed, so later stones of the same group
// return early. This holds even when groupNeighbourMark finds nothing and no move is made.
void groupRuleMark800(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || !(st.prio == 13 || (g.pointStatus[a] > 2000 && st.digit == 4))) return;
        const Point x = firstNeighbourMarked(g, a, st.c + 800);
        if (x == 0 || !isFree(g, x)) return;
        markGroupHandled(g, g.pointStatus[a]);
        // The other side's groups and prio-13 groups get the marked point itself. The mover's
        // digit-4 groups instead get the first eye-marked neighbour of the whole group.
        if (st.c == run.o || st.prio == 13) {
            tactics::propose(g, x, st.gs);
        } else if (Point y = groupNeighbourMark(g, g.pointStatus[a], eyeMark(st.c))) {
            tactics::propose(g, y, st.gs);
        }
    });
}

// The vital-point search returns marked points without checking that they are free, so the free
// test happens here.
void groupRuleFourPointVital(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a)) return;
        const Point x = fourPointVitalNear(g, st);
        if (x != 0 && isFree(g, x)) proposeFor(run, st, x, st.gs, true);
    });
}

// Only prio-12 stones are looked at, so the 2-2 cases in eyeBeside apply to prio-12 stones alone.
void groupRuleEyeBeside(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 12) return;
        const Point x = eyeBeside(g, st);
        if (x != 0 && isFree(g, x)) proposeFor(run, st, x, st.gs, true);
    });
}

// Only stones with negative status, nonzero digit and prio 11 to 13 qualify. Only two neighbours
// are checked, a+21 before a+1, for the mark st.c + 300.
void groupRuleMark300(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        const Point a = st.a;
        if (isHandled(g, a) || g.pointStatus[a] >= 0 || st.digit == 0 || st.prio < 11 || st.prio > 13) return;
        for (Point x : {a + 21, a + 1})
            if (g.keyPointMark[x] == st.c + 300 && isFree(g, x)) {
                proposeFor(run, st, x, st.gs, true);
                return;
            }
    });
}

// Stones of both colours with prio 13 are sent, with run.m passed on for the large-string test of
// self-atari points.
void groupRuleEyePoints13(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (isHandled(g, st.a) || st.prio != 13) return;
        if (Point x = eyePointOf13(g, st, run.m)) proposeFor(run, st, x, st.gs, true);
    });
}

}  // namespace choice
