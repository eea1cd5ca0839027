#pragma once
// A position as the computer's move sources find it: the picture set up for `mover`
// to play, the computer's marks, the analysis pass, the colours of the choice, and an
// empty candidate list.

#include "engine/analysis/analysis.h"
#include "engine/tactics/candidates.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

namespace choicetest {

inline void prepare(rules::GameState& g, const char* picture, int mover, rules::Point lastMove = 0) {
    fixture::setupBoard(g, picture, mover, lastMove);
    g.computerIsBlack = mover == rules::BLACK ? 1 : 0;
    rules::markComputerPoints(g, mover ^ 4, mover);
    analysis::analysePosition(g);
    g.choice.moverColour = mover;
    g.choice.otherColour = mover ^ 4;
    tactics::clearCandidates(g);
}

}  // namespace choicetest
