/*
 * Finds boxed-in small strings and proposes net points against strings short of liberties.
 * twoMoveCapture returns 0 as soon as a position, atari or surroundings test frees the string;
 * only single stones, or a pair in atari whose liberty is boxed, can pass to the final status
 * tests. The net generators get a net point n from two of the string's liberties with netPoint.
 * They block n (and sometimes liberties) with kBlocked or trial stones, probe liberties, restore
 * the board and propose n with the string's size plus its weak neighbours' size. netGenerator2
 * first skips strings that twoMoveCapture flags before move 30.
 */
#include "engine/tactics/nets.h"

#include <array>

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;

namespace {

// Written over board values only for the length of a probe; every writer saves the old value and
// puts it back before returning.
constexpr int kBlocked = 2;  // temporary board value of a blocked point

bool isStone(const GameState& g, Point x) { return g.board[x] == BLACK || g.board[x] == WHITE; }
// An empty point whose stringId still carries a mark, such as the values above 1497 tested in
// freedByPosition, does not count as free.
bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0 && g.board[x] == EMPTY; }
// With 21 as the row step, this gives the step across d: d = -21 gives 1, so p+d+1 and p+d-1 are
// the two points beside p+d.
int perpendicular(int d) { return (d == 21 || d == -21) ? 1 : 21; }

// The grid line of p counted from the nearer edge along a row or column: 7 and 13 are second lines.
bool onSecondLine(const GameState& g, Point p) {
    return g.rowOf[p] == 7 || g.rowOf[p] == 13 || g.colOf[p] == 7 || g.colOf[p] == 13;
}

// The edge directions of a second-line point (one or two of them).
std::array<int, 2> edgeDirections(const GameState& g, Point p) {
    // Unused slots stay 0, and callers skip d == 0. For example, a point on row 7 and column 13
    // gives {-21, 1}.
    std::array<int, 2> dirs{};
    int n = 0;
    if (g.rowOf[p] == 7) dirs[n++] = -21;
    if (g.rowOf[p] == 13) dirs[n++] = 21;
    if (g.colOf[p] == 7 && n < 2) dirs[n++] = -1;
    if (g.colOf[p] == 13 && n < 2) dirs[n++] = 1;
    return dirs;
}

// Conditions 1 to 5: the last move, diagonal support and edge positions.
bool freedByPosition(const GameState& g, int c, Point p, int z) {
    const int k = g.moveCount;
    const Point last = g.moveList[k];
    // A last move on p or next to p always frees it. z is the mover's own-area status: 5000 for
    // BLACK and 4000 for WHITE, from twoMoveCapture.
    if (last == p) return true;
    for (int d : kNeighbourSteps)
        if (last == p + d) return true;
    bool ownArea = false;
    for (int d : kNeighbourSteps) ownArea |= g.pointStatus[p + d] == z;
    bool diagonalHelp = false;
    for (int d : {-22, -20, 20, 22})
        diagonalHelp |= (isStone(g, p + d) && g.stringLiberties[p + d] == 1) || g.board[p + d] == c;
    // Diagonal help counts only after move 5, or when some orthogonal neighbour already has status
    // z.
    if ((k > 5 || ownArea) && diagonalHelp) return true;
    if (k > 5) {
        for (int d : kNeighbourSteps) {
            const int e = perpendicular(d);
            const Point d1 = p + d + e, d2 = p + d - e;
            // d1 and d2 are the diagonals of p on the d side. For d = 21 they are p+22 and p+20,
            // and both must hold c.
            if (g.board[d1] != c || g.board[d2] != c) continue;
            if (g.pointStatus[d1 + d] == z && g.pointStatus[d2 + d] == z) return true;
            if (g.board[p + d] == EMPTY && g.board[p + 2 * d] == EMPTY &&
                (g.stringLiberties[d1] == 2 || g.stringLiberties[d2] == 2))
                return true;
        }
        // On the first line, p is freed unless an empty neighbour carries a stringId mark above
        // 1497.
        if (g.edgeLine[p] == 1) {
            bool marked = false;
            for (int d : kNeighbourSteps) marked |= g.board[p + d] == EMPTY && g.stringId[p + d] > 1497;
            if (!marked) return true;
        }
    }
    if (onSecondLine(g, p)) {
        for (int d : edgeDirections(g, p)) {
            if (d == 0 || g.board[p + d] != EMPTY) continue;
            const int e = perpendicular(d);
            // A key point mark of 3 on either side of the edge point below p frees p.
            if (g.keyPointMark[p + d + e] == 3 || g.keyPointMark[p + d - e] == 3) return true;
        }
    }
    return false;
}

