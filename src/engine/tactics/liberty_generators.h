#pragma once
// The selector's generators for strings short of liberties that are not yet in atari:
// the worth test that picks the strings worth examining, the attack and defence of
// strings with two and with three liberties, the two-liberty shape generator, and the
// ko threats. Colours: a and b as documented per function; the generators propose to
// the candidate list and may lower pointStatus of the string (-2 in danger, -12 lost).

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// 1 when the string of stone is worth the attention of the two- and three-liberty generators.
int worthTest(const GameState& g, Point stone);

// a = the string's colour (otherColour), b = the attacker (moverColour).
void twoLibertyAttack(GameState& g, int a, int b, Point stone);
// a = the attacker (otherColour), b = the string's colour (moverColour).
void twoLibertyDefence(GameState& g, int a, int b, Point stone);
// a = the string's colour (otherColour), b = the attacker (moverColour).
void threeLibertyAttack(GameState& g, int a, int b, Point stone);
// a = the attacker (otherColour), b = the string's colour (moverColour).
void threeLibertyDefence(GameState& g, int a, int b, Point stone);

// Proposes the atari on a's two-liberty string at stone whose forced extension runs
// into a second atari against a neighbouring string.
void twoLibertyShapeGenerator(GameState& g, int a, Point stone);
// Non-zero when, after o on Y and c's extension at X, o can atari a second c string
// with two liberties next to the extended string at a point where o keeps two liberties.
int followUpDoubleAtari(GameState& g, int o, int c, Point X, Point Y);

// A run-out point for one of m's dead strings (highest size + weak neighbours), or 0.
Point moverKoThreat(GameState& g, int m);
// An atari point against o's living two-liberty string of highest value, or 0.
Point otherKoThreat(GameState& g, int o);
// The first free neighbour y of p outside enclosed area where c gets more than t liberties, or 0.
Point runOutPoint(GameState& g, int c, Point p, int t);

}  // namespace tactics
