// The gambles of the late stages: the invasion of the human's area and the ko threat.
// The area codes are set by hand so that each case shows the rule, not the analysis.

#include <gtest/gtest.h>

#include "engine/choice/invasion.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

constexpr int kWhiteArea = 4000, kBlackArea = 5000;

// The computer plays black; every empty point gets `area`, stones keep status 10.
void setUp(GameState& g, const char* picture, int area) {
    fixture::setupBoard(g, picture, BLACK);
    g.computerIsBlack = 1;
    for (Point p = 0; p < kGridCells; ++p) {
        if (!onBoard(g, p)) continue;
        g.pointStatus[p] = g.board[p] == EMPTY ? area : 10;
    }
}

struct InvasionCase {
    const char* name;
    const char* picture;
    int area;
    Point expected;
};

const InvasionCase kInvasions[] = {
    {"EmptyCornerTakesTheThreeThreePoint", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", kWhiteArea, at(3, 3)},
    {"OccupiedThreeThreeLeavesTheTwoTwoPoint", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", kWhiteArea, at(2, 2)},
    {"StoneBesideTheDiagonalClosesTheFirstCorner", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", kWhiteArea, at(3, 7)},
    {"OwnAreaIsNeverInvaded", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", kBlackArea, 0},
    {"ProvisionalAreaIsNeverInvaded", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 3100, 0},
};

class Invasion : public ::testing::TestWithParam<InvasionCase> {};

TEST_P(Invasion, ProposesThePointOfTheFirstShapeThatFits) {
    auto g = fixture::newGame();
    setUp(*g, GetParam().picture, GetParam().area);
    EXPECT_EQ(choice::proposeInvasion(*g, WHITE, BLACK), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Invasion, ::testing::ValuesIn(kInvasions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InvasionSecondLine, OpenSecondLinePointNeedsTheLineOpenTwoAndThreeAway) {
    // Every corner is closed by a stone beside its diagonal; the second line of the top
    // edge is open around column 5 but a stone three points along closes column 4.
    const char* picture = R"(
        . . . . . . . . .
        . . . O . . . O .
        . O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)";
    auto g = fixture::newGame();
    setUp(*g, picture, kWhiteArea);
    // Row 2 column 5 is two away from both O stones on row 2: its neighbours are empty but
    // the line is not open; the left edge column 2 is the first open second line met.
    const Point p = choice::proposeInvasion(*g, WHITE, BLACK);
    ASSERT_NE(p, 0);
    EXPECT_TRUE(g->rowEdgeDist[p] == 2 || g->colEdgeDist[p] == 2);
    for (int d : {21, -21, 1, -1, 20, 22, -20, -22}) EXPECT_EQ(g->board[p + d], EMPTY);
}

// White's two stones in the top-right corner have two liberties, (1,8) and (3,9).
constexpr const char* kCornerPair = R"(
    . . . . . . . . O
    . . . . . . . X O
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

struct KoThreatCase {
    const char* name;
    int blackStatus;        // status of the black stone touching the pair
    int secondLibertyArea;  // area code of the liberty (3,9)
    bool threat;
};

const KoThreatCase kKoThreats[] = {
    {"SmallStringTouchingALiveStoneIsThreatened", 20, kWhiteArea, true},
    {"SmallStringTouchingOnlyADeadStoneIsIgnored", -1, kWhiteArea, false},
    {"LibertyOutsideTheEnclosedAreaIsIgnored", 20, 3000, false},
};

class KoThreat : public ::testing::TestWithParam<KoThreatCase> {};

TEST_P(KoThreat, AtariOnATwoLibertyStringInsideTheOtherSidesArea) {
    auto g = fixture::newGame();
    setUp(*g, kCornerPair, kWhiteArea);
    tactics::perStringFacts(*g);
    for (Point p : {at(1, 9), at(2, 9)}) g->pointStatus[p] = 20;
    g->pointStatus[at(2, 8)] = GetParam().blackStatus;
    g->pointStatus[at(3, 9)] = GetParam().secondLibertyArea;
    const int s = g->stringId[at(1, 9)];
    ASSERT_EQ(g->stringLiberties[at(1, 9)], 2);
    const Point expected = GetParam().threat ? g->twoLibertyFirst[s] : 0;
    EXPECT_EQ(choice::proposeKoThreat(*g, WHITE, BLACK), expected);
    if (GetParam().threat) {
        EXPECT_TRUE(expected == at(1, 8) || expected == at(3, 9));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KoThreat, ::testing::ValuesIn(kKoThreats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KoThreatMarks, SelfAtariMarkedLibertyOnlyOnAnIsolatedFirstLinePoint) {
    auto g = fixture::newGame();
    setUp(*g, kCornerPair, kWhiteArea);
    tactics::perStringFacts(*g);
    for (Point p : {at(1, 9), at(2, 9), at(2, 8)}) g->pointStatus[p] = 20;
    // Both liberties carry the self-atari mark: (1,8) touches no black stone on the first
    // line, (3,9) is beside the black stone's diagonal only, also first line (column 9).
    g->stringId[at(1, 8)] = MARK_SELF_ATARI;
    g->stringId[at(3, 9)] = MARK_SELF_ATARI;
    EXPECT_TRUE(choice::isolatedFirstLinePoint(*g, BLACK, at(3, 9)));
    EXPECT_FALSE(choice::isolatedFirstLinePoint(*g, BLACK, at(3, 3)));
    const Point p = choice::proposeKoThreat(*g, WHITE, BLACK);
    EXPECT_TRUE(p == at(1, 8) || p == at(3, 9));
    g->board[at(3, 8)] = BLACK;  // now (3,9) touches a black stone
    g->stringId[at(1, 8)] = MARK_SUICIDE;
    EXPECT_EQ(choice::proposeKoThreat(*g, WHITE, BLACK), 0);
}

}  // namespace
