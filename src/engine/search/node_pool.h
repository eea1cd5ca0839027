#pragma once
// The search tree's nodes: one flat pool per tree, children of a node stored side by
// side. Statistics are atomics so that threads share the tree without locks; a node
// grows its children once, guarded by a compare-and-swap on its state.

#include <atomic>
#include <cstdint>
#include <memory>

namespace search {

// 32 bytes, aligned so that no node straddles two cache lines.
struct alignas(32) Node {
    std::atomic<int> visits{0};      // playouts through the node (counted when a thread enters it)
    std::atomic<int> wins{0};        // half-points for the side that made the move: 2 a win, 1 a draw
    std::atomic<int> raveVisits{0};  // all-moves-as-first playouts, starting with the prior
    std::atomic<int> raveWins{0};    // and their half-points
    std::atomic<int> firstChild{-1};
    std::atomic<std::uint8_t> state{kLeaf};
    std::int16_t move = 0;           // the playout cell of the move into the node (0 = pass)
    std::int16_t childCount = 0;

    enum : std::uint8_t { kLeaf = 0, kGrowing = 1, kGrown = 2 };
};

class NodePool {
public:
    explicit NodePool(int capacity) : capacity_(capacity) {}

    // Forgets every node (the memory is made on first use and kept).
    void clear() { used_.store(0, std::memory_order_relaxed); }
    // Reserves n consecutive fresh nodes; -1 when the pool is full.
    int allocate(int n);
    Node& operator[](int i) { return nodes_[i]; }
    const Node& operator[](int i) const { return nodes_[i]; }
    int used() const { return used_.load(std::memory_order_relaxed); }
    int capacity() const { return capacity_; }

private:
    int capacity_;
    std::unique_ptr<Node[]> nodes_;
    // On its own cache line: every growth writes it, every node access reads nodes_.
    alignas(64) std::atomic<int> used_{0};
};

// Copies node `from` of `source` with its whole subtree into `target` (as far as it
// has room); returns the copy's index, -1 when even the node did not fit.
int copySubtree(const NodePool& source, int from, NodePool& target);

}  // namespace search
