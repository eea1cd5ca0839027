#pragma once
// Blocks on the second line shared by the boundary and the territory rules: the other's
// stone that has come in under the mover's wall is blocked in front of it, and the other's
// first-line hane under a mover's stone is blocked beside it.

#include "engine/analysis/frames.h"
#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The other's second-line stone i under the mover's stone above it, with an other's stone
// behind it on the `side` (beside it or diagonal above): the block at i - side in the
// mover's area with the first line under it open; 0 when the block could be taken.
Point blockUnderTheWall(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side);

// The other's first-line hane under the mover's second-line stone i, coming from the
// `side` (an other's stone at i + side or beside the hane): the block on the first line
// at i + f - side in the mover's area; 0 when the block could be taken.
Point blockFirstLineHane(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side);

}  // namespace choice
