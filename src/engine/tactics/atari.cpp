/*
 * Implements the two atari generators and the shape tests they use: captureGenerator judges the
 * other side's string in atari and rescueGenerator the mover's. Each reads the string's
 * precomputed atari data in GameState (its liberty, escape count, ko flag and any neighbour in
 * atari), runs its tests in a fixed order, and stops at the first one that decides. The return
 * value is a small code that names the branch that ended it. Decisions are recorded through
 * propose(), which scores a point, and through pointStatus writes of -1 or -11 on the stone or on
 * the whole string. The tests here that place stones on g.board restore those cells before
 * returning.
 */
#include "engine/tactics/atari.h"

#include <array>

#include "engine/tactics/candidates.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;

namespace {

// Rows are 21 cells apart (vertical neighbours are ±21), so ±20 and ±22 reach the four diagonal
// cells.
constexpr std::array<int, 4> kDiagonals{-22, -20, 20, 22};

// The last decimal digit of a status code, which is read here as the group's life digit.
int lifeDigitOf(int code) { return code % 10; }
bool isStone(const GameState& g, Point x) { return g.board[x] == BLACK || g.board[x] == WHITE; }
// A free cell needs both an EMPTY board value and a zero stringId, because empty cells can carry
// MARK_ values or negative ids in stringId (see captureGenerator).
bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0 && g.board[x] == EMPTY; }
// A stone of an unsettled group whose group has a life digit of at most `digit`.
bool unsettledStone(const GameState& g, Point x, int digit) {
    return isStone(g, x) && g.pointStatus[x] > 2000 && g.stringGroupDigit[g.stringId[x]] <= digit;
}
// Base of every proposal score: the string's size plus weakNeighbourSize. For example, a 3-stone
// string with 2 gives 5, and the ko-neighbour branch then proposes 7.
int baseScore(const GameState& g, int s) { return g.stringSize[s] + g.weakNeighbourSize[s]; }

using rules::anyStoneOf;

// Capture generator, step 4: the liberty d is not the ko point.
int captureAtLiberty(GameState& g, int a, int b, Point stone, int s, Point d) {
    const int base = baseScore(g, s);
    // A lone stone that leaves the capturer exactly 2 liberties at d and passes the snap-back test
    // ends here with code 1, and nothing is proposed.
    if (g.stringSize[s] == 1 && libertiesAfterCapture(g, b, a, d) == 2 && snapTest(g, a, b, stone, d)) return 1;
    const Point tStone = g.atariNeighbour[s];
    // When s touches a string t in atari, the capture at d is proposed with base+2 and s is marked
    // -1. The one exception falls through: t is a lone ko stone not yet handled, no two-liberty
    // string is beside t's liberty, and s has no unsettled two-liberty neighbour.
    if (tStone > 0 && isStone(g, tStone)) {
        const int t = g.stringId[tStone];
        if (g.stringId[d] != 0 || g.stringSize[t] > 1 || g.atariIsKo[t] == 0 || g.smallGroupDone[t] != 0 ||
            twoLibertyNeighbourOf(g, g.atariLiberty[t]) || unsettledNeighbourAtTwo(g, s)) {
            propose(g, d, base + 2);
            setStringStatus(g, s, -1);
            return 2;
        }
    }
    // A ko atari where d touches no two-liberty string and stone sits on no weak-group junction:
    // only the stone is marked -1, and nothing is proposed.
    if (g.atariIsKo[s] != 0 && !twoLibertyNeighbourOf(g, d) && noWeakGroupJunction(g, stone)) {
        g.pointStatus[stone] = -1;
        return 3;
    }
    if (g.stringSize[s] == 1) {
        bool strongNeighbour = false;
        for (int dir : kNeighbourSteps)
            strongNeighbour |= g.board[d + dir] == a && g.stringLiberties[d + dir] > 1;
        // The pin checks need the stone's two cells on one line to have equal status, with d two
        // cells from the edge in that direction. With no strong own string next to d, the lone
        // stone is given up as -11.
        const bool rowPinned = g.pointStatus[stone + 1] == g.pointStatus[stone - 1] && g.rowEdgeDist[d] == 2;
        const bool colPinned = g.pointStatus[stone + 21] == g.pointStatus[stone - 21] && g.colEdgeDist[d] == 2;
        if (!strongNeighbour && (rowPinned || colPinned)) {
            g.pointStatus[stone] = -11;
            return 4;
        }
    }
    const int e = g.atariEscape[s];
    // No escape count means the string cannot get out, so the whole string is marked -11 and no
    // point is proposed.
    if (e <= 0) {
        setStringStatus(g, s, -11);
        return 5;
    }
    // Strings outside an unsettled group are marked -1 before the remaining checks run.
    if (g.pointStatus[stone] < 2000) setStringStatus(g, s, -1);
    // If b can capture in two moves and s cannot escape by capturing, nothing is proposed (code 7)
    // when there are fewer than 3 escapes or no wedge escape. With 3 or more escapes and a wedge,
    // the capture is still proposed below.
    if (twoMoveCapture(g, b, stone, 2) && !escapeByCapture(g, b, a, d, stone)) {
        if (e < 3) return 7;
        if (!wedgeEscape(g, a, b, stone)) return 7;
    }
    // With exactly two escapes the proposal moves to the point beyond d, when extensionPoint finds
    // one.
    if (e == 2) {
        const Point beyond = extensionPoint(g, a, d);
        if (beyond != 0) d = beyond;
    }
    propose(g, d, base + shapeBonus(g, b, a, d, s));
    return 9;
}

}  // namespace

