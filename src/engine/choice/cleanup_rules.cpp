#include "engine/choice/cleanup_rules.h"

#include <array>

#include "engine/analysis/frames.h"
#include "engine/choice/cleanup_walks.h"
#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;
using namespace cleanup;

namespace {

// Rule 21: the free liberty of a weak stone in atari (no ko) that touches territory diagonally.
Point weakAtariBesideTerritory(GameState& g) {
    return walkStones(g, [&](Point i) -> Point {
        const int s = g.stringId[i];
        if (status(g, i) != -1 || libs(g, i) != 1 || g.atariIsKo[s] != 0) return 0;
        const Point L = g.atariLiberty[s];
        if (!isFree(g, L)) return 0;
        for (int d : kDiagonals)
            if (settled(g, i + d)) return L;
        return 0;
    });
}

// Rule 1 for one direction d: i + d closes a one-point jump peeped at from one side next
// to territory; `side` are the two cells beside the gap, `far` the cells beyond them.
bool jumpGapHolds(const GameState& g, Point i, int d) {
    const int c = g.board[i], a = across(d);
    const Point gap = i + d;
    if (!isFree(g, gap) || g.board[i + 2 * d] != c || status(g, gap) >= 4000) return false;
    const Point s1 = gap + a, s2 = gap - a;
    if (status(g, s1) <= 0 || status(g, s2) <= 0) return false;
    const bool peep = (g.board[s1] == (c ^ 4) && g.board[s2] == EMPTY) || (g.board[s2] == (c ^ 4) && g.board[s1] == EMPTY);
    if (!peep) return false;
    for (Point x : {i + a, i - a, s1, s2, s1 + d, s2 + d})
        if (settled(g, x)) return true;
    return false;
}

// Rule 1: connect a one-point jump that the other side peeps at beside territory.
Point closeJumpBesideTerritory(GameState& g) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        if (jumpGapHolds(g, i, 21)) return i + 21;
        if (jumpGapHolds(g, i, 1)) return i + 1;
        return 0;
    });
}

// The computer's provisional area code (black: 3200, white: 3100).
int computerProvisional(const GameState& g) { return g.computerIsBlack ? 3200 : 3100; }

