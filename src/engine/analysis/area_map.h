#pragma once
// The area map: for every empty point, whether one side claims it provisionally
// (3100 white, 3200 black), encloses it (4000 white, 5000 black) or both can reach it
// (3000); with the cutting points (15) and the weak points of two-liberty strings.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// The five stages: reset, two-liberty marks, area rules, region fills, sweeps.
void buildAreaMap(GameState& g);

// Stage 3 for one stone s (its string has more than one liberty): the area rules.
void applyAreaRules(GameState& g, Point s);

// Stage 5: the two sweeps that turn surrounded provisional and unclassified points
// into enclosed area.
void sweepAreaCodes(GameState& g);

// Explores the empty region at `start` from a stone of colour own and writes the
// result on all points reached: own's enclosed code, or 3000 when it failed.
// Returns true when the region is enclosed.
bool regionFill(GameState& g, Point start, int own);

}  // namespace analysis
