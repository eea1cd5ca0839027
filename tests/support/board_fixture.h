#pragma once
// Builds positions for tests from small ASCII boards.
//
// A board is nine lines of nine cells (blanks between cells are ignored):
//   X black stone, O white stone, . or + empty.
// Line i is grid row a = i + 6 and the cell j on it is column b = j + 6, so the picture
// follows the grid directions: the next line is +21 ("down"), the next cell +1 ("right").
// (The window draws the board transposed; tests think in grid terms.)

#include <memory>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace fixture {

// A fresh game record: initGameState + resetGame, fixed random seed.
std::unique_ptr<rules::GameState> newGame();

// The grid point of row r and column c counted 1..9 from the top-left of the picture.
constexpr rules::Point at(int r, int c) { return 21 * (r + 5) + (c + 5); }

// Places the stones of `picture` on a reset board. Stones are entered in moveList in
// reading order, black and white alternating, with passes where one colour runs out,
// so that `toMove` is the side to move; `lastMove`, when given, is entered last.
// Then strings are labelled and suicide marks set for the side to move.
void setupBoard(rules::GameState& g, std::string_view picture, int toMove = rules::BLACK,
                rules::Point lastMove = 0);

// The board as a picture in the same format (one line per row, cells separated by blanks).
std::string boardText(const rules::GameState& g);

}  // namespace fixture
