// The eye-shape rules about the edges of a weak group's eye space: the open side of a
// half eye, the hane and the block at the end of a second-line group, the cut of a
// peeped diagonal, the capture a group one point short of life needs, and the
// second-line extension that the wedge cannot stop. Each shape is written once for one
// edge or direction and taken in every orientation.
#include "engine/choice/group_shapes_eyerules.h"
#include "engine/choice/group_shapes_walk.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

bool safeFor(ShapeRun& run, int m, Point x) {
    return !tactics::tryMove(run.g, m, m ^ 4, run.g.moveCount, x);
}

bool insideEyeSpace(const GameState& g, int c, Point x) {
    return g.eyeRegionCode[x] / 1000 == c && g.eyeRegionCode[x] % 1000 <= 7;
}

namespace {

// The opponent stones on the diagonals of E leave it a real eye once its sides are closed:
// none on the first line, at most one inside the board.
bool eyeStaysReal(const GameState& g, int e, Point E) {
    int opponents = 0;
    for (int dg : kDiagonalSteps) opponents += holds(g, E + dg, e) ? 1 : 0;
    return opponents < (g.edgeLine[E] == 1 ? 1 : 2);
}

// The open side of a half eye beside a: an empty neighbour E of a whose other sides are
// stones of a's group or the edge, with exactly one empty side that lies outside the
// group's eye spaces and itself touches the group. 0 when none.
Point halfEyeMouth(const GameState& g, const ShapeStone& st) {
    const int code = g.pointStatus[st.a];
    for (int d : kNeighbourSteps) {
        const Point E = st.a + d;
        if (!isEmpty(g, E)) continue;
        auto ofGroup = [&](Point n) { return holds(g, n, st.c) && g.pointStatus[n] == code; };
        int closed = 0, open = 0;
        Point mouth = 0;
        for (int d2 : kNeighbourSteps) {
            const Point n = E + d2;
            if (offBoard(g, n) || ofGroup(n)) {
                ++closed;
            } else if (isEmpty(g, n)) {
                ++open;
                mouth = n;
            }
        }
        if (closed != 3 || open != 1 || !isFree(g, mouth) || insideEyeSpace(g, st.c, mouth) || !eyeStaysReal(g, st.e, E))
            continue;
        // The mouth touches the group beside the eye too, so a stone there is part of it.
        for (int d2 : kNeighbourSteps)
            if (mouth + d2 != E && ofGroup(mouth + d2)) return mouth;
    }
    return 0;
}

// l) A half eye of a weak group: the mover closes the mouth for its own group (the
// point becomes an eye) or occupies it against the other's group (it never becomes
// one), when the stone there is safe. Each mouth is taken once.
void halfEyeMouthRule(ShapeRun& run, const ShapeStone& st, CodesDone& mouths) {
    if (!prio12or13(st)) return;
    const Point mouth = halfEyeMouth(run.g, st);
    if (mouth == 0 || !safeFor(run, run.m, mouth) || mouths.seen(mouth)) return;
    tactics::propose(run.g, mouth, st.c == run.m ? 3 : 5);
}

// m) The other's weak group ends on the second line with a mover's stone on the third
// line diagonally ahead of its end: the hane on the second line under that stone
// narrows the base, when it is safe.
void haneUnderShoulder(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.o || !prio12or13(st)) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point hane = st.a + d;
        if (!isFree(g, hane) || !isEmpty(g, hane + t) || holds(g, st.a + 2 * d, st.c)) return false;
        if (!holds(g, hane - t, run.m) || libs(g, hane - t) < 2) return false;
        if (safeFor(run, run.m, hane)) {
            tactics::propose(g, hane, 5);
            return true;
        }
        return false;
    });
}

// n) The mover's weak group ends on the second line with the opponent's stone on the
// third line diagonally ahead: extend under it first, keeping the point of the base,
// when the extension has three liberties.
void extendBeforeHane(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.m || !prio12or13(st)) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point ext = st.a + d;
        if (!isFree(g, ext) || !isEmpty(g, ext + t) || holds(g, st.a + 2 * d, st.e)) return false;
        if (!holds(g, ext - t, st.e)) return false;
        if (rules::libertiesAfterPlay(g, run.m, ext) >= 3) {
            tactics::propose(g, ext, 3);
            return true;
        }
        return false;
    });
}

