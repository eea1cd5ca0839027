#pragma once
// The tactical shape rule of the wedge through the other side's knight's move and the
// reading behind it. The finder gets (state, other colour, mover colour) and returns its
// point or 0.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// True when b's stone on y holds against a's string at p: a's cut at x is then captured,
// or, with the cut standing, p's string (three liberties before y) is. False when x or y
// is not empty. The trial stones are taken back.
bool diagonalAttackHolds(GameState& g, int a, int b, Point p, Point x, Point y);

// Rule 23: the wedge through the other's knight's move beside the mover's roomy stone.
Point wedgeKnightsMove(GameState& g, int o, int m);

}  // namespace choice
