// Per-string facts of a position: atari liberties, ko shapes, escapes, two-liberty
// strings, the recapture (snapback) trap with its 430 mark, atari neighbours.

#include <gtest/gtest.h>

#include "engine/tactics/reading.h"
#include "record_compare.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Black's four stones are in atari at (1,2); so is white (1,1). Black taking (1,1)
// at (1,2) leaves black one liberty at (1,1) and white takes all five back.
constexpr const char* kSnapback = R"(
    O . X O . . . . .
    X X X O . . . . .
    O O O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White (4,4) in atari at (4,5), a point surrounded by white: a ko shape.
constexpr const char* kKo = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X O . . . .
    . . X O . O . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black (3,3) in atari at (3,4); extending gives two liberties that white ladders,
// unless the black stone at (4,6) breaks the ladder.
constexpr const char* kLadderAtari = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";
constexpr const char* kBrokenLadderAtari = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . . O . . X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

std::unique_ptr<GameState> factsOf(const char* picture, int toMove) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, picture, toMove);
    auto before = tactics_test::copyRecord(*g);
    tactics::perStringFacts(*g);
    EXPECT_TRUE(tactics_test::sameArray("board", before->board, g->board));
    EXPECT_TRUE(tactics_test::sameArray("fillMark", before->fillMark, g->fillMark));
    EXPECT_TRUE(tactics_test::sameStack(*before, *g));
    return g;
}

}  // namespace

TEST(PerStringFacts, SnapbackMarksTheRecapturePoint) {
    auto g = factsOf(kSnapback, WHITE);
    const int black = g->stringId[at(2, 2)];
    const int white = g->stringId[at(1, 1)];
    EXPECT_EQ(g->stringId[at(1, 2)], MARK_RECAPTURE);
    EXPECT_EQ(g->recaptureOf[white], black);
    EXPECT_EQ(g->recaptureOf[black], 0);
    EXPECT_EQ(g->atariLiberty[black], at(1, 2));
    EXPECT_EQ(g->atariLiberty[white], at(1, 2));
    // Black gains nothing by taking; white escapes by capturing five stones.
    EXPECT_EQ(g->atariEscape[black], 0);
    EXPECT_GT(g->atariEscape[white], 2);
    EXPECT_EQ(g->atariIsKo[white], 0);
    // White strings next to the black string in atari point at one of its stones;
    // the trap stone (1,1) does not pass its atari on (its recaptureOf is set).
    EXPECT_EQ(g->board[g->atariNeighbour[g->stringId[at(1, 4)]]], BLACK);
    EXPECT_EQ(g->stringId[g->atariNeighbour[g->stringId[at(1, 4)]]], black);
    EXPECT_EQ(g->atariNeighbour[black], 0);
}

TEST(PerStringFacts, KoShapeAndTwoLibertyEntries) {
    auto g = factsOf(kKo, BLACK);
    const int white = g->stringId[at(4, 4)];
    EXPECT_EQ(g->atariIsKo[white], 1);
    EXPECT_EQ(g->atariLiberty[white], at(4, 5));
    EXPECT_EQ(g->atariIsKo[g->stringId[at(3, 4)]], 0);
    // The black stone (3,4) has liberties (2,4) and (3,3), found +21, -21, +1, -1.
    const int b34 = g->stringId[at(3, 4)];
    ASSERT_EQ(g->stringLiberties[at(3, 4)], 2);
    EXPECT_EQ(g->twoLibertyFirst[b34], at(2, 4));
    EXPECT_EQ(g->twoLibertySecond[b34], at(3, 3));
    EXPECT_EQ(g->tactics.computerSideCode, 2);
}

TEST(PerStringFacts, EscapeOnlyWhenTheExtensionIsSafe) {
    auto laddered = factsOf(kLadderAtari, WHITE);
    EXPECT_EQ(laddered->atariLiberty[laddered->stringId[at(3, 3)]], at(3, 4));
    EXPECT_EQ(laddered->atariEscape[laddered->stringId[at(3, 3)]], 0);
    auto broken = factsOf(kBrokenLadderAtari, WHITE);
    EXPECT_EQ(broken->atariEscape[broken->stringId[at(3, 3)]], 2);
}
