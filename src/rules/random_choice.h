#pragma once
// The computer's last resort when its player has no move: the point symmetric to the
// last move, or a random unmarked empty point, or a pass when none is left.

#include "rules/game_state.h"

namespace rules {

// Sets chosenMove to the mirror point of the last move through the centre when it is an
// unmarked empty point, else to a random unmarked empty point drawn from g.rng; to 0
// (a pass) when the board has no unmarked empty point. Writes "乱数選び" and a rule line
// to the trace. Returns chosenMove.
Point randomChoice(GameState& g);

}  // namespace rules
