// The eye-making and eye-stealing moves of a weak group: the vital point inside a larger
// eye space (the placement that kills or the stone that makes two eyes), the first-line
// extension that widens the base and the block that stops it, and the stone in atari
// that makes an eye false. Each shape is written once for one edge and taken in every
// orientation.
#include "engine/choice/group_shapes_eyerules.h"
#include "engine/choice/group_shapes_walk.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

namespace {

// The points of the eye space of c that holds x (at most seven), collected by walking
// its empty points; returns how many.
int eyeSpacePoints(const GameState& g, int c, Point x, std::array<Point, 7>& out) {
    int n = 0;
    out[n++] = x;
    for (int i = 0; i < n; ++i)
        for (int d : kNeighbourSteps) {
            const Point y = out[i] + d;
            if (!isEmpty(g, y) || !insideEyeSpace(g, c, y)) continue;
            bool listed = false;
            for (int j = 0; j < n; ++j) listed = listed || out[j] == y;
            if (!listed) {
                if (n == static_cast<int>(out.size())) return n;
                out[n++] = y;
            }
        }
    return n;
}

// The vital point of c's eye space holding x when the space has four to seven points:
// the one point with the most neighbours inside the space, three or more (the centre of
// the pyramid four, the bulky and the crossed five). 0 when there is no single such point.
Point eyeSpaceCentre(const GameState& g, int c, Point x) {
    std::array<Point, 7> space{};
    const int n = eyeSpacePoints(g, c, x, space);
    if (n < 4) return 0;
    Point best = 0;
    int most = 0, ties = 0;
    for (int i = 0; i < n; ++i) {
        int inside = 0;
        for (int d : kNeighbourSteps)
            for (int j = 0; j < n; ++j) inside += space[j] == space[i] + d ? 1 : 0;
        if (inside > most) {
            best = space[i], most = inside, ties = 0;
        } else if (inside == most) {
            ++ties;
        }
    }
    return most >= 3 && ties == 0 ? best : 0;
}

// s) A weak group beside an eye space of four to seven points with one centre: the mover
// takes the centre - two eyes for its own group, the placement that leaves the other's
// group one eye. Each centre is taken once.
void eyeSpacePlacement(ShapeRun& run, const ShapeStone& st, CodesDone& centres) {
    GameState& g = run.g;
    if (!prio12or13(st)) return;
    for (int d : kNeighbourSteps) {
        const Point x = st.a + d;
        if (!isEmpty(g, x) || !insideEyeSpace(g, st.c, x)) continue;
        const Point v = eyeSpaceCentre(g, st.c, x);
        if (v != 0 && isFree(g, v) && !centres.seen(v)) tactics::propose(g, v, st.c == run.m ? st.gs : 5);
        return;
    }
}

// t) A weak group's first-line stone with the opponent's second-line stone diagonally
// beyond the next point along the edge: that point is where the opponent's first-line
// hane would take the base. The mover extends there for its own group, or blocks there
// against the other's, when the stone is safe. Each point is taken once.
void firstLineExtension(ShapeRun& run, const ShapeStone& st, CodesDone& points) {
    GameState& g = run.g;
    if (!prio12or13(st)) return;
    anyStepAlongLine(g, st.a, 1, [&](int t, int d) {
        const Point x = st.a + d, beyond = st.a + 2 * d, stop = st.a + 2 * d - t;
        if (!isFree(g, x) || !isEmpty(g, x - t) || !isEmpty(g, beyond) || offBoard(g, beyond)) return false;
        if (!holds(g, stop, st.e) || libs(g, stop) < 2) return false;
        if (safeFor(run, run.m, x) && !points.seen(x)) {
            tactics::propose(g, x, st.c == run.m ? 3 : 5);
            return true;
        }
        return false;
    });
}

// The liberty of a stone of st's opponent in atari on a diagonal of an eye point beside
// st's stone, when that stone alone makes the eye false (the first line's one allowed
// diagonal, or the second of two inside the board): capturing it makes the eye real,
// saving it keeps it false. 0 when there is none.
Point falseEyeStoneLiberty(const GameState& g, const ShapeStone& st) {
    for (int d : kNeighbourSteps) {
        const Point E = st.a + d;
        if (!isEmpty(g, E)) continue;
        bool closed = true;
        for (int d2 : kNeighbourSteps) closed = closed && (offBoard(g, E + d2) || holds(g, E + d2, st.c));
        if (!closed) continue;
        int falsifiers = 0;
        Point liberty = 0;
        for (int dg : kDiagonalSteps) {
            const Point D = E + dg;
            if (!holds(g, D, st.e)) continue;
            ++falsifiers;
            if (libs(g, D) == 1) liberty = tableOf(g, g.atariLiberty, D);
        }
        if (falsifiers == (g.edgeLine[E] == 1 ? 1 : 2) && liberty > 0 && isFree(g, liberty)) return liberty;
    }
    return 0;
}

// u) The stone that makes a weak group's eye false is in atari: the mover captures it to
// make its own eye real, or extends it out of atari against the other's group when the
// extended string has two liberties and is safe. Each point is taken once.
void falseEyeStoneInAtari(ShapeRun& run, const ShapeStone& st, CodesDone& points) {
    GameState& g = run.g;
    if (!prio12or13(st)) return;
    const Point L = falseEyeStoneLiberty(g, st);
    if (L == 0 || points.seen(L)) return;
    if (st.c == run.m) {
        tactics::propose(g, L, st.gs);
    } else if (rules::libertiesAfterPlay(g, run.m, L) >= 2 && safeFor(run, run.m, L)) {
        tactics::propose(g, L, 5);
    }
}

}  // namespace

void eyeMoveRules(ShapeRun& run, const ShapeStone& st, EyeMoveMemo& memo) {
    eyeSpacePlacement(run, st, memo.placements);
    firstLineExtension(run, st, memo.edges);
    falseEyeStoneInAtari(run, st, memo.falseEyes);
}

}  // namespace choice