bool weakNeighbourOfPoint(const GameState& g, Point x) {
    for (int d : kNeighbourSteps)
        if (unsettledStone(g, x + d, 2)) return true;
    return false;
}

// Each of the 6 neighbour pairs is checked once (j > i). Pairs with equal status codes count as
// one group and are skipped.
bool noWeakGroupJunction(const GameState& g, Point p) {
    for (int i = 0; i < 4; ++i) {
        const Point n1 = p + kNeighbourSteps[i];
        if (!isStone(g, n1)) continue;
        for (int j = i + 1; j < 4; ++j) {
            const Point n2 = p + kNeighbourSteps[j];
            if (!isStone(g, n2) || g.pointStatus[n1] == g.pointStatus[n2]) continue;
            for (int code : {g.pointStatus[n1], g.pointStatus[n2]})
                if (code >= 1000 && lifeDigitOf(code) <= 3) return false;
        }
    }
    return true;
}

// Works on the live board. Returns false at once unless d is empty, stone holds a, and b at d
// would have exactly one liberty. Otherwise b is placed at d and its liberty u is found. If a at u
// would keep more than one liberty, stone is lifted to see whether b at stone's cell has fewer
// than two. The cells d and stone are both restored.
bool snapTest(GameState& g, int a, int b, Point stone, Point d) {
    if (g.board[d] != EMPTY || g.board[stone] != a) return false;
    if (libertiesAfterPlay(g, b, d) != 1) return false;
    g.board[d] = b;
    Point u = 0;
    const bool found = findOneLiberty(g, d, u) == 1;
    bool snap = false;
    if (found && libertiesAfterPlay(g, a, u) > 1) {
        g.board[stone] = EMPTY;
        snap = libertiesAfterPlay(g, b, stone) < 2;
        g.board[stone] = a;
    }
    g.board[d] = EMPTY;
    return snap;
}

// For each direction, next must be free and the cell after it empty. side is the perpendicular
// step (1 for vertical moves, 21 for horizontal), and the two flanking cells of next are tested by
// their colour values summing to a.
Point extensionPoint(const GameState& g, int a, Point d) {
    for (int dir : kNeighbourSteps) {
        const Point next = d + dir;
        if (!isFree(g, next) || g.board[next + dir] != EMPTY) continue;
        const int side = (dir == 21 || dir == -21) ? 1 : 21;
        if (g.board[next + side] + g.board[next - side] == a) return next;
    }
    return 0;
}

bool twoLibertyNeighbourOf(const GameState& g, Point x) {
    for (int d : kNeighbourSteps)
        if (isStone(g, x + d) && g.stringLiberties[x + d] == 2) return true;
    return false;
}

// Visits every stone of s through anyStoneOf. Neighbours in s itself are skipped, so only other
// strings count.
bool unsettledNeighbourAtTwo(const GameState& g, int s) {
    return anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (isStone(g, n) && g.stringId[n] != s && g.stringLiberties[n] == 2 && g.pointStatus[n] > 2000) return true;
        }
        return false;
    });
}

