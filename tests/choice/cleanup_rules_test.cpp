// The connection and cleanup rules: the point each rule answers and which rule fired,
// with the area codes set by hand so that each case shows the rule itself.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/choice/cleanup_rules.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

struct CleanupCase {
    const char* name;
    const char* picture;
    int emptyStatus;                              // status of every empty point
    std::vector<std::pair<Point, int>> statuses;  // then these points get these statuses
    Point expected;
    int rule;  // the rule that fires, or with no expected point the rule that must stay silent
};

// Black, the mover, has stones on (2,3) and (4,3) with white peeping at the gap from (3,2).
constexpr const char* kPeepedJump = R"(
    . . . . . . . . .
    . . X . . . . . .
    . O . . . . . . .
    . . X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// A white stone in atari inside black's stones; its liberty is (4,3).
constexpr const char* kWhiteInAtari = R"(
    . . . . . . . . .
    . . X . . . . . .
    . X O X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's first-line stone (1,2) and white's (1,4) with the gap (1,3) in front of (2,3).
constexpr const char* kFirstLineGap = R"(
    . X . O O . . . .
    . X . X O . . . .
    . . X X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// A black and a white stone with one empty point between them.
constexpr const char* kNeutralPoint = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . X . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line wall (2,2), (3,2) beside white's (2,3), (3,3).
constexpr const char* kSecondLineWalls = R"(
    . . . . . . . . .
    . X O . . . . . .
    . X O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's (3,3) and (4,4) meet diagonally; white (3,4) stands on one connecting point.
constexpr const char* kDiagonalPair = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . X O . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line stones (2,3), (3,3) beside white's (2,4), (3,4).
constexpr const char* kSecondLineMeeting = R"(
    . . . . . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's stone (2,3) in the corner with three liberties; black's (3,3) is diagonal to (2,2).
constexpr const char* kCornerStone = R"(
    . . . . . . . . .
    . . O . . . . . .
    . . X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's lone stone (3,3) above black's (4,3); black's (5,4) guards the cut at (4,4).
constexpr const char* kHaneUnderCover = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . O . . . . . .
    . . X . . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's (3,3), squeezed to two liberties by white's (2,3) and (3,2), and black's (3,5)
// with the gap (3,4) between them; white's (2,4) peeps at it, and white's (4,4) and
// (5,3) leave black's extension at (4,3) a single liberty once white cuts.
constexpr const char* kPeepAtShortString = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . X . . . .
    . . . O . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's (4,3) with the liberties (4,4) and (5,3), which meet at (5,4); black's (3,3),
// (3,4), (4,2) and (5,2) stand around it and white's (5,5) breaks both ladders.
constexpr const char* kNetShape = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . X X . . . . .
    . X O . . . . . .
    . X . . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

