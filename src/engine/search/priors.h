#pragma once
// The prior knowledge a new node starts with: each move's all-moves-as-first value is
// seeded with a few virtual playouts whose result reflects simple Go knowledge
// (captures and saving strings are good, patterns answering the last move are good,
// self-atari and the first line early in the game are poor).

#include "engine/search/playout_board.h"

namespace search {

struct Prior {
    int playouts;  // virtual playouts
    int halfWins;  // their half-points for the side to move
};

// The prior of move p (a legal cell, or kPass) for the side to move on `b`.
Prior movePrior(const PlayoutBoard& b, int p);

// True when the side to move should not consider p at all: filling its own eye.
inline bool isPointlessMove(const PlayoutBoard& b, int p) { return p != kPass && b.isEye(p, b.toMove()); }

}  // namespace search
