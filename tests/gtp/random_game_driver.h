#pragma once
// Plays whole games between a GTP session and a random player, refereed move by move
// by the tests' own board; every difference is reported as a test failure.

#include <string>

#include "gtp/session.h"
#include "referee_board.h"

namespace referee {

struct GameSetup {
    int engineColour = 1;      // 1 black, 2 white (referee colours)
    unsigned seed = 1;         // the random player's generator
    int handicapStones = 0;    // 0, or 2..9 stones given to black with place_free_handicap
    int undoPercent = 0;       // chance of taking back two moves after an engine move
    int moveCap = 400;
};

struct GameOutcome {
    int moves = 0;              // moves played (passes included), take-backs excluded
    bool endedByPasses = false;
    int takeBacks = 0;
};

// Plays one game from clear_board; EXPECTs every reply, move and position to be right.
GameOutcome playRefereedGame(gtp::Session& s, const GameSetup& setup);

}  // namespace referee
