#pragma once
// Capturing and rescuing strings in atari. For every string in atari the selector calls
// one generator: the capture generator for the other side's strings, the rescue generator
// for the mover's. Each proposes the capture or escape point with a score and writes its
// verdict into pointStatus (-1 as good as captured, -11 cannot be saved).

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// a = the string's colour (otherColour), b = the capturing side; stone in the string.
int captureGenerator(GameState& g, int a, int b, Point stone);
// a = otherColour, b = the string's colour (moverColour); stone in the string.
int rescueGenerator(GameState& g, int a, int b, Point stone);

// ---- the named shape tests (owner/colour conventions as documented per function) ----

// Some neighbour of x is a stone of an unsettled group (status above 2000) with life digit <= 2.
bool weakNeighbourOfPoint(const GameState& g, Point x);
// False when two neighbours of p belong to different groups and one of the codes is a
// group code (>= 1000) with a life digit of at most 3; true otherwise.
bool noWeakGroupJunction(const GameState& g, Point p);
// The snap-back test: after b plays d, a playing b's last liberty captures more than d.
bool snapTest(GameState& g, int a, int b, Point stone, Point d);
// The point beyond d along a line of two empty cells flanked by a's stone and an empty cell.
Point extensionPoint(const GameState& g, int a, Point d);
// Some neighbour of x has exactly two liberties.
bool twoLibertyNeighbourOf(const GameState& g, Point x);
// Some stone of string s touches a two-liberty string of an unsettled group.
bool unsettledNeighbourAtTwo(const GameState& g, int s);
// Bonus for a capture or escape point d of string s (colour a; b the other side).
int shapeBonus(const GameState& g, int b, int a, Point d, int s);
// Whether the string of stone (colour a; b the other side) escapes at d by capturing.
bool escapeByCapture(GameState& g, int b, int a, Point d, Point stone);
// A b stone wedged diagonally between two different a strings next to stone (colour a).
bool wedgeEscape(const GameState& g, int a, int b, Point stone);
// A counter-atari for the lone b stone in atari at x: the point y, or 0.
Point atariCounter(GameState& g, int a, int b, Point x, Point stone);
// Reads the counter-atari: the stone lifted, b at y, a at x; can b then take m1 or m2?
bool counterAtariHolds(GameState& g, int a, int b, Point m1, Point m2, Point x, Point y, Point stone);

// The string of `colour` at stone (in atari at its liberty) is shut inside owner's eye
// space and cannot extend: its liberty, else 0.
Point twoEyeBreak(GameState& g, int owner, int colour, Point stone);
// The lone b stone in atari at x cannot be saved: no extension, no capture, no counter-atari.
bool loneStoneLost(GameState& g, int a, int b, Point x, Point stone);
// An a string with two liberties next to stone stays short of liberties at both of them.
bool extensionRoom(GameState& g, int a, Point stone);
// A value at least the rescue's base score when the extension at x is caught in a ladder.
int ladderEscapeValue(GameState& g, int a, int b, Point x, Point stone);
// For a lost two-stone b string on the edge: a forcing first-line atari next to x, or 0.
Point twoStoneSacrifice(GameState& g, int a, int b, int s, Point x);
// Proposes the escape of b's string at stone (liberty x); returns the point proposed.
Point rescueMove(GameState& g, int a, int b, Point stone, Point x);

}  // namespace tactics