// Condition 7: ways out of atari for the string of p (one liberty x).
bool atariWayOut(const GameState& g, int a, int c, Point p, int s, Point x) {
    if (g.linkBreakFlag[s] != 0) return true;
    const Point last = g.moveList[g.moveCount];
    // A last move that belongs to this string counts as a way out.
    if (last > 0 && isStone(g, last) && g.stringId[last] == s) return true;
    // The diagonal-shape escape at the next test is tried only when c is not the computer's
    // colour.
    const bool computers = c == (g.computerIsBlack ? BLACK : WHITE);
    for (int d : kNeighbourSteps) {
        const int e = perpendicular(d);
        // An a stone in atari three steps out, along two empty points, is a way out.
        if (g.board[p + d] == EMPTY && g.board[p + 2 * d] == EMPTY && g.board[p + 3 * d] == a &&
            g.stringLiberties[p + 3 * d] == 1)
            return true;
        if (!computers && g.board[p + d] == EMPTY && g.board[p + d + e] == c && g.board[p + d - e] == c) {
            const std::array<Point, 3> beyond{p + 2 * d, p + 2 * d - e, p + 2 * d + e};
            int own = 0, other = 0;
            for (Point q : beyond) {
                own += g.board[q] == c;
                other += g.board[q] != c && g.board[q] != EMPTY;
            }
            if (other == 0 && own <= 1) return true;
        }
        const bool sideOpen = g.board[p + d] == EMPTY && g.board[p + 2 * d] == EMPTY &&
                              g.board[p + 2 * d + e] == EMPTY && g.board[p + 2 * d - e] == EMPTY;
        // An open side toward +21 counts only from move 6 on.
        if (sideOpen && (d != 21 || g.moveCount >= 6)) return true;
    }
    // Around the single liberty x, a neighbouring stone with two liberties, or another c string in
    // atari, also lets the string escape.
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (isStone(g, n) && g.stringLiberties[n] == 2) return true;
        if (n != p && g.board[n] == c && g.stringLiberties[n] == 1) return true;
    }
    return false;
}

