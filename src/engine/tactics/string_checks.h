#pragma once
// Named checks of the two- and three-liberty generators. Colours as passed: in the
// attack tests a is the string's colour and b the attacker, in the defence tests a is
// the attacker and b the string's colour, unless a test says otherwise. "Free" means
// an empty point without a mark.

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// x = first empty neighbour of p when c would have more than two liberties there; else 0.
Point openExit(GameState& g, int c, Point p);
// The exit next to a self-atari liberty X that makes a's extension at the suicide
// point Y capturable (tried both ways round); 0 if none.
Point indirectAttackPoint(GameState& g, int a, int b, int s, Point X, Point Y);
// The own-eye liberty that b takes when a's approach from the other side fails; 0 if none.
Point indirectAttackDefence(GameState& g, int a, int b, int s, int D, int w, Point d, Point e);
// The number of orthogonal neighbours of p in string s.
int stonesOfStringNext(const GameState& g, Point p, int s);
// Some orthogonal neighbour of p has one liberty.
bool noAtariNext(const GameState& g, Point p);
// More than one c stone on the diagonals of p, counting the first line as one.
bool crowdedPoint(const GameState& g, int c, Point p);
// The two-liberty shape (an atari by c gains nothing) on the current labelling.
bool twoLibertyShapeNow(const GameState& g, int c, Point L1, Point L2);
// A stone of s touches an opposing string in atari at another liberty that is worth taking.
bool otherAtariNeighbour(GameState& g, int s, Point L1, Point L2);
// 1 when a strong c stone diagonal to stone links to it through an empty cell.
int diagonalFriendBonus(const GameState& g, int c, Point stone);
// 50 when two c two-liberty stones clamp a stone of s at right angles.
int cornerPairBonus(const GameState& g, int c, int s);
// x is the 2-3 point of a corner in which the other side's three stones sit on the mover's 2-2 stone.
bool cornerTwoTwoPoint(const GameState& g, Point x);
// The attacker b is sound against a's string s (no weak attacking stone to be cut off).
bool attackerSound(GameState& g, int a, int b, int s);
// Some c stone next to s is short of liberties and already judged weak.
bool weakAttackerNeighbour(const GameState& g, int c, int s);
// p is a dead second-line stone with the first line below it empty.
bool lostSecondLineStone(const GameState& g, Point p);
// The guard of a v stone pinched between a stone of s and an a stone two points out; 0 if none.
Point pinchedStoneGuard(const GameState& g, int v, int a, int s);
// The slide along the first line from x that keeps a's stones apart; 0 if none.
Point edgeSlidePoint(GameState& g, int a, int b, Point x);
// a's extension at x is blocked: its way out beyond x leads nowhere.
bool blockedExtension(GameState& g, int a, int b, Point x);
// The point a follows with after extending at x (1 when x has no empty neighbour); 0 if none.
Point extensionFollowPoint(GameState& g, int a, Point x, int t, Point y, int n);
// An a stone next to x, not of string s, has exactly two liberties.
bool otherTwoLibertyNeighbour(const GameState& g, int a, Point x, int s);
// A counter-capture of a weak a string next to b's group that breaks the ladder (e, d): c or -c; 0.
Point counterCapture(GameState& g, int a, int b, Point e, Point d, Point stone);
// b extends at x while threatening a short a string next to it.
bool extendWithThreat(GameState& g, int a, int b, Point x);
// An a stone next to x has status -2 and x as its attacking point.
bool deadAtariAt(const GameState& g, int a, Point x);
// A way out for a's three-liberty neighbour of x once x is filled; 0 if none.
Point threeLibertyNeighbourExit(GameState& g, int a, Point x);
// x and y are neighbours and one of them is a second-line point with room along the line.
bool secondLineRoom(const GameState& g, int c, Point x, Point y);
// The other liberty of b's two-liberty neighbour of x (not of s) when b gains four liberties there.
Point neighbourOtherLiberty(GameState& g, int a, int b, int s, Point x);
// A point that links the strong neighbour of e (or d) with status v to another c string; 0 if none.
Point strongLinkPoint(GameState& g, int c, Point e, int v, Point d);
// A point chasing a's two-liberty stone diagonal to x away from the edge; 0 if none.
Point chasePoint(GameState& g, int a, Point x);
// A stone of s next to x has a stones on both diagonal cells of x beside it.
bool clampedNeighbour(const GameState& g, int a, Point x, int s);
// An extension of b beyond x outside a's area along a's stones; 0 if none.
Point outsideExtension(GameState& g, int a, int b, int s, Point x);
// A fixed defensive shape around x for b's string at stone; 0 if none.
Point defenceShapePoint(GameState& g, int a, int b, Point stone, Point x);
// A second-line cutting shape at p (an o stone between c stones of a weak group).
bool edgeCutTest(GameState& g, int c, int o, Point p);
// x touches a c stone of another string than s and few enemy stones stand on x's diagonals.
bool connectableLiberty(GameState& g, Point x, int c, int s);

}  // namespace tactics

namespace tactics {

// The placement in the middle of three liberties in a row between two b stones; 0 if none.
Point middlePointAttack(GameState& g, int a, int b, Point P, Point Q, Point R);
// The defence of b's string whose three liberties in a row lie between a's stones; 0 if none.
Point middlePointDefence(GameState& g, int a, int b, Point P, Point Q, Point R);

}  // namespace tactics

namespace tactics {

// The approach to a's lone first-line stone between b's stone inside and a's stone beyond; 0 if none.
Point loneEdgeStoneApproach(GameState& g, int a, int b, Point stone);
// Some empty neighbour of x gives b fewer than three liberties, and b keeps more than two at x.
bool safeApproach(GameState& g, int b, Point x);
// A c stone next to x has fewer than four liberties.
bool shortStoneNext(const GameState& g, int c, Point x);
// With P and Q blocked, the first empty neighbour of X gives b no more than three liberties.
bool outwardPointTight(GameState& g, int a, int b, Point P, Point Q, Point X);
// From x a one-point jump reaches a's stone while a two-liberty string sits beside the jump.
bool jumpConnection(const GameState& g, int a, Point x, int s);
// After b's approach at X, a's extensions at Q (and P) are captured as the counts c, d require.
bool approachHolds(GameState& g, int a, int b, int c, int d, Point P, Point Q, Point X);
// At least three orthogonal and three diagonal neighbours of x hold c (two of each on the first line).
bool surroundedByOwn(const GameState& g, int c, Point x);
// b's extension at Z (X, Y blocked) leaves a's stone on the last liberty capturable: 1, -1 at an own eye, 0.
int extensionHolds(GameState& g, int a, int b, Point X, Point Y, Point Z);

}  // namespace tactics
