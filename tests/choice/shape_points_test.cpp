// The fixed-offset shapes of the string generators, each drawn once and checked in
// all eight orientations of the board.

#include <gtest/gtest.h>

#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/string_checks.h"
#include "support/board_fixture.h"
#include "symmetry.h"

using namespace rules;
using choicetest::mapAt;
using choicetest::transformed;

namespace {

// The picture set up under symmetry k with black to move (strings labelled only).
std::unique_ptr<GameState> setUp(const std::string& picture, int k) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, transformed(picture, k), BLACK);
    return g;
}

}  // namespace

TEST(DefenceShapePoint, ExtensionWithADiagonalLinkToAStrongFriend) {
    // Black's string at 6,5 extends to 5,5; black's stone at 4,6 is diagonally ahead.
    const std::string picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        const Point x = mapAt(5, 5, k);
        EXPECT_EQ(tactics::defenceShapePoint(*g, WHITE, BLACK, mapAt(6, 5, k), x), x) << "orientation " << k;
        // A white stone between them spoils the link.
        g->board[mapAt(4, 5, k)] = WHITE;
        EXPECT_EQ(tactics::defenceShapePoint(*g, WHITE, BLACK, mapAt(6, 5, k), x), 0) << "orientation " << k;
    }
}

TEST(DefenceShapePoint, OutsideAtariMakesTheAttackersExtensionSelfAtari) {
    // White's stone at 5,6 has the liberties 5,5 (black's extension point) and 4,6.
    // Black's atari at 4,6 leaves white's extension at 5,5 with too few liberties.
    const std::string picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . O X . .
        . . . . X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        ASSERT_EQ(g->stringLiberties[mapAt(5, 6, k)], 2);
        g->twoLibertyFirst[g->stringId[mapAt(5, 6, k)]] = mapAt(5, 5, k);
        g->twoLibertySecond[g->stringId[mapAt(5, 6, k)]] = mapAt(4, 6, k);
        EXPECT_EQ(tactics::defenceShapePoint(*g, WHITE, BLACK, mapAt(6, 5, k), mapAt(5, 5, k)), mapAt(4, 6, k))
            << "orientation " << k;
    }
}

TEST(EdgeCutTest, SecondLineStoneBetweenWeakStonesCannotCutBelow) {
    // White's second-line stone at 2,5 sits between black's stones; cutting at 1,5
    // would leave it one liberty.
    const std::string picture = R"(
        . . . X . . . . .
        . . . X O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        EXPECT_TRUE(tactics::edgeCutTest(*g, BLACK, WHITE, mapAt(2, 5, k))) << "orientation " << k;
        // With room at 1,6 the cut gets two liberties and the shape is gone.
        g->board[mapAt(1, 4, k)] = EMPTY;
        EXPECT_FALSE(tactics::edgeCutTest(*g, BLACK, WHITE, mapAt(2, 5, k))) << "orientation " << k;
    }
}

TEST(MiddlePointAttack, PlacementBetweenTwoLibertiesOnEachSide) {
    // White's three stones have the liberties 5,4 5,5 5,6 in a row under black's caps.
    const std::string picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . X . .
        . . X O O O X . .
        . . X X X X X . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        const Point P = mapAt(5, 4, k), Q = mapAt(5, 6, k), m = mapAt(5, 5, k);
        EXPECT_EQ(tactics::middlePointAttack(*g, WHITE, BLACK, P, Q, m), m) << "orientation " << k;
        // Without the cap at 5,7 the placement is not proposed.
        g->board[mapAt(5, 7, k)] = EMPTY;
        EXPECT_EQ(tactics::middlePointAttack(*g, WHITE, BLACK, P, Q, m), 0) << "orientation " << k;
    }
}

