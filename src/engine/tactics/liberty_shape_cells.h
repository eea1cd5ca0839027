#pragma once
// Pieces shared by the shape rules for strings with two, three and four liberties that
// live in files of their own: the second passes over whole strings.

#include "rules/game_state.h"
#include "rules/strings.h"

namespace tactics::shape {

using rules::GameState;
using rules::Point;

// True when an orthogonal neighbour of x is a stone in atari.
inline bool atariBeside(const GameState& g, Point x) {
    for (int d : rules::kNeighbourSteps)
        if (g.board[x + d] > 0 && g.stringLiberties[x + d] == 1) return true;
    return false;
}

// The second pass of the two-liberty rules: every two-liberty string in number order,
// dead ones attacked or rescued, living ones squeezed between two OPP stones or saved by
// taking a neighbour in atari.
void twoLibertyStringRules(GameState& g);

// The second pass of the four-liberty rules: the cut on a four-liberty string's weak
// diagonal neighbours after which the string itself is caught in a ladder.
void fourLibertyDoubleLadders(GameState& g);

// Walking the stones of s's string: the first two own two-liberty stones of different
// strings diagonal to it, each with a free point x between it and s where attacker a
// would have more than one liberty; then the x that starts a double ladder (the first
// one first), or 0.
Point fourLibertyDoubleLadder(GameState& g, int a, int b, Point s);

}  // namespace tactics::shape
