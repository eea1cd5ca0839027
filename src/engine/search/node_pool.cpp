/*
 * Hands out nodes from a flat pool by bumping an atomic counter, and copies a subtree from one
 * pool into another. allocate reserves consecutive blocks, so each node's children sit side by
 * side. copySubtree copies the root's statistics, then copyChildren gives each grown node a block
 * in the target, copies the children's statistics, publishes the block by storing kGrown, and
 * descends into each child. When the target runs out of room, the copied node stays a leaf.
 */
#include "engine/search/node_pool.h"

namespace search {

namespace {

// Resets node i of a pool to a fresh leaf for `move`.
void resetNode(Node& n, int move) {
    n.visits.store(0, std::memory_order_relaxed);
    n.wins.store(0, std::memory_order_relaxed);
    n.raveVisits.store(0, std::memory_order_relaxed);
    n.raveWins.store(0, std::memory_order_relaxed);
    n.firstChild.store(-1, std::memory_order_relaxed);
    n.state.store(Node::kLeaf, std::memory_order_relaxed);
    n.move = static_cast<std::int16_t>(move);
    n.childCount = 0;
}

// Copies the statistics of one node (not its children).
void copyStats(const Node& from, Node& to) {
    resetNode(to, from.move);
    to.visits.store(from.visits.load(std::memory_order_relaxed), std::memory_order_relaxed);
    to.wins.store(from.wins.load(std::memory_order_relaxed), std::memory_order_relaxed);
    to.raveVisits.store(from.raveVisits.load(std::memory_order_relaxed), std::memory_order_relaxed);
    to.raveWins.store(from.raveWins.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// Copies the children of `from` (already copied to `to`) and their subtrees.
void copyChildren(const NodePool& source, const Node& from, NodePool& target, int to) {
    // Only a kGrown node has a finished child block; the acquire load makes childCount and
    // firstChild, read next, the values written before kGrown was stored.
    if (from.state.load(std::memory_order_acquire) != Node::kGrown) return;
    const int count = from.childCount;
    const int first = target.allocate(count);
    if (first < 0) return;  // no room: the copy stays a leaf
    const int sourceFirst = from.firstChild.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i) copyStats(source[sourceFirst + i], target[first + i]);
    target[to].childCount = static_cast<std::int16_t>(count);
    target[to].firstChild.store(first, std::memory_order_relaxed);
    // Stored last, with release, so a thread that sees kGrown also sees childCount and firstChild.
    target[to].state.store(Node::kGrown, std::memory_order_release);
    for (int i = 0; i < count; ++i) copyChildren(source, source[sourceFirst + i], target, first + i);
}

}  // namespace

int NodePool::allocate(int n) {
    if (!nodes_) nodes_ = std::make_unique<Node[]>(static_cast<std::size_t>(capacity_));
    // The relaxed check stops a full pool from pushing used_ further. The check after fetch_add
    // catches threads racing past it. Example: capacity 100, used 98, two threads each asking for
    // 2: one gets 98, the other gets first = 100 and returns -1, leaving used_ at 102 until clear.
    if (used_.load(std::memory_order_relaxed) + n > capacity_) return -1;
    const int first = used_.fetch_add(n, std::memory_order_relaxed);
    if (first + n > capacity_) return -1;
    // Blocks are reused after clear, so every handed-out node is reset, with move 0.
    for (int i = first; i < first + n; ++i) resetNode(nodes_[i], 0);
    return first;
}

int copySubtree(const NodePool& source, int from, NodePool& target) {
    const int to = target.allocate(1);
    if (to < 0) return -1;
    copyStats(source[from], target[to]);
    copyChildren(source, source[from], target, to);
    return to;
}

}  // namespace search
