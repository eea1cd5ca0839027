#pragma once
// Scalars and small tables of the analysis part of the engine kept in GameState.
// Everything here is plain data; resetGame sets the whole struct to its defaults (0).

namespace rules {

struct AnalysisScalars {
    // Context of the eye-shape evaluation, set by the caller before each call.
    int eyeColour = 0;       // colour of the group or string examined (1 or 5)
    int eyeOpponent = 0;     // the other colour
    int eyeGroupCode = 0;    // pointStatus code of the group examined
    int eyeString = 0;       // string number examined by the knowledge eye shapes
    int eyeIsComputers = 0;  // 1 when eyeColour is the computer's colour
    int eyeRegionSize = 0;   // points of the region examined
    // Working values of one analysis pass.
    int groupCounter = 0;    // grows by 10 for every group (strings in atari included)
};

}  // namespace rules
