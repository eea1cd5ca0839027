#pragma once
// Corner shapes recognised at fixed points near the four corners once the groups and
// their life are known.

#include "rules/game_state.h"

namespace analysis {

// For black against white, then white against black: an a string of two stones on
// 2-1 and 2-2 with its two liberties on 1-1 and 1-2, shut in by a b group that holds
// 1-3, 2-3, 3-1 and 3-2 and has no other space of its own. Capturing the two stones
// leaves b a square four, one eye only: a b group with digit 5 or 6 is set back to
// digit 2 and the two corner points lose their area codes. Both orientations of every
// corner are tried. A b string holding 1-2, 2-2 and 2-1 around an empty 1-1 with three
// liberties or more has a sure eye there: an unsettled b group whose eye was not
// counted yet (digit 0) gains 3 when the string also holds 1-3 and 3-1, else 2.
void fixedCornerShapes(rules::GameState& g);

}  // namespace analysis
