#pragma once
// The strong levels' computer player: runs the tree search on the game's position for
// the level's thinking time on every core, keeps the tree from move to move, and turns
// the result into a move of the program's own rules, a pass or a resignation.

#include <vector>

#include "engine/search/settings.h"
#include "engine/search/uct_search.h"
#include "rules/game_state.h"

namespace search {

// The answer of `chooseSearchMove` and `computerMove` when the computer resigns.
inline constexpr int kResign = -2;

class SearchPlayer {
public:
    // Chooses the move of the side to move with `settings` and `komi`. While the search
    // runs the calling thread lets the window process events through g.screen; the
    // search stops early when g.abortSearch becomes 1 (take-back). Returns a playable
    // point, 0 for a pass, or kResign (only when `allowResign`).
    int chooseSearchMove(rules::GameState& g, const SearchSettings& settings, double komi, bool allowResign);

    // The statistics of the last search.
    const SearchReport& lastReport() const { return report_; }

private:
    TreeSearch tree_;
    SearchReport report_;
    std::vector<rules::Point> rootMoves_;  // the game's move list at the last root
    bool haveRoot_ = false;
};

// The computer's turn for the window and the GTP engine: at levels 8 and 9 the tree
// search chooses, scoring its playouts with `komi` (abortSearch is cleared first, the
// trace memo gets its summary); at the other levels the rule-based driver does, with
// the game's own rules. Returns the chosen point (also in chosenMove), 0 for a pass,
// -1 when no move was chosen (the caller picks at random), or kResign.
int computerMove(rules::GameState& g, SearchPlayer& player, bool allowResign, double komi);

}  // namespace search