// Rule 2: press a two-liberty string of o from outside when its inner liberty is marked 26.
Point pressMarkedString(GameState& g, int o, int m) {
    return walkStrings(g, [&](Point i, int s) -> Point {
        if (g.board[i] != o || libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        for (auto [marked, x] : {std::pair{L1, L2}, std::pair{L2, L1}}) {
            if (g.keyPointMark[marked] != 26 || !isFree(g, x)) continue;
            const int st = status(g, x);
            if (st >= 3100 && st != computerProvisional(g)) continue;
            if (fewDiagonalStones(g, m, x) && tryPlay(g, o, x) > 1) return x;
        }
        return 0;
    });
}

// Rule 4: the liberty of a string in danger (status -2) in atari: take it, or save the
// mover's string when the extension cannot be captured.
Point endangeredAtariLiberty(GameState& g, int o, int m) {
    (void)o;
    return walkStones(g, [&](Point i) -> Point {
        const int s = g.stringId[i];
        if (status(g, i) != -2 || libs(g, i) != 1) return 0;
        const Point L = g.atariLiberty[s];
        if (status(g, L) >= kSettled) return 0;
        const bool mover = g.board[i] == m;
        if (!(isFree(g, L) || (mover && g.stringId[L] == MARK_OWN_EYE))) return 0;
        if (mover && tactics::tryMove(g, m, m ^ 4, g.moveCount, L)) return 0;
        return L;
    });
}

// Rule 5: the free liberty of a weak stone (status -1) in atari that is not a ko stone.
Point weakAtariLiberty(GameState& g) {
    return walkStones(g, [&](Point i) -> Point {
        const int s = g.stringId[i];
        if (status(g, i) != -1 || libs(g, i) != 1 || g.atariIsKo[s] != 0) return 0;
        return isFree(g, g.atariLiberty[s]) ? g.atariLiberty[s] : 0;
    });
}

// Fill test: x (free, below provisional area) connects c's string of status d to another
// stone of c, y is the marked inner liberty, and the filled string keeps three liberties.
bool fillAccepts(GameState& g, int c, Point x, int d, Point y) {
    if (g.keyPointMark[y] != 26 || !isFree(g, x) || status(g, x) >= 3100) return false;
    bool joins = false;
    for (int dd : kNeighbourSteps) joins |= g.board[x + dd] == c && status(g, x + dd) != d;
    return joins && tryPlay(g, c, x) > 2;
}

// Rule 6: fill the outer liberty of the mover's two-liberty string whose inner one is marked.
Point fillMarkedString(GameState& g, int m) {
    return walkStrings(g, [&](Point i, int s) -> Point {
        if (g.board[i] != m || libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        if (fillAccepts(g, m, L2, status(g, i), L1)) return L2;
        if (fillAccepts(g, m, L1, status(g, i), L2)) return L1;
        return 0;
    });
}

// Rule 7: the mover's stones i and i + v + h (two strings) meet diagonally and the other's
// stone already stands on i + v: connect at the cutting point i + h, outside the other's
// settled area and next to settled area, when the other's cut there would have two
// liberties and the connection keeps two.
Point connectCuttingPoint(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) < 1) return 0;
        for (int v : {-21, 21})
            for (int h : {-1, 1}) {
                const Point D = i + v + h, x = i + h;
                if (!liveStone(g, m, D) || g.stringId[D] == g.stringId[i] || g.board[i + v] != o || !isFree(g, x)) continue;
                if (status(g, x) < 3000 || settled(g, x)) continue;
                bool nearTerritory = false;
                for (int d : kNeighbourSteps) nearTerritory |= settled(g, x + d);
                if (nearTerritory && tryPlay(g, o, x) > 1 && tryPlay(g, m, x) > 1) return x;
            }
        return 0;
    });
}

// Rule 22: a neutral point (3000) off the first line beside area that leans on territory.
Point neutralPointBesideTerritory(GameState& g, int m) {
    for (Point x = 22; x <= 418; ++x) {
        if (status(g, x) != 3000 || !isFree(g, x) || g.edgeLine[x] <= 1) continue;
        bool leans = false;
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (status(g, n) <= 3000 || isStone(g, n)) continue;
            leans |= settled(g, n + d) || settled(g, n + across(d)) || settled(g, n - across(d));
        }
        if (leans && tryPlay(g, m, x) > 2) return x;
    }
    return 0;
}

// Rule 8: the press or the edge block against each three-liberty string.
Point pressThreeLibertyStrings(GameState& g) {
    return walkStrings(g, [&](Point i, int s) -> Point {
        if (libs(g, i) != 3 || status(g, i) < 0) return 0;
        const int c = g.board[i];
        if (Point p = pressNearSettled(g, c ^ 4, c, s)) return p;
        return edgeBlockPoint(g, c ^ 4, c, i);
    });
}

// Rule 24: the diagonal beside the only settled point that touches a roomy string.
Point soleDiagonalOfStrings(GameState& g) {
    return walkStrings(g, [&](Point i, int s) -> Point {
        if (libs(g, i) <= 2 || status(g, i) <= 0) return 0;
        const int c = g.board[i];
        const Point x = soleSettledDiagonal(g, c, s);
        if (x <= 0) return 0;
        const int t = tryPlay(g, c, x);
        if (t > 3) return x;
        if (t == 3 && protectTwoLibertyNear(g, c ^ 4, c, x) == 0) return x;
        if (t == 2 && !tactics::tryMove(g, c, c ^ 4, g.moveCount, x)) return x;
        return 0;
    });
}

