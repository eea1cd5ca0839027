/*
 * Judges dead stones by light playouts and counts a finished game the way a referee would.
 * settledOwners tallies each point's area owner over playouts from copies of the position.
 * refereeMargin takes off stones standing on points settled for the other colour, then counts.
 * gameEndMargin uses that count after two passes, and otherwise plays the game out on the board
 * itself.
 */
#include "engine/search/referee_count.h"

namespace search {

OwnerMap settledOwners(const PlayoutBoard& b, int playouts, double share, Rng& rng) {
    std::array<int, kCells> black{}, white{};
    for (int i = 0; i < playouts; ++i) {
        PlayoutBoard end = b;
        // With passes left at two, runPlayout would stop at once and score the position unchanged.
        end.setHistory(b.lastMove(), 0);  // passes before the position do not end its playouts
        FirstPlays firstPlays{};
        runPlayout(end, rng, firstPlays);
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const int p = cellAt(x, y);
                const int owner = end.areaOwner(p);
                black[p] += owner == kBlack;
                white[p] += owner == kWhite;
            }
    }
    OwnerMap settled{};
    // For example, share 0.7 and 512 playouts need 358.4, so a cell needs 359 wins.
    const double needed = share * playouts;
    for (int p = 0; p < kCells; ++p)
        settled[p] = playouts > 0 && black[p] >= needed ? kBlack : playouts > 0 && white[p] >= needed ? kWhite : kEmpty;
    return settled;
}

bool refereeMargin(const PlayoutBoard& b, const OwnerMap& settled, int& margin, OwnerMap& owners) {
    CellSet dead;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const int p = cellAt(x, y);
            const int c = b.cell(p);
            if (c == kEmpty) continue;
            // Leaves `margin` and `owners` untouched.
            if (settled[p] == kEmpty) return false;
            if (settled[p] != c) dead.add(p);
        }
    margin = b.finalAreaMargin(dead, &owners);
    return true;
}

int gameEndMargin(PlayoutBoard& b, const OwnerMap& settled, Rng& rng, FirstPlays& firstPlays, OwnerMap& owners,
                  bool& counted) {
    int margin = 0;
    counted = b.passes() >= 2 && refereeMargin(b, settled, margin, owners);
    if (counted) return margin;
    // Clears the passes so runPlayout plays on rather than stopping at once.
    if (b.passes() >= 2) b.setHistory(kPass, 0);
    return runPlayout(b, rng, firstPlays);
}

}  // namespace search
