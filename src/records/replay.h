#pragma once
// Stepping through a loaded record on the board: the replay screen's moves forwards
// and backwards, the jump to the last position, the return to the start, and one
// tick of automatic replay. The window shows the panels and captions around them.

#include <string>

#include "rules/game_state.h"

namespace records {

// The game text of a record's handicap: "互先", "定先" or n + "子局".
std::string recordGameText(int handicap);

// Copies the loaded record into moveList and puts its handicap stones on the board
// (moveCount = handicap then). Returns the game text.
std::string startReplay(rules::GameState& g);

// Plays the next move of the record; at the last one plays the end clicks and shows
// "手順は終わりました！". Nothing when the record is at its end.
void stepForward(rules::GameState& g);

// Takes the last move back.
void stepBack(rules::GameState& g);

// Steps forward to the last position without a click per stone.
void jumpToEnd(rules::GameState& g);

// Empties the board of the moves in the list (the list itself is kept), clears the
// capture log, prisoners, move count and status lines.
void clearBoard(rules::GameState& g);

// Goes back to the first position: clears the board and puts the handicap stones back.
void backToStart(rules::GameState& g);

// One tick of automatic replay (autoReplay 1 forward, 2 backward). Returns true when
// the replay reached its end and stopped (autoReplay is 0 then).
bool autoReplayStep(rules::GameState& g);

}  // namespace records
