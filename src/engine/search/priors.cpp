#include "engine/search/priors.h"

#include <algorithm>

#include "engine/search/patterns.h"
#include "engine/search/playout_policy.h"

namespace search {

namespace {

// A prior of n playouts won at `rate`.
Prior prior(int n, double rate) { return {n, static_cast<int>(2 * n * rate + 0.5)}; }

// The distance of cell p from the nearest edge line (1 = on the first line).
int lineOf(int p) {
    const int x = p % kStride;
    const int y = p / kStride;
    return std::min(std::min(x, y), std::min(10 - x, 10 - y));
}

// True when a stone on p saves an own string in atari next to it (it gets liberties).
bool savesString(const PlayoutBoard& b, int p, int c) {
    for (int d : kNeighbours) {
        const int n = p + d;
        if (b.cell(n) == c && b.inAtari(n)) {
            int stones = 0;
            return b.libertiesAfter(p, c, stones) >= 2;
        }
    }
    return false;
}

// True when p is next to the last move (eight cells around it).
bool nearLastMove(const PlayoutBoard& b, int p) {
    const int last = b.lastMove();
    if (last == kPass) return false;
    const int dx = p % kStride - last % kStride;
    const int dy = p / kStride - last / kStride;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

}  // namespace

Prior movePrior(const PlayoutBoard& b, int p) {
    const int c = b.toMove();
    if (p == kPass) return b.emptyCount() > 20 ? prior(40, 0.05) : prior(10, 0.3);
    if (b.captures(p, c)) return prior(30, 0.8);
    if (isBadSelfAtari(b, p, c)) return prior(30, 0.1);
    if (savesString(b, p, c)) return prior(30, 0.75);
    if (nearLastMove(b, p) && matchesPattern(b, p)) return prior(20, 0.7);
    const bool early = b.emptyCount() > 60;
    if (early && lineOf(p) == 1) return prior(20, 0.2);
    if (early && lineOf(p) >= 3) return prior(10, 0.6);
    return prior(10, 0.5);
}

}  // namespace search