const CleanupCase kCases[] = {
    // The hane at (3,4) into white's settled area: the stone has three liberties and
    // white's cut at (4,4) would stand in atari.
    {"HaneIntoTheOthersAreaUnderCover", kHaneUnderCover, 3000, {{at(3, 4), 4000}}, at(3, 4), 30},
    // The same hane into open ground gains nothing yet.
    {"HaneIntoOpenGroundIsLeft", kHaneUnderCover, 3000, {}, 0, 30},
    // Without black's (5,4) white's cut at (4,4) would split the hane stone off.
    {"HaneWithAWorkingCutIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {{at(3, 4), 4000}}, 0, 30},
    // White's cut at (3,4) would catch black's (3,3): connect there.
    {"CutThatAtarisIsConnected", kPeepAtShortString, 3000, {}, at(3, 4), 20},
    // With white's (3,2) gone black's (3,3) keeps three liberties after the cut.
    {"CutWithoutAtariIsLeft", R"(
        . . . . . . . . .
        . . O O . . . . .
        . . X . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, 0, 20},
    // No atari catches white's (4,3), but black's stone on (5,4) nets it.
    {"NetOnTheOthersTwoLibertyStone", kNetShape, 3000, {}, at(5, 4), 15},
    // Without the ladder breaker the atari at (4,4) already catches it: no net.
    {"NetWhereTheLadderWorksIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X . . . . .
        . X O . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, 0, 15},
    // Without black's (5,2) white escapes through (5,3): no net.
    {"NetWithAnEscapeIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X . . . . .
        . X O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, 0, 15},
    // Black's (3,3) and (4,4) meet diagonally with white on (3,4): connect at (4,3) before
    // white cuts there, next to black's settled area.
    {"CuttingPointBesideTerritoryIsConnected", kDiagonalPair, 3000, {{at(5, 3), 5000}}, at(4, 3), 7},
    // Away from settled area the point is left for later.
    {"CuttingPointInTheOpenIsLeft", kDiagonalPair, 3000, {}, 0, 7},
    // White's ko stone (3,5) in atari, its liberty (3,4) among white stones, and white
    // could cut at (2,6) beside black's two-liberty (2,5): take the ko at once.
    {"KoStoneWithADiagonalCutIsTaken", R"(
        . . . . . . . . .
        . . . O X . . . .
        . . O . O X . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, at(3, 4), 27},
    // The same ko on the edge with solid stones around it: no diagonal cut, plain ko take.
    {"KoStoneInAtariIsTaken", R"(
        O . O X . . . . .
        . O X X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, at(1, 2), 18},
    // Black's own ko stone (3,5) in atari with the same diagonal weaknesses: connect at (3,4).
    {"OwnKoStoneWithADiagonalCutIsConnected", R"(
        . . . . . . . . .
        . . . X O . . . .
        . . X . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, at(3, 4), 27},
    // Black's ko stone on the edge among solid stones: the plain ko connection.
    {"OwnKoStoneIsConnected", R"(
        X . X O . . . . .
        . X O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {}, at(1, 2), 19},
    // A ko inside settled area is left alone.
    {"KoInsideSettledAreaIsLeft", R"(
        . . . . . . . . .
        . . . X O . . . .
        . . X . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {{at(3, 4), 5000}}, 0, 19},
    {"PeepedJumpBesideTerritoryIsConnected", kPeepedJump, 3000, {{at(3, 4), 5000}}, at(3, 3), 1},
    {"PeepedJumpInTheOpenIsLeft", kPeepedJump, 3000, {}, 0, 1},
    {"PeepedJumpAlreadyInsideTerritoryIsLeft", kPeepedJump, 3000, {{at(3, 4), 5000}, {at(3, 3), 5000}}, 0, 1},
    {"WeakStoneInAtariBesideTerritoryFirst", kWhiteInAtari, 3000, {{at(3, 3), -1}, {at(4, 4), 5000}}, at(4, 3), 21},
    {"WeakStoneInAtariInTheOpenLater", kWhiteInAtari, 3000, {{at(3, 3), -1}}, at(4, 3), 5},
    {"LivingStoneInAtariIsNotACleanup", kWhiteInAtari, 3000, {}, 0, 5},
    // The hane under white's wall into white's settled first line; white's cut at (1,2) is self-atari.
    {"FirstLineHaneIntoTheOthersArea", kSecondLineWalls, 3000, {{at(1, 3), 4000}}, at(1, 3), 11},
    {"FirstLineHaneIntoOpenGroundIsLeft", kSecondLineWalls, 3000, {}, 0, 11},
    {"FirstLineGapBeforeTerritoryIsClosed", kFirstLineGap, 3000, {{at(2, 3), 5000}}, at(1, 3), 12},
    // The same gap on the bottom edge.
    {"FirstLineGapOnTheBottomEdgeIsClosed", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X X O . . . .
        . X . X O . . . .
        . X . O O . . . .)", 3000, {{at(8, 3), 5000}}, at(9, 3), 12},
    {"FirstLineGapWithoutTerritoryIsLeft", kFirstLineGap, 3000, {}, 0, 12},
    // Black's second-line (2,3) beside white's (2,4) before black's settled (1,2): the
    // hane at (1,4) under white's stone.
    {"FirstLineHaneBeforeOwnTerritory", kSecondLineMeeting, 3000, {{at(1, 2), 5000}}, at(1, 4), 25},
    // No settled first line behind black's stone: nothing to defend there yet.
    {"FirstLineHaneWithoutTerritoryIsLeft", kSecondLineMeeting, 3000, {}, 0, 25},
    // White's first-line stone (1,5) makes the hane a self-atari: descend to (1,3) instead.
    {"FirstLineDescentWhenTheHaneFails", R"(
        . . . . O . . . .
        . . X O O . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3000, {{at(1, 2), 5000}}, at(1, 3), 25},
    // Black's settled (3,3) backs the 2-2 point (2,2), after which white's (2,3) has two
    // liberties and runs into capture along the edge.
    {"TwoTwoPointThreatensTheCornerStone", kCornerStone, 3000, {}, at(2, 2), 23},
    // The same with black's backing stone itself unsettled: no attack from it.
    {"TwoTwoPointFromAnUnsettledStoneIsLeft", kCornerStone, 3000, {{at(3, 3), 2010}}, 0, 23},
    {"NeutralPointBetweenTheSidesIsFilled", kNeutralPoint, 3000, {}, at(4, 4), 13},
    {"PointInsideTerritoryIsNotNeutral", kNeutralPoint, 3000, {{at(4, 4), 5000}}, 0, 13},
};

class Cleanup : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(Cleanup, FirstRuleThatFitsGivesThePoint) {
    const CleanupCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, c.picture, BLACK);
    g->computerIsBlack = 1;
    tactics::perStringFacts(*g);
    for (Point p = 0; p < kGridCells; ++p)
        if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? c.emptyStatus : 20;
    for (auto [p, s] : c.statuses) g->pointStatus[p] = s;
    const Point p = choice::proposeCleanupMove(*g, WHITE, BLACK);
    if (c.expected != 0) {
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(g->choice.traceRuleNo, c.rule);
    } else {
        EXPECT_TRUE(p == 0 || g->choice.traceRuleNo != c.rule) << "rule " << c.rule << " fired at " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Cleanup, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// White's second-line (2,3) between black's (2,2) and (2,4), liberties (1,3) on the first
// line and (3,3) above; black's (3,4) backs the atari from above.
constexpr const char* kSecondLineIntruder = R"(
    . . . . . . . . .
    . X O X . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

struct EdgeAtariCase {
    const char* name;
    int firstLineStatus;  // status of the first-line liberty (1,3)
    int blackDigit;       // life digit of black's groups
    Point expected;
};

class EdgeAtari : public ::testing::TestWithParam<EdgeAtariCase> {};

// The atari from above drives the intruder along the first line into capture; it is
// played only where that line is settled area and black's stones around are strong.
TEST_P(EdgeAtari, AtariFromAboveOnTheSecondLineIntruder) {
    const EdgeAtariCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kSecondLineIntruder, BLACK);
    g->computerIsBlack = 1;
    tactics::perStringFacts(*g);
    for (Point p = 0; p < kGridCells; ++p) {
        if (!onBoard(*g, p)) continue;
        g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
        if (g->board[p] == BLACK) g->stringGroupDigit[g->stringId[p]] = c.blackDigit;
    }
    g->pointStatus[at(1, 3)] = c.firstLineStatus;
    EXPECT_EQ(choice::cleanupRule(*g, WHITE, BLACK, 29), c.expected);
}

const EdgeAtariCase kEdgeAtariCases[] = {
    {"SettledEdgeStrongWalls", 5000, 5, at(3, 3)},
    {"OpenEdgeIsLeft", 3000, 5, 0},
    {"WeakWallsAreLeft", 5000, 2, 0},
};

// The colours turned: black's own intruder extends at the same point before white's atari.
TEST(EdgeAtari, OwnIntruderRunsOutAboveFirst) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . O X O . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    g->computerIsBlack = 1;
    tactics::perStringFacts(*g);
    for (Point p = 0; p < kGridCells; ++p) {
        if (!onBoard(*g, p)) continue;
        g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
        if (g->board[p] == WHITE) g->stringGroupDigit[g->stringId[p]] = 5;
    }
    g->pointStatus[at(1, 3)] = 4000;
    EXPECT_EQ(choice::cleanupRule(*g, WHITE, BLACK, 29), at(3, 3));
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeAtari, ::testing::ValuesIn(kEdgeAtariCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CleanupHelpers, FewDiagonalStonesCountsOnlyLivingStonesOfTheColour) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X . X . . . . .
        . . . . . . . . .
        . O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    for (Point p : {at(2, 2), at(2, 4), at(4, 2)}) g->pointStatus[p] = 20;
    EXPECT_FALSE(choice::fewDiagonalStones(*g, BLACK, at(3, 3)));
    EXPECT_TRUE(choice::fewDiagonalStones(*g, WHITE, at(3, 3)));
    g->pointStatus[at(2, 4)] = -12;  // a dead stone does not count
    EXPECT_TRUE(choice::fewDiagonalStones(*g, BLACK, at(3, 3)));
}

}  // namespace
