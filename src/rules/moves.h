#pragma once
// Playing a move: side to move, legality of a click, placing stones with captures,
// ko and suicide marks, passes, the end by two passes, take-back and resignation's state.

#include "rules/game_state.h"

namespace rules {

// True when black is to move (follows from moveCount and handicap).
bool isBlackToMove(const GameState& g);

// The board point under the cursor (cursorX, cursorY).
Point cursorPoint(const GameState& g);

// Checks the point under the cursor; returns it (also in chosenMove) when playable,
// else refuses with the notice and returns 0.
Point checkClickedPoint(GameState& g);

// True when p is empty and carries neither the suicide nor the ko mark.
bool isPlayable(const GameState& g, Point p);

// Plays chosenMove for black / white, with drawing, captures and relabelling.
void playBlack(GameState& g);
void playWhite(GameState& g);
// Plays chosenMove for colour c. Refuses (returns false, nothing changes) only when the
// move list or the capture log is full.
bool playColour(GameState& g, int c);

// Captures around the last move, relabels, and marks suicide points for colour a to move.
void afterMove(GameState& g, int a, int b);

// Removes all marks from empty points next to stones.
void clearEmptyMarks(GameState& g);

// Marks the computer's (colour b) own eyes (1500) and self-atari points (1497).
void markComputerPoints(GameState& g, int a, int b);

// A pass by the human side to move.
void humanPass(GameState& g);

// A pass by the computer.
void computerPass(GameState& g);

// Ends the game after two passes: state and texts; drops the final pass from the list.
void endByPasses(GameState& g);

// Takes back the last move with everything it captured.
void takeBack(GameState& g);

// Puts back a stone captured by the move being taken back.
void restoreCapturedStone(GameState& g, Point p);

// 1 if move i was a pass or its stone was taken off by a later move.
int capturedLater(const GameState& g, int i);

// The status texts of a resignation by the side to move (the save dialog is the window's).
void resignTexts(GameState& g);

// The result text of a resignation by the side to move ("黒中押勝" or "白中押勝").
std::string resignationResult(const GameState& g);

// Number drawn on a stone at p when move numbers are shown: the latest move played there.
int moveNumberAt(const GameState& g, Point p);

// Draws the stone of move list entry p plain (with its number when numbers are shown).
void redrawPlain(GameState& g, Point p);

}  // namespace rules

namespace rules {

// A clock reading as shown in the clock fields: "  h: m: s" (3,725,000 ms → "  1: 2: 5").
std::string formatClock(int ms);

}  // namespace rules
