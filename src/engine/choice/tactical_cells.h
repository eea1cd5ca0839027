#pragma once
// Cell tests of the tactical shape rules beyond the shared ones: edge positions away from
// the corners and the reading that a string is caught after a stone.

#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "rules/game_state.h"
#include "rules/strings.h"

namespace choice::cells {

// True when i stands on the edge line of frame f but not in a corner: its line towards
// both edges across the frame is at least 2.
inline bool onEdgeAwayFromCorner(const rules::GameState& g, rules::Point i, const analysis::EdgeFrame& f) {
    return analysis::lineToward(g, i, f.f) == 1 && analysis::lineToward(g, i, f.r) >= 2 &&
           analysis::lineToward(g, i, -f.r) >= 2;
}

// True when, after the mover's stone at x, the other's string at s (two or three
// liberties) is lost: its extension at each of its liberties other than x, with the
// mover to answer, is captured.
inline bool caughtAfter(rules::GameState& g, int o, int m, rules::Point x, rules::Point s) {
    rules::Point l[3] = {};
    const int n = g.stringLiberties[s];
    if (n == 2) rules::findTwoLiberties(g, s, l[0], l[1]);
    else if (n == 3) rules::findThreeLiberties(g, s, l[0], l[1], l[2]);
    else return false;
    bool any = false;
    for (rules::Point y : l) {
        if (y == 0 || y == x) continue;
        if (!tactics::tryAfterReply(g, o, m, x, y)) return false;
        any = true;
    }
    return any;
}

}  // namespace choice::cells
