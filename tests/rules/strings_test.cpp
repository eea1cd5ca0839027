/*
 * Tests the string helpers on small boards: the liberties a play or a capture would give, the
 * string numbering that setup builds, the liberty finders and the nearness test. Each test ends
 * with scratchClean, because these helpers mark points in fillMark and regionMark while they work
 * and must leave no mark behind.
 */
#include <gtest/gtest.h>

#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// True when no scratch mark and no temporary board value 2 is left anywhere.
bool scratchClean(const GameState& g) {
    for (int c = 0; c < kGridCells; ++c)
        if (g.fillMark[c] != 0 || g.regionMark[c] != 0 || g.board[c] == 2) return false;
    return true;
}

}  // namespace

TEST(Strings, LibertiesAfterPlayOnEmptyAndOccupiedCorner) {
    auto g = fixture::newGame();
    // 132 is at(1,1), the corner, so it has two empty neighbours. 220 = 21*10+10 is the centre
    // point at(5,5), so it has four.
    EXPECT_EQ(libertiesAfterPlay(*g, BLACK, 132), 2);
    EXPECT_EQ(libertiesAfterPlay(*g, BLACK, 220), 4);
    g->board[132] = BLACK;
    EXPECT_EQ(libertiesAfterPlay(*g, BLACK, 132), 0);
    // 133 on the top edge touches black at 132, so only 134 and 154 count as liberties; the black
    // stone is not one.
    EXPECT_EQ(libertiesAfterPlay(*g, WHITE, 133), 2);
    EXPECT_TRUE(scratchClean(*g));
}

TEST(Strings, LibertiesAfterCaptureLiftsAtariStringAndPutsItBack) {
    auto g = fixture::newGame();
    // Black 132, 133 (in atari at 134); white 153, 154.
    fixture::setupBoard(*g, R"(
        X X . . . . . . .
        O O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    ASSERT_EQ(at(1, 1), 132);
    ASSERT_EQ(g->stringLiberties[132], 1);
    const auto before = g->board;
    const int stack = g->stackTop;
    EXPECT_EQ(libertiesAfterCapture(*g, WHITE, BLACK, 134), 3);
    EXPECT_EQ(g->board, before);
    EXPECT_EQ(g->stackTop, stack);
    EXPECT_EQ(libertiesAfterPlay(*g, WHITE, 134), 2);
    EXPECT_TRUE(scratchClean(*g));
}

TEST(Strings, LabellingNumbersFromTheLastMoveBack) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X X . . . . . .
        . . . . O . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(4, 5));
    // The last move's string gets number 1. The three strings are the white pair, the black pair
    // and the lone black stone.
    EXPECT_EQ(g->stringId[at(4, 5)], 1);
    EXPECT_EQ(g->stringId[at(3, 5)], 1);
    EXPECT_EQ(g->stringLiberties[at(3, 5)], 6);
    EXPECT_EQ(g->stringSize[1], 2);
    EXPECT_EQ(g->stringTotal, 3);
    EXPECT_EQ(g->stringLiberties[at(2, 2)], 6);
    EXPECT_EQ(g->stringLiberties[at(6, 8)], 4);
    EXPECT_TRUE(scratchClean(*g));
}

TEST(Strings, LibertyFindersReportInVisitingOrderAndRestoreTheBoard) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . O X X O . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    const Point stone = at(4, 4);
    Point a = -1, b = -1, c = -1;
    // From 4,4 the fill sees no empty neighbour, moves to 4,5 and finds +21 (5,5) then -21 (3,5).
    EXPECT_EQ(findOneLiberty(*g, stone, a), 1);
    EXPECT_EQ(a, at(5, 5));
    EXPECT_EQ(findTwoLiberties(*g, stone, a, b), 1);
    EXPECT_EQ(a, at(5, 5));
    EXPECT_EQ(b, at(3, 5));
    // Only two liberties exist, so the call returns 0 and sets the unfilled output to 0.
    EXPECT_EQ(findThreeLiberties(*g, stone, a, b, c), 0);
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(scratchClean(*g));
    g->board[at(3, 5)] = WHITE;  // now one liberty only
    // With one liberty left the call fails, but a still holds the liberty it found.
    EXPECT_EQ(findTwoLiberties(*g, stone, a, b), 0);
    EXPECT_EQ(a, at(5, 5));
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(scratchClean(*g));
}

TEST(Strings, ProximityTestSeesTouchingAndOneGapStrings) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    const int whiteNear = g->stringId[at(2, 4)];
    const int whiteFar = g->stringId[at(7, 8)];
    EXPECT_EQ(isNearString(*g, whiteNear, at(2, 2)), 1);  // one empty point between, same row
    EXPECT_EQ(isNearString(*g, whiteFar, at(5, 5)), 0);
    EXPECT_EQ(isNearString(*g, whiteNear, at(5, 5)), 0);
    EXPECT_TRUE(scratchClean(*g));
}
