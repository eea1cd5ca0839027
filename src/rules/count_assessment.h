#pragma once
// The position assessment (形勢判断) shown on the board: the analysis pass, the
// estimate and its result line, dead stones crossed, unsettled stones marked "?",
// each side's area marked. This is the one rules file that runs the engine's
// analysis pass, since the assessment is built on it.

#include "rules/game_state.h"

namespace rules {

// Runs the analysis and the estimate and shows the whole assessment.
void showAssessment(GameState& g);

// Takes the assessment marks off the board and clears the status lines.
void hideAssessment(GameState& g);

}  // namespace rules
