#pragma once
// The eight symmetries of a test picture: rotations and mirrors of the nine-by-nine
// grid, with the matching map of fixture points, so a shape test can run in every
// orientation from one drawing.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tactics/reading.h"
#include "support/board_fixture.h"

namespace choicetest {

// Row and column (1..9) of cell (r, c) under symmetry k (0 = identity, 1..3 quarter
// turns, 4..7 the same after a mirror).
inline std::pair<int, int> mapCell(int r, int c, int k) {
    if (k >= 4) c = 10 - c;
    for (int i = 0; i < k % 4; ++i) {
        const int nr = c, nc = 10 - r;
        r = nr;
        c = nc;
    }
    return {r, c};
}

// The fixture point of cell (r, c) under symmetry k.
inline rules::Point mapAt(int r, int c, int k) {
    const auto [mr, mc] = mapCell(r, c, k);
    return fixture::at(mr, mc);
}

// The picture under symmetry k.
inline std::string transformed(const std::string& picture, int k) {
    std::vector<char> cells;
    for (char ch : picture)
        if (ch == 'X' || ch == 'O' || ch == '.') cells.push_back(ch);
    std::vector<char> out(81, '.');
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const auto [mr, mc] = mapCell(r, c, k);
            out[9 * (mr - 1) + (mc - 1)] = cells[9 * (r - 1) + (c - 1)];
        }
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) text += std::string(1, out[9 * r + c]) + " ";
        text += "\n";
    }
    return text;
}

// A cell of a test picture, row and column 1..9.
struct Cell {
    int r, c;
};

// The picture under symmetry k with black to move and the computer black, the last move
// on lastMove: stones get status 20, empty points 3000 (nobody's), then the listed cells
// the listed codes.
inline std::unique_ptr<rules::GameState> orientedGame(const char* picture, Cell lastMove,
                                                      const std::vector<std::pair<Cell, int>>& statuses, int k) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, transformed(picture, k), rules::BLACK, mapAt(lastMove.r, lastMove.c, k));
    g->computerIsBlack = 1;
    tactics::perStringFacts(*g);
    for (rules::Point p = 0; p < rules::kGridCells; ++p)
        if (rules::onBoard(*g, p)) g->pointStatus[p] = g->board[p] == rules::EMPTY ? 3000 : 20;
    for (auto [cell, s] : statuses) g->pointStatus[mapAt(cell.r, cell.c, k)] = s;
    return g;
}

}  // namespace choicetest
