// Named tests of the two-liberty attack: the shapes in which an atari gains nothing or
// the attacker's own stones are too weak, and the bonus and guard points of an atari.

#include <array>
#include <utility>

#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

// Only p's first empty neighbour is considered. It is returned when c playing there gets more than
// two liberties, and other empty neighbours are not tried.
Point openExit(GameState& g, int c, Point p) {
    const Point x = firstEmptyNeighbour(g, p);
    return (x != 0 && libertiesAfterPlay(g, c, x) > 2) ? x : 0;
}

Point indirectAttackPoint(GameState& g, int a, int b, int s, Point X, Point Y) {
    // The liberty pair is tried both ways round. y must carry the suicide mark and x the
    // self-atari mark, and a must get exactly 2 liberties at each. A string of one or two stones
    // is skipped when only one of its stones touches y. The exit beside x is returned when
    // tryAfterReply succeeds.
    for (const auto& [x, y] : {std::pair{X, Y}, std::pair{Y, X}}) {
        if (!carries(g, y, MARK_SUICIDE) || !carries(g, x, MARK_SELF_ATARI)) continue;
        if (g.stringSize[s] <= 2 && stonesOfStringNext(g, y, s) == 1) continue;
        if (libertiesAfterPlay(g, a, y) != 2 || libertiesAfterPlay(g, a, x) != 2) continue;
        const Point exit = openExit(g, b, x);
        if (exit > 0 && tryAfterReply(g, a, b, exit, y)) return exit;
    }
    return 0;
}

int stonesOfStringNext(const GameState& g, Point p, int s) {
    int n = 0;
    // Counts the neighbours of p that belong to s, from 0 to 4.
    for (int d : kNeighbourSteps) n += stringOf(g, p + d) == s;
    return n;
}

bool noAtariNext(const GameState& g, Point p) { return !atariNext(g, p); }

bool crowdedPoint(const GameState& g, int c, Point p) {
    // A first-line point starts at 1, and each c stone on a diagonal adds 1. More than 1 is
    // crowded, so a first-line point with one diagonal c stone already qualifies.
    int n = g.edgeLine[p] == 1 ? 1 : 0;
    for (int d : kDiagonalSteps) n += g.board[p + d] == c;
    return n > 1;
}

namespace {

// At most one c stone in atari next to L, and each such string a single stone.
bool atMostOneLoneAtari(const GameState& g, int c, Point L) {
    int n = 0;
    for (int d : kNeighbourSteps) {
        const Point x = L + d;
        if (g.board[x] != c || g.stringLiberties[x] != 1) continue;
        if (++n > 1 || g.stringSize[g.stringId[x]] != 1) return false;
    }
    return true;
}

}  // namespace

bool twoLibertyShapeNow(const GameState& g, int c, Point L1, Point L2) {
    // d is the distance between the two liberties. 1 or 21 means adjacent; 2 and 42 mean two apart
    // on a row or column; 20 and 22 mean diagonal. Every other distance returns false.
    const int d = L2 > L1 ? L2 - L1 : L1 - L2;
    if (d == 1 || d == 21) return atMostOneLoneAtari(g, c, L1) && atMostOneLoneAtari(g, c, L2);
    if (d != 2 && d != 20 && d != 22 && d != 42) return false;
    if (atariNext(g, L1) || atariNext(g, L2)) return false;
    // For non-adjacent liberties, neither may touch a string in atari, and some lone c stone with
    // 2 liberties next to L1 must also touch L2, which must be empty.
    return anyNeighbour(L1, [&](Point x) {
        return g.board[x] == c && g.stringSize[g.stringId[x]] == 1 && g.stringLiberties[x] == 2 &&
               detail::adjacent(x, L2) && g.board[L2] == EMPTY;
    });
}

bool otherAtariNeighbour(GameState& g, int s, Point L1, Point L2) {
    return anyStoneOf(g, s, [&](Point q) {
        // c ^ 4 is the other colour. Each opposing string in atari beside s whose liberty is empty
        // and not L1 or L2 is tested. A multi-stone string counts at once. A lone stone is lifted,
        // and c's liberties at its cell are counted while withStone holds c at L. Its cell is
        // restored afterwards, and more than 4 liberties counts.
        const int c = g.board[q], o = c ^ 4;
        for (int d : kNeighbourSteps) {
            const Point z = q + d;
            if (g.board[z] != o || g.stringLiberties[z] != 1) continue;
            const int t = g.stringId[z];
            const Point L = g.atariLiberty[t];
            if (L == L1 || L == L2 || L <= 0 || g.board[L] != EMPTY) continue;
            if (g.stringSize[t] > 1) return true;
            g.board[z] = EMPTY;
            const int libs = withStone(g, c, L, [&] { return libertiesAfterPlay(g, c, z); });
            g.board[z] = o;
            if (libs > 4) return true;
        }
        return false;
    });
}

