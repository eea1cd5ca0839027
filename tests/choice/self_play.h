#pragma once
// Complete games of the computer against itself, made the way the window makes the
// computer's turn: pre-move marks and driver (choice::computerMove), the integrity check,
// then the move or the pass. Used by the soak tests and the benchmark.

#include <functional>
#include <string>
#include <vector>

#include "rules/game_state.h"

namespace selfplay {

struct GameReport {
    int moves = 0;              // moves and passes played
    int randomFallbacks = 0;    // turns on which the driver chose nothing
    int integrityProblems = 0;  // checkIntegrity reports after computer moves
    int restoreReports = 0;     // "tansaku err !" reports of the driver
    int illegalMoves = 0;       // chosen points that were not playable
    bool endedByPasses = false;
    std::string firstProblem;   // a description of the first problem met
};

// Loads the knowledge files from the run folder when GOMARU_RUN_DIR names one.
void loadRunKnowledge(rules::GameState& g);

// Plays `opening` (points, 0 = pass) for alternate colours from an empty board, then lets
// the computer play both sides at `level` until the game ends or `maxMoves` is reached.
// `afterMove` (optional) is called after each computer move.
GameReport playGame(rules::GameState& g, int level, const std::vector<int>& opening, int maxMoves,
                    const std::function<void(rules::GameState&)>& afterMove = {});

// Plays one game and expects no illegal move, no integrity or restore report, and an
// end by two passes (gtest expectations).
void expectCleanGame(rules::GameState& g, int level, const std::vector<int>& opening);

// A few opening moves (points, 0 = pass) of the i-th prepared opening.
std::vector<int> openingNumber(int i);

}  // namespace selfplay
