// The reader's own labelling of strings after trial moves, the liberty probe, and
// the small shape predicates that read that labelling.

#include <array>

#include "engine/tactics/reading.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using detail::kNeighbourSteps;

namespace {

// Takes off the string marked by stringHasNoLiberty from p: every stone reached
// through fillMark != 0 is pushed on stoneStack and emptied; returns the count.
int liftMarkedString(GameState& g, Point p) {
    std::array<Point, 82> todo{};
    int top = 0, lifted = 0;
    todo[top++] = p;
    g.fillMark[p] = 0;
    while (top > 0) {
        const Point s = todo[--top];
        // pushStone records the point on stoneStack, so popStones can later put the string back.
        detail::pushStone(g, s);
        ++lifted;
        for (int d : kNeighbourSteps) {
            const Point n = s + d;
            if (g.fillMark[n] != 0) {
                g.fillMark[n] = 0;
                todo[top++] = n;
            }
        }
    }
    return lifted;
}

// Numbers the string through p with `number`; collects its stones in `stones` and
// counts its liberties (empty neighbours, marked 1 in fillMark while counting).
void fillTrialString(GameState& g, Point p, int number, std::array<Point, 82>& stones,
                     int& stoneCount, int& liberties) {
    const int colour = g.board[p];
    g.trialStringId[p] = number;
    stones[stoneCount++] = p;
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        // A liberty mark of 1 makes a liberty shared by several stones count once. The mark stays
        // set until trialRelabel clears it after the whole string is filled.
        if (g.board[n] == EMPTY && g.fillMark[n] == 0) {
            g.fillMark[n] = 1;
            ++liberties;
        }
    }
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        // Recursion follows only same-coloured stones that are not yet numbered. So stones that
        // are not trial moves join the string too.
        if (g.board[n] == colour && g.trialStringId[n] == 0)
            fillTrialString(g, n, number, stones, stoneCount, liberties);
    }
}

// The liberty counter of the probe: visits c's stones from s, marking stones 100 in
// fillMark and counted liberties 100 in trialLiberties; stops above three liberties.
void probeCount(GameState& g, Point s, int c, int& count, std::array<Point, 82>& stones,
                int& stoneCount, std::array<Point, 330>& libs, int& libCount) {
    g.fillMark[s] = 100;
    stones[stoneCount++] = s;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        // The value 100 in trialLiberties serves here as the visited mark for empty points.
        // libertyProbe must reset those entries from libs afterwards.
        if (g.board[n] == EMPTY && g.trialLiberties[n] != 100) {
            g.trialLiberties[n] = 100;
            libs[libCount++] = n;
            ++count;
        }
    }
    for (int d : kNeighbourSteps) {
        // The walk stops once more than three liberties are found. So a count above 3 only means
        // at least four.
        if (count > 3) return;
        const Point n = s + d;
        if (g.board[n] == c && g.fillMark[n] != 100)
            probeCount(g, n, c, count, stones, stoneCount, libs, libCount);
    }
}

}  // namespace

// Captures come before numbering. Only v strings touching moveList[k] are tested, and each one
// without a liberty is lifted onto stoneStack. The count of lifted stones is returned, for example
// 2 when the move takes a two-stone string.
int trialRelabel(GameState& g, int k, int v) {
    g.trialStringId.fill(0);
    g.trialLiberties.fill(0);
    int captured = 0;
    const Point x = g.moveList[k];
    if (x > 0) {
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (g.board[n] != v) continue;
            if (stringHasNoLiberty(g, n))
                captured += liftMarkedString(g, n);
            else
                clearFillMarks(g, n);
        }
    }
    std::array<Point, 82> stones{};
    int number = 0;
    // Trial moves are walked newest first, so a string holding several trial stones is numbered by
    // its newest one.
    for (int m = k; m >= 1; --m) {
        const Point p = g.moveList[m];
        // This skips a pass or unused slot, a point emptied by capture, and a string that is
        // already numbered.
        if (p <= 0 || g.board[p] <= 0 || g.trialStringId[p] != 0) continue;
        int stoneCount = 0, liberties = 0;
        fillTrialString(g, p, ++number, stones, stoneCount, liberties);
        for (int i = 0; i < stoneCount; ++i) {
            const Point s = stones[i];
            // A string with no liberties keeps trialLiberties 0 on its stones.
            if (liberties >= 1) g.trialLiberties[s] = liberties;
            for (int d : kNeighbourSteps) {
                // Clearing these marks lets the next string count a liberty it shares with this
                // one.
                if (g.board[s + d] == EMPTY) g.fillMark[s + d] = 0;
            }
        }
    }
    return captured;
}

