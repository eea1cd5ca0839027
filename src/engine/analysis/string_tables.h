#pragma once
// The per-string working table the analysis gives a meaning of its own. It is cleared
// with the reader's per-string facts at the start of every pass.

#include "rules/game_state.h"

namespace analysis {

// The string an even capturing race pairs a string with (each holds the other's id).
inline rules::StringTable& racePartner(rules::GameState& g) { return g.stringWork15; }

}  // namespace analysis