// Gives at most 10: +5 when d carries key-point mark 12 or a+70, and +5 when some stone of s sits
// between two b stones on one line with either one weak (status above 1500, group digit under 4).
// Both together give 10.
int shapeBonus(const GameState& g, int b, int a, Point d, int s) {
    int bonus = 0;
    if (g.keyPointMark[d] == 12 || g.keyPointMark[d] == a + 70) bonus += 5;
    const bool between = anyStoneOf(g, s, [&](Point q) {
        for (int step : {21, 1}) {
            const Point n1 = q + step, n2 = q - step;
            if (g.board[n1] != b || g.board[n2] != b) continue;
            auto weak = [&](Point x) { return g.pointStatus[x] > 1500 && g.stringGroupDigit[g.stringId[x]] < 4; };
            if (weak(n1) || weak(n2)) return true;
        }
        return false;
    });
    return between ? bonus + 5 : bonus;
}

// A lone stone with a weak b stone on a diagonal returns false before any counting. Otherwise the
// distinct b strings with two liberties next to d are counted, and seen stops a string that
// touches d twice from counting twice.
bool escapeByCapture(GameState& g, int b, int a, Point d, Point stone) {
    const int s = g.stringId[stone];
    if (g.stringSize[s] == 1) {
        for (int diag : kDiagonals)
            if (g.board[stone + diag] == b && unsettledStone(g, stone + diag, 2)) return false;
    }
    int count = 0;
    std::array<int, 4> seen{};
    for (int dir : kNeighbourSteps) {
        const Point n = d + dir;
        if (g.board[n] != b || g.stringLiberties[n] != 2) continue;
        const int id = g.stringId[n];
        bool repeated = false;
        for (int i = 0; i < count; ++i) repeated |= seen[i] == id;
        if (!repeated) seen[count++] = id;
    }
    // Two strings put in atari at once cannot both be saved; one is enough when the
    // extension itself keeps two liberties.
    return count >= 2 || (count == 1 && libertiesAfterCapture(g, a, b, d) >= 2);
}

// Each diagonal b stone D with 2 or more liberties is tried. x and y are D's two neighbours on the
// side away from stone; for diag 20 they are D+21 and D-1. They must be a stones of different
// strings, at least one with exactly 2 liberties and both with fewer than 4.
bool wedgeEscape(const GameState& g, int a, int b, Point stone) {
    for (int diag : kDiagonals) {
        const Point D = stone + diag;
        if (g.board[D] != b || g.stringLiberties[D] <= 1) continue;
        const int vertical = diag < 0 ? -21 : 21;
        const int horizontal = (diag == -22 || diag == 20) ? -1 : 1;
        const Point x = D + vertical, y = D + horizontal;
        if (g.board[x] != a || g.board[y] != a || g.stringId[x] == g.stringId[y]) continue;
        const int lx = g.stringLiberties[x], ly = g.stringLiberties[y];
        if ((lx == 2 || ly == 2) && lx < 4 && ly < 4) return true;
    }
    return false;
}

// Returns 0 when stone is in an unsettled group, an a string beside stone is itself in atari, or a
// b string beside x has two liberties. The first corner pair that fits decides: two a stones at
// right angles beside stone, each with 2 liberties, and a free diagonal y between them. Its result
// is y when they are different strings and counterAtariHolds, else 0; later pairs are never tried.
Point atariCounter(GameState& g, int a, int b, Point x, Point stone) {
    if (g.pointStatus[stone] > 2000) return 0;
    for (int d : kNeighbourSteps) {
        if (g.board[stone + d] == a && g.stringLiberties[stone + d] == 1) return 0;
        if (g.board[x + d] == b && g.stringLiberties[x + d] == 2) return 0;
    }
    struct Pair {
        int first, second, diagonal;
    };
    constexpr std::array<Pair, 4> kPairs{{{21, 1, 22}, {21, -1, 20}, {-21, 1, -20}, {-21, -1, -22}}};
    for (const Pair& pr : kPairs) {
        const Point m1 = stone + pr.first, m2 = stone + pr.second, y = stone + pr.diagonal;
        if (g.board[m1] != a || g.board[m2] != a) continue;
        if (g.stringLiberties[m1] != 2 || g.stringLiberties[m2] != 2 || !isFree(g, y)) continue;
        if (g.stringId[m1] != g.stringId[m2] && counterAtariHolds(g, a, b, m1, m2, x, y, stone)) return y;
        return 0;
    }
    return 0;
}

