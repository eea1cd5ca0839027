#pragma once
// A corner seen from one of its two edges, for the fixed corner shapes of the rule lists.

#include "engine/analysis/frames.h"
#include "rules/game_state.h"

namespace choice {

// The corner toward which both steps of frame f point: cell(along, line) is the point
// `along` points from the corner along the edge that f.f faces, on line `line` counted
// from that edge (the 1-1 point is (1, 1)).
struct CornerView {
    analysis::EdgeFrame f;
    rules::Point cell(int along, int line) const {
        const rules::Point corner = 21 * 10 + 10 + 4 * f.f + 4 * f.r;  // the 1-1 point on this corner
        return corner - (along - 1) * f.r - (line - 1) * f.f;
    }
};

}  // namespace choice