// Rule 11: the first-line hane from the mover's second-line stone under the other's
// second-line stone beside it, towards the other's side, when the hane stone keeps two
// liberties and cannot be taken.
Point firstLineHane(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        return alongEdges(g, i, 2, [&](const analysis::EdgeFrame& f, int side) -> Point {
            const Point D = i + f.f + side;
            if (g.board[i + f.f] != EMPTY || !liveStone(g, o, i + side) || !isFree(g, D) || !settled(g, D)) return 0;
            return standsSafely(g, m, o, D) ? D : 0;
        });
    });
}

// Rule 12: the first-line point between the mover's first-line stone and a living stone
// of the other, with settled area just inside it: close the boundary there.
Point closeFirstLineGap(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        return alongEdges(g, i, 1, [&](const analysis::EdgeFrame& f, int side) -> Point {
            const Point x = i + side;
            return isFree(g, x) && liveStone(g, o, x + side) && settled(g, x - f.f) && tryPlay(g, m, x) > 1 ? x : 0;
        });
    });
}

// Rule 13: the neutral point (not territory) between a living stone and a living stone
// of the other colour, below or to the right of it: fill it when the filling stone keeps
// two liberties.
Point fillNeutralBetween(GameState& g, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (int d : {1, 21}) {
            const Point x = i + d;
            if (isFree(g, x) && !settled(g, x) && liveStone(g, g.board[i] ^ 4, x + d) && tryPlay(g, m, x) > 1)
                return x;
        }
        return 0;
    });
}

// Territory-edge test: no stone of string s has an empty settled neighbour other than x.
bool territoryEdge(const GameState& g, int s, Point x) {
    return !anyStoneOf(g, s, [&](Point y) {
        for (int d : kNeighbourSteps) {
            const Point n = y + d;
            if (n != x && g.board[n] == EMPTY && settled(g, n)) return true;
        }
        return false;
    });
}

// Rule 16: beside a settled point flanked by i's colour, the diagonal that keeps or
// breaks the eye there.
Point eyeDiagonals(GameState& g, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        const int c = g.board[i], e = c ^ 4;
        for (int d : kNeighbourSteps) {
            const Point n = i + d;
            if (!isFree(g, n) || status(g, n) < 3901) continue;
            if (g.board[n + across(d)] != c || g.board[n - across(d)] != c) continue;
            if (!territoryEdge(g, g.stringId[i], n)) return 0;
            return diagonalChoice(g, e, c, c == m ? 1 : 2, n);
        }
        return 0;
    });
}

// The free liberty, below the areas, of the ko stone i of colour c standing in atari (a
// single stone whose liberty lies among the other colour's stones); 0 otherwise.
Point koLiberty(const GameState& g, int c, Point i) {
    const int s = g.stringId[i];
    if (g.board[i] != c || libs(g, i) != 1 || g.atariIsKo[s] == 0) return 0;
    const Point L = g.atariLiberty[s];
    return isFree(g, L) && status(g, L) < 4000 ? L : 0;
}

// Rule 18: take the ko: the other's ko stone in atari is captured at its liberty.
Point takeTheKo(GameState& g, int o) {
    return walkStones(g, [&](Point i) { return koLiberty(g, o, i); });
}

// Rule 19: connect the ko: the mover's ko stone in atari fills its liberty, joining the
// living stones around it, before the other takes it.
Point connectTheKo(GameState& g, int m) {
    return walkStones(g, [&](Point i) -> Point {
        const Point L = koLiberty(g, m, i);
        if (L == 0 || tryPlay(g, m, L) <= 1) return 0;
        for (int d : kNeighbourSteps)
            if (L + d != i && liveStone(g, m, L + d)) return L;
        return 0;
    });
}

}  // namespace

bool fewDiagonalStones(const GameState& g, int c, Point x) {
    int n = 0;
    for (int d : kDiagonals) n += g.board[x + d] == c && g.pointStatus[x + d] > 0;
    return n < 2;
}