// If the shape is not as expected, it writes a message to a screen label and returns false. The
// guard keeps k+2 below kMoveSlots. The two reading moves go into moveList slots k+1 and k+2
// without changing moveCount, and k+2 is passed as the sequence end. The board cells are restored
// afterwards, but the moveList entries stay.
bool counterAtariHolds(GameState& g, int a, int b, Point m1, Point m2, Point x, Point y, Point stone) {
    if (g.board[stone] != b || g.board[x] != EMPTY || g.board[y] != EMPTY) {
        g.screen->setText("Label20", "point121  確認エラー");
        return false;
    }
    if (g.moveCount + 2 >= kMoveSlots) return false;
    const int k = g.moveCount;
    g.board[stone] = EMPTY;
    g.board[y] = b;
    g.moveList[k + 1] = y;
    g.board[x] = a;
    g.moveList[k + 2] = x;
    const bool holds = stringCapturable(g, a, b, k + 2, m2) || stringCapturable(g, a, b, k + 2, m1);
    g.board[x] = EMPTY;
    g.board[y] = EMPTY;
    g.board[stone] = b;
    return holds;
}

// Only handles strings of one or two stones whose atari liberty is empty. enclosed(q) requires
// every neighbour of q, other than x, the border and s's own stones, to be an owner stone with 2
// or more liberties. Both x and every stone of s must pass.
Point twoEyeBreak(GameState& g, int owner, int colour, Point stone) {
    const int s = g.stringId[stone];
    const Point x = g.atariLiberty[s];
    if (x <= 0 || g.stringSize[s] > 2 || g.board[x] != EMPTY) return 0;
    auto enclosed = [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (n == x || g.board[n] == BORDER) continue;
            if (g.board[n] == colour && g.stringId[n] == s) continue;
            if (g.board[n] != owner || g.stringLiberties[n] <= 1) return false;
        }
        return true;
    };
    if (!enclosed(x)) return 0;
    if (anyStoneOf(g, s, [&](Point q) { return !enclosed(q); })) return 0;
    return x;
}

bool loneStoneLost(GameState& g, int a, int b, Point x, Point stone) {
    (void)b;
    (void)x;
    const int s = g.stringId[stone];
    // A stone with any escape, or with a neighbour in atari, is not lost.
    if (g.atariEscape[s] > 0 || g.atariNeighbour[s] != 0) return false;
    for (int d : kNeighbourSteps)
        if (g.board[stone + d] == a && g.stringLiberties[stone + d] <= 2) return false;
    return true;
}

// True at the first a string beside stone that has two recorded liberties where a playing at
// either one would still have fewer than 4 liberties.
bool extensionRoom(GameState& g, int a, Point stone) {
    for (int d : kNeighbourSteps) {
        const Point n = stone + d;
        if (g.board[n] != a || g.stringLiberties[n] != 2) continue;
        const int t = g.stringId[n];
        const Point L1 = g.twoLibertyFirst[t], L2 = g.twoLibertySecond[t];
        if (L1 > 0 && L2 > 0 && libertiesAfterPlay(g, a, L1) < 4 && libertiesAfterPlay(g, a, L2) < 4) return true;
    }
    return false;
}

int ladderEscapeValue(GameState& g, int a, int b, Point x, Point stone) {
    const int s = g.stringId[stone];
    if (g.board[x] != EMPTY) return 0;
    // On success this returns base+1, which is exactly what makes rescueGenerator's `>= base` test
    // pass. It returns 0 on failure or when x is occupied.
    return tryMove(g, b, a, g.moveCount, x) ? baseScore(g, s) + 1 : 0;
}

Point twoStoneSacrifice(GameState& g, int a, int b, int s, Point x) {
    // Only two-stone strings with x on the first line qualify. y must be a free first-line
    // neighbour of x that touches an a string with 2 liberties, and b at y must keep 2 or more
    // liberties.
    if (g.stringSize[s] != 2 || g.edgeLine[x] != 1) return 0;
    for (int d : kNeighbourSteps) {
        const Point y = x + d;
        if (!isFree(g, y) || g.edgeLine[y] != 1) continue;
        for (int e : kNeighbourSteps) {
            const Point n = y + e;
            if (g.board[n] == a && g.stringLiberties[n] == 2 && libertiesAfterPlay(g, b, y) >= 2) return y;
        }
    }
    return 0;
}

