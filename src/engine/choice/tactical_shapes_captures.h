#pragma once
// The tactical shape rules that take or catch short strings: the capture of a cutting
// stone in atari, the atari that leaves no way out but the first line, the attack on a
// three-liberty string, and the connection that keeps the other from catching one. Each finder gets (state, other colour, mover colour) and
// returns its point or 0.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Rule 16: the atari on the other's two-liberty second-line string that leaves it only the first line.
Point ataryOntoTheFirstLine(GameState& g, int o, int m);
// Rule 24: the connection at the cutting point where the other's cut would catch a string.
Point defendCuttingPoint(GameState& g, int o, int m);
// Rule 30: the capture of the other's cutting stone in atari.
Point captureCuttingStone(GameState& g, int o, int m);
// Rule 31: the attack on the other's three-liberty string that catches it.
Point attackThreeLibertyString(GameState& g, int o, int m);

}  // namespace choice
