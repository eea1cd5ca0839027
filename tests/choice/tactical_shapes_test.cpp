// The tactical shape rules of the selector's last stage: each rule's shape gives its
// point, and a near miss leaves the rule silent. Stones get status 20 and empty points
// 3000 (nobody's area) so that each case shows the shape, not the analysis.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/choice/tactical_shapes.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

struct ShapeCase {
    const char* name;
    const char* picture;
    Point expected;  // 0: the rule must stay silent
    int rule;
    std::vector<std::pair<Point, int>> statuses = {};  // then these points get these statuses
};

// White's two-stone string (2,2)-(2,3) crawls on the second line; its liberties are
// (2,4) ahead and (1,3) on the first line under it.
constexpr const char* kSecondLineString = R"(
    . X . X . . . . .
    X O O . . . . . .
    . X X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's fourth-line stone (4,5) between black's (4,4) and (4,6).
constexpr const char* kFourthLineStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . X O X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's stone (4,4) with two liberties, (4,5) and (5,4), beside white (3,4), (4,3), (5,3).
constexpr const char* kShortStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . O X . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

const ShapeCase kCases[] = {
    // Black (4,4) in atari between white stones: (5,3) ataris both two-liberty holders.
    {"StoneInAtariBreaksOutWithADoubleAtari", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O . . . . .
        . . O X . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 3), 1},
    // Without black's stone below, white (5,4) escapes after the atari: no double atari.
    {"StoneInAtariWithoutSupportStaysPut", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O . . . . .
        . . O X . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 1},
    // White (5,5) would link to its two-liberty stone (3,4) through (4,4): black cuts there.
    {"DiagonalLinkToAWeakStoneIsCut", R"(
        . . . . . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(4, 4), 2},
    // The same link to a stone with four liberties is nothing to cut.
    {"DiagonalLinkToAStrongStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 2},
    // White's two-liberty stone (2,3) crawls on the second line: block it at (2,2).
    {"SecondLineCrawlIsBlocked", R"(
        . . . . . . . . .
        . . O X . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 2), 3},
    // A lone stone on the 2-2 point with both edge points open is a corner shape, not a crawl.
    {"LooseTwoTwoStoneIsNotACrawl", R"(
        . . . . . . . . .
        . O X . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 3},
    // White's two-liberty third-line stone (3,5): the hane (2,5) under it ataris it.
    {"HaneUnderAThirdLineStone", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 5), 4},
    // Without white's stone diagonally in front the hane has no purpose.
    {"HaneWithoutTheDiagonalStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 4},
    // Black's settled first line under white's crawling string: block in front at (2,4).
    {"SecondLineStringOverTerritoryIsBlocked", kSecondLineString, at(2, 4), 7, {{at(1, 3), 5000}}},
    // The same string over open ground is left to the later rules (the escape-less atari).
    {"SecondLineStringOverOpenGroundIsLeft", kSecondLineString, 0, 7},
    // Black's two-liberty stone (4,4) beside white's roomy stones: extend to (4,5), where it
    // gets four liberties (at (5,4) three).
    {"ShortStoneExtendsWhereItGetsMostRoom", kShortStone, at(4, 5), 10},
    // Inside white's area the extension is not made.
    {"ShortStoneDoesNotExtendIntoTheOthersArea", kShortStone, 0, 10, {{at(4, 5), 4000}}},
    // White's first-line stone (1,3): the atari at (2,3) leaves its escape at (1,4) one liberty.
    {"AtariWhoseEscapeGainsNothing", R"(
        . X O . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 3), 40},
    // Without black (2,4) the stone runs out along the edge after either atari.
    {"AtariWithAnEscapeIsLeft", R"(
        . X O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 40},
    // White's third-line stone (3,4) between black stones: the atari from below at (4,4)
    // leaves it only the second line to run on.
    {"AtariDrivesTheStoneTowardsTheEdge", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(4, 4), 41},
    // One line higher its way out is the third line: not this rule's shape.
    {"EscapeOnTheThirdLineIsNotAnEdgeAtari", kFourthLineStone, 0, 41},
    // White's fourth-line stone (4,5) between black stones: atari from the centre at (5,5)
    // so that it runs to the third line.
    {"FourthLineStoneIsAtariedFromTheCentre", kFourthLineStone, at(5, 5), 52},
    // The same shape on the third line is not this rule's business.
    {"ThirdLineStoneIsNotAFourthLineAtari", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 52},
};

class TacticalShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TacticalShape, RuleGivesItsPointOrStaysSilent) {
    const ShapeCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, c.picture, BLACK);
    for (Point p = 0; p < kGridCells; ++p)
        if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
    for (auto [q, s] : c.statuses) g->pointStatus[q] = s;
    const Point p = choice::proposeTacticalShape(*g, WHITE, BLACK);
    if (c.expected != 0) {
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(g->choice.shapeRuleNo, c.rule);
    } else {
        EXPECT_TRUE(p == 0 || g->choice.shapeRuleNo != c.rule) << "rule " << c.rule << " fired at " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TacticalShape, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
