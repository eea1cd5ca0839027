#pragma once
// Marks in front of walls: where a weak stone stands in a wall of its colour facing
// an opponent stone one or two points away, the point between gets colour + 100.

#include "rules/game_state.h"

namespace analysis {

// The wall-front marks of the weak stone p (colour c) in the four orientations.
void wallFrontMarks(rules::GameState& g, rules::Point p);

}  // namespace analysis
