// Rule group 37: the eye-shape rules - local shapes that make or take eye space along
// the edge, the recorded diagonal eye points of the mover's groups, and the capture of a
// cutting string that a weak group needs, confirmed by reading.
#include "engine/choice/group_shapes_checks.h"
#include "engine/choice/group_shapes_eyerules.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

namespace {

// a) A three-liberty string of a group one point short of life: the diagonal where its
// stone would have two liberties (against the edge or a stone) closes an eye beside a.
void edgeEyeDiagonal(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (libs(g, st.a) != 3 || g.pointStatus[st.a] <= 2000 || st.digit != 4) return;
    for (int dg : kDiagonalSteps) {
        const Point D = st.a + dg;
        const auto beside = cellsBeside(st.a, dg);
        if (isFree(g, D) && isEmpty(g, beside[0]) && isEmpty(g, beside[1]) &&
            rules::libertiesAfterPlay(g, st.c, D) == 2) {
            tactics::propose(g, D, st.gs);
            return;
        }
    }
}

// b) A mover's unsettled group: its diagonal eye point in settled area.
void moverDiagonalEye(ShapeRun& run, const ShapeStone& st, CodesDone& done) {
    GameState& g = run.g;
    const int code = g.pointStatus[st.a];
    if (st.c != run.m || code <= 2000 || st.digit > 4 || done.seen(code)) return;
    if (Point x = diagonalEyePoint(g, code, eyeMark(st.c))) tactics::propose(g, x, st.gs);
}

// c) The other side's weak group: occupy its first-line eye point when the stone there is safe.
void takeEdgeEyePoint(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.o || st.prio != 13) return;
    for (int d : kNeighbourSteps) {
        const Point x = st.a + d;
        if (g.keyPointMark[x] == eyeMark(st.c) && g.edgeLine[x] == 1 && isFree(g, x) &&
            !tactics::tryMove(g, run.m, run.o, g.moveCount, x)) {
            tactics::propose(g, x, 5);
            return;
        }
    }
}

// d) A mover's weak group beside an opponent string of three liberties that falls once
// the mover takes one of them: take it. Each opponent string is read once per walk.
void captureCutter(ShapeRun& run, const ShapeStone& st, CodesDone& tried) {
    GameState& g = run.g;
    if (st.c != run.m || !prio12or13(st)) return;
    for (int d : kNeighbourSteps) {
        const Point n = st.a + d;
        if (!holds(g, n, run.o) || libs(g, n) != 3 || tried.seen(g.stringId[n])) continue;
        for (int d2 : kNeighbourSteps) {
            const Point x = n + d2;
            if (isFree(g, x) && rules::libertiesAfterPlay(g, run.m, x) >= 2 &&
                tactics::stringAfterReply(g, run.o, run.m, x, n)) {
                tactics::propose(g, x, 10);
                return;
            }
        }
    }
}

// e) A mover's weak group on the second line with the opponent beside it: descend to the
// first line under a, keeping the eye space, when that stone is safe.
void firstLineDescent(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.m || !prio12or13(st)) return;
    anyLineCase(g, st.a, 2, [&](int t, int u) {
        const Point x = st.a + t;
        if (!isFree(g, x) || !isEmpty(g, x + u) || !isEmpty(g, x - u) || !offBoard(g, x + t)) return false;
        if (!holds(g, st.a + u, st.e) && !holds(g, st.a - u, st.e)) return false;
        if (tactics::tryMove(g, run.m, run.o, g.moveCount, x)) return false;
        tactics::propose(g, x, 3);
        return true;
    });
}

// f) A weak group on the second line with an opponent stone further along it: the
// first-line hane towards that stone, backed by the hane's own colour - it takes eye
// space from the other's group and keeps it for the mover's. Played when the stone there
// is safe.
void firstLineHane(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.prio != 13 && !(st.c == run.m && st.prio == 12)) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point x = st.a + t + d;
        if (!isFree(g, x) || !isEmpty(g, st.a + t) || !offBoard(g, x + t)) return false;
        if (!holds(g, st.a + 2 * d, st.e) && !holds(g, x + d, st.e)) return false;
        if (st.c == run.m && !isEmpty(g, st.a + d)) return false;
        if (!tactics::tryMove(g, run.m, run.o, g.moveCount, x)) {
            tactics::propose(g, x, 5);
            return true;
        }
        return false;
    });
}

// g) The middle point of a three-point eye space next to a weak group (the point with two
// neighbours in the space): the vital point that makes the eye for the owner and kills
// for the other side.
void threeSpaceMiddle(ShapeRun& run, const ShapeStone& st, CodesDone& middles) {
    GameState& g = run.g;
    if (st.prio != 12 && st.prio != 13) return;
    const int code = st.c * 1000 + 3;
    for (int d : kNeighbourSteps) {
        const Point x = st.a + d;
        if (g.eyeRegionCode[x] != code || !isFree(g, x)) continue;
        int inside = 0;
        for (int d2 : kNeighbourSteps) inside += g.eyeRegionCode[x + d2] == code ? 1 : 0;
        if (inside == 2) {
            if (!middles.seen(x)) tactics::propose(g, x, st.gs);
            return;
        }
    }
}