// o) The opponent's first-line hane stands diagonally under the mover's second-line stone
// of a weak group, with the opponent already on the second line beside the stone (so the
// push there is gone): block on the first line under the stone, when the block is safe.
void blockFirstLineHane(ShapeRun& run, const ShapeStone& st) {
    GameState& g = run.g;
    if (st.c != run.m || !prio12or13(st)) return;
    anyLineCase(g, st.a, 2, [&](int t, int u) {
        const Point block = st.a + t;
        if (!isFree(g, block)) return false;
        auto haneFrom = [&](int d) { return holds(g, block + d, st.e) && holds(g, st.a + d, st.e); };
        if ((!haneFrom(u) && !haneFrom(-u)) || !safeFor(run, run.m, block)) return false;
        tactics::propose(g, block, 5);
        return true;
    });
}

// The free crossing point of a peeped diagonal of a: a's stone and a stone of its colour
// on the diagonal, in different strings, with a stone of `peeper` that is not in atari on
// one of the two cells between them and the other cell free. 0 when none.
Point peepedCrossing(const GameState& g, const ShapeStone& st, int peeper) {
    for (int dg : kDiagonalSteps) {
        const Point D = st.a + dg;
        if (!holds(g, D, st.c) || g.stringId[D] == st.s) continue;
        const auto cross = cellsBeside(st.a, dg);
        for (int k : {0, 1})
            if (holds(g, cross[k], peeper) && libs(g, cross[k]) > 1 && isFree(g, cross[1 - k])) return cross[1 - k];
    }
    return 0;
}

// p) A weak group's two diagonal stones after a peep between them: the mover connects
// its own, or cuts the other's apart, when the stone on the crossing point is safe.
// Each crossing point is taken once.
void peepedDiagonal(ShapeRun& run, const ShapeStone& st, CodesDone& cuts) {
    if (!prio12or13(st)) return;
    const bool own = st.c == run.m;
    const Point x = peepedCrossing(run.g, st, own ? run.o : run.m);
    if (x == 0 || !safeFor(run, run.m, x) || cuts.seen(x)) return;
    tactics::propose(run.g, x, own ? st.gs : 5);
}

// q) The mover's group one point short of life (prio 13) next to a small opponent string
// in atari: capturing it gives the group its eye space. Each string is taken once.
void captureForLife(ShapeRun& run, const ShapeStone& st, CodesDone& captures) {
    GameState& g = run.g;
    if (st.c != run.m || st.prio != 13) return;
    for (int d : kNeighbourSteps) {
        const Point n = st.a + d;
        if (!holds(g, n, st.e) || libs(g, n) != 1 || tableOf(g, g.stringSize, n) > 3) continue;
        const Point L = tableOf(g, g.atariLiberty, n);
        if (L > 0 && isFree(g, L) && !captures.seen(g.stringId[n])) {
            tactics::propose(g, L, 10);
            return;
        }
    }
}

// r) The mover's weak group on the second line with an opponent stone ahead: the
// two-point extension along the second line makes its base, when the wedge between the
// two stones would be captured (the extension first, the wedge, then reading the wedge's
// two liberties).
void secondLineExtension(ShapeRun& run, const ShapeStone& st, CodesDone& extensions) {
    GameState& g = run.g;
    if (st.c != run.m || !prio12or13(st)) return;
    anyStepAlongLine(g, st.a, 2, [&](int t, int d) {
        const Point wedge = st.a + d, y = st.a + 2 * d;
        bool open = isFree(g, y) && isEmpty(g, wedge) && isEmpty(g, st.a + 3 * d);
        for (Point cell : {wedge + t, wedge - t, y + t, y - t}) open = open && isEmpty(g, cell);
        const bool ahead = holds(g, st.a + 4 * d, st.e) || holds(g, st.a + 3 * d - t, st.e) ||
                           holds(g, st.a + 4 * d - t, st.e);
        if (!open || !ahead || holds(g, st.a + 3 * d + t, st.e)) return false;
        if (tactics::stringAfterExchange(g, run.o, run.m, y, wedge, wedge) && !extensions.seen(y)) {
            tactics::propose(g, y, st.gs);
            return true;
        }
        return false;
    });
}

}  // namespace

void eyeSpaceRules(ShapeRun& run, const ShapeStone& st, EyeSpaceMemo& memo) {
    halfEyeMouthRule(run, st, memo.mouths);
    haneUnderShoulder(run, st);
    extendBeforeHane(run, st);
    blockFirstLineHane(run, st);
    peepedDiagonal(run, st, memo.cuts);
    captureForLife(run, st, memo.captures);
    secondLineExtension(run, st, memo.extensions);
}

}  // namespace choice
