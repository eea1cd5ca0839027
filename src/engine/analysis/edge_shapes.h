#pragma once
// Weak edge shapes: a group on the second line whose eye space along the edge has an
// opponent stone on the first line beside the point in front loses life; the point
// diagonally in front on the other side, the one the eye space hangs on, is marked 4.

#include "rules/game_state.h"

namespace analysis {

// For every stone of a settled-looking group (code above 1000, digit below 5), in the
// four orientations and both mirror sides.
void edgeDiagonalShapes(rules::GameState& g);

}  // namespace analysis
