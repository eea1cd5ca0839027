// Named tests of the two-liberty defence: counter-captures, extensions that threaten,
// links to strong strings and the ways out of a neighbour short of liberties.

#include <array>
#include <tuple>

#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// The liberties of the a string at z that the capturer may take: its atari liberty, or both of two.
std::array<Point, 2> weakLiberties(const GameState& g, Point z) {
    const int t = g.stringId[z];
    // A string in atari gives only its atari liberty; the 0 in the second slot is skipped by the c
    // <= 0 test in counterCapture.
    if (g.stringLiberties[z] == 1) return {g.atariLiberty[t], 0};
    return {g.twoLibertyFirst[t], g.twoLibertySecond[t]};
}

}  // namespace

namespace {

// No a stone with status -2 or -12 on the diagonals of y.
bool noDoomedDiagonal(const GameState& g, int a, Point y) {
    for (int d : kDiagonalSteps)
        if (g.board[y + d] == a && (g.pointStatus[y + d] == -2 || g.pointStatus[y + d] == -12)) return false;
    return true;
}

// Some stone of s touches an a stone with status -2 or -12.
bool touchesDoomed(const GameState& g, int a, int s) {
    return anyStoneOf(g, s, [&](Point q) {
        return anyNeighbour(q, [&](Point n) {
            return g.board[n] == a && (g.pointStatus[n] == -2 || g.pointStatus[n] == -12);
        });
    });
}

}  // namespace

Point indirectAttackDefence(GameState& g, int a, int b, int s, int D, int w, Point d, Point e) {
    // Each tuple pairs a count with the point to try and the other point. D decides e, with d as
    // the other; then w decides d, with e as the other. The first pair that passes answers, so e
    // is tried first.
    for (const auto& [count, x, y] : {std::tuple{D, e, d}, std::tuple{w, d, e}}) {
        if (count != 1 || !carries(g, x, MARK_OWN_EYE)) continue;
        if (g.stringSize[s] <= 2 && stonesOfStringNext(g, x, s) == 1) continue;
        if (!noDoomedDiagonal(g, a, x) || !crowdedPoint(g, a, x) || touchesDoomed(g, a, s)) continue;
        const Point exit = openExit(g, a, y);
        if (exit > 0 && tryAfterReply(g, b, a, exit, x)) return x;
    }
    return 0;
}

Point counterCapture(GameState& g, int a, int b, Point e, Point d, Point stone) {
    // Scans the move list newest first for b stones with the same pointStatus as stone and the
    // same group code as its string, then tests the a strings next to them that have one or two
    // liberties.
    const int s = g.stringId[stone];
    const int status = g.pointStatus[stone], code = g.stringGroupCode[s];
    std::array<bool, kStringSlots> examined{};
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] != b || g.pointStatus[q] != status || g.stringGroupCode[g.stringId[q]] != code)
            continue;
        for (int dir : kNeighbourSteps) {
            const Point z = q + dir;
            if (g.board[z] != a || g.stringLiberties[z] >= 3) continue;
            const int t = g.stringId[z];
            // examined is indexed by string id, so a string next to several matching stones is
            // tested once; strings with a recaptureOf entry are never tested.
            if (g.recaptureOf[t] != 0 || examined[t]) continue;
            examined[t] = true;
            for (Point c : weakLiberties(g, z)) {
                // A liberty is usable only when it is empty and either unmarked or marked
                // MARK_RECAPTURE; it is also skipped when ladderAfterMove succeeds for it.
                if (c <= 0 || g.board[c] != EMPTY || (g.stringId[c] != 0 && g.stringId[c] != MARK_RECAPTURE)) continue;
                if (ladderAfterMove(g, a, b, e, d, c, stone)) continue;
                const bool edge = g.edgeLine[e] == 1 && g.edgeLine[d] == 1;
                // The sign grades the answer. For example, with pointStatus -12 at z and e off the
                // first line the result is -c, while with both e and d on the first line it stays
                // c.
                return (edge || g.pointStatus[z] >= -9) ? c : -c;
            }
        }
    }
    return 0;
}

bool extendWithThreat(GameState& g, int a, int b, Point x) {
    int own = 0;
    for (int d : kNeighbourSteps) own += g.board[x + d] == b;
    if (own != 1) return false;
    const bool threat = anyNeighbour(x, [&](Point n) {
        return g.board[n] == a && (g.stringLiberties[n] == 2 || g.stringLiberties[n] == 3);
    });
    return threat && libertiesAfterPlay(g, b, x) > 2;
}

bool deadAtariAt(const GameState& g, int a, Point x) {
    return anyNeighbour(x, [&](Point n) {
        return g.board[n] == a && g.pointStatus[n] == -2 && g.atariLiberty[g.stringId[n]] == x;
    });
}

Point threeLibertyNeighbourExit(GameState& g, int a, Point x) {
    if (g.board[x] != EMPTY) return 0;
    Point y = 0;
    for (int d : kNeighbourSteps)
        if (g.board[x + d] == a && g.stringLiberties[x + d] == 3) y = x + d;
    if (y == 0) return 0;
    auto exitAt = [&](Point r, Point other) {
        if (!isFree(g, r) || libertiesAfterPlay(g, a, other) >= 5) return false;
        const bool dead = anyNeighbour(r, [&](Point n) { return isStone(g, n) && g.pointStatus[n] < -10; });
        return !atariNext(g, r) || dead;
    };
    // While x is blocked, the liberties of y's string are looked up without x. Each liberty found
    // counts as an exit when it is free, when a playing the other one stays under five liberties,
    // and when it is either not atariNext or touches a stone with status below -10.
    return withBlocked(g, x, [&]() -> Point {
        Point r1 = 0, r2 = 0;
        if (!findTwoLiberties(g, y, r1, r2)) return 0;
        if (exitAt(r1, r2)) return r1;
        if (exitAt(r2, r1)) return r2;
        return 0;
    });
}

