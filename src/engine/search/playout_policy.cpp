#include "engine/search/playout_policy.h"

#include "engine/search/patterns.h"

namespace search {

namespace {

// A legal move that gives the string on s (in atari, colour c) more liberties: capturing
// a neighbouring string in atari, else extending at its liberty. 0 when there is none.
int rescueMove(const PlayoutBoard& b, int s, int c) {
    int stone = s;
    do {
        for (int d : kNeighbours) {
            const int n = stone + d;
            if (b.cell(n) == otherColour(c) && b.inAtari(n)) {
                const int lib = b.someLiberty(n);
                if (b.isLegal(lib)) return lib;
            }
        }
        stone = b.nextStone(stone);
    } while (stone != s);
    const int lib = b.someLiberty(s);
    int stones = 0;
    if (b.isLegal(lib) && (b.libertiesAfter(lib, c, stones) >= 2 || b.captures(lib, c))) return lib;
    return 0;
}

// A move answering the last move: save, capture, or a pattern. 0 when there is none.
int localAnswer(const PlayoutBoard& b, Rng& rng) {
    const int last = b.lastMove();
    const int c = b.toMove();
    if (last == kPass || b.cell(last) != otherColour(c)) return 0;
    for (int own = b.colourRing(last, c) & kOrthogonalFieldBits; own != 0; own &= own - 1) {
        const int n = last + kRing[__builtin_ctz(own) >> 1];
        if (b.inAtari(n))
            if (const int m = rescueMove(b, n, c)) return m;
    }
    if (b.inAtari(last)) {
        const int lib = b.someLiberty(last);
        if (b.isLegal(lib)) return lib;
    }
    const std::bitset<65536>& patterns = patternTable();
    std::array<int, 8> found{};
    int count = 0;
    for (int empty = b.emptyRing(last); empty != 0; empty &= empty - 1) {
        const int p = last + kRing[__builtin_ctz(empty) >> 1];
        if (patterns[b.neighbourhood(p)] && b.isLegal(p) && !isBadSelfAtari(b, p, c)) found[count++] = p;
    }
    return count > 0 ? found[rng.below(count)] : 0;
}

}  // namespace

bool isBadSelfAtari(const PlayoutBoard& b, int p, int c) {
    const int emptyNeighbours = b.emptyRing(p) & kOrthogonalFieldBits;
    if (emptyNeighbours & (emptyNeighbours - 1)) return false;  // two or more
    int stones = 0;
    if (b.libertiesAfter(p, c, stones) > 1 || stones < 2) return false;
    return !b.captures(p, c);
}

int playoutMove(const PlayoutBoard& b, Rng& rng) {
    if (const int m = localAnswer(b, rng)) return m;
    const int c = b.toMove();
    const int n = b.emptyCount();
    if (n == 0) return kPass;
    // Walk the empty cells from a random one, wrapping around.
    int i = rng.below(n);
    for (int k = 0; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
        const int p = b.emptyAt(i);
        if (!b.isEye(p, c) && b.isLegal(p) && !isBadSelfAtari(b, p, c)) return p;
    }
    return kPass;
}

int runPlayout(PlayoutBoard& b, Rng& rng, FirstPlays& firstPlays) {
    for (int moves = 0; moves < kPlayoutMoveLimit && b.passes() < 2; ++moves) {
        const int colour = b.toMove();
        const int p = playoutMove(b, rng);
        if (p != kPass && firstPlays[p] == 0) firstPlays[p] = static_cast<std::uint8_t>(colour);
        b.play(p);
    }
    return b.areaMargin();
}

}  // namespace search
