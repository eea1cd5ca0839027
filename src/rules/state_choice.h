#pragma once
// Scalars and small tables of the choice part of the engine kept in GameState.
// Everything here is plain data; resetGame sets the whole struct to its defaults (0).

#include <array>

namespace rules {

struct ChoiceScalars {
    // Candidate list: number of valid entries of candidatePoint/candidateScore (0..10).
    int candidateCount = 0;
    // The picks handed to the look-ahead, slots 1..5 (slot 5 always gets the last pick).
    std::array<int, 6> pickSlots{};
    // Number of picks of the look-ahead node whose steps are running (for the cut test).
    int nodePicks = 0;
    // Colours of the choice being made: the side not to move and the side to move.
    int otherColour = 0;
    int moverColour = 0;
    // The two colours as the driver received them (the look-ahead swaps the others).
    int rootOtherColour = 0;
    int rootMoverColour = 0;
    // Number shown after "--No." in the trace of the winning stage.
    int traceRuleNo = 0;
    // The tactical shape rule being tried; after a proposal, the rule that fired.
    int shapeRuleNo = 0;
    // Points proposed by the selector's knowledge stages this turn (never refused by Com Pass).
    int patternMoveAll1 = 0;
    int patternMoveAll2 = 0;
    int patternMoveCorner1 = 0;
    int patternMoveCorner2 = 0;
    int patternMoveSide = 0;
    // The computer's margin before its move, without the komi correction.
    int rawMargin = 0;
    // Scalars saved with the selector's snapshot of the analysis (put back on carry-over).
    int snapshotStringTotal = 0;
    int snapshotSideCode = 0;
};

}  // namespace rules
