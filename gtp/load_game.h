#pragma once
// Putting an imported game on the board of the session's game record.

#include <optional>
#include <string>

#include "gtp/sgf_import.h"
#include "rules/game_state.h"

namespace gtp {

// Replays `game` on a cleared board: black setup stones alone (2..29) become the
// program's free handicap; other setup stones are entered as alternating moves with
// passes where one colour runs out; a move by the side not to move is preceded by a
// pass of the other side. Stops before move number `stopBefore` of the file (0: all).
// An error text when a move or stone is illegal (the board is then partly filled).
std::optional<std::string> replayGame(rules::GameState& g, const SgfGame& game, int stopBefore);

}  // namespace gtp
