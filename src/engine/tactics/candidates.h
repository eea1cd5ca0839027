#pragma once
// The candidate list: the move generators propose points with small scores during one
// run of the move selector; proposals of the same point add up. At the end of the run
// `pick` either chooses the move at once or hands the best few to the look-ahead.

#include <source_location>

#include "rules/game_state.h"

namespace tactics {

using rules::GameState;
using rules::Point;

inline constexpr int kCandidateSlots = 10;

// Adds `score` to the candidate at p, or lists p as a new candidate while there is room.
// An occupied, ko, suicide or off-board point is refused with "ikura err! " in Label19.
// At the root, when g.proposalLog is set, the proposal is logged with the caller's line.
void propose(GameState& g, Point p, int score, std::source_location from = std::source_location::current());

// Proposes x with the score when x is a free point (no stone, no ko or suicide mark for
// the side to move): for rules whose point may have become unplayable since it was found.
inline void proposeFree(GameState& g, Point x, int score,
                        std::source_location from = std::source_location::current()) {
    if (x > 0 && g.stringId[x] == 0) propose(g, x, score, from);
}

// Writes the list to the trace memo; an empty list sets trustSingleCandidate instead.
void showCandidates(GameState& g);

// Chooses the best candidates (chosenMove at level 1 or for a trusted single candidate,
// else pickSlots for the look-ahead), empties the list and returns how many were taken.
int pick(GameState& g);

// The number of picks pick() takes at the current searchDepth: 5 at the root, 3 at
// depths 1..3, 2 deeper.
int pickLimit(const GameState& g);

// Empties the list without choosing (points and scores 0, count 0).
void clearCandidates(GameState& g);

}  // namespace tactics
