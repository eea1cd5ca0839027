#pragma once
// The count a referee makes when both sides have passed: the stones that are dead are
// taken off before stones and surrounded points are counted. A stone is dead when the
// other side owns its point at the end of nearly every playout from the position.

#include <array>
#include <cstdint>

#include "engine/search/playout_board.h"
#include "engine/search/playout_policy.h"

namespace search {

// For each cell, the colour that owns it at the end of at least `share` of the
// playouts; kEmpty where neither side does.
using OwnerMap = std::array<std::uint8_t, kCells>;

// The settled owners of the cells of `b`, from `playouts` light playouts.
OwnerMap settledOwners(const PlayoutBoard& b, int playouts, double share, Rng& rng);

// Counts the finished game `b` as a referee would, taking off every stone standing on
// a cell that `settled` gives to the other colour; `owners` gets each cell's owner by
// that count. Returns false, counting nothing, when some stone stands on a cell that
// `settled` leaves open: its life is not known and the game is not over.
bool refereeMargin(const PlayoutBoard& b, const OwnerMap& settled, int& margin, OwnerMap& owners);

// Black's area margin at the end of the game that the search tree reached on `b`: after
// two passes the referee's count (`counted` set, `owners` filled) when the life of every
// stone is known; otherwise the game is played out to its end on `b`, from the two
// passes too, recording first plays.
int gameEndMargin(PlayoutBoard& b, const OwnerMap& settled, Rng& rng, FirstPlays& firstPlays, OwnerMap& owners,
                  bool& counted);

}  // namespace search
