#pragma once
// 3x3 shape patterns for the playouts: the usual good local answers around the last
// move (hane, cuts, blocks and extensions on the edge), matched in all eight
// orientations and with the colours exchanged through one table lookup.

#include <bitset>

#include "engine/search/playout_board.h"

namespace search {

// The table of neighbourhood codes that match one of the patterns (built once).
const std::bitset<65536>& patternTable();

// True when an empty cell p of `b` matches a pattern.
inline bool matchesPattern(const PlayoutBoard& b, int p) { return patternTable()[b.neighbourhood(p)]; }

}  // namespace search
