#pragma once
// The per-string working tables the analysis gives a meaning of its own. Both are
// cleared with the reader's per-string facts at the start of every pass.

#include "rules/game_state.h"

namespace analysis {

// The point the one-point-eye rules recorded for a string next to the eye that
// decides it (0 when none).
inline rules::StringTable& eyeRulePoint(rules::GameState& g) { return g.stringWork10; }

// The string an even capturing race pairs a string with (each holds the other's id).
inline rules::StringTable& racePartner(rules::GameState& g) { return g.stringWork15; }

}  // namespace analysis
