#pragma once
// A position as the area and link rules find it: strings labelled, the reader's
// per-string facts made, and pointStatus / keyPointMark cleared on the board.

#include <memory>
#include <string_view>

#include "engine/tactics/reading.h"
#include "support/board_fixture.h"

namespace analysistest {

inline std::unique_ptr<rules::GameState> prepared(std::string_view picture) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, picture);
    tactics::perStringFacts(*g);
    for (rules::Point p = 132; p <= 308; ++p) {
        if (g->board[p] == rules::BORDER) continue;
        g->pointStatus[p] = 0;
        g->keyPointMark[p] = 0;
    }
    return g;
}

}  // namespace analysistest
