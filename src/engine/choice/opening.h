#pragma once
// The computer's first moves: a random point in a corner area that is still empty.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Tries the four corner blocks in order; in the first empty block draws one point of its
// choice table (the 4-4 point twice as likely) and takes it when its four neighbours are
// empty. Returns 1 with the point in chosenMove, 0 when no block gives a move.
int chooseOpeningMove(GameState& g);

// The point of block (0..3) for the draw k (1..10), as the choice table gives it.
Point openingTablePoint(int block, int k);

}  // namespace choice
