#pragma once
// Groups: strings in atari keep their own code; every other stone is joined with the
// stones of its colour that it is solidly connected to or linked with by a shape the
// opponent cannot cut. Then each group's closure: in how many directions it cannot
// extend.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// Writes code on the stone at p and its orthogonally connected stones of the same
// colour whose pointStatus is 0.
void fillString(GameState& g, Point p, int code);

// Writes code on x and every stone linked to it; returns the number of stones marked.
int fillGroup(GameState& g, Point x, int code);

// Steps 3 to 5 of the pass: strings in atari, groups, closure.
void formGroups(GameState& g);

// Directions (0..4) in which the group of stone s has no open extension; marks the
// extension points found (8 black, 9 white, 10 when already marked).
int closureCount(GameState& g, Point s);

}  // namespace analysis
