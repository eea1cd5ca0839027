/*
 * Checks the opening chooser against its table, in which each of four overlapping 3x3 blocks near
 * the centre maps the draws 1..10 to its nine points, with the 4-4 point listed twice. The tests
 * read the game's random generator through copies, so they know the expected table entry before
 * chooseOpeningMove consumes its draws. An empty board always yields a point from the first block.
 * A stone inside the block, or beside the drawn point, pushes the choice on to the next block, and
 * a stone on the shared centre leaves no move.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/choice/opening.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// The draw chooseOpeningMove will make next, without consuming it.
int nextDraw(const GameState& g) {
    // Drawing from a copy leaves g.rng untouched, so this is the same draw chooseOpeningMove makes
    // next; the % 10 + 1 gives 1..10.
    auto copy = g.rng;
    return static_cast<int>(copy() % 10) + 1;
}

Point grid(int a, int b) { return 21 * a + b; }

// True when p lies in the 3x3 corner block (0..3).
bool inBlock(int block, Point p) {
    // Block 0 spans rows 10..12 and columns 8..10, and all four blocks overlap only at (10,10).
    const int rows[] = {10, 10, 8, 8}, cols[] = {8, 10, 8, 10};
    const int a = p / 21, b = p % 21;
    return a >= rows[block] && a < rows[block] + 3 && b >= cols[block] && b < cols[block] + 3;
}

}  // namespace

TEST(Opening, ChoiceTableHasTheFourFourPointTwice) {
    const Point fourFour[] = {grid(11, 9), grid(11, 11), grid(9, 9), grid(9, 11)};
    for (int block = 0; block < 4; ++block) {
        std::map<Point, int> seen;
        // Ten draws over nine points force one repeat, and the test pins that repeat on the 4-4
        // point.
        for (int k = 1; k <= 10; ++k) ++seen[choice::openingTablePoint(block, k)];
        EXPECT_EQ(seen.size(), 9u) << "block " << block;
        EXPECT_EQ(seen[fourFour[block]], 2) << "block " << block;
    }
    EXPECT_EQ(choice::openingTablePoint(0, 8), grid(10, 10));
    EXPECT_EQ(choice::openingTablePoint(1, 1), grid(12, 12));
    EXPECT_EQ(choice::openingTablePoint(3, 3), grid(10, 12));
}

TEST(Opening, EmptyBoardAlwaysUsesBlockOne) {
    auto g = fixture::newGame();
    for (int seed = 0; seed < 200; ++seed) {
        g->rng.seed(seed);
        const int k = nextDraw(*g);
        ASSERT_EQ(choice::chooseOpeningMove(*g), 1);
        EXPECT_EQ(g->chosenMove, choice::openingTablePoint(0, k));
    }
}

TEST(Opening, OccupiedBlockOrBlockedNeighbourMovesOnToTheNextBlock) {
    auto g = fixture::newGame();
    g->board[grid(12, 8)] = WHITE;  // a stone inside block 1
    // The stone at (12,8) lies in block 0, so block 0 is skipped before any draw, and the first
    // draw goes to block 1.
    const int k = nextDraw(*g);
    ASSERT_EQ(choice::chooseOpeningMove(*g), 1);
    EXPECT_EQ(g->chosenMove, choice::openingTablePoint(1, k));

    // A stone just outside block 1, next to the drawn point, also skips the block.
    auto h = fixture::newGame();
    int tried = 0;
    for (int seed = 0; seed < 50; ++seed) {
        h->rng.seed(seed);
        const Point drawn = choice::openingTablePoint(0, nextDraw(*h));
        Point outside = 0;
        for (int d : {21, -21, 1, -1}) {
            const int a = (drawn + d) / 21, b = (drawn + d) % 21;
            // Keeps a neighbour with a positive edgeLine that lies outside block 0.
            if (!inBlock(0, grid(a, b)) && h->edgeLine[drawn + d] > 0) outside = drawn + d;
        }
        // Only stones that lie in no other block (the 4-4 point has all neighbours inside).
        if (outside == 0 || inBlock(1, outside) || inBlock(2, outside) || inBlock(3, outside)) continue;
        h->board[outside] = BLACK;
        // Here block 0 does draw before it is rejected, so the expected entry is the second draw:
        // discard one draw on a copy, then take the next.
        const int k2 = [&] { auto r = h->rng; r(); return static_cast<int>(r() % 10) + 1; }();
        ASSERT_EQ(choice::chooseOpeningMove(*h), 1);
        EXPECT_EQ(h->chosenMove, choice::openingTablePoint(1, k2)) << "seed " << seed;
        ++tried;
        // Removing the stone puts the next seed back on an empty board.
        h->board[outside] = EMPTY;
    }
    // Guards against the filter skipping nearly every seed.
    EXPECT_GT(tried, 5);
}

TEST(Opening, EveryBlockOccupiedGivesNoMove) {
    auto g = fixture::newGame();
    // For example, block 3 spans rows 8..10 and columns 10..12, which still includes (10,10).
    g->board[grid(10, 10)] = BLACK;  // the centre belongs to all four blocks
    g->chosenMove = 0;
    EXPECT_EQ(choice::chooseOpeningMove(*g), 0);
    EXPECT_EQ(g->chosenMove, 0);
}

TEST(Opening, FourFourPointIsDrawnAboutTwiceAsOftenAsTheOthers) {
    auto g = fixture::newGame();
    g->rng.seed(2024);
    std::map<Point, int> count;
    const int games = 20000;
    for (int i = 0; i < games; ++i) {
        ASSERT_EQ(choice::chooseOpeningMove(*g), 1);
        ++count[g->chosenMove];
    }
    ASSERT_EQ(count.size(), 9u);
    for (const auto& [p, n] : count) {
        // No stone is ever placed, so only block 0 is used: of 20000 draws, about 4000 should land
        // on (11,9) and about 2000 on each other point, give or take 240.
        const double expected = p == grid(11, 9) ? 0.2 : 0.1;
        EXPECT_NEAR(static_cast<double>(n) / games, expected, 0.012) << "point " << p;
    }
}
