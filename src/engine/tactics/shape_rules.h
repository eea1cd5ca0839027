#pragma once
// The whole-board shape generators of the move selector. Each walks the stones on the
// board (moveList from the last move back), tests fixed cell shapes around every stone
// in all orientations and proposes the points it finds to the candidate list.

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// Shapes around every stone: wedges, cuts, extensions and blocks along the edges, ladder
// threats against two-liberty strings, the weak-group key points, races between dead or
// unsettled strings and the fixed corner shapes.
void generateStoneShapes(GameState& g, int otherColour, int moverColour);

// Shapes around stones whose string has exactly two liberties.
void generateTwoLibertyRules(GameState& g, int otherColour, int moverColour);

// Shapes around stones whose string has exactly three liberties.
void generateThreeLibertyRules(GameState& g, int otherColour, int moverColour);

// Shapes around stones whose string has exactly four liberties.
void generateFourLibertyRules(GameState& g, int otherColour, int moverColour);

// A ladder that attacker a starts against a two-liberty string of colour v (pointStatus
// `status`, not string `skip`, not marked in stringWork4) once a stands on y and v on x
// (both empty): the liberty where a's atari works, or 0.
Point ladderThreatPoint(GameState& g, int v, int a, Point x, Point y, int status, int skip);

}  // namespace tactics
