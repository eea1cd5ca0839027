// The defensive shapes of a string short of liberties around its extension point x, in
// the order they are tried: the diagonal link to a strong friend ahead, the atari from
// outside, the connection to a strong friend ahead or beside x, the block that ataris an
// attacking stone with two liberties, and the descent to the first line. Each shape is
// drawn once around a stone q of the string with x straight ahead of it, and tried in
// all eight orientations; the first shape that matches answers.

#include <array>
#include <utility>

#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"

namespace tactics {

using analysis::EdgeFrame;
using analysis::kEightFrames;
using shape::View;

namespace {

// In the views below OWN is the defender b and OPP the attacker a; the anchor q is a
// stone of the string s and x = (1, 0) its extension point.

// An OWN stone of another string than s with more than two liberties at (f, r).
bool strongFriend(const View& v, int s, int f, int r) {
    return v.ownAt(f, r) && v.id(f, r) != s && v.libs(f, r) > 2;
}

// The extension leaves a diagonal link to a strong friend ahead, both cells between empty.
Point diagonalLinkAhead(const View& v, int s) {
    return strongFriend(v, s, 2, 1) && v.empty(2, 0) && v.empty(1, 1) ? v.at(1, 0) : 0;
}

// The extension joins a strong friend straight ahead or beside x.
Point connectionAhead(const View& v, int s) {
    return strongFriend(v, s, 2, 0) || strongFriend(v, s, 1, 1) ? v.at(1, 0) : 0;
}

// The OPP stone beside x has two liberties, x and z: the atari from z, after which the
// attacker's extension at x is self-atari. Answers z.
Point outsideAtari(const View& v, int) {
    if (!v.oppAt(1, 1) || v.libs(1, 1) != 2) return 0;
    const int t = v.id(1, 1);
    const Point x = v.at(1, 0), first = v.g.twoLibertyFirst[t], second = v.g.twoLibertySecond[t];
    if (first != x && second != x) return 0;
    const Point z = first == x ? second : first;
    if (!walk::isFree(v.g, z) || rules::libertiesAfterPlay(v.g, v.own, z) < 2) return 0;
    return tryAfterReply(v.g, v.opp, v.own, z, x) ? z : 0;
}

// The extension ataris an OPP stone with two liberties beside x or straight ahead of
// it, and keeps three liberties.
Point blockBesideTwoLiberties(const View& v, int) {
    const bool twoLibertyStone = (v.oppAt(1, 1) && v.libs(1, 1) == 2) || (v.oppAt(2, 0) && v.libs(2, 0) == 2);
    return twoLibertyStone && v.after(v.own, 1, 0) >= 3 ? v.at(1, 0) : 0;
}

// From the second line the descent to x on the first line, with the first line free on
// both sides and no attacking stone there or on the second line beside q to hane from.
Point firstLineDescent(const View& v, int) {
    if (v.lineForward() != 2 || !v.free(1, 1) || !v.free(1, -1)) return 0;
    constexpr std::array<std::pair<int, int>, 4> kHaneCells{{{1, 2}, {1, -2}, {0, 1}, {0, -1}}};
    for (const auto& [f, r] : kHaneCells)
        if (v.oppAt(f, r)) return 0;
    return v.at(1, 0);
}

using Shape = Point (*)(const View&, int);
constexpr Shape kShapes[] = {diagonalLinkAhead, outsideAtari, connectionAhead, blockBesideTwoLiberties,
                             firstLineDescent};

}  // namespace

Point defenceShapePoint(GameState& g, int a, int b, Point stone, Point x) {
    const int s = g.stringId[stone];
    // The views read the attacker as the colour opposite the string's.
    if (!walk::isFree(g, x) || g.board[stone] != b || a != (b ^ 4)) return 0;
    for (Shape shape : kShapes)
        for (const EdgeFrame& fr : kEightFrames) {
            const Point q = fr.at(x, -1, 0);
            if (walk::stringOf(g, q) != s) continue;
            const Point y = shape(View(g, q, fr), s);
            if (y > 0) return y;
        }
    return 0;
}

}  // namespace tactics
