#pragma once
// The computer move driver: runs the move sources in their fixed order of stages (opening,
// area patterns, the move selector, then edge and band patterns and the endgame fallback),
// writes the trace of the winning stage and checks that the look-ahead restored the position.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Stage codes of the trace.
enum StageCode : int {
    kStageOpening = 0,
    kStageArea = 1,
    kStageBoundary = 7,
    kStageEdge1 = 8,
    kStageEdge2 = 11,
    kStageBand3 = 12,
    kStageBand4 = 13,
    kStageTerritory = 14,
    kStageEdge3 = 15,
    kStageCleanup = 16,
    kStageEndgame = 17,
    kStageInvasion = 71,
    kStageKoThreat = 72,
};

// The stages after the selector found nothing or carried its move over, in their order:
// edge patterns, boundary rules, endgame and band patterns, the lead-keeping rules, the
// invasion when behind, more patterns, the cleanup rules, the ko threat, the endgame
// fallback. Returns 1 with the winner's point in chosenMove and its trace, else 0.
int laterStages(GameState& g, int o, int m);

// Chooses the move of moverColour m against otherColour o. Returns 1 with the point in
// chosenMove (0 = pass), or 0 when no move was chosen (the caller then picks at random).
int chooseComputerMove(GameState& g, int o, int m);

// Writes the three trace lines of the winning stage (label, point, hyphens).
void showStage(GameState& g, int code);

// What the window and the GTP engine call for the computer's turn, with the strings
// labelled after the last move: clears abortSearch, sets the pre-move marks for the
// computer (computerIsBlack gives its colour) and runs the driver.
// Returns the chosen point (> 0), 0 for a pass, or -1 when no move was chosen
// (the caller then makes its random choice). After a pass that ended the game
// (endPhase != 0) the caller plays nothing more.
int computerMove(GameState& g);

}  // namespace choice