// h) An eye point of a weak group that one more opponent stone on a diagonal would make
// false (one already on the first line's single diagonal limit, or one of two inside the
// board): the mover takes that diagonal - to keep its own eye, or to break the other's -
// when the stone the opponent of the group would put there is safe.
void falseEyeDiagonal(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.prio != 12 && st.prio != 13) return;
    const bool own = st.c == run.m;
    for (int d : kNeighbourSteps) {
        const Point E = st.a + d;
        if (g.keyPointMark[E] != eyeMark(st.c) || !isEmpty(g, E)) continue;
        int opponents = 0;
        for (int dg : kDiagonalSteps) opponents += holds(g, E + dg, st.e) ? 1 : 0;
        const int limit = g.edgeLine[E] == 1 ? 1 : 2;
        if (opponents != limit - 1) continue;
        for (int dg : kDiagonalSteps) {
            const Point D = E + dg;
            if (!isFree(g, D)) continue;
            const bool safeForBreaker = own ? !tactics::tryMove(g, run.o, run.m, g.moveCount, D)
                                            : !tactics::tryMove(g, run.m, run.o, g.moveCount, D);
            if (safeForBreaker) {
                tactics::propose(g, D, own ? 3 : 5);
                return;
            }
        }
    }
}

// i) A weak group's string with two liberties, one inside its own eye space and one
// outside: the outside liberty. For the other's group it is the atari from outside that
// leaves only filling its own eye (shortage of liberties); for the mover's group it is the
// extension that avoids that, when it gains liberties. Each string is looked at once.
void outsideLiberty(ShapeRun& run, const ShapeStone& st, CodesDone& seen) {
    GameState& g = run.g;
    if (!prio12or13(st) || libs(g, st.a) != 2 || seen.seen(st.s)) return;
    const Point L1 = g.twoLibertyFirst[st.s], L2 = g.twoLibertySecond[st.s];
    auto inside = [&](Point L) { return g.eyeRegionCode[L] / 1000 == st.c; };
    Point out = 0;
    if (inside(L1) && !inside(L2)) out = L2;
    if (inside(L2) && !inside(L1)) out = L1;
    if (out == 0 || !isFree(g, out) || g.pointStatus[out] >= 3900) return;
    if (st.c == run.o) {
        if (!tactics::tryMove(g, run.m, run.o, g.moveCount, out)) tactics::propose(g, out, 5);
    } else if (rules::libertiesAfterPlay(g, run.m, out) >= 3) {
        tactics::propose(g, out, 3);
    }
}

// j) Two second-line stones of a weak group one point apart with the first-line point
// under the gap open: the gap point closes an eye on the first line. The mover fills it
// for its own group; against the other's group the mover wedges there when that stone
// is safe. Each gap is taken once.
void secondLineEyeGap(ShapeRun& run, const ShapeStone& st, CodesDone& points) {
    GameState& g = run.g;
    if (!prio12or13(st)) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point gap = st.a + d, eye = st.a + t + d, partner = st.a + 2 * d;
        if (!isFree(g, gap) || !isEmpty(g, eye) || !holds(g, partner, st.c) ||
            g.pointStatus[partner] != g.pointStatus[st.a] || holds(g, st.a + t, st.e) ||
            holds(g, st.a + t + 2 * d, st.e))
            return false;
        const bool worth = st.c == run.m || !tactics::tryMove(g, run.m, run.o, g.moveCount, gap);
        if (worth && !points.seen(gap)) tactics::propose(g, gap, st.c == run.m ? st.gs : 5);
        return true;
    });
}

// k) The other's weak group on the second line extending towards a mover's stone: block
// on the second line next to it, backed by that stone, when the blocking stone is safe -
// the base and its eye space stay small.
void secondLineBlock(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.o || st.prio != 13) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point block = st.a + d;
        if (!isFree(g, block) || !isEmpty(g, block + t) || holds(g, block - t, st.c)) return false;
        if (!holds(g, st.a + 2 * d, run.m) && !holds(g, st.a + 2 * d - t, run.m)) return false;
        if (!tactics::tryMove(g, run.m, run.o, g.moveCount, block)) {
            tactics::propose(g, block, 5);
            return true;
        }
        return false;
    });
}

}  // namespace

void groupRuleEyeShapes(ShapeRun& run) {
    CodesDone done, tried, middles, strings, gaps;
    EyeSpaceMemo memo;
    EyeMoveMemo moves;
    forEachListedStone(run.g, [&](const ShapeStone& st) {
        edgeEyeDiagonal(run, st);
        moverDiagonalEye(run, st, done);
        takeEdgeEyePoint(run, st);
        captureCutter(run, st, tried);
        firstLineDescent(run, st);
        firstLineHane(run, st);
        threeSpaceMiddle(run, st, middles);
        falseEyeDiagonal(run, st);
        outsideLiberty(run, st, strings);
        secondLineEyeGap(run, st, gaps);
        secondLineBlock(run, st);
        eyeSpaceRules(run, st, memo);
        eyeMoveRules(run, st, moves);
    });
}

}  // namespace choice
