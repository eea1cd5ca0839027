#pragma once
// The tactical shape rules that answer the other's stone just played against the mover's
// stones, mostly near the edge: blocks beside a stone come in under them, hanes against
// attachments and presses, the extension ahead of a crawl under the mover's wall and the
// hane at the head of two stones. Each finder gets (state, other colour, mover colour) and
// returns its point or 0.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Rule 5: the hane at the head of the other's two stones beside the mover's two.
Point haneAtTheHeadOfTwo(GameState& g, int o, int m);

// Rule 17: the block on the first line against the other's hane under the mover's second-line stone.
Point blockFirstLineHane(GameState& g, int o, int m);

// Rule 27: the block beside the other's lone third-line stone under the mover's fourth line.
Point blockLoneThirdLineStone(GameState& g, int o, int m);

// Rule 28: the block beside the other's first-line stone under the mover's second line.
Point blockFirstLineStone(GameState& g, int o, int m);

// Rule 36: the block beside the other's stone attached under the mover's third-line stone.
Point blockAttachUnderThirdLine(GameState& g, int o, int m);

// Rule 43: the block beside the other's lone second-line stone under the mover's third line.
Point blockLoneSecondLineStone(GameState& g, int o, int m);

// Rule 44: the fourth-line extension ahead of the other's crawl along the third line.
Point extendAheadOfThirdLineCrawl(GameState& g, int o, int m);

// Rule 50: the hane under the other's stone attached beside the mover's third-line stone.
Point haneUnderThirdLineAttach(GameState& g, int o, int m);

// Rule 51: the block beside the other's second-line hane under the mover's third-line stone.
Point blockSecondLineHane(GameState& g, int o, int m);

// Rule 53: the hane beside the other's stone pressing on the mover's second-line stone.
Point haneAgainstThePress(GameState& g, int o, int m);

}  // namespace choice
