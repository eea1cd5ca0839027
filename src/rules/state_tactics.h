#pragma once
// Scalars and small tables of the tactics part of the engine kept in GameState.
// Everything here is plain data; resetGame sets the whole struct to its defaults (0).

namespace rules {

struct TacticsScalars {
    // Context of the ladder reader, set by the caller before the first ladder call.
    int readDefender = 0;  // colour of the string being chased
    int readAttacker = 0;  // colour of the chasing side
    int readOrigin = 0;    // a stone of the chased string
    // Set by perStringFacts: 1 when the computer plays black, 2 when white.
    int computerSideCode = 0;
    // Bonus counts the analysis accumulates for the assessment; perStringFacts zeroes them.
    int blackAssessBonus = 0;
    int whiteAssessBonus = 0;
};

}  // namespace rules