// Conditions 8 to 13: weak diagonal groups, edge room, nearby attackers and enclosures.
bool freedBySurroundings(const GameState& g, int a, int c, Point p) {
    for (int d : {-22, -20, 20, 22}) {
        const Point q = p + d;
        // Any diagonal two-liberty string whose group has weak-group priority above 12 frees p.
        if (isStone(g, q) && g.stringLiberties[q] == 2 && g.weakGroupPriority[g.stringId[q]] > 12) return true;
    }
    if (onSecondLine(g, p)) {
        for (int d : edgeDirections(g, p)) {
            if (d == 0) continue;
            const int e = perpendicular(d);
            if (g.board[p + d + e] == EMPTY || g.board[p + d - e] == EMPTY) return true;
        }
    }
    for (int d : kNeighbourSteps) {
        if (g.board[p + d] != EMPTY) continue;
        const int e = perpendicular(d);
        auto weakAttacker = [&](Point q) { return g.board[q] == a && g.stringGroupDigit[g.stringId[q]] < 4; };
        // An a string with group digit below 4 reached along an empty path counts as a weak
        // attacker.
        if (weakAttacker(p + 2 * d)) return true;
        if (g.board[p + d + e] == EMPTY && weakAttacker(p + 2 * d + e)) return true;
        if (g.board[p + d - e] == EMPTY && weakAttacker(p + 2 * d - e)) return true;
    }
    auto holds = [&](Point q, int colour) { return g.board[q] == colour; };
    for (int v : {21, -21}) {
        if (holds(p + 1, a) && holds(p - 1, a) && holds(p + v, a) && g.board[p + v - 1] == EMPTY &&
            g.board[p + v + 1] == EMPTY && holds(p + 2 * v, c) && holds(p + 2 * v - 1, c) && holds(p + 2 * v + 1, c))
            return true;
    }
    for (int h : {1, -1}) {
        if (holds(p + 21, a) && holds(p - 21, a) && holds(p + h, a) && g.board[p + h - 21] == EMPTY &&
            g.board[p + h + 21] == EMPTY && holds(p + 2 * h, c) && holds(p + h - 21 + h, c) && holds(p + h + 21 + h, c))
            return true;
    }
    auto living = [&](Point q) { return g.board[q] == c && g.pointStatus[q] >= 1; };
    for (int v : {21, -21}) {
        if (!holds(p + v, a)) continue;
        // An a stone at p+v beside an a stone next to p, with a living c stone diagonal to p on
        // that corner, frees p.
        if ((holds(p + 1, a) && living(p + v + 1)) || (holds(p - 1, a) && living(p + v - 1))) return true;
    }
    return false;
}

}  // namespace

bool singleLibertyBox(const GameState& g, int c, Point x) {
    int inAtari = 0;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != c && g.board[n] != BORDER) return false;
        // Each neighbour counts separately, so two neighbours of one string in atari count twice
        // and fail the test.
        inAtari += g.board[n] == c && g.stringLiberties[n] == 1;
    }
    return inAtari == 1;
}

int twoMoveCapture(GameState& g, int a, Point p, int v) {
    const int c = g.board[p];
    if (c != BLACK && c != WHITE) return 0;
    const int s = g.stringId[p];
    const int z = c == BLACK ? 5000 : 4000;
    if (freedByPosition(g, c, p, z)) return 0;
    // Strings of two or more stones pass only as a pair in atari whose liberty is a single-liberty
    // box.
    if (g.stringSize[s] >= 2) {
        const bool boxedPair = g.stringSize[s] == 2 && g.stringLiberties[p] == 1 && g.atariLiberty[s] > 0 &&
                               singleLibertyBox(g, c, g.atariLiberty[s]);
        if (!boxedPair) return 0;
    }
    if (g.stringLiberties[p] == 1 && atariWayOut(g, a, c, p, s, g.atariLiberty[s])) return 0;
    if (freedBySurroundings(g, a, c, p)) return 0;
    // The final test needs sameStatusAround and a string that touches status v. netGenerator2
    // passes v = 3.
    return sameStatusAround(g, a, p) && touchesStatus(g, s, v) ? 1 : 0;
}

bool netEscapeBlocked(GameState& g, int c, int o, Point n, Point x, Point y, Point z) {
    const std::array<Point, 3> blocked{n, x, y};
    std::array<int, 3> saved{};
    // Values are restored in reverse order, so if n, x or y repeat, the first saved value is the
    // one left on the board.
    for (int i = 0; i < 3; ++i) {
        saved[i] = g.board[blocked[i]];
        g.board[blocked[i]] = kBlocked;
    }
    // With no empty neighbour, the probe is made on z itself.
    Point w = z;
    for (int d : kNeighbourSteps)
        if (g.board[z + d] == EMPTY) {
            w = z + d;
            break;
        }
    const bool holds = libertiesAfterCapture(g, o, c, w) > 3;
    for (int i = 2; i >= 0; --i) g.board[blocked[i]] = saved[i];
    return holds;
}

