#pragma once
// Eye shapes and vital points: how much life a group gets from an enclosed empty
// region next to it (by size and shape, or by the eye-shape knowledge), and where the
// vital points of those regions are. Context values are in g.analysis (eyeColour,
// eyeOpponent, eyeGroupCode, eyeString, eyeIsComputers, eyeRegionSize).

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

// Examines the enclosed region containing start for the group eyeGroupCode of
// eyeColour; raises the group's life and returns the value granted (0 when none).
int evaluateEyeSpace(GameState& g, Point start);

// The corner and side eye shapes of the knowledge against string eyeString: res of the
// first matching record, or -1.
int matchEyeShape(GameState& g);

// The eye-space knowledge against the region being examined (eyeRegionSize points):
// res of the first matching record, or -1.
int matchEyeSpaceKnowledge(GameState& g);

// Sets eyeIsComputers from eyeColour and computerIsBlack.
void setEyeIsComputers(GameState& g);

}  // namespace analysis
