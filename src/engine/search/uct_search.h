#pragma once
// Monte-Carlo tree search: upper-confidence selection blended with all-moves-as-first
// (RAVE) values and move priors, light playouts at the leaves, area scoring with komi.
// Two passes in the tree end the game with a referee's count (dead stones taken off);
// while the life of some stone on the board is not known the game is played out instead.
// Several threads grow one shared tree (virtual loss: a visit is counted when a thread
// enters a node, its result when the playout returns). The tree is kept between moves:
// the part below the moves played since is carried over to the next search.

#include <array>
#include <atomic>
#include <vector>

#include "engine/search/node_pool.h"
#include "engine/search/playout_board.h"
#include "engine/search/playout_policy.h"
#include "engine/search/referee_count.h"

namespace search {

// What a search found at the root.
struct RootMove {
    int move = kPass;   // playout cell, kPass for a pass
    int visits = 0;
    double winRate = 0;  // for the side to move at the root
};

struct SearchReport {
    std::vector<RootMove> moves;  // every root move, most visited first
    int playouts = 0;             // playouts of this search
    int treeVisits = 0;           // root visits, with those carried over
    std::array<float, kCells> blackOwnership{};  // how often black owned each cell at the playouts' end
};

class TreeSearch {
public:
    TreeSearch();

    // Makes `root` the position to search with `komi`. When `played` holds the moves
    // made since the last root (and `keepTree`), the subtree they lead to is kept.
    void setRoot(const PlayoutBoard& root, double komi, const std::vector<int>& played, bool keepTree);

    // Searches with `threads` worker threads until `stop` becomes true; the caller's
    // thread is left free (it watches the clock and the window). Returns at once when
    // `stop` is set while the workers start.
    void run(int threads, const std::atomic<bool>& stop);

    // The root's moves and the statistics of the last run.
    SearchReport report() const;
    // Playouts made so far by the current or last run.
    int playouts() const { return playouts_.load(std::memory_order_relaxed); }
    // The cells each side holds in nearly every playout from the root (known after a run):
    // a stone on a cell the other side holds is counted as dead.
    const OwnerMap& settledOwners() const { return settled_; }

private:
    struct RaveBatch;
    struct LocalCounts;
    void worker(unsigned seed, const std::atomic<bool>& stop);
    void flushBatch(RaveBatch& batch);
    void flushLocal(LocalCounts& local);
    void updateRave(int nodeIndex, int depth, int chooser, int own, const FirstPlays& firstPlays, LocalCounts& local);
    int selectChild(const Node& parent) const;
    void grow(int nodeIndex, const PlayoutBoard& b);
    int playoutScore(int margin) const;

    NodePool pools_[2];
    int active_ = 0;
    int root_ = -1;
    PlayoutBoard rootBoard_;
    double komi_ = 0;
    OwnerMap settled_{};
    bool settledKnown_ = false;  // settled_ is for the current root
    // Written by the workers only every few playouts and at their end, on their own
    // cache lines apart from what the workers read.
    alignas(64) std::atomic<int> playouts_{0};
    alignas(64) std::array<std::atomic<int>, kCells> blackOwned_{};
};

}  // namespace search