Point rescueMove(GameState& g, int a, int b, Point stone, Point x) {
    const int s = g.stringId[stone];
    const int base = baseScore(g, s);
    const Point tStone = g.atariNeighbour[s];
    // A capture of a neighbouring string in atari comes first: if that string's liberty c is free,
    // c is proposed at base+2 plus the shape bonus, and the extension is not proposed.
    if (tStone > 0 && isStone(g, tStone)) {
        const Point c = g.atariLiberty[g.stringId[tStone]];
        if (c > 0 && isFree(g, c)) {
            propose(g, c, shapeBonus(g, a, b, c, s) + base + 2);
            return c;
        }
    }
    Point escape = x;
    // When b's extension at x would have at most 2 liberties, the first free neighbour y of x that
    // touches another b string with 3 or more liberties, where b at y gets 3 or more, is used
    // instead.
    if (libertiesAfterCapture(g, b, a, x) <= 2) {
        // Extending gains little: a point next to x that joins a stronger own string.
        for (int d : kNeighbourSteps) {
            const Point y = x + d;
            if (!isFree(g, y)) continue;
            bool joins = false;
            for (int e : kNeighbourSteps)
                joins |= g.board[y + e] == b && g.stringId[y + e] != s && g.stringLiberties[y + e] > 2;
            if (joins && libertiesAfterPlay(g, b, y) > 2) {
                escape = y;
                break;
            }
        }
    }
    propose(g, escape, shapeBonus(g, a, b, escape, s) + base - 2 + 2);
    return escape;
}

int captureGenerator(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone];
    const Point d = g.atariLiberty[s];
    // Code 1: the string has no liberty, or its liberty cell carries the recapture mark or a
    // negative id.
    if (d <= 0 || g.stringId[d] == MARK_RECAPTURE || g.stringId[d] < 0) return 1;
    // Code 2 with nothing proposed: a small unsettled string with all four diagonals occupied,
    // every a stone next to d in a weak unsettled group (status 2000 or more, digit 2 or less),
    // and the string shut inside b's eye space.
    if (g.stringSize[s] < 3 && g.pointStatus[stone] > 2000) {
        bool closed = true;
        for (int diag : kDiagonals) closed &= g.board[stone + diag] != EMPTY;
        bool weakAround = true;
        for (int dir : kNeighbourSteps) {
            const Point n = d + dir;
            if (g.board[n] == a && !(g.pointStatus[n] >= 2000 && g.stringGroupDigit[g.stringId[n]] <= 2))
                weakAround = false;
        }
        if (closed && weakAround && twoEyeBreak(g, b, a, stone) != 0) return 2;
    }
    // A ko atari with no weak stone beside stone but one next to d returns code 3, and the capture
    // is left alone.
    if (g.atariIsKo[s] != 0) {
        bool noWeakBeside = true;
        for (int dir : kNeighbourSteps) noWeakBeside &= !unsettledStone(g, stone + dir, 2);
        if (noWeakBeside && weakNeighbourOfPoint(g, d)) return 3;
    }
    // A non-ko liberty goes through the full chain in captureAtLiberty. For a ko liberty, the
    // first a string with 2 liberties touching d is looked at. Its other liberty B is proposed at
    // base+2 only when a at d would have exactly 2 liberties.
    if (g.stringId[d] != MARK_KO) return captureAtLiberty(g, a, b, stone, s, d);
    for (int dir : kNeighbourSteps) {
        const Point n = d + dir;
        if (g.board[n] != a || g.stringLiberties[n] != 2) continue;
        const int t = g.stringId[n];
        const Point B = g.twoLibertyFirst[t] == d ? g.twoLibertySecond[t] : g.twoLibertyFirst[t];
        if (B > 0 && isFree(g, B)) {
            if (libertiesAfterPlay(g, a, d) == 2) propose(g, B, baseScore(g, s) + 2);
            break;
        }
    }
    return 5;
}

