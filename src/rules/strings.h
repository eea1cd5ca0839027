#pragma once
// Strings, liberties and captures. Every fill visits neighbours in the order
// +21, -21, +1, -1 and leaves fillMark, regionMark and board as it found them
// (stringHasNoLiberty leaves its marks for removeString or clearFillMarks).

#include "rules/game_state.h"

namespace rules {

// The four orthogonal neighbour steps, in the order every fill visits them.
inline constexpr std::array<int, 4> kNeighbourSteps{21, -21, 1, -1};

// Renumbers all strings from the last move back; sets stringId, stringLiberties,
// stringSize and stringTotal.
void labelStrings(GameState& g);

// Liberties of the string a stone of colour c at p would form (no captures); 0 if p is occupied.
int libertiesAfterPlay(GameState& g, int c, Point p);

// As libertiesAfterPlay, but adjacent strings of colour a with one liberty are lifted first.
int libertiesAfterCapture(GameState& g, int c, int a, Point p);

// 1 if the string of p has no empty neighbour; leaves fillMark = 1 on the stones visited.
int stringHasNoLiberty(GameState& g, Point p);

// Takes off every stone reachable from p through fillMark != 0.
void removeString(GameState& g, Point p);

// Takes one stone off: prisoners, then the stone stack (in a trial) or the capture log and display.
void takeOffStone(GameState& g, Point p);

// Takes off a lone stone at p captured by colour b; runs the ko test first.
void captureLoneStone(GameState& g, int b, Point p);

// Captures the string of opponent stone p (colour a) next to the stone just played by b, if dead.
void tryCapture(GameState& g, int a, int b, Point p);

// Captures opponent strings without liberties around the last move.
void captureAroundLastMove(GameState& g);

// Clears fillMark on p and every connected marked cell.
void clearFillMarks(GameState& g, Point p);

// Clears regionMark on p and every connected marked cell.
void clearRegionMarks(GameState& g, Point p);

// Lifts the string of colour fillOther through p off the board onto stoneStack.
void liftString(GameState& g, Point p);

// First liberty of the string of p; returns 1 if found.
int findOneLiberty(GameState& g, Point p, Point& out);

// Two different liberties of the string of p; returns 1 if found.
int findTwoLiberties(GameState& g, Point p, Point& out1, Point& out2);

// Three different liberties of the string of p; returns 1 if found.
int findThreeLiberties(GameState& g, Point p, Point& out1, Point& out2, Point& out3);

// 1 if the string of p touches or nearly touches string number v.
int isNearString(GameState& g, int v, Point p);

// Adds fillTally to weakNeighbourSize of every string of colour fillOther near string fillCount.
// Returns one more than the highest string number met.
int addNearStrings(GameState& g);

// 1 if string n has a neighbour (or one empty step away in a line) with pointStatus v.
int touchesStatus(GameState& g, int n, int v);

// 0 if a stone of colour v next to the string of p has fewer than t liberties and
// pointStatus in -14..-1, else 1.
int noWeakNeighbour(GameState& g, int v, Point p, int t);

// 0 if p does not hold colour a; otherwise noWeakNeighbour with threshold 3 for the
// stones of string n, ignoring p.
int noWeakNeighbourOfString(GameState& g, int a, int n, Point p);

// 1 if the stones of colour a around p all share one settled status.
int sameStatusAround(GameState& g, int a, Point p);

// Reading helper: 1 if fewer than two weak neighbours of colour a touch trial string b.
int fewLowNeighbours(GameState& g, int a, int b, int k, int c);

// Number of stones a stone of colour c at empty point p would capture (adjacent
// opponent strings with one liberty, each counted once; reads the last labelling).
int stonesCapturedAt(const GameState& g, int c, Point p);

// pointStatus = v on every stone of string n; weakGroupPriority[n] = 0.
void setStringStatus(GameState& g, int n, int v);

}  // namespace rules
