#pragma once
// Blocks on the second line shared by the boundary and the territory rules: the other's
// stone that has come in under the mover's wall is blocked in front of it, and the other's
// first-line hane under a mover's stone is blocked beside it, the first line under the
// mover's stone is blocked before the other's descent beside it, and a gap in the mover's
// wall is closed in front of the other's stone.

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

// The other's first-line descent, just played, under its second-line stone beside the mover's
// second-line stone i (on the `side`), each second-line stone under a stone of its own
// colour: the block under i, on the mover's side, that keeps the hane out; 0 when the
// block could be taken.
Point blockBeforeTheDescent(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side);

// The other's living stone i facing the gap x = i + d between two living stones of the
// mover, where its push would get three liberties or more and leave one of them with two
// liberties or fewer: the block in the gap, with the mover's area at or behind it; 0 when
// the block could be taken.
Point closeTheGap(GameState& g, int o, int m, Point i, int d);

}  // namespace choice
