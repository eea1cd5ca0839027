#pragma once
// The boundary and endgame shape rules tried when the selector found no move: slides and
// hanes into the other side's area on the first three lines, blocks in front of the
// mover's area, and the fixed corner shapes.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The first rule that fires gives the point (its number left in traceRuleNo); 0 if none.
Point proposeBoundaryMove(GameState& g, int o, int m);

// The point of the one rule numbered `number` alone (0 when it does not fire or there is
// no such rule); for probing a single rule on recorded games.
Point boundaryRule(GameState& g, int o, int m, int number);

// True unless some stone of string s touches a stone of c whose status is -14 .. -1.
bool noWeakTouch(const GameState& g, int c, int s);

}  // namespace choice