Point pressNearSettled(GameState& g, int a, int b, int s) {
    const bool shape = anyStoneOf(g, s, [&](Point x) {
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (!settled(g, n) || tryPlay(g, a, n) <= 1) continue;
            const int t = across(d);
            for (int side : {t, -t}) {
                const Point cell = n + side;  // touches both n and x, diagonal from x
                if (g.board[cell] == b && libs(g, cell) == 2 && status(g, x + side) > 0) return true;
            }
        }
        return false;
    });
    if (!shape) return 0;
    auto usable = [&](Point y) { return isFree(g, y) && status(g, y) < 4000 && tryPlay(g, a, y) > 1; };
    auto openSettled = [&](Point y) { return g.board[y] == EMPTY && settled(g, y); };
    return walkStringStones(g, s, [&](Point x) -> Point {
        if (openSettled(x + 1) || openSettled(x - 1))
            for (Point y : {x + 21, x - 21})
                if (usable(y)) return y;
        if (openSettled(x + 21) || openSettled(x - 21))
            for (Point y : {x + 1, x - 1})
                if (usable(y)) return y;
        return 0;
    });
}

Point edgeBlockPoint(GameState& g, int a, int b, Point x) {
    for (int v : {21, -21}) {
        const Point y = x + v;
        if (!isFree(g, y) || status(g, y) >= 4000 || tactics::tryMove(g, a, b, g.moveCount, y)) continue;
        const bool left = g.board[x - 1] == EMPTY && status(g, x - 1) >= 3901 && g.board[x + v - 1] == b &&
                          libs(g, x + v - 1) == 3 && tryPlay(g, a, x - 1) > 1;
        const bool right = g.board[x + 1] == EMPTY && status(g, x + 1) >= 3901 && g.board[x + v + 1] == b &&
                           libs(g, x + v + 1) == 3 && tryPlay(g, a, x + 1) >= 2;
        if (left || right) return y;
    }
    return 0;
}

Point soleSettledDiagonal(GameState& g, int a, int s) {
    Point P = 0;
    for (Point q = 22; q <= 418; ++q) {
        if (!settled(g, q) || isStone(g, q)) continue;
        bool touches = false;
        for (int d : kNeighbourSteps) touches |= isStone(g, q + d) && g.stringId[q + d] == s;
        if (!touches) continue;
        if (P != 0) return 0;
        P = q;
    }
    if (P == 0) return 0;
    for (int v : {-21, 21})
        for (int h : {-1, 1}) {
            const Point D = P + v + h;
            if (!isFree(g, D) || status(g, D) >= kSettled) continue;
            if (g.board[P + v] != a || g.board[P + h] != a || g.stringId[P + v] == g.stringId[P + h]) continue;
            if (g.stringId[P + v] == s && !isStone(g, P + v - h)) continue;
            if (g.stringId[P + h] == s && !isStone(g, P - v + h)) continue;
            return D;
        }
    return 0;
}

Point protectTwoLibertyNear(GameState& g, int a, int b, Point x) {
    int c0 = 0;
    for (int d : kNeighbourSteps)
        if (g.board[x + d] == b && status(g, x + d) > 0) {
            c0 = status(g, x + d);
            break;
        }
    if (c0 == 0) return 0;
    for (int s = 1; s <= g.stringTotal; ++s) {
        const Point first = walkStringStones(g, s, [](Point y) { return y; });
        if (first <= 0 || g.board[first] != b || libs(g, first) != 2 || status(g, first) != c0) continue;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        if (g.board[L1] != EMPTY || g.board[L2] != EMPTY) continue;
        auto danger = [&](Point p, Point q) {
            return tryPlay(g, a, p) > 1 && tryPlay(g, b, q) == 4 &&
                   tactics::tryAfterExchange(g, b, a, g.moveCount, q, p, x);
        };
        if (!danger(L1, L2) && !danger(L2, L1)) continue;
        if (isFree(g, L1) && tryPlay(g, b, L1) > 2) return L1;
        if (isFree(g, L2) && tryPlay(g, b, L2) > 2) return L2;
    }
    return 0;
}

