#pragma once
// The playout policy: light Go knowledge that makes random games meaningful. Around the
// last move it saves own strings in atari, captures the last stone when it is in atari
// and answers with the 3x3 patterns; otherwise it plays a random legal move that
// neither fills one of its own eyes nor puts a larger string into atari.

#include <array>
#include <cstdint>

#include "engine/search/playout_board.h"

namespace search {

// A small, fast random generator (xorshift64*), one per search thread.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // A number in 0..n-1.
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t state_;
};

// The first colour that played on each cell since the position the search started
// from (0 = nobody): what the all-moves-as-first statistics are made of.
using FirstPlays = std::array<std::uint8_t, kCells>;

// Longest playout, in moves; a game still going then is scored as it stands.
inline constexpr int kPlayoutMoveLimit = 3 * kBoardPoints;

// True when a stone of colour c on the empty, legal cell p would leave a string of two
// or more stones in atari without capturing anything.
bool isBadSelfAtari(const PlayoutBoard& b, int p, int c);

// The policy's move for the side to move: a legal cell or kPass.
int playoutMove(const PlayoutBoard& b, Rng& rng);

// Plays the game out from `b` with the policy until two passes or the move limit,
// recording first plays; `b` is left at the end. Returns black's area minus white's.
int runPlayout(PlayoutBoard& b, Rng& rng, FirstPlays& firstPlays);

}  // namespace search