int diagonalFriendBonus(const GameState& g, int c, Point stone) {
    // Returns 1 at the first diagonal c string with 3 or more liberties when either cell between
    // it and stone is empty. Otherwise it returns 0.
    for (int d : kDiagonalSteps) {
        const Point x = stone + d;
        if (g.board[x] != c || g.stringLiberties[x] < 3) continue;
        const Point v = stone + (d < 0 ? -21 : 21), h = stone + ((d == -22 || d == 20) ? -1 : 1);
        if (g.board[v] == EMPTY || g.board[h] == EMPTY) return 1;
    }
    return 0;
}

// Gives 50 when some stone of s has c stones at right angles, each with exactly 2 liberties, and
// the cell diagonal between them is empty.
int cornerPairBonus(const GameState& g, int c, int s) {
    const bool found = anyStoneOf(g, s, [&](Point q) {
        for (int v : {21, -21})
            for (int h : {1, -1}) {
                const bool pair = g.board[q + v] == c && g.stringLiberties[q + v] == 2 && g.board[q + h] == c &&
                                  g.stringLiberties[q + h] == 2 && g.board[q + v + h] == EMPTY;
                if (pair) return true;
            }
        return false;
    });
    return found ? 50 : 0;
}

bool cornerTwoTwoPoint(const GameState& g, Point x) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    // Four fixed corner cells are tried. The signs of u and v come from the corner's row and
    // column, and both orientations are tried. cell(line, file) maps a corner-relative position,
    // so cell(1,1) is the corner itself.
    for (Point corner : {132, 140, 300, 308}) {
        const int u = g.rowOf[corner] == 6 ? 21 : -21, v = g.colOf[corner] == 6 ? 1 : -1;
        for (const auto& [i, j] : {std::pair{u, v}, std::pair{v, u}}) {
            auto cell = [&](int line, int file) { return corner + (line - 1) * i + (file - 1) * j; };
            // The mover's (2,2) stone needs 3 liberties, the other side's 3-stone string must be
            // at (3,3), and (4,4) must be empty. Then x must be (2,3), with the other side at
            // (1,3) and (2,4).
            if (g.board[cell(2, 2)] != m || g.stringLiberties[cell(2, 2)] != 3) continue;
            if (g.board[cell(4, 4)] != EMPTY || g.board[cell(3, 3)] != o) continue;
            if (g.stringSize[g.stringId[cell(3, 3)]] != 3) continue;
            if (x == cell(2, 3) && g.board[cell(1, 3)] == o && g.board[cell(2, 4)] == o) return true;
        }
    }
    return false;
}

namespace {

// Two b stones of different strings at right angles beside q, one with two liberties
// and the other with fewer than four, with a cut at the empty cell between them.
bool cuttableCorner(GameState& g, int a, int b, Point q) {
    for (int v : {21, -21})
        for (int h : {1, -1}) {
            const Point n1 = q + v, n2 = q + h, between = q + v + h;
            if (g.board[n1] != b || g.board[n2] != b || g.stringId[n1] == g.stringId[n2]) continue;
            const int l1 = g.stringLiberties[n1], l2 = g.stringLiberties[n2];
            if (!((l1 == 2 && l2 < 4) || (l2 == 2 && l1 < 4))) continue;
            // The cut is only counted when a capturing at the empty cell between the two strings
            // would keep more than one liberty.
            if (g.board[between] == EMPTY && libertiesAfterCapture(g, a, b, between) > 1) return true;
        }
    return false;
}

// A weak b group's stone two points out from q with the point between empty.
bool weakStoneTwoOut(const GameState& g, int b, Point q) {
    for (int d : kNeighbourSteps) {
        const Point x = q + 2 * d;
        if (g.board[q + d] == EMPTY && g.board[x] == b && g.weakGroupPriority[g.stringId[x]] != 0 &&
            g.stringLiberties[x] > 1)
            return true;
    }
    return false;
}

}  // namespace