void netGenerator3(GameState& g, int c, int o, Point p) {
    const int s = g.stringId[p];
    if (!touchesStatus(g, s, 3)) return;
    Point X1 = 0, X2 = 0, X3 = 0;
    if (!findThreeLiberties(g, p, X1, X2, X3)) return;
    if (!isFree(g, X1) || !isFree(g, X2) || !isFree(g, X3)) return;
    Point n = netPoint(g, X1, X2);
    if (n == 0) n = netPoint(g, X1, X3);
    if (n == 0) n = netPoint(g, X2, X3);
    // Nets on the first line are rejected, as are nets where o at n would get fewer than four
    // liberties.
    if (n == 0 || g.edgeLine[n] == 1 || libertiesAfterPlay(g, o, n) < 4) return;
    const int saved = g.board[n];
    // With n blocked, the net fails if c, playing on any one liberty, gets more than three
    // liberties.
    g.board[n] = kBlocked;
    const bool escapes = libertiesAfterPlay(g, c, X1) > 3 || libertiesAfterPlay(g, c, X2) > 3 ||
                         libertiesAfterPlay(g, c, X3) > 3;
    g.board[n] = saved;
    if (escapes) return;
    // Each call leaves a different liberty as z and blocks the other two. All three must hold.
    if (netEscapeBlocked(g, c, o, n, X3, X2, X1) && netEscapeBlocked(g, c, o, n, X3, X1, X2) &&
        netEscapeBlocked(g, c, o, n, X2, X1, X3))
        propose(g, n, g.stringSize[s] + g.weakNeighbourSize[s]);
}

void edgeNet(GameState& g, int c, int o, Point p, Point n, Point L2, Point L1) {
    const int s = g.stringId[p];
    // c stones on both liberties for the probe. The net needs exactly three liberties for c at n.
    g.board[L1] = c;
    g.board[L2] = c;
    const int libsAtNet = libertiesAfterPlay(g, c, n);
    g.board[L1] = EMPTY;
    g.board[L2] = EMPTY;
    if (libsAtNet != 3) return;
    for (int diag : {-22, -20, 20, 22}) {
        const Point q = n + diag;
        if (!isStone(g, q) || g.stringId[q] != s) continue;
        // A and B are n's orthogonal neighbours next to the diagonal stone q. For diag = -22, A =
        // n-21 and B = n-1.
        const Point A = n + (diag < 0 ? -21 : 21);
        const Point B = n + ((diag == -22 || diag == 20) ? -1 : 1);
        if (!isFree(g, A) || !isFree(g, B)) return;
        if (libertiesAfterCapture(g, o, c, A) <= 2 || libertiesAfterCapture(g, o, c, B) <= 2) return;
        propose(g, n, g.stringSize[s] + g.weakNeighbourSize[s]);
        // Only the first diagonal stone of the string is judged.
        return;
    }
}

void netGenerator2(GameState& g, int c, int o, Point p) {
    const int s = g.stringId[p];
    if (!touchesStatus(g, s, 3)) return;
    // Strings whose status is above 2000 with a last digit below 3 are skipped.
    if (g.pointStatus[p] > 2000 && g.pointStatus[p] % 10 < 3) return;
    if (g.moveCount < 30 && twoMoveCapture(g, o, p, 3)) return;
    const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
    // Both recorded liberties must be positive and still empty.
    if (L1 <= 0 || L2 <= 0 || g.board[L1] != EMPTY || g.board[L2] != EMPTY) return;
    const Point n = netPoint(g, L1, L2);
    if (n == 0 || g.edgeLine[n] == 1) return;
    if (libertiesAfterCapture(g, c, o, L1) > 4 || libertiesAfterCapture(g, c, o, L2) > 4) return;
    // When this probe gives exactly two, only the edge form is tried.
    if (libertiesAfterCapture(g, o, c, n) == 2) {
        edgeNet(g, c, o, p, n, L2, L1);
        return;
    }
    // The net must hold with either liberty taken first.
    if (netHolds(g, c, o, g.moveCount, L2, L1, n) && netHolds(g, c, o, g.moveCount, L1, L2, n))
        propose(g, n, g.stringSize[s] + g.weakNeighbourSize[s]);
}

}  // namespace tactics
