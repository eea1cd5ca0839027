#pragma once
// The tactical shape rules of the selector's last stage: local shapes around strings
// short of liberties, each with the point the mover should play.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The first rule that fires anywhere gives the point (its number left in shapeRuleNo); 0 if none.
Point proposeTacticalShape(GameState& g, int o, int m);

}  // namespace choice
