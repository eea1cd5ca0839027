#pragma once
// The look-ahead: each picked candidate is played on the board, the reply is chosen by
// running the move selector again for the other side (down to lookAheadLevel), leaves
// are valued by the area estimate, and every trial move is taken back.

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

// The value a search aborted by the Back button unwinds with.
inline constexpr int kAbortValue = 555;
// Added to a static value returned by a selector run that had no candidate.
inline constexpr int kStaticMarker = 3000;

// Plays p for mover m (a = the other colour), values the position, takes p back and
// returns the running value c updated by the minimax rule of the node at searchDepth;
// sets cutFlag when the node's remaining picks cannot change its parent's choice.
int lookAheadStep(GameState& g, int a, int m, int c, Point p);

// The selector's search over its k picks (pickSlots 6-k..5, best first): running value
// -1000 at even depth, +1000 at odd depth, stops early when cutFlag is raised.
int searchPicks(GameState& g, int a, int m, int k);

// The value of the current analysed position for the colour to move x: x's area estimate
// minus the other's, negated at odd searchDepth.
int staticValue(GameState& g, int x);

}  // namespace tactics
