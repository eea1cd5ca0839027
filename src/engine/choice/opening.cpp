#include "engine/choice/opening.h"

#include <array>

namespace choice {

using namespace rules;

namespace {

struct GridPoint {
    int a, b;
};

// First row and column of each 3x3 corner block, in the order tried.
constexpr std::array<GridPoint, 4> kBlockOrigin{{{10, 8}, {10, 10}, {8, 8}, {8, 10}}};

// For each block, the point for k = 1..9 (k = 10 repeats k = 9, the 4-4 point).
constexpr std::array<std::array<GridPoint, 9>, 4> kChoiceTable{{
    {{{10, 8}, {11, 8}, {12, 8}, {10, 9}, {12, 9}, {12, 10}, {11, 10}, {10, 10}, {11, 9}}},
    {{{12, 12}, {11, 10}, {12, 10}, {10, 11}, {12, 11}, {10, 12}, {11, 12}, {10, 10}, {11, 11}}},
    {{{8, 8}, {9, 8}, {10, 8}, {8, 9}, {10, 9}, {8, 10}, {9, 10}, {10, 10}, {9, 9}}},
    {{{8, 10}, {9, 10}, {10, 12}, {8, 11}, {10, 11}, {8, 12}, {9, 12}, {10, 10}, {9, 11}}},
}};

// True when all nine points of the block are empty.
bool blockEmpty(const GameState& g, int block) {
    const GridPoint o = kBlockOrigin[block];
    for (int a = o.a; a < o.a + 3; ++a)
        for (int b = o.b; b < o.b + 3; ++b)
            if (g.board[21 * a + b] != EMPTY) return false;
    return true;
}

}  // namespace

Point openingTablePoint(int block, int k) {
    const GridPoint p = kChoiceTable[block][k >= 9 ? 8 : k - 1];
    return 21 * p.a + p.b;
}

int chooseOpeningMove(GameState& g) {
    for (int block = 0; block < 4; ++block) {
        if (!blockEmpty(g, block)) continue;
        const int k = static_cast<int>(g.rng() % 10) + 1;
        const Point p = openingTablePoint(block, k);
        if (g.board[p + 21] == EMPTY && g.board[p - 21] == EMPTY && g.board[p + 1] == EMPTY &&
            g.board[p - 1] == EMPTY) {
            g.chosenMove = p;
            return 1;
        }
    }
    return 0;
}

}  // namespace choice