bool secondLineRoom(const GameState& g, int c, Point x, Point y) {
    // Only adjacent x and y count. Either one qualifies when it lies on the second line toward
    // some edge, its two sideways neighbours are empty and the points two steps sideways hold no c
    // stone.
    if (!detail::adjacent(x, y)) return false;
    for (Point z : {x, y})
        for (const analysis::EdgeFrame& fr : analysis::kEdgeFrames) {
            if (analysis::lineToward(g, z, fr.f) != 2) continue;
            const bool room = g.board[fr.at(z, 0, 1)] == EMPTY && g.board[fr.at(z, 0, -1)] == EMPTY &&
                              g.board[fr.at(z, 0, 2)] != c && g.board[fr.at(z, 0, -2)] != c;
            if (room) return true;
        }
    return false;
}

Point neighbourOtherLiberty(GameState& g, int a, int b, int s, Point x) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        // Only the first b neighbour from another two-liberty string is judged; the loop returns
        // on it whatever the result.
        if (g.board[n] != b || g.stringId[n] == s || g.stringLiberties[n] != 2) continue;
        const int t = g.stringId[n];
        // y is that string's liberty other than x; if x is neither of its liberties, y is
        // twoLibertyFirst.
        const Point y = g.twoLibertyFirst[t] == x ? g.twoLibertySecond[t] : g.twoLibertyFirst[t];
        const bool open = isFree(g, y) || (carries(g, y, MARK_OWN_EYE) && noDoomedDiagonal(g, a, y) && crowdedPoint(g, a, y));
        return (open && libertiesAfterPlay(g, b, y) >= 4) ? y : 0;
    }
    return 0;
}

Point strongLinkPoint(GameState& g, int c, Point e, int v, Point d) {
    Point n = 0;
    for (Point base : {e, d})
        for (int dir : kNeighbourSteps)
            if (n == 0 && isStone(g, base + dir) && g.pointStatus[base + dir] == v && g.stringLiberties[base + dir] > 2)
                n = base + dir;
    if (n == 0) return 0;
    const int t = g.stringId[n], o = c ^ 4;
    Point found = 0;
    anyStoneOf(g, t, [&](Point q) {
        for (int dir : kNeighbourSteps) {
            const Point y = q + dir;
            if (!isFree(g, y)) continue;
            const bool link = anyNeighbour(y, [&](Point z) { return g.board[z] == c && g.stringId[z] != t; });
            // y must touch a c stone of a string other than n's, leave c more than two liberties
            // and leave the opposite colour o more than one.
            if (link && libertiesAfterPlay(g, c, y) > 2 && libertiesAfterPlay(g, o, y) > 1) {
                found = y;
                return true;
            }
        }
        return false;
    });
    return found;
}

Point chasePoint(GameState& g, int a, Point x) {
    if (g.edgeLine[x] == 1) return 0;
    for (int d : kNeighbourSteps) {
        const Point y = x + d;
        const int side = across(d);
        // y must be free, the point beyond it and that point's two side points must be empty, and
        // there must be no a stone three steps from x in that direction.
        if (!isFree(g, y) || g.board[y + d] != EMPTY || g.board[y + d + side] != EMPTY ||
            g.board[y + d - side] != EMPTY || g.board[x + 3 * d] == a)
            continue;
        for (int sgn : {1, -1}) {
            const Point c = y + sgn * side;
            // The chased stone sits beside y with two liberties and positive status and has no a
            // stone one step further along d; a playing x must also stay under three liberties.
            if (g.board[c] == a && g.stringLiberties[c] == 2 && g.pointStatus[c] > 0 && g.board[c + d] != a &&
                libertiesAfterPlay(g, a, x) < 3)
                return y;
        }
    }
    return 0;
}

bool clampedNeighbour(const GameState& g, int a, Point x, int s) {
    for (int d : kNeighbourSteps) {
        const Point q = x + d;
        const int side = across(d);
        if (stringOf(g, q) == s && g.board[x + d + side] == a && g.board[x + d - side] == a) return true;
    }
    return false;
}

Point outsideExtension(GameState& g, int a, int b, int s, Point x) {
    for (int d : kNeighbourSteps) {
        const Point y = x + d;
        const int side = across(d);
        // y is skipped when it is not free or its pointStatus is 4000 or more; its side points
        // must not belong to s, and at least one of them must hold an a stone.
        if (!isFree(g, y) || g.pointStatus[y] >= 4000) continue;
        const Point c1 = y + side, c2 = y - side;
        if (stringOf(g, c1) == s || stringOf(g, c2) == s) continue;
        if (g.board[c1] != a && g.board[c2] != a) continue;
        if (carries(g, x + side, MARK_SELF_ATARI) || carries(g, x - side, MARK_SELF_ATARI)) continue;
        if (libertiesAfterPlay(g, b, y) > 2) return y;
    }
    return 0;
}

}  // namespace tactics
