#pragma once
// The territory and lead-keeping rules: when the computer is ahead, answer an intrusion
// into its area at once; defend and attack the strings on the boundary of settled area.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The first rule that fires gives the point (its number left in traceRuleNo); 0 if none.
Point proposeTerritoryMove(GameState& g, int o, int m);

// The point of the one rule numbered `number` alone (0 when it does not fire or there is
// no such rule); for probing a single rule on recorded games.
Point territoryRule(GameState& g, int o, int m, int number);

// With x blocked for the moment, the one remaining liberty of the string at i is empty
// and settled (status above 3899).
bool remainingLibertySettled(GameState& g, Point i, Point x);

// With x blocked for the moment, the two remaining liberties of the string at i are
// both empty and settled.
bool remainingLibertiesSettled(GameState& g, Point i, Point x);

// With x and y blocked for the moment, the one remaining liberty of the string at i is
// empty and a stone of a there would have more than one liberty; false when x or y is
// not empty.
bool lastLibertyRoom(GameState& g, int a, Point i, Point x, Point y);

// The liberty n of string s where a stone of a (keeping two liberties) also leaves a
// two-liberty string of b diagonal to s's stone short, unless the stone beside them is in
// atari (and not a ko stone); 0 if none.
Point pressingLiberty(GameState& g, int a, int b, int s);

}  // namespace choice
