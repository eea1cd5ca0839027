#pragma once
// The move selector: runs the rule-based move sources for one side, collects their
// proposals in the candidate list and ends with a decision - a move chosen at once, no
// move, or the look-ahead's value of the best candidates. At the root it also writes
// its reasoning to the trace memo and may refuse its best move when passing looks
// better (the move is then carried over to the driver's later stages).

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Result codes of selectMove besides a look-ahead value.
inline constexpr int kSelectAborted = 555;     // the Back button stopped the search
inline constexpr int kSelectChosen = 4000;     // chosen without look-ahead; in chosenMove
inline constexpr int kSelectCarryOver = 4500;  // the best move was refused (marked 1498)
inline constexpr int kSelectNone = 5000;       // no candidate, no look-ahead

// Chooses for moverColour m against otherColour o at the current searchDepth.
// Needs the strings labelled, the pre-move marks for m and the analysis of the position.
int selectMove(GameState& g, int o, int m);

// The value for m of passing now: the other side chooses at depth 1 after the pass.
int passProbe(GameState& g, int o, int m);

// The per-string tables that mark weak groups (weakGroupPriority, weakNeighbourSize) and
// clear smallGroupDone, as the selector's own first step computes them.
void buildWeakGroupTables(GameState& g);

// The copy of the analysis results taken at the root before the look-ahead, and its
// restoration after a carry-over.
void takeSnapshot(GameState& g);
void restoreSnapshot(GameState& g);

}  // namespace choice
