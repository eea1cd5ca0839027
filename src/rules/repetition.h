#pragma once
// Whole-board repetition: whether a move would bring back a position the game has
// already had. The computer refuses such a move, so that a double ko or a similar
// cycle cannot go on for ever.

#include "rules/game_state.h"

namespace rules {

// True when colour c playing the empty point p gives a board that already stood in
// this game with the same side to move next. The game is replayed from the empty board
// along moveList; when the replay does not give the board as it stands now (a position
// that was not reached by the listed moves), the answer is false.
bool repeatsEarlierPosition(const GameState& g, Point p, int c);

}  // namespace rules
