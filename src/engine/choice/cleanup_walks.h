#pragma once
// The walks and small cell tests shared by the cleanup rules' source files.

#include <array>

#include "engine/choice/rule_cells.h"
#include "rules/strings.h"

namespace choice::cleanup {

using rules::GameState;
using rules::Point;

inline constexpr std::array<int, 4> kDiagonals{-22, -20, 20, 22};

// A point D from which a stone may net a two-liberty string, and the string's two
// liberties L1 and L2.
struct Kosumi {
    Point D, L1, L2;
};

// b's stone on D nets a's string, which could still escape without it and which no atari
// captures: a's extension at one liberty is safe now, after b's atari at either liberty
// a's extension at the other is safe, the net stone cannot be captured, and after it
// a's extension at either liberty is read into capture.
bool netHoldsAt(GameState& g, int a, int b, const Kosumi& k);


// The stone on x belongs to a group the analysis left unsettled (code above 2000 with a
// life digit below 3): not worth defending or closing yet.
inline bool unsettledGroup(const GameState& g, Point x) { return cells::status(g, x) > 2000 && cells::status(g, x) % 10 < 3; }

// Calls visit(first stone, string) for each string once, at its first stone met.
template <typename Visit>
Point walkStrings(const GameState& g, const Visit& visit) {
    int met = 0;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point x = g.moveList[i];
        if (x <= 0 || !cells::isStone(g, x) || g.stringId[x] <= met) continue;
        ++met;
        if (Point p = visit(x, g.stringId[x])) return p;
    }
    return 0;
}

// Calls visit(x) for each stone of string s from the last move back, until it returns > 0.
template <typename Visit>
Point walkStringStones(const GameState& g, int s, const Visit& visit) {
    return cells::walkStones(g, [&](Point x) { return g.stringId[x] == s ? visit(x) : Point{0}; });
}

// Rule 27: take or connect a ko whose stones can escape or be cut diagonally.
Point koWithDiagonalEscape(GameState& g, int o, int m);
// Rule 23: the 2-2 point from which the mover's settled stone threatens the other's corner string.
Point cornerThreat(GameState& g, int o, int m);

// Rule 25: the first-line hane, or else the descent, where the mover's and the other's
// second-line stones stand side by side before the mover's settled first line.
Point firstLineBoundary(GameState& g, int o, int m);

// Rule 30: the hane off the first line into the other's settled area, diagonal from the
// mover's stone, when the hane stone is safe and the cut behind it fails.
Point haneIntoSettledArea(GameState& g, int o, int m);

// Rule 20: the connection of two of the mover's strings where the other's cut, touching
// its own living stone, would put one of them in atari.
Point connectAgainstAtariCut(GameState& g, int o, int m);

// Rule 15: the point diagonal to a two-liberty string where its liberties meet, when a
// stone there nets it: the mover takes it to net the other's string, or to save its own
// string from that net when the diagonal extension holds against both ataris.
Point diagonalNetPoint(GameState& g, int o, int m);

// Rule 29: the point above a second-line two-liberty string whose first-line liberty is
// settled, beside a strong group of the other colour: the string could run out there now,
// but an atari from there drives it along the first line into capture. The mover ataris
// the other's string there, or extends its own.
Point pointAboveSecondLineString(GameState& g, int o, int m);

}  // namespace choice::cleanup
