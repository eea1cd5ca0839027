#pragma once
// The gambles of the computer's late stages: an invasion of the human's area when the
// computer is behind, and a ko threat inside that area after the human took a ko.
// Both read the analysis of the current position and change nothing.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// A corner 3-3 or 2-2 invasion, a wedge into a jump, or an open second-line point in the
// human's enclosed area; 0 when there is none.
Point proposeInvasion(GameState& g, int o, int m);

// A liberty of a two-liberty string of o inside o's own area, putting it in atari; 0 if none.
Point proposeKoThreat(GameState& g, int o, int m);

// True when a stone of string s touches a stone of m with positive status.
bool touchesLiveMoverStone(const GameState& g, int s, int m);

// True when x is on the first line and no stone of m touches it.
bool isolatedFirstLinePoint(const GameState& g, int m, Point x);

}  // namespace choice
