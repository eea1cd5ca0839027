#pragma once
// The territory rules on the second line: blocks at the edge of the mover's settled area
// and the cut that keeps an invader from going home.

#include "rules/game_state.h"

namespace choice::territory {

using rules::GameState;
using rules::Point;

// Rule 14: the mover's lone second-line hane under the other's stone (not in atari),
// diagonal to the mover's stone it came from (three liberties), which
// the other has not blocked: extend it one point further along the line, into the area
// that is not the mover's yet, when the extension stays.
Point extendTheHane(GameState& g, int o, int m);

// Rule 15: the other's lone second-line stone (four liberties) beside the point under the
// mover's wall (a third-line stone with another above it or its area behind it): block
// there, cutting an invader off from the other's wall beyond it or stopping a slide from
// the other's wall diagonally or a knight's move behind it.
Point cutOffTheInvader(GameState& g, int o, int m);

// Rule 20: on the second line at the mover's area, the other's stone under the mover's
// wall is blocked in front, the other's first-line hane under a mover's stone beside it.
Point blockAtTheSecondLine(GameState& g, int o, int m);

// Rule 9: the other has just descended to the first line beside the mover's living
// second-line stone: block under the mover's stone before the hane comes, on the mover's
// side (an older descent is a small gote block, left to the later stages).
Point blockTheDescent(GameState& g, int o, int m);

// Rule 17: the other's living stone faces a gap between two of the mover's living stones,
// where its push would run with three liberties or more into the mover's area and leave
// one of them short of liberties: close it.
Point closeTheWall(GameState& g, int o, int m);

// Rule 21: the mover's two-liberty second-line string (a hane the other has blocked)
// connects at the liberty that joins another mover's string, when the other's cut there
// would stand; 0 when the connection would not hold either.
Point connectTheHane(GameState& g, int o, int m);

// Rule 18: a corner closed by stones on the 3-2, 3-3 and 1-4 to 3-4 points, with the
// opponent pressing at 4-2 and the rest open: its owner makes the eye at the 1-2 point,
// the opponent places at the 2-1 point.
Point cornerEyePoint(GameState& g, int o, int m);

}  // namespace choice::territory
