#pragma once
// INTERIM: the engine's own copy of the random choice, used only until the shared
// rules::randomChoice (src/rules/random_choice.h) is on main; then this file goes.

#include "rules/game_state.h"

namespace gtp::interim {

// Sets chosenMove to the point symmetric to the last move through the centre when it
// is empty and unmarked, else to a random empty unmarked point; 0 (pass) when none is left.
void randomChoice(rules::GameState& g);

}  // namespace gtp::interim
