#pragma once
// Weak groups after the eye analysis: life from single eye points and potential eye
// points around a group, the escape or extension key point of every unsettled group
// (a group that can still run out is no longer counted as unsettled), and the final
// per-string life digits with the corrections for groups between strong stones.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// Life from the surroundings: +1 per one-point eye of a group, then for each stone up
// to +2 for potential eye points in front of it (marked 22 black / 24 white). A single
// stone counts them only while it is not shut in and stands outside the other side's area.
void lifeFromSurroundings(GameState& g);

// The first half of lifeFromSurroundings: +1 for every empty point that is a one-point
// eye of the first neighbouring group with more than one liberty and digit at most 5.
void onePointEyeLife(GameState& g);

// The escape point of the unsettled group `code` of colour c: the best empty point
// next to it where an own stone gains liberties into open space; 1 when the group has
// two or more such ways out (nothing to mark); 0 when it has none. Reads the strong
// stones marked by colour in regionMark.
Point escapePoint(GameState& g, int code, int c);

// Marks the key points of weak groups (70 + colour, 77 for both, 10 for a second-line
// extension) and takes 500 off the code of every group that has one. The final call
// also records stringGroupDigit and corrects groups linked to or cut between strong
// stones. Leaves regionMark 0.
void weakGroupKeyPoints(GameState& g, bool final);

}  // namespace analysis
