#pragma once
// Races and seki between two unsettled groups: a two-liberty race where each group
// has a small eye against the other's liberties, and two groups without eyes that
// share liberties neither side can fill.

#include "rules/game_state.h"

namespace analysis {

// Two-liberty strings of unsettled groups with no eye or one (digit 0 or 2), before
// the life from the surroundings: an eyeless string is compared with a one-eyed
// string near it (the small-group race comparison); two eyeless two-liberty strings
// side by side that do not share both liberties are an even race, whoever moves first
// wins, and each is paired with the other in racePartner. An eyeless string in neither
// that no single group shuts in, lost to a ladder or net whoever moves first, gives each
// unsettled opponent group touching it 2. Clears smallGroupDone first.
void twoLibertyRaces(rules::GameState& g);

// Two-liberty strings of unsettled groups held in a race by the unsettled group around
// them: when the race test holds, both groups get code 5, their stones mark 50, their
// outside liberties code 3000 and the liberties inside small eyes mark 60.
void semeaiStep(rules::GameState& g);

// Unsettled strings of three to six stones without eyes, touched only by one other
// unsettled group: when every liberty of the string is shared with that group and
// neither side can fill one without self-atari, the shared liberties get 9000 and
// both groups 5 on their codes.
void sekiStep(rules::GameState& g);

}  // namespace analysis