bool attackerSound(GameState& g, int a, int b, int s) {
    // The attack is unsound if any stone of s has a cuttable corner, a weak b stone two points
    // out, or an edge cut.
    const bool weakSpot = anyStoneOf(g, s, [&](Point q) {
        return cuttableCorner(g, a, b, q) || weakStoneTwoOut(g, b, q) || edgeCutTest(g, b, a, q);
    });
    if (weakSpot) return false;
    int next = 1;
    // moveList is scanned from newest to oldest. A move is examined only when its stringId equals
    // next, which then advances, so ids 1, 2, 3 and so on are taken in the order they are met. A b
    // string among them with 2 liberties near s that a two-liberty ladder catches makes the attack
    // unsound.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point p = g.moveList[i];
        if (p <= 0 || !isStone(g, p) || g.stringId[p] != next) continue;
        ++next;
        if (g.board[p] == b && g.stringLiberties[p] == 2 && isNearString(g, s, p) && twoLibertyLadder(g, b, a, p))
            return false;
    }
    return true;
}

bool lostSecondLineStone(const GameState& g, Point p) {
    // Only stones marked -11 count. The stone must be on the second line toward some edge frame,
    // with the five cells at offsets -2 to 2 under it on the first line all empty.
    if (g.pointStatus[p] != -11) return false;
    for (const analysis::EdgeFrame& fr : analysis::kEdgeFrames) {
        if (analysis::lineToward(g, p, fr.f) != 2) continue;
        bool open = true;
        for (int along = -2; along <= 2; ++along) open &= g.board[fr.at(p, 1, along)] == EMPTY;
        if (open) return true;
    }
    return false;
}

bool weakAttackerNeighbour(const GameState& g, int c, int s) {
    return anyStoneOf(g, s, [&](Point q) {
        return anyNeighbour(q, [&](Point n) {
            if (g.board[n] != c || g.stringLiberties[n] >= 3) return false;
            const int v = g.pointStatus[n];
            // A c neighbour with fewer than 3 liberties counts when it is marked -1 or -2, is a
            // lost second-line stone, or sits in an unsettled group whose last digit is under 4.
            return v == -1 || v == -2 || lostSecondLineStone(g, n) || (v > 2000 && v % 10 < 4);
        });
    });
}

Point pinchedStoneGuard(const GameState& g, int v, int a, int s) {
    Point found = 0;
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const int x = across(d);
            // The pattern needs v at q+d and an a string with 2 or more liberties at q+2d, with
            // both cells beside q+d free. The first side cell c whose own outer cell, the cell c+d
            // and the cell q+side are all empty is returned.
            if (g.board[q + d] != v || g.board[q + 2 * d] != a || g.stringLiberties[q + 2 * d] <= 1) continue;
            if (!isFree(g, q + d + x) || !isFree(g, q + d - x)) continue;
            // The cell on the +1 (or +21) side first.
            for (int side : {x, -x}) {
                const Point c = q + d + side;
                if (g.board[c + side] == EMPTY && g.board[c + d] == EMPTY && g.board[q + side] == EMPTY) {
                    found = c;
                    return true;
                }
            }
        }
        return false;
    });
    return found;
}

Point edgeSlidePoint(GameState& g, int a, int b, Point x) {
    if (g.edgeLine[x] != 1) return 0;
    int in = 0;
    for (const analysis::EdgeFrame& fr : analysis::kEdgeFrames)
        if (in == 0 && analysis::lineToward(g, x, fr.f) == 1) in = -fr.f;
    for (int d : kNeighbourSteps) {
        if (d == in || d == -in) continue;
        const Point next = x + d, beyond = x + 2 * d, far = x + 3 * d;
        if (!isFree(g, next) || g.board[beyond] != EMPTY || g.board[x + in] != EMPTY) continue;
        const Point diag = next + in, knight = beyond + in;
        if (g.board[diag] != b || g.stringLiberties[diag] < 3) continue;
        if (g.board[knight] != a || g.stringLiberties[knight] <= 1) continue;
        // next is returned when far is occupied or gives a more than 2 liberties, and beyond
        // otherwise.
        return (g.board[far] != EMPTY || libertiesAfterPlay(g, a, far) > 2) ? next : beyond;
    }
    return 0;
}

bool blockedExtension(GameState& g, int a, int b, Point x) {
    if (g.board[x] != EMPTY) return false;
    // y is x's first empty neighbour. The result is false when there is none, or when b has a
    // string with fewer than 3 liberties next to y.
    const Point y = firstEmptyNeighbour(g, x);
    if (y == 0 || colourNextWithFewer(g, b, y, 3)) return false;
    // When a at y would have exactly 2 liberties, b's move at y's first empty neighbour, with x
    // blocked, must get 3 or more or the result is false.
    if (libertiesAfterPlay(g, a, y) == 2) {
        const bool outsideStrong = withBlocked(g, x, [&] {
            const Point z = firstEmptyNeighbour(g, y);
            return z != 0 && libertiesAfterPlay(g, b, z) >= 3;
        });
        if (!outsideStrong) return false;
    }
    // Finally true when, with a at y, a at x would have fewer than 3 liberties.
    return withStone(g, a, y, [&] { return libertiesAfterPlay(g, a, x) < 3; });
}