TEST(CornerTwoTwoPoint, FoundInEveryCornerFromBothSides) {
    // Black holds the 2-2 point (three liberties), white the 3-3 point in a string of
    // three and the 1-3 point; the 2-3 point between them is the shape's point.
    const std::string picture = R"(
        . . O . . . . . .
        O X . O . . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        g->choice.moverColour = BLACK;
        g->choice.otherColour = WHITE;
        EXPECT_TRUE(tactics::cornerTwoTwoPoint(*g, mapAt(2, 3, k))) << "orientation " << k;
        EXPECT_FALSE(tactics::cornerTwoTwoPoint(*g, mapAt(3, 2, k))) << "orientation " << k;
        // With the 4-4 point taken the shape is gone.
        g->board[mapAt(4, 4, k)] = WHITE;
        EXPECT_FALSE(tactics::cornerTwoTwoPoint(*g, mapAt(2, 3, k))) << "orientation " << k;
    }
}

TEST(NamedTests, SmallPredicatesOnOnePosition) {
    // Black's stone at 5,5 between white's diagonal stones and black's at 6,6; black's
    // two-liberty stones at 3,2 and 2,3 clamp white's stone at 2,2 at right angles.
    auto g = setUp(R"(
        . . O . . . . . .
        . O X . . . . . .
        O X . X . . . . .
        . . . O . O . . .
        . . . . X . . . .
        . . . O . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0);
    const Point fixtureStone = fixture::at(5, 5);
    EXPECT_TRUE(tactics::crowdedPoint(*g, WHITE, fixtureStone));
    EXPECT_FALSE(tactics::crowdedPoint(*g, BLACK, fixtureStone));
    EXPECT_EQ(tactics::stonesOfStringNext(*g, fixture::at(4, 5), g->stringId[fixtureStone]), 1);
    // A strong black stone diagonal to 5,5 with an empty cell between them.
    EXPECT_EQ(tactics::diagonalFriendBonus(*g, BLACK, fixtureStone), 1);
    g->board[fixture::at(6, 5)] = WHITE;
    g->board[fixture::at(5, 6)] = WHITE;
    EXPECT_EQ(tactics::diagonalFriendBonus(*g, BLACK, fixtureStone), 0);
    g->board[fixture::at(6, 5)] = EMPTY;
    g->board[fixture::at(5, 6)] = EMPTY;
    // White's corner stone is clamped by two black two-liberty stones at right angles.
    EXPECT_EQ(tactics::cornerPairBonus(*g, BLACK, g->stringId[fixture::at(2, 2)]), 50);
    EXPECT_EQ(tactics::cornerPairBonus(*g, WHITE, g->stringId[fixtureStone]), 0);
    // Black's extension at 5,4 touches one black stone, presses white's three-liberty
    // stone at 4,4 and keeps four liberties; 3,5 touches no black stone.
    EXPECT_TRUE(tactics::extendWithThreat(*g, WHITE, BLACK, fixture::at(5, 4)));
    EXPECT_FALSE(tactics::extendWithThreat(*g, WHITE, BLACK, fixture::at(3, 5)));
    // 8,5 and 8,6 on the second line from the bottom with room along it.
    EXPECT_TRUE(tactics::secondLineRoom(*g, BLACK, fixture::at(8, 5), fixture::at(8, 6)));
    EXPECT_FALSE(tactics::secondLineRoom(*g, BLACK, fixture::at(8, 5), fixture::at(8, 7)));
}

TEST(MiddlePointDefence, StraightThreeOnTheEdgeTakesTheMiddle) {
    // Black's string encloses the three first-line points 9,4 9,5 9,6 and has no other
    // liberty: the middle point makes two eyes.
    const std::string picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O O O O O O . .
        . O X X X X X O .
        . O X . . . X O .)";
    for (int k = 0; k < 8; ++k) {
        auto g = setUp(picture, k);
        const Point P = mapAt(9, 4, k), m = mapAt(9, 5, k), R = mapAt(9, 6, k);
        ASSERT_EQ(g->stringLiberties[mapAt(8, 3, k)], 3) << "orientation " << k;
        EXPECT_EQ(tactics::middlePointDefence(*g, WHITE, BLACK, P, R, m), m) << "orientation " << k;
        // One of the three open to the outside: no longer an eye shape.
        g->board[mapAt(8, 4, k)] = EMPTY;
        EXPECT_EQ(tactics::middlePointDefence(*g, WHITE, BLACK, P, R, m), 0) << "orientation " << k;
    }
}
