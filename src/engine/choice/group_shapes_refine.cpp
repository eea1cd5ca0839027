#include "engine/choice/group_shapes_refine.h"

#include "engine/choice/group_shapes_walk.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

namespace {

// x and its surroundings seen from a: fw steps forward (away from a), rt steps across.
struct Around {
    GameState& g;
    Point x;
    int f, r;
    Point at(int fw, int rt) const { return x + fw * f + rt * r; }
    bool empty(int fw, int rt) const { return isEmpty(g, at(fw, rt)); }
    bool free(int fw, int rt) const { return isFree(g, at(fw, rt)); }
    bool has(int fw, int rt, int c) const { return holds(g, at(fw, rt), c); }
};

// No orthogonal neighbour of y holds colour c.
bool noNeighbourOf(const GameState& g, int c, Point y) {
    for (int d : rules::kNeighbourSteps)
        if (holds(g, y + d, c)) return false;
    return true;
}

// 1. A stone of c diagonally in front of x: step to the other front diagonal, or to the
// side when a second stone backs a.
Point diagonalBesideStep(const Around& w, int c) {
    if (!w.free(0, 1) || !w.free(0, -1) || !w.empty(1, 0) || !w.empty(2, 0)) return 0;
    for (int s : {-1, 1}) {
        if (!w.has(1, s, c)) continue;
        if (w.free(1, -s) && w.empty(2, -s) && w.empty(1, -2 * s)) return w.at(1, -s);
        if (w.empty(-1, s) && w.has(-1, -s, c)) return w.at(0, s);
    }
    return 0;
}

// 2. Beside a stands a second stone of c with room in front of both: the knight's point
// beyond x on that side makes a wider base than the crawl to x.
Point knightBeyond(const Around& w, int c) {
    for (int s : {-1, 1}) {
        if (!w.empty(1, 0) || !w.empty(1, s) || !w.free(2, s) || !w.free(1, 2 * s)) continue;
        if (!w.has(-1, s, c) || !w.empty(0, s)) continue;
        if (w.has(2, 0, c) || w.has(2, 2 * s, c) || w.has(3, s, c)) continue;
        return w.at(2, s);
    }
    return 0;
}

// 3. A diagonal of x beside a c stone and an e stone beyond it, from which c makes x a
// point where an e stone would be caught (read).
Point readDiagonal(GameState& g, int e, int c, Point x) {
    for (int dg : kDiagonalSteps) {
        const Point D = x + dg;
        const int v = dg < -1 ? -21 : 21, h = dg - v;
        if (!isFree(g, D) || !isEmpty(g, x + 2 * v + h) || !isEmpty(g, x + v + 2 * h)) continue;
        const bool shape = (isEmpty(g, x + h) && holds(g, x + v, c) && holds(g, x + 2 * v, e)) ||
                           (isEmpty(g, x + v) && holds(g, x + h, c) && holds(g, x + 2 * h, e));
        if (shape && tactics::tryAfterReply(g, e, c, D, x)) return D;
    }
    return 0;
}

// 4. With no e stone next to x: the diagonal point between two c stones that leaves the
// side open, or the knight's point beyond it when there is room.
Point diagonalBetweenOwn(GameState& g, int e, int c, Point x) {
    for (int d : rules::kNeighbourSteps)
        if (holds(g, x + d, e)) return 0;
    for (const auto& fr : analysis::kEightFrames) {
        const Around w{g, x, fr.f, fr.r};
        if (!w.free(1, -1) || !w.has(1, 0, c) || !w.has(-1, -1, c) || !w.empty(0, -1) || !w.empty(0, -2)) continue;
        if (w.free(1, -2) && w.empty(1, -3)) return w.at(1, -2);
        return w.at(1, -1);
    }
    return 0;
}

// 5. x already touches two or three c stones: the extension straight on from x is the
// working move when the stones around x are safe.
Point pastCrowdedPoint(const Around& w, int e, int c) {
    int own = 0;
    for (int d : rules::kNeighbourSteps) own += holds(w.g, w.x + d, c) ? 1 : 0;
    if (own < 2) return 0;
    for (int d : rules::kNeighbourSteps)
        if (holds(w.g, w.x + d, c) && libs(w.g, w.x + d) < 3) return 0;
    const Point next = w.at(1, 0);
    if (!w.free(1, 0) || w.g.edgeLine[next] < 2 || !noNeighbourOf(w.g, e, next)) return 0;
    if (own == 2 && (w.has(1, 1, c) || w.has(1, -1, c))) return 0;
    return rules::libertiesAfterPlay(w.g, c, next) >= 3 ? next : 0;
}

// 6. An e stone presses a from behind: the diagonal beside a keeps the stones together.
Point besideUnderPressure(const Around& w, int e) {
    if (!w.empty(0, 1) || !w.empty(0, -1) || !w.has(-2, 0, e)) return 0;
    for (int s : {1, -1})
        if (w.free(-1, s) && w.empty(-2, s) && w.empty(-1, 2 * s)) return w.at(-1, s);
    return 0;
}

}  // namespace

Point refineExtension(GameState& g, int e, int c, Point a, Point x) {
    const int f = x - a;
    const Around w{g, x, f, across(f)};
    if (Point p = diagonalBesideStep(w, c)) return p;
    if (Point p = knightBeyond(w, c)) return p;
    if (Point p = readDiagonal(g, e, c, x)) return p;
    if (Point p = diagonalBetweenOwn(g, e, c, x)) return p;
    if (Point p = pastCrowdedPoint(w, e, c)) return p;
    return besideUnderPressure(w, e);
}

}  // namespace choice
