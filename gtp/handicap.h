#pragma once
// Free handicap stones for the GTP engine, mapped onto the program's free handicap:
// `handicap` = n and the stones as moves 1..n, after which white moves.

#include <optional>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace gtp {

inline constexpr int kMinHandicap = 2;
inline constexpr int kMaxHandicap = 29;

// The points the engine chooses for n stones (2..29): corners on the third line,
// then the middle of the sides and the centre, then a second ring.
std::vector<rules::Point> chosenHandicapPoints(int n);

// Places the stones on an empty board as the program's handicap; an error text when
// the board is not empty or the list is not 2..29 distinct board points.
std::optional<std::string> placeHandicap(rules::GameState& g, const std::vector<rules::Point>& stones);

}  // namespace gtp
