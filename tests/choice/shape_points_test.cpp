// The fixed-offset shapes of the string generators, each drawn once and checked in
// all eight orientations of the board.

#include <gtest/gtest.h>

#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/string_checks.h"
#include "rules/strings.h"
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

namespace {

// Every two-liberty string of the position gets its liberties recorded, as the
// analysis pass leaves them.
void recordTwoLiberties(GameState& g) {
    for (Point p = 132; p <= 308; ++p) {
        if (g.board[p] != BLACK && g.board[p] != WHITE) continue;
        Point u = 0, v = 0;
        if (g.stringLiberties[p] == 2 && findTwoLiberties(g, p, u, v)) {
            g.twoLibertyFirst[g.stringId[p]] = u;
            g.twoLibertySecond[g.stringId[p]] = v;
        }
    }
}

struct ShapeCase {
    const char* name;
    const char* picture;
    std::pair<int, int> stone, x, answer;  // answer (0, 0): no shape
};

}  // namespace

TEST(DefenceShapePoint, ShapesAroundTheExtensionInEveryOrientation) {
    const ShapeCase cases[] = {
        // Extending at 5,5 joins black's strong stone at 4,5.
        {"connection ahead", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {5, 5}},
        // The friend ahead has only two liberties: no link worth a shape.
        {"connection to a weak friend", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . O . . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {0, 0}},
        // Black's strong stone at 5,6 stands beside the extension point.
        {"connection beside", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . X . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {5, 5}},
        // White's 4,6 leaves that stone two liberties.
        {"connection beside a weak friend", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . O . . .
            . . . . . X . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {0, 0}},
        // White's 4,5 has the liberties 3,5 and 5,5: the extension ataris it.
        {"block ahead of a two-liberty stone", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X O X . . .
            . . . . . . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {5, 5}},
        // With 4,6 open the stone ahead has three liberties.
        {"block ahead of a three-liberty stone", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X O . . . .
            . . . . . . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {0, 0}},
        // White's 5,6 has the liberties 5,5 and 4,6; black's atari from 4,6 would be
        // self-atari, so the extension at 5,5 ataris it and keeps three liberties.
        {"block beside a two-liberty stone", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . O . . .
            . . . . . . O . .
            . . . . . O X . .
            . . . O X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {5, 5}},
        // With 4,6 white as well the stones beside 5,5 have three liberties.
        {"block beside a three-liberty string", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . O . . .
            . . . . . O O . .
            . . . . . O X . .
            . . . O X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", {6, 5}, {5, 5}, {0, 0}},
        // Black's second-line string descends to 9,4 with the first line open on both sides.
        {"first-line descent", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . O O O O . . .
            . O X X X . . . .
            . . . . . . . . .)", {8, 4}, {9, 4}, {9, 4}},
        // White's first-line stone at 9,6 is ready to hane at 9,5: no descent shape.
        {"descent next to a hane stone", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . O O O O . . .
            . O X X X . . . .
            . . . . . O . . .)", {8, 4}, {9, 4}, {0, 0}},
        // From the third line the step to 8,4 is no descent to the first line.
        {"descent from the third line", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . O O O O . . .
            . O X X X . . . .
            . . . . . . . . .
            . . . . . . . . .)", {7, 4}, {8, 4}, {0, 0}},
    };
    for (const ShapeCase& c : cases)
        for (int k = 0; k < 8; ++k) {
            auto g = setUp(c.picture, k);
            recordTwoLiberties(*g);
            const Point want = c.answer.first == 0 ? 0 : mapAt(c.answer.first, c.answer.second, k);
            EXPECT_EQ(tactics::defenceShapePoint(*g, WHITE, BLACK, mapAt(c.stone.first, c.stone.second, k),
                                                 mapAt(c.x.first, c.x.second, k)),
                      want)
                << c.name << ", orientation " << k;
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

TEST(EdgeCutTest, SecondLineCutShapesInEveryOrientation) {
    // White's stone at 2,5 on the second line; black's stones round it, and the point
    // where white would cut has fewer than two liberties for white.
    struct Case {
        const char* name;
        const char* picture;
        bool holds;
    };
    const Case cases[] = {
        {"first-line stones on both sides of the point below", R"(
            . . . X . X . . .
            . . X O O O X . .
            . . . X X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", true},
        {"the cut below gets two liberties", R"(
            . . . X . X . . .
            . . . O O O . . .
            . . . X X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false},
        {"beside and capping from the third line", R"(
            . . X O . X . . .
            . . X O O X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", true},
        {"capped, with room behind", R"(
            . . . O . X . . .
            . . X O O X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false},
        {"one-point gap on the second line", R"(
            . . . X . . . . .
            . . X . O X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", true},
        {"one-point gap open to the first line", R"(
            . . . . . . . . .
            . . X . O X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 8; ++k) {
            auto g = setUp(c.picture, k);
            EXPECT_EQ(tactics::edgeCutTest(*g, BLACK, WHITE, mapAt(2, 5, k)), c.holds) << c.name << ", orientation " << k;
        }
    // The same first shape against a settled black group is no weakness.
    auto g = setUp(cases[0].picture, 0);
    for (Point p = 132; p <= 308; ++p)
        if (g->board[p] == BLACK) g->stringGroupDigit[g->stringId[p]] = 3;
    EXPECT_FALSE(tactics::edgeCutTest(*g, BLACK, WHITE, mapAt(2, 5, 0)));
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
