#pragma once
// Small groups after the eye analysis: a corner group with an intruder beside its
// empty 1-1 point, and small weak strings lying dead inside one opponent group, give
// the surrounding group life; the strings examined are marked in smallGroupDone.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// The grid point on line `row` from the corner's row edge and line `col` from its
// column edge of corner k (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right).
Point cornerPoint(int k, int row, int col);

// Every corner: 1-1 empty, one colour on 2-2, 2-3 and 3-2 and an intruder on 1-2 (or
// 2-1) with the other point beside 1-1 empty: the corner group gains 3, 1-1 is marked 12.
void cornerIntrusionLife(GameState& g);

// Every corner where b holds 1-1, 2-2, 2-3 and 3-2 and a has taken one point beside
// 1-1: the b group gains 3 when the extension along the other side is open and
// roomy, else 2.
void cornerOneOneLife(GameState& g, int a, int b);

// The code of the one opponent group around the string at s, or 0 when its
// neighbours belong to several groups or the surrounding group is weaker than it.
int enclosingOwnGroup(const GameState& g, Point s);

// The small-group step: clears smallGroupDone; the corner eye and intrusion rules, ko
// stones, shut-in fours that cannot push out, weak stones under a wedge, races of weak
// strings and lone stones in atari; every group around a small dead string gains life
// by the string's size and shape; last the wall-front marks.
void smallGroupStep(GameState& g);

}  // namespace analysis
