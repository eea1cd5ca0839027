#pragma once
// Between the program's game record and the playout board: point numbering, colours,
// and the position to search from (stones, side to move, ko, last move, passes).

#include "engine/search/playout_board.h"
#include "rules/game_state.h"

namespace search {

// The playout cell of a board point of the game (21 * a + b, a and b in 6..14).
constexpr int cellOfPoint(rules::Point p) { return (p / 21 - 5) * kStride + (p % 21 - 5); }
// The game's board point of a playout cell; kPass stays 0 (the game's pass).
constexpr rules::Point pointOfCell(int c) { return c == kPass ? 0 : 21 * (c / kStride + 5) + (c % kStride + 5); }
// The playout colour of the game's BLACK or WHITE, and back.
constexpr int cellColour(int gameColour) { return gameColour == rules::BLACK ? kBlack : kWhite; }
constexpr int gameColour(int cellColour) { return cellColour == kBlack ? rules::BLACK : rules::WHITE; }

// The game's current position on a playout board: stones, side to move, the ko cell
// (the empty point marked as ko), the last move and whether it was a pass.
PlayoutBoard boardFromGame(const rules::GameState& g);

// The komi of the game in points as the window plays it: 5.5 for an even game, none for
// black first or handicap. (The GTP engine uses the controller's komi instead.)
double gameKomi(const rules::GameState& g);

}  // namespace search
