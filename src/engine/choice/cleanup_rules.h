#pragma once
// The connection and cleanup rules tried just before the endgame fallback: close gaps
// beside settled territory, take or save weak stones in atari, fill the defective points
// of the mover's shapes and play the last points around short-of-liberty strings.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The first rule that fires gives the point (its number left in traceRuleNo); 0 if none.
Point proposeCleanupMove(GameState& g, int o, int m);

// The point of the one rule numbered `number` alone (0 when it does not fire or there is
// no such rule); for probing a single rule on recorded games.
Point cleanupRule(GameState& g, int o, int m, int number);

// Fewer than two diagonal neighbours of x hold a stone of c with positive status.
bool fewDiagonalStones(const GameState& g, int c, Point x);

// A liberty of a two-liberty string of b near x (same group status) that a can endanger
// by the exchange around x; the liberty b should fill, or 0.
Point protectTwoLibertyNear(GameState& g, int a, int b, Point x);

// The point where a, pressing string s of b from settled area, would cut b short; 0 if none.
Point pressNearSettled(GameState& g, int a, int b, int s);

// The block below or above stone x of b on the edge side of settled area; 0 if none.
Point edgeBlockPoint(GameState& g, int a, int b, Point x);

// The diagonal that b must take beside the one settled point touching string s; 0 if none.
Point soleSettledDiagonal(GameState& g, int a, int s);

// A diagonal of x that keeps an eye shape (type 1, for a) or breaks one (type 2); 0 if none.
Point diagonalChoice(GameState& g, int a, int b, int type, Point x);

}  // namespace choice
