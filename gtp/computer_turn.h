#pragma once
// The computer's move in the GTP engine, made as the window makes it.

#include <ostream>

#include "engine/search/player.h"
#include "gtp/gtp_screen.h"
#include "rules/game_state.h"

namespace gtp {

// Plays the computer's move for `colour` (the side to move): pre-move marks, the
// move choice, the integrity check, then the stone or the pass. Integrity reports
// go to `report`; levels 8 and 9 search with `player` and score with the session's
// `komi`. Returns the point played, 0 for a pass, search::kResign when the computer
// resigns (nothing is played then).
rules::Point computerTurn(rules::GameState& g, GtpScreen& screen, search::SearchPlayer& player, int colour,
                          double komi, std::ostream& report);

}  // namespace gtp
