#pragma once
// The evaluations the small-group step runs: life for groups around intruding or dead
// stones in the corner, races between weak strings, a lone stone in atari, the room
// and vital-point tests of small strings.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// A stone that is not weak here: its code is below 2000 or its digit above 2.
bool settledStone(const GameState& g, Point p);

// The first orthogonal neighbour of x (order +21, -21, +1, -1) holding colour c; 0 if none.
Point neighbourOfColour(const GameState& g, int c, Point x);

// Some string in atari next to x is listed in atariIsKo.
bool koAtariNext(const GameState& g, Point x);

// Next to x no string is in atari; y, its first empty neighbour, touches no string in
// atari and no c stone, and a c stone at y would have exactly one liberty.
bool selfAtariBeside(GameState& g, int c, Point x);

// The three-stone vital point test at the stone x of a three-stone string of colour c:
// the self-atari point y beside x (as selfAtariBeside) that c cannot take back from
// the side, counting the settled c stones on y's diagonals (and the edge) as support.
bool threeStoneVitalPoint(GameState& g, int c, Point x);

// The vital point of a lone b stone inside a's group between its liberties x and y:
// 1 when one was chosen (marked 12), 2 when there is none to mark, 0 when the stone
// is not simply dead.
int singleStoneVitalPoints(GameState& g, int a, int b, Point x, Point y);

// 1 when more than six empty points can be reached around the small string at p.
bool roomAround(GameState& g, Point p);

// A lone b stone in atari that cannot escape, beside an empty point with an a stone in
// atari beyond it: the a group next to it gains 1, the point is marked 12. True when
// the rule applied.
bool loneAtariStoneLife(GameState& g, int a, int b, Point stone);

// Strings a and b hold each other in an even race: both are marked examined and
// each holds the other's id in racePartner.
void pairInRace(GameState& g, int a, int b);

// The empty points next to both strings a and b.
int sharedLiberties(const GameState& g, int a, int b);

// Compares string v (L liberties) with the first nearby weak string of colour a not
// examined yet: v losing gives the other group code 5; an even race pairs them in
// racePartner. True once such a string was examined.
bool raceComparison(GameState& g, int a, Point v, int L);

// The first corner with a 2-2 group around empty 1-1, 1-3 and 3-1 points: intruders
// on 1-2 and 2-1 give it 2, one of them 1 (the point beside it marked 22 / 24).
void cornerEyeLife(GameState& g);

// Stones in atari that are the other side's ko stones give the group around them life
// when the ko stone is not backed by safe diagonal stones.
void koStoneLife(GameState& g);

// The life a dead string of colour c at s (its first stone) gives the group around it,
// by its size and shape; vital points are marked 12.
int lifeFromDeadString(GameState& g, Point s);

}  // namespace analysis
