// Stone shapes in the corners: the 1-3 point against a 2-2 stone, the 1-1 eye of an
// unsettled 2-2 group, and the 3-3 invasion under a knight's corner enclosure. The
// corner frames have both steps pointing to the corner's edges.

#include "engine/tactics/candidates.h"
#include "engine/tactics/stone_shape_parts.h"
#include "rules/strings.h"

namespace tactics::stoneshape {

using namespace rules;
using shape::EdgeFrame;
using shape::everyFrame;
using shape::kTurnsAndMirrors;

namespace {

// The 3-3 points of the four corners.
inline constexpr Point kThreeThree[4] = {21 * 8 + 8, 21 * 8 + 12, 21 * 12 + 8, 21 * 12 + 12};

// The view is anchored on a corner point with both steps toward that corner's edges.
bool facesCorner(const View& v, int forward, int right) {
    return v.lineForward() == forward && v.lineRight() == right;
}

// At the 3-3 point q seen through frame fr: a's stone there with more than two
// liberties under b's 3-4 stone and b's knight's-move stone `reach` lines out along the
// other edge (2: small knight, 3: large knight), both with fewer than five liberties,
// and the corner below them open. b, the enclosure's owner (`forOwner` 1), blocks at
// the 4-3 point beside a's stone, toward its far stone; a hanes at the 2-3 point under
// b's 3-4 stone, or pushes at the 4-3 point too when b's far stone is short of liberties.
Point knightEnclosureInvasion(GameState& g, int a, int b, int forOwner, int reach, EdgeFrame fr, Point q) {
    const View v(g, q, fr);
    if (v.cell(0, 0) != a || v.libs(0, 0) <= 2) return 0;
    if (v.cell(0, -1) != b || v.cell(-reach, 0) != b || v.libs(0, -1) >= 5 || v.libs(-reach, 0) >= 5) return 0;
    for (int f = 1; f <= 2; ++f)
        for (int r = -1; r <= 1; ++r)
            if (!v.empty(f, r)) return 0;
    for (int f = 1; f < reach; ++f)
        if (!v.empty(-f, 0)) return 0;
    if (!v.empty(0, 1) || !v.free(1, 0) || !v.free(-1, 0)) return 0;
    return forOwner != 0 || v.libs(-reach, 0) < 3 ? v.at(-1, 0) : v.at(1, 0);
}

// The first corner in which the enclosure of the given reach shows the invasion.
Point cornerShapes(GameState& g, int a, int b, int forOwner, int reach) {
    for (Point q : kThreeThree)
        for (const EdgeFrame& fr : kTurnsAndMirrors) {
            if (!facesCorner(View(g, q, fr), 3, 3)) continue;
            if (const Point x = knightEnclosureInvasion(g, a, b, forOwner, reach, fr, q)) return x;
        }
    return 0;
}

// The invasion under a small knight's enclosure (3-4 and 5-3).
Point cornerShapesA(GameState& g, int a, int b, int forOwner) { return cornerShapes(g, a, b, forOwner, 2); }

// The invasion under a large knight's enclosure (3-4 and 6-3).
Point cornerShapesB(GameState& g, int a, int b, int forOwner) { return cornerShapes(g, a, b, forOwner, 3); }

// At a 2-2 point: an unsettled stone there with its corner neighbours and the 1-1
// area, and a dead OPP stone in atari on the first line beside them: take it on the
// first line to make the eye.
void cornerEyeCapture(const View& v) {
    const GameState& g = v.g;
    if (!facesCorner(v, 2, 2)) return;
    if (v.status(0, 0) <= 2000 || v.libs(0, 0) >= 4 || g.stringGroupDigit[v.id(0, 0)] != 4) return;
    if (!v.ownAt(1, 0) || !v.ownAt(0, 1) || v.status(1, 1) <= 3900) return;
    if (!v.oppAt(1, -1) || v.libs(1, -1) != 1 || v.status(1, -1) >= 0 || !v.free(1, -2)) return;
    propose(v.g, v.at(1, -2), v.group());
}

}  // namespace

// Rule 26 (mover's stone at the 2-3 point of a corner, frame: first step to one edge,
// second to the other): the 1-3 point under it against an OPP stone on the 2-2 point.
void cornerTwoTwo(const View& v) {
    if (!facesCorner(v, 2, 3)) return;
    if (!v.oppLiving(0, 1) || !v.empty(1, 1) || !v.empty(0, 2)) return;
    if (v.free(1, 0) && v.status(1, 0) > 3900) propose(v.g, v.at(1, 0), 2);
}

void cornerEyeCaptures(GameState& g) {
    shape::forEachListedStone(g, [&](Point p) { everyFrame(g, p, kTurnsAndMirrors, cornerEyeCapture); });
}

void cornerEnclosures(GameState& g) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    Point x = cornerShapesA(g, o, m, 1);
    if (x == 0) x = cornerShapesA(g, m, o, 0);
    if (x == 0) x = cornerShapesB(g, o, m, 1);
    if (x == 0) x = cornerShapesB(g, m, o, 0);
    shape::proposeFree(g, x, 3);
}

}  // namespace tactics::stoneshape
