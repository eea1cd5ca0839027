// The cleanup rules around two-liberty strings: the connection where the other's cut would
// capture one of the mover's strings, the net point diagonal to a two-liberty cutting
// string, and the point above a second-line string that decides whether it runs out.

#include "engine/choice/cleanup_walks.h"
#include "engine/tactics/reading.h"

namespace choice::cleanup {

using namespace rules;
using namespace cells;

namespace {

// x touches a living stone of c (the neighbour test).
bool touchesLiving(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps)
        if (liveStone(g, c, x + d)) return true;
    return false;
}

// The other liberty, besides x, of m's two-liberty string at n.
Point otherLiberty(GameState& g, Point n, Point x) {
    const auto [L1, L2] = twoLiberties(g, n);
    return L1 == x ? L2 : L1;
}

// x is free and joins two strings of m, and the other's cut there, touching its own
// living stone and safe from capture, would atari a two-liberty string of m whose
// extension at its last liberty is then read into capture; m's connection keeps three.
bool cutThatAtaris(GameState& g, int o, int m, Point x) {
    if (!isFree(g, x) || !touchesLiving(g, o, x)) return false;
    int first = 0;
    bool twoStrings = false;
    Point lost = 0;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (!liveStone(g, m, n)) continue;
        if (unsettledGroup(g, n)) return false;
        if (first == 0) first = g.stringId[n];
        twoStrings |= g.stringId[n] != first;
        if (lost == 0 && libs(g, n) == 2) lost = n;
    }
    if (!twoStrings || lost == 0 || tryPlay(g, o, x) < 2 || tryPlay(g, m, x) < 3) return false;
    if (tactics::tryMove(g, o, m, g.moveCount, x)) return false;
    const Point escape = otherLiberty(g, lost, x);
    return !isFree(g, escape) || tactics::tryAfterReply(g, m, o, x, escape);
}

// The string of i touches two different strings of the other colour with positive status.
bool cuttingString(const GameState& g, Point i) {
    const int e = g.board[i] ^ 4;
    int first = 0;
    return anyStoneOf(g, g.stringId[i], [&](Point y) {
        for (int d : kNeighbourSteps) {
            if (!liveStone(g, e, y + d)) continue;
            const int t = g.stringId[y + d];
            if (first == 0) first = t;
            if (t != first) return true;
        }
        return false;
    });
}

// The diagonal D of i where the two liberties of i's two-liberty string meet (the point
// that blocks the string's diagonal extension): D and the liberty pair, or D = 0.
Kosumi kosumiOf(const GameState& g, Point i) {
    const int s = g.stringId[i];
    const Point a = g.twoLibertyFirst[s], b = g.twoLibertySecond[s];
    for (int v : {-21, 21})
        for (int h : {-1, 1}) {
            const Point D = i + v + h;
            if (!isFree(g, D) || status(g, D) >= kSettled) continue;
            if ((a == i + v && b == i + h) || (a == i + h && b == i + v)) return {D, i + v, i + h};
        }
    return {0, 0, 0};
}

}  // namespace

bool netHoldsAt(GameState& g, int a, int b, const Kosumi& k) {
    const bool escapes = !tactics::tryMove(g, a, b, g.moveCount, k.L1) || !tactics::tryMove(g, a, b, g.moveCount, k.L2);
    const bool atariWorks = tactics::tryAfterReply(g, a, b, k.L1, k.L2) || tactics::tryAfterReply(g, a, b, k.L2, k.L1);
    if (!escapes || atariWorks || tryPlay(g, b, k.D) < 2 || tactics::tryMove(g, b, a, g.moveCount, k.D)) return false;
    return tactics::tryAfterReply(g, a, b, k.D, k.L1) && tactics::tryAfterReply(g, a, b, k.D, k.L2);
}

namespace {

// Counted stone by stone and neighbour by neighbour, string s touches at most one point
// with settled status other than u and w.
bool fewSettledLiberties(const GameState& g, int s, Point u, Point w) {
    int n = 0;
    anyStoneOf(g, s, [&](Point y) {
        for (int d : kNeighbourSteps) {
            const Point x = y + d;
            n += x != u && x != w && settled(g, x);
        }
        return false;
    });
    return n <= 1;
}

// String s touches a string of c whose group the analysis counts as strong (life digit above 3).
bool besideStrongGroup(const GameState& g, int c, int s) {
    return anyStoneOf(g, s, [&](Point y) {
        for (int d : kNeighbourSteps)
            if (g.board[y + d] == c && g.stringGroupDigit[g.stringId[y + d]] > 3) return true;
        return false;
    });
}

}  // namespace

Point pointAboveSecondLineString(GameState& g, int, int) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0 || g.edgeLine[i] != 2 || libs(g, i) != 2) return 0;
        const int c = g.board[i], e = c ^ 4, s = g.stringId[i];
        const auto [L1, L2] = twoLiberties(g, i);
        if (!fewSettledLiberties(g, s, L1, L2) || !besideStrongGroup(g, e, s)) return 0;
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}}) {
            const bool above = g.edgeLine[x] == 3 && (x - i == 21 || i - x == 21 || x - i == 1 || i - x == 1);
            if (!isFree(g, x) || !above || g.edgeLine[y] != 1 || !settled(g, y)) continue;
            if (!touchesLiving(g, e, x) || tryPlay(g, e, x) < 2) continue;
            if (tactics::tryMove(g, e, c, g.moveCount, x) || tactics::tryMove(g, c, e, g.moveCount, x)) continue;
            if (tactics::tryAfterReply(g, c, e, x, y)) return x;
        }
        return 0;
    });
}

Point connectAgainstAtariCut(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (int d : kNeighbourSteps)
            if (cutThatAtaris(g, o, m, i + d)) return i + d;
        return 0;
    });
}

Point diagonalNetPoint(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0 || libs(g, i) != 2 || !cuttingString(g, i)) return 0;
        const Kosumi k = kosumiOf(g, i);
        if (k.D == 0) return 0;
        return g.board[i] == o && netHoldsAt(g, o, m, k) ? k.D : 0;
    });
}

}  // namespace choice::cleanup
