#include "engine/search/uct_search.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/search/playout_policy.h"
#include "engine/search/priors.h"
#include "engine/search/settings.h"

namespace search {

namespace {

// Deepest path through the tree (a game longer than this is scored by its playout).
constexpr int kMaxDepth = 2 * kPlayoutMoveLimit;

// Playouts a worker makes between adding its root counts to the tree.
constexpr int kFlushEvery = 32;

// The value of a child for the side choosing it: its win rate blended with its
// all-moves-as-first rate, plus a small exploration term.
double childValue(const Node& n, double logParent) {
    const int visits = n.visits.load(std::memory_order_relaxed);
    const int raveVisits = n.raveVisits.load(std::memory_order_relaxed);
    const double raveRate = raveVisits > 0 ? n.raveWins.load(std::memory_order_relaxed) / (2.0 * raveVisits) : 0.5;
    if (visits == 0) return raveRate + kExploration * std::sqrt(logParent);
    const double rate = n.wins.load(std::memory_order_relaxed) / (2.0 * visits);
    const double beta = raveVisits / (raveVisits + visits + visits * raveVisits * kRaveBias);
    return (1 - beta) * rate + beta * raveRate + kExploration * std::sqrt(logParent / visits);
}

}  // namespace

TreeSearch::TreeSearch() : pools_{NodePool(kNodeCapacity), NodePool(kNodeCapacity)} {}

void TreeSearch::setRoot(const PlayoutBoard& root, double komi, const std::vector<int>& played, bool keepTree) {
    int kept = -1;
    if (keepTree && root_ >= 0 && komi == komi_) {
        // Walk down the moves played since; the node reached becomes the new root.
        int node = root_;
        NodePool& pool = pools_[active_];
        for (int move : played) {
            if (node < 0 || pool[node].state.load(std::memory_order_acquire) != Node::kGrown) {
                node = -1;
                break;
            }
            const int first = pool[node].firstChild.load(std::memory_order_relaxed);
            int next = -1;
            for (int i = 0; i < pool[node].childCount; ++i)
                if (pool[first + i].move == move) next = first + i;
            node = next;
        }
        if (node >= 0) {
            pools_[1 - active_].clear();
            kept = copySubtree(pool, node, pools_[1 - active_]);
            active_ = 1 - active_;
        }
    }
    if (kept < 0) {
        pools_[active_].clear();
        kept = pools_[active_].allocate(1);
    }
    root_ = kept;
    rootBoard_ = root;
    settledKnown_ = false;
    playouts_.store(0);
    komi_ = komi;
}

void TreeSearch::run(int threads, const std::atomic<bool>& stop) {
    playouts_.store(0);
    for (auto& o : blackOwned_) o.store(0, std::memory_order_relaxed);
    if (!settledKnown_) {
        Rng rng(0x5e771edull);
        settled_ = search::settledOwners(rootBoard_, kSettledPlayouts, kDeadOwnership, rng);
        settledKnown_ = true;
    }
    grow(root_, rootBoard_);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([this, t, &stop] { worker(static_cast<unsigned>(t) * 7919u + 17u, stop); });
    for (auto& w : workers) w.join();
}

// Half-points for black of a finished playout with black's area margin.
int TreeSearch::playoutScore(int margin) const {
    const double score = margin - komi_;
    return score > 0 ? 2 : score < 0 ? 0 : 1;
}

// The child of `parent` with the best value (the parent is grown).
int TreeSearch::selectChild(const Node& parent) const {
    const NodePool& pool = pools_[active_];
    const int first = parent.firstChild.load(std::memory_order_relaxed);
    const double logParent = std::log(parent.visits.load(std::memory_order_relaxed) + 1.0);
    int best = first;
    double bestValue = -1;
    for (int i = first; i < first + parent.childCount; ++i) {
        const double v = childValue(pool[i], logParent);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    return best;
}

// Gives the leaf `nodeIndex` (position `b`) its children with their priors, once.
void TreeSearch::grow(int nodeIndex, const PlayoutBoard& b) {
    NodePool& pool = pools_[active_];
    Node& node = pool[nodeIndex];
    std::uint8_t expected = Node::kLeaf;
    if (!node.state.compare_exchange_strong(expected, Node::kGrowing, std::memory_order_acq_rel)) return;
    std::array<int, kBoardPoints + 1> moves{};
    int count = 0;
    moves[count++] = kPass;
    for (int i = 0; i < b.emptyCount(); ++i) {
        const int p = b.emptyAt(i);
        if (b.isLegal(p) && !isPointlessMove(b, p)) moves[count++] = p;
    }
    const int first = pool.allocate(count);
    if (first < 0) {
        node.state.store(Node::kLeaf, std::memory_order_release);  // no room: stays a leaf
        return;
    }
    for (int i = 0; i < count; ++i) {
        Node& child = pool[first + i];
        child.move = static_cast<std::int16_t>(moves[i]);
        const Prior prior = movePrior(b, moves[i]);
        child.raveVisits.store(prior.playouts, std::memory_order_relaxed);
        child.raveWins.store(prior.halfWins, std::memory_order_relaxed);
    }
    node.childCount = static_cast<std::int16_t>(count);
    node.firstChild.store(first, std::memory_order_relaxed);
    node.state.store(Node::kGrown, std::memory_order_release);
}

// The all-moves-as-first counts one worker gathers for the children of one node.
struct TreeSearch::RaveBatch {
    int node = -1;  // the node whose children they are; -1 when the batch is empty
    std::array<int, kBoardPoints + 1> visits{};  // by child, first child = 0
    std::array<int, kBoardPoints + 1> wins{};
};

// What one worker gathers on its own before adding it to the shared tree. The root
// and the nodes just below it are passed by nearly every playout of every thread, and
// writing their children's all-moves-as-first counts each time makes the threads wait
// on the same cache lines: those counts and the root's visits are added every
// kFlushEvery playouts, the ownership at the end. Batch 0 is the root's; a node one
// move below it uses the batch its index picks, emptied first when another node holds it.
struct TreeSearch::LocalCounts {
    std::array<RaveBatch, 8> batches;
    std::array<int, kCells> blackOwned{};
    int playouts = 0;  // not yet added
};

// Adds one batch to the children of its node and empties it.
void TreeSearch::flushBatch(RaveBatch& batch) {
    if (batch.node < 0) return;
    NodePool& pool = pools_[active_];
    const Node& node = pool[batch.node];
    const int first = node.firstChild.load(std::memory_order_relaxed);
    for (int i = 0; i < node.childCount; ++i) {
        if (batch.visits[i] == 0) continue;
        pool[first + i].raveVisits.fetch_add(batch.visits[i], std::memory_order_relaxed);
        pool[first + i].raveWins.fetch_add(batch.wins[i], std::memory_order_relaxed);
        batch.visits[i] = 0;
        batch.wins[i] = 0;
    }
    batch.node = -1;
}

// Adds everything batched in `local` to the tree.
void TreeSearch::flushLocal(LocalCounts& local) {
    for (RaveBatch& batch : local.batches) flushBatch(batch);
    pools_[active_][root_].visits.fetch_add(local.playouts, std::memory_order_relaxed);
    playouts_.fetch_add(local.playouts, std::memory_order_relaxed);
    local.playouts = 0;
}

// Adds `own` half-points of one playout to the all-moves-as-first counts of every
// child of `node` (at `depth` below the root) whose move `chooser` played first; near
// the root they go to a batch of `local`.
void TreeSearch::updateRave(int nodeIndex, int depth, int chooser, int own, const FirstPlays& firstPlays,
                            LocalCounts& local) {
    NodePool& pool = pools_[active_];
    const Node& node = pool[nodeIndex];
    if (node.state.load(std::memory_order_acquire) != Node::kGrown) return;
    const int first = node.firstChild.load(std::memory_order_relaxed);
    RaveBatch* batch = nullptr;
    if (depth <= 1) {
        const std::size_t slots = local.batches.size() - 1;
        batch = &local.batches[depth == 0 ? 0 : 1 + static_cast<std::size_t>(nodeIndex) % slots];
        if (batch->node != nodeIndex) {
            flushBatch(*batch);
            batch->node = nodeIndex;
        }
    }
    for (int c = first; c < first + node.childCount; ++c) {
        const int move = pool[c].move;
        if (move == kPass || firstPlays[move] != chooser) continue;
        if (batch) {
            ++batch->visits[c - first];
            batch->wins[c - first] += own;
        } else {
            pool[c].raveVisits.fetch_add(1, std::memory_order_relaxed);
            pool[c].raveWins.fetch_add(own, std::memory_order_relaxed);
        }
    }
}

void TreeSearch::worker(unsigned seed, const std::atomic<bool>& stop) {
    Rng rng(seed);
    NodePool& pool = pools_[active_];
    LocalCounts local;
    std::array<int, kMaxDepth + 1> path{};
    std::array<std::uint8_t, kMaxDepth + 1> movers{};  // the colour that chose each node's move
    OwnerMap owners{};
    while (!stop.load(std::memory_order_relaxed)) {
        PlayoutBoard b = rootBoard_;
        FirstPlays firstPlays{};
        int depth = 0;
        path[0] = root_;
        // Descend while the nodes are grown, counting each visit at once (virtual loss).
        while (depth < kMaxDepth && b.passes() < 2) {
            Node& node = pool[path[depth]];
            if (node.state.load(std::memory_order_acquire) != Node::kGrown) {
                if (node.visits.load(std::memory_order_relaxed) < kExpandAfterVisits) break;
                grow(path[depth], b);
                if (node.state.load(std::memory_order_acquire) != Node::kGrown) break;
            }
            const int child = selectChild(node);
            pool[child].visits.fetch_add(1, std::memory_order_relaxed);
            const int move = pool[child].move;
            movers[depth + 1] = static_cast<std::uint8_t>(b.toMove());
            if (move != kPass && firstPlays[move] == 0) firstPlays[move] = static_cast<std::uint8_t>(b.toMove());
            b.play(move);
            path[++depth] = child;
        }
        bool counted = false;
        const int margin = gameEndMargin(b, settled_, rng, firstPlays, owners, counted);
        const int blackHalfWins = playoutScore(margin);
        for (int i = 1; i <= depth; ++i) {
            const int own = movers[i] == kBlack ? blackHalfWins : 2 - blackHalfWins;
            pool[path[i]].wins.fetch_add(own, std::memory_order_relaxed);
        }
        // All-moves-as-first: every child whose move its chooser played first later on.
        for (int i = 0; i <= depth; ++i) {
            const int chooser = i == 0 ? rootBoard_.toMove() : otherColour(movers[i]);
            updateRave(path[i], i, chooser, chooser == kBlack ? blackHalfWins : 2 - blackHalfWins, firstPlays, local);
        }
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) local.blackOwned[cellAt(x, y)] += b.areaOwner(cellAt(x, y)) == kBlack;
        if (++local.playouts == kFlushEvery) flushLocal(local);
    }
    flushLocal(local);
    for (int p = 0; p < kCells; ++p)
        if (local.blackOwned[p] != 0) blackOwned_[p].fetch_add(local.blackOwned[p], std::memory_order_relaxed);
}

SearchReport TreeSearch::report() const {
    SearchReport r;
    const NodePool& pool = pools_[active_];
    const Node& root = pool[root_];
    r.playouts = playouts_.load();
    r.treeVisits = root.visits.load();
    if (root.state.load(std::memory_order_acquire) == Node::kGrown) {
        const int first = root.firstChild.load();
        for (int i = first; i < first + root.childCount; ++i) {
            const int visits = pool[i].visits.load();
            const double rate = visits > 0 ? pool[i].wins.load() / (2.0 * visits) : 0;
            r.moves.push_back({pool[i].move, visits, rate});
        }
    }
    std::stable_sort(r.moves.begin(), r.moves.end(), [](const RootMove& a, const RootMove& b) { return a.visits > b.visits; });
    const int n = std::max(1, r.playouts);
    for (int p = 0; p < kCells; ++p) r.blackOwnership[p] = blackOwned_[p].load() / static_cast<float>(n);
    return r;
}

}  // namespace search
