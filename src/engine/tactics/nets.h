#pragma once
// Small strings that are boxed in: a cheap filter for strings of one or two stones that
// can be taken within two moves without reading, and the net (geta) generators for
// strings with two or three liberties.

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// 1 when the string of p (colour c = board[p]) is boxed in so that attacker a takes it
// within two moves; v is the status value of the final touchesStatus test.
int twoMoveCapture(GameState& g, int a, Point p, int v);

// Exactly one neighbour of x is in atari and every neighbour of x holds c or is off-board.
bool singleLibertyBox(const GameState& g, int c, Point x);

// Proposes the net point against c's three-liberty string at p (o the other colour).
void netGenerator3(GameState& g, int c, int o, Point p);
// Proposes the net point against c's two-liberty string at p.
void netGenerator2(GameState& g, int c, int o, Point p);

// With n, x and y blocked, o's stone beside z (or on z) gets more than three liberties.
bool netEscapeBlocked(GameState& g, int c, int o, Point n, Point x, Point y, Point z);
// The edge form of the two-liberty net; proposes n when it holds.
void edgeNet(GameState& g, int c, int o, Point p, Point n, Point L2, Point L1);

}  // namespace tactics
