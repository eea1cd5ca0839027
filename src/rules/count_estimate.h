#pragma once
// The estimate of an unfinished position from the analysis results: the dead-group
// review, the completed area map, the score and the look-ahead's evaluation.

#include "rules/game_state.h"

namespace rules {

// Completes the area map in pointStatus for the estimate (runs after the analysis
// pass; does nothing before the second move).
void estimateArea(GameState& g);

// The first step of the estimate: decides which unsettled strings count as dead and
// revives dead strings that have no living opponent around them.
void reviewDeadGroups(GameState& g);

// blackScore and whiteScore from the area map: enclosed areas, two points per dead
// stone to the opponent, and the prisoners.
void scoreEstimate(GameState& g);

// The estimate's margin from colour c's side, negated at odd look-ahead depth.
int scoreFor(GameState& g, int c);

// Shape of a small string of 4, 5 or 6 stones of colour c around its stone s
// (square, tee or bent four; cross or block five; rabbity six).
bool smallStringShape(const GameState& g, Point s, int c, int size);

// True when more than six empty cells can be reached from the stone s of colour c
// (the string has room to live); false at once when a diagonal stone of c is cuttable.
bool stringHasRoom(GameState& g, Point s, int c);

}  // namespace rules
