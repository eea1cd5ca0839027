#pragma once
// The position analysis pass: rebuilds from the board the area map, the groups with
// their closure, the eye-space life of every group and the key points, in pointStatus,
// keyPointMark, eyeRegionCode and the per-string tables.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// Runs every step of the analysis in order; leaves engineMark, regionMark and
// fillMark all 0.
void analysePosition(GameState& g);

// Adds n to the life digit of every stone carrying `code`, keeping the digit in 0..8;
// nothing happens when the digit is already 8 or more.
void raiseLife(GameState& g, int code, int n);

// Writes newCode on every stone that carries oldCode.
void recodeGroup(GameState& g, int oldCode, int newCode);

// The life digit of a stone's group code.
inline int lifeDigit(int code) { return code % 10; }

// True for the code of an unsettled group (a string in atari, or closed all round).
inline bool isUnsettled(int code) { return code > 2000; }

// The enclosed-area code of colour c (5000 black, 4000 white) and its provisional code.
inline int enclosedCode(int c) { return c == rules::BLACK ? 5000 : 4000; }
inline int provisionalCode(int c) { return c == rules::BLACK ? 3200 : 3100; }

}  // namespace analysis