// This counts c's liberties at p as if o's one-liberty stones next to p, and o's one-liberty
// stones next to those, were gone. Everything is restored before returning. An occupied p gives 0.
int libertyProbe(GameState& g, int c, int o, Point p) {
    if (g.board[p] != EMPTY) return 0;
    // At most 4 + 4×3 = 16 lifts can happen, because a lifted point is empty and cannot qualify
    // again.
    std::array<Point, 20> lifted{};
    int liftedCount = 0;
    auto liftIfInAtari = [&](Point n) {
        if (g.board[n] == o && g.trialLiberties[n] == 1) {
            g.board[n] = EMPTY;
            g.fillMark[n] = 50;
            lifted[liftedCount++] = n;
            return true;
        }
        return false;
    };
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        if (!liftIfInAtari(n)) continue;
        for (int e : kNeighbourSteps) {
            if (e != -d) liftIfInAtari(n + e);
        }
    }
    // Lifted points are already empty, so probeCount counts them as liberties.
    g.board[p] = c;
    std::array<Point, 82> stones{};
    std::array<Point, 330> libs{};
    int count = 0, stoneCount = 0, libCount = 0;
    probeCount(g, p, c, count, stones, stoneCount, libs, libCount);
    for (int i = 0; i < stoneCount; ++i) g.fillMark[stones[i]] = 0;
    for (int i = 0; i < libCount; ++i) g.trialLiberties[libs[i]] = 0;
    g.board[p] = EMPTY;
    for (int i = 0; i < liftedCount; ++i) {
        g.board[lifted[i]] = o;
        g.fillMark[lifted[i]] = 0;
        g.trialLiberties[lifted[i]] = 1;
    }
    return count;
}

namespace {

// True when none of n's neighbours other than `from` holds a.
bool loneFrom(const GameState& g, int a, Point n, Point from) {
    for (int d : kNeighbourSteps) {
        if (n + d != from && g.board[n + d] == a) return false;
    }
    return true;
}

bool holdsWithLiberties(const GameState& g, Point p, int colour, int liberties) {
    return g.board[p] == colour && g.trialLiberties[p] == liberties;
}

}  // namespace

bool loneNeighbour(const GameState& g, int a, Point p) {
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        if (g.board[n] == a && loneFrom(g, a, n, p)) return true;
    }
    return false;
}

// Only stones standing on trial-move points labelled s1 are examined.
bool trialStringsTouch(const GameState& g, int s1, int s2, int k) {
    for (int m = k; m >= 1; --m) {
        const Point x = g.moveList[m];
        if (x <= 0 || g.trialStringId[x] != s1) continue;
        for (int d : kNeighbourSteps) {
            if (g.trialStringId[x + d] == s2) return true;
        }
    }
    return false;
}

bool weakNeighbour(const GameState& g, int b, int s, int k) {
    for (int m = k; m >= 1; --m) {
        const Point x = g.moveList[m];
        if (x <= 0 || g.trialStringId[x] != s) continue;
        for (int d : kNeighbourSteps) {
            // Any neighbour labelled with one liberty qualifies, whatever its colour.
            if (g.trialLiberties[x + d] == 1) return true;
        }
        const bool eastTwo = holdsWithLiberties(g, x + 1, b, 2);
        const bool westTwo = holdsWithLiberties(g, x - 1, b, 2);
        // For example, with x = 100: a two-liberty b stone at 121 plus one at 101 with 122 empty,
        // or plus one at 99 with 120 empty.
        if (holdsWithLiberties(g, x + 21, b, 2) &&
            ((g.board[x + 22] == EMPTY && eastTwo) || (g.board[x + 20] == EMPTY && westTwo)))
            return true;
        if (holdsWithLiberties(g, x - 21, b, 2) &&
            ((g.board[x - 20] == EMPTY && eastTwo) || (g.board[x - 22] == EMPTY && westTwo)))
            return true;
    }
    return false;
}

