#pragma once
// The group shape generator: turns the key points the analysis marked and the life of
// every group into scored candidate moves - key points, extensions along the second and
// third lines, cutting and connecting points, eye-making and eye-taking points around
// unsettled groups - followed by fixed corner shapes. Proposals go to the candidate list.

#include "rules/game_state.h"

namespace choice {

// Runs every rule group for mover m against o. Needs the analysis of the position and
// the selector's weak-group tables; leaves regionMark all 0.
void proposeGroupShapes(rules::GameState& g, int o, int m);

}  // namespace choice