int rescueGenerator(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone];
    const Point x = g.atariLiberty[s];
    const int base = baseScore(g, s);
    // Code 1 when there is no liberty or the liberty carries the ko or recapture mark.
    if (x <= 0 || g.stringId[x] == MARK_KO || g.stringId[x] == MARK_RECAPTURE) return 1;
    if (g.stringSize[s] == 1) {
        // A lone stone is given up (-11, code 2) when its liberty is a self-atari point inside a's
        // eye space, or when loneStoneLost holds.
        if ((g.stringId[x] == MARK_SELF_ATARI && twoEyeBreak(g, a, b, stone) != 0) || loneStoneLost(g, a, b, x, stone)) {
            g.pointStatus[stone] = -11;
            return 2;
        }
        if (g.edgeLine[stone] == 3 && g.edgeLine[x] == 2) {
            bool strong = false;
            // An own stone next to x with room of its own can still join the escape.
            for (int d : kNeighbourSteps) strong |= g.board[x + d] == b && g.stringLiberties[x + d] > 1;
            // The cells beside x along the edge lie in someone's provisional or final area.
            const int along = (g.rowEdgeDist[x] == 2) ? 1 : 21;
            const bool inArea = g.pointStatus[x + along] > 3099 && g.pointStatus[x - along] > 3099;
            // Given up unless some own stone beside x has room, or the edge cells are not both
            // above 3099, or the string has exactly 3 escapes and extensionRoom holds.
            if (!strong && inArea && (g.atariEscape[s] != 3 || !extensionRoom(g, a, stone))) {
                g.pointStatus[stone] = -11;
                return 2;
            }
        }
    }
    if (g.atariIsKo[s] != 0) {
        bool hopeless = true;
        int inAtari = 0, twoLibs = 0;
        for (int d : kNeighbourSteps) {
            const Point n = stone + d;
            // hopeless needs every neighbour of stone to be x or already marked -11. inAtari
            // counts stones beside stone with one liberty, and twoLibs counts stones beside x with
            // two liberties.
            hopeless &= n == x || g.pointStatus[n] == -11;
            inAtari += isStone(g, n) && g.stringLiberties[n] == 1;
            twoLibs += isStone(g, x + d) && g.stringLiberties[x + d] == 2;
        }
        if (hopeless) return 3;
        if (inAtari < 2 && twoLibs < 2 && weakNeighbourOfPoint(g, x)) return 3;
        if (!twoLibertyNeighbourOf(g, x) && noWeakGroupJunction(g, stone)) {
            g.pointStatus[stone] = -1;
            return 4;
        }
    }
    // A counter-atari is proposed at the base score and stone is marked -1, but the checks go on,
    // so a later branch may propose a second point.
    const Point counter = atariCounter(g, a, b, x, stone);
    if (counter > 0) {
        g.pointStatus[stone] = -1;
        propose(g, counter, base);
    }
    const int e = g.atariEscape[s];
    // Reached when there is no escape, or there are two escapes and the ladder test passes. A
    // neighbouring atari string's free liberty is proposed and s marked -1. Otherwise s is marked
    // -11, after a possible two-stone sacrifice proposal at base+3. Both paths return code 6.
    if (e <= 0 || (e == 2 && ladderEscapeValue(g, a, b, x, stone) >= base)) {
        const Point tStone = g.atariNeighbour[s];
        const Point c = (tStone > 0 && isStone(g, tStone)) ? g.atariLiberty[g.stringId[tStone]] : 0;
        if (c > 0 && isFree(g, c)) {
            propose(g, c, base);
            setStringStatus(g, s, -1);
        } else {
            if (g.stringSize[s] == 2) {
                const Point y = twoStoneSacrifice(g, a, b, s, x);
                if (y > 0) propose(g, y, base + 3);
            }
            setStringStatus(g, s, -11);
        }
        return 6;
    }
    if (g.pointStatus[stone] < 2000) setStringStatus(g, s, -1);
    // Mirrors the capture side: if a captures in two moves, s has no escape by capture, and there
    // are either fewer than 3 escapes or no wedge for a, the result is code 8 and nothing is
    // proposed.
    if (twoMoveCapture(g, a, stone, 2) && !escapeByCapture(g, a, b, x, stone) && (e < 3 || !wedgeEscape(g, b, a, stone)))
        return 8;
    // Every other case proposes through rescueMove and returns code 9.
    rescueMove(g, a, b, stone, x);
    return 9;
}

}  // namespace tactics