bool oneLoneAtariNeighbour(const GameState& g, int a, Point p) {
    int inAtari = 0;
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        if (!holdsWithLiberties(g, n, a, 1)) continue;
        // No matching neighbour also gives true. A second one, or one touching another a stone,
        // gives false.
        if (++inAtari > 1 || !loneFrom(g, a, n, p)) return false;
    }
    return true;
}

bool sharedLoneStone(const GameState& g, int a, Point L1, Point L2) {
    for (int d : kNeighbourSteps) {
        if (g.trialLiberties[L1 + d] == 1 || g.trialLiberties[L2 + d] == 1) return false;
    }
    for (int d : kNeighbourSteps) {
        const Point n = L1 + d;
        if (g.board[n] != a || !loneFrom(g, a, n, L1)) continue;
        // The lone stone must touch both liberties. With d of 2 or 42 it lies between them; with d
        // of 20 or 22 it lies on a corner of the pair.
        if (L2 != L1 && detail::adjacent(n, L2) && g.board[L2] == EMPTY) return true;
    }
    return false;
}

bool twoLibertyShape(const GameState& g, int a, Point L1, Point L2) {
    const int d = L2 > L1 ? L2 - L1 : L1 - L2;
    // A distance of 1 or 21 means the liberties touch. A distance of 2, 20, 22 or 42 means they
    // are one point apart, in line or diagonally.
    if (d == 1 || d == 21) return oneLoneAtariNeighbour(g, a, L1) && oneLoneAtariNeighbour(g, a, L2);
    if (d == 2 || d == 20 || d == 22 || d == 42) return sharedLoneStone(g, a, L1, L2);
    return false;
}

Point netPoint(const GameState& g, Point L1, Point L2) {
    Point first = 0, second = 0;
    // Only diagonal pairs yield a point. For example, L1 = 100 and L2 = 122 tries 101, then 121;
    // both touch each liberty.
    switch (L2 - L1) {
        case 22: first = L1 + 1; second = L1 + 21; break;
        case 20: first = L1 - 1; second = L1 + 21; break;
        case -20: first = L1 + 1; second = L1 - 21; break;
        case -22: first = L1 - 1; second = L1 - 21; break;
        default: return 0;
    }
    if (g.board[first] == EMPTY) return first;
    if (g.board[second] == EMPTY) return second;
    return 0;
}

namespace {

// One of the third-line shapes with u the step toward the centre and w the step along the edge.
bool thirdLineShapeFacing(const GameState& g, int b, Point p, int u, int w) {
    // The stone at p+u needs more than one liberty, and the stone at p+v checked below needs more
    // than two.
    if (g.board[p + u] != b || g.trialLiberties[p + u] <= 1) return false;
    if (g.board[p - u + w] != EMPTY || g.board[p - u - w] != EMPTY) return false;
    for (int v : {w, -w}) {
        if (g.board[p + v] == b && g.trialLiberties[p + v] > 2 && g.board[p - v] == EMPTY &&
            g.board[p - u - 2 * v] == EMPTY)
            return true;
    }
    return false;
}

}  // namespace

bool thirdLineShape(GameState& g, int b, Point p) {
    const int row = g.rowOf[p], col = g.colOf[p];
    // The row or column value picks the direction of u. The first shape that matches returns true.
    if (row == 8 && thirdLineShapeFacing(g, b, p, 21, 1)) return true;
    if (row == 12 && thirdLineShapeFacing(g, b, p, -21, 1)) return true;
    if (col == 8 && thirdLineShapeFacing(g, b, p, 1, 21)) return true;
    if (col == 12 && thirdLineShapeFacing(g, b, p, -1, 21)) return true;
    return false;
}

}  // namespace tactics
