#pragma once
// What the eye-shape rules of the group shape generator share: the memory of the
// groups, strings and points a once-only rule has served in one walk, and the second
// set of rules about the edges of a weak group's eye space.

#include <array>

#include "engine/choice/group_shapes_walk.h"

namespace choice {

// The groups (by code), strings or points a once-only rule has already served in this walk.
struct CodesDone {
    std::array<int, 32> codes{};
    int count = 0;
    // True when code was served before; records it otherwise.
    bool seen(int code) {
        for (int i = 0; i < count; ++i)
            if (codes[i] == code) return true;
        if (count < static_cast<int>(codes.size())) codes[count++] = code;
        return false;
    }
};

// The once-only memory of the eye-space rules for one walk.
struct EyeSpaceMemo {
    CodesDone mouths, cuts, captures, extensions;
};

// The eye-making and eye-stealing moves of one walk, each point or string taken once.
struct EyeMoveMemo {
    CodesDone placements, edges, falseEyes;
};

// A stone of colour m played on x cannot be captured.
bool safeFor(ShapeRun& run, int m, Point x);

// x lies in an enclosed empty region of c small enough to be eye space (at most seven
// points; a larger region is area, not an eye).
bool insideEyeSpace(const GameState& g, int c, Point x);

// The eye-space rules for stone st: half-eye mouths, hanes and blocks at the end of a
// second-line group, the peeped diagonal, the capture a group one point short of life
// needs, and the second-line extension checked against the wedge.
void eyeSpaceRules(ShapeRun& run, const ShapeStone& st, EyeSpaceMemo& memo);


// The eye-making and eye-stealing moves for stone st: the vital point inside a four- to
// seven-point eye space, the first-line extension and its block, and the capture or
// rescue of the stone in atari that makes an eye false.
void eyeMoveRules(ShapeRun& run, const ShapeStone& st, EyeMoveMemo& memo);

}  // namespace choice