Point extensionFollowPoint(GameState& g, int a, Point x, int t, Point y, int n) {
    const int b = a ^ 4;
    if (g.board[x] != EMPTY) return 0;
    // f is x's first empty neighbour. The result is 0 when x touches a multi-stone b string, f
    // touches a b stone in atari, f touches a when n is 1, or a at f (with a at x) would reach 4
    // or more liberties.
    if (anyNeighbour(x, [&](Point z) { return g.board[z] == b && g.stringSize[g.stringId[z]] > 1; })) return 0;
    const Point f = firstEmptyNeighbour(g, x);
    if (f == 0) return 1;
    if (anyNeighbour(f, [&](Point z) { return g.board[z] == b && g.stringLiberties[z] == 1; })) return 0;
    if (n == 1 && anyNeighbour(f, [&](Point z) { return g.board[z] == a; })) return 0;
    if (withStone(g, a, x, [&] { return libertiesAfterPlay(g, a, f); }) >= 4) return 0;
    // With t equal to 2 and y equal to f, f is returned only if the single liberty found for a at
    // f, with x blocked, has a stringId below MARK_SELF_ATARI.
    if (t == 2 && y == f) {
        const bool unmarked = withBlocked(g, x, [&] {
            return withStone(g, a, f, [&] {
                Point o = 0;
                return findOneLiberty(g, f, o) == 1 && g.stringId[o] < MARK_SELF_ATARI;
            });
        });
        return unmarked ? f : 0;
    }
    return f;
}

bool otherTwoLibertyNeighbour(const GameState& g, int a, Point x, int s) {
    return anyNeighbour(x, [&](Point n) { return g.board[n] == a && g.stringId[n] != s && g.stringLiberties[n] == 2; });
}

namespace {

// A cutting shape on the second line around o's stone p, with f pointing to the edge:
// c stones on the listed cells (the first one's group weak) and the cutting point.
struct EdgeCut {
    std::array<std::pair<int, int>, 2> stones;
    std::pair<int, int> cut;
};

constexpr EdgeCut kEdgeCuts[] = {
    {{{{0, 1}, {0, -1}}}, {1, 0}},   // between c's stones on the second line, cut below p
    {{{{0, 1}, {1, -1}}}, {1, 0}},   // beside p and on the first line under its far side
    {{{{1, 1}, {1, -1}}}, {1, 0}},   // c's first-line stones on both sides of the point below p
    {{{{0, 1}, {-1, 0}}}, {1, 0}},   // beside p and capping it from the third line
    {{{{0, 1}, {0, -2}}}, {0, -1}},  // a one-point gap on the second line next to p
};

// c holds the shape's stones round p, its first stone's group is weak, and o's stone
// on the empty cutting point would have fewer than two liberties.
bool edgeCutHolds(const shape::View& v, const EdgeCut& cut) {
    for (const auto& [f, r] : cut.stones)
        if (!v.oppAt(f, r)) return false;
    const auto& [f0, r0] = cut.stones[0];
    // Only the first listed stone's group is tested for weakness: a group digit of 3 or more
    // rejects the shape.
    if (v.g.stringGroupDigit[v.id(f0, r0)] >= 3) return false;
    const auto& [fc, rc] = cut.cut;
    return v.empty(fc, rc) && v.after(v.own, fc, rc) < 2;
}

}  // namespace

bool edgeCutTest(GameState& g, int c, int o, Point p) {
    // c must be o's opposite colour (o ^ 4). Every frame in kEightFrames where p lies on the
    // second line is tried against all shapes in kEdgeCuts.
    if (g.board[p] != o || c != (o ^ 4)) return false;
    for (const analysis::EdgeFrame& fr : analysis::kEightFrames) {
        const shape::View v(g, p, fr);
        if (v.lineForward() != 2) continue;
        for (const EdgeCut& cut : kEdgeCuts)
            if (edgeCutHolds(v, cut)) return true;
    }
    return false;
}

bool connectableLiberty(GameState& g, Point x, int c, int s) {
    // x must touch a c stone of another string. Then the other colour's stones on x's diagonals
    // are counted: none is accepted, and one only off the first line. A first-line x with one such
    // diagonal stone gives false.
    const bool touches = anyNeighbour(x, [&](Point n) { return g.board[n] == c && g.stringId[n] != s; });
    if (!touches) return false;
    int others = 0;
    for (int d : kDiagonalSteps) others += g.board[x + d] == (c ^ 4);
    return others == 0 || (others == 1 && g.edgeLine[x] != 1);
}

}  // namespace tactics
