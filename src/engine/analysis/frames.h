#pragma once
// Board directions for shape rules written once and applied in every orientation.
// A frame names two perpendicular unit steps; the rules read offsets as multiples of
// them. Lines are counted 1..9 from the edge a step points to.

#include "rules/game_state.h"

namespace analysis {

// Line (1 = edge .. 9 = far edge) of board point p counted from the edge that step d
// points to (d = +-21 or +-1).
inline int lineToward(const rules::GameState& g, rules::Point p, int d) {
    switch (d) {
        case -21: return g.rowOf[p] - 5;
        case 21: return 15 - g.rowOf[p];
        case -1: return g.colOf[p] - 5;
        default: return 15 - g.colOf[p];
    }
}

// Toward-the-edge step f and rightward step r; the four rotations of "facing the top".
struct EdgeFrame {
    int f, r;
    rules::Point at(rules::Point s, int forward, int right) const { return s + forward * f + right * r; }
};
inline constexpr EdgeFrame kEdgeFrames[4] = {{-21, 1}, {1, 21}, {21, -1}, {-1, -21}};

// The eight orientations of a shape that has a left and a right (rotations, then mirrors).
inline constexpr EdgeFrame kEightFrames[8] = {{-21, 1}, {1, 21}, {21, -1}, {-1, -21},
                                              {-21, -1}, {1, -21}, {21, 1}, {-1, 21}};

}  // namespace analysis