namespace {

// An empty neighbour of x whose three other neighbours are c's stones (none in atari) or off-board.
bool ownEyeNextTo(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != EMPTY) continue;
        bool eye = true;
        for (int dd : kNeighbourSteps) {
            const Point y = n + dd;
            if (y == x) continue;
            eye &= g.board[y] == BORDER || (g.board[y] == c && libs(g, y) != 1);
        }
        if (eye) return true;
    }
    return false;
}

}  // namespace

Point diagonalChoice(GameState& g, int a, int b, int type, Point x) {
    Point u = 0;
    int w = 0;
    const bool firstLine = g.edgeLine[x] == 1;
    for (int d : kDiagonals) {
        const Point D = x + d;
        if (!isFree(g, D) || status(g, D) >= 4000) continue;
        if (type == 1) {
            const int t = tryPlay(g, a, D);
            if (!(t > 1 || (!firstLine && ownEyeNextTo(g, a, D)))) continue;
        }
        u = D;
        ++w;
    }
    int k = 0;
    for (int d : kDiagonals) k += g.board[x + d] == a && status(g, x + d) > 0;
    const bool holds = firstLine ? k == 0 && w == 1 : (k == 0 && w == 3) || (k == 1 && w == 1);
    if (!holds || u == 0 || !isFree(g, u)) return 0;
    if (type == 1) return tactics::tryMove(g, b, a, g.moveCount, u) ? 0 : u;
    return tryPlay(g, b, u) > 1 && !tactics::tryMove(g, a, b, g.moveCount, u) ? u : 0;
}

namespace {

// The rules in the order they are tried.
constexpr ShapeRule kRules[] = {
    {21, [](GameState& g, int, int) { return weakAtariBesideTerritory(g); }},
    {1, [](GameState& g, int, int) { return closeJumpBesideTerritory(g); }},
    {2, [](GameState& g, int o, int m) { return pressMarkedString(g, o, m); }},
    {30, haneIntoSettledArea},
    {20, connectAgainstAtariCut},
    {23, cornerThreat},
    {4, [](GameState& g, int o, int m) { return endangeredAtariLiberty(g, o, m); }},
    {5, [](GameState& g, int, int) { return weakAtariLiberty(g); }},
    {6, [](GameState& g, int, int m) { return fillMarkedString(g, m); }},
    {22, [](GameState& g, int, int m) { return neutralPointBesideTerritory(g, m); }},
    {7, [](GameState& g, int o, int m) { return connectCuttingPoint(g, o, m); }},
    {8, [](GameState& g, int, int) { return pressThreeLibertyStrings(g); }},
    {11, [](GameState& g, int o, int m) { return firstLineHane(g, o, m); }},
    {12, [](GameState& g, int o, int m) { return closeFirstLineGap(g, o, m); }},
    {13, [](GameState& g, int, int m) { return fillNeutralBetween(g, m); }},
    {15, diagonalNetPoint},
    {25, firstLineBoundary},
    {29, pointAboveSecondLineString},
    {24, [](GameState& g, int, int) { return soleDiagonalOfStrings(g); }},
    {16, [](GameState& g, int, int m) { return eyeDiagonals(g, m); }},
    {27, koWithDiagonalEscape},
    {18, [](GameState& g, int o, int) { return takeTheKo(g, o); }},
    {19, [](GameState& g, int, int m) { return connectTheKo(g, m); }},
};

}  // namespace

Point proposeCleanupMove(GameState& g, int o, int m) {
    return firstRuleThatFires(g, g.choice.traceRuleNo, kRules, o, m);
}

Point cleanupRule(GameState& g, int o, int m, int number) { return ruleNumbered(g, kRules, number, o, m); }

}  // namespace choice
