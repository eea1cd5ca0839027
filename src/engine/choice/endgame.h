#pragma once
// The endgame fallback: when no other source found a move after the opening, protect
// weak connections and endangered strings, fill the remaining neutral points safely,
// and pass when nothing is left (which ends the game after the human's pass).

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Always leaves a decision in chosenMove (a point, or 0 for a pass); the stage that
// chose is in traceRuleNo (1..9; 9 is the last rescue of a string in atari, or the pass).
void playEndgameFallback(GameState& g, int o, int m);

// Before passing: a move that saves the first of the mover's strings in atari (string-id
// order) by taking a neighbouring string in atari, or by extending at its liberty to a
// string that cannot be captured; 0 if none. A string whose capture would leave the
// capturing stones in atari is left as it is.
Point rescueBeforePass(GameState& g, int o, int m);
// Stage 3: a liberty that saves a two-liberty string inside enclosed area, or 0.
Point protectTwoLibertyString(GameState& g, int o, int m);
// Stage 4's escape test for the empty self-atari point y next to the mover's string s:
// a point that saves s (stored nowhere), or 0.
Point escapeTest(GameState& g, int o, int m, int s, Point y);
// Stage 5: the best point to press an enclosed weak string s of the other side, or 0.
Point attackWeakString(GameState& g, int o, int m, int s);
// Stage 7: a point that connects a three-liberty string s to another own string, or 0.
Point connectingPoint(GameState& g, int o, int m, int s);
// With o cutting at x, o can run out with more than one liberty (d: a two-liberty string).
bool cutEscapes(GameState& g, int o, Point x, Point d);
// No stone of string s has an empty neighbour inside settled area (status above 3900).
bool noOpenEnclosedLiberty(const GameState& g, int s);
// The first empty point below 3900 next to the string of p's first other neighbour of colour m.
Point outsideLibertyOfNeighbour(GameState& g, int m, Point p, int s);

}  // namespace choice
