#pragma once
// The program's own judgement of a finished (or unfinished) position for other
// programs: which stones are dead, which live in seki, and the count after the dead
// stones are taken off. It is the judgement of the assessment: the analysis pass and
// the estimate's dead-stone review.

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;
using rules::Point;

enum class StoneStatus { None, Alive, Dead, Seki };

struct PositionJudgement {
    StoneStatus status[rules::kGridCells] = {};
};

// Runs the analysis and the dead-stone review on the position as it stands and
// returns the status of every stone (None on empty points). Leaves the analysis
// results and the estimate's area map in pointStatus.
void judgePosition(GameState& g, PositionJudgement& out);

// Territory plus prisoners of both sides after the stones judged dead are taken off
// as prisoners (black minus white, komi not included); the board is left as it was.
int countWithoutDeadStones(GameState& g, const PositionJudgement& j);

}  // namespace analysis
