#pragma once
// The board as text for showboard, in the window's orientation (GTP coordinates).

#include <string>

#include "rules/game_state.h"

namespace gtp {

// Rows 9..1 top to bottom, columns A..J; X black, O white, . empty, + star point,
// the last stone in parentheses; then the prisoners and the side to move.
std::string boardPicture(const rules::GameState& g);

}  // namespace gtp
