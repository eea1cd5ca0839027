// The generators for strings with two and three liberties, the worth test that picks
// the strings they look at, the two-liberty shape generator and the ko threats, each
// on small positions: the point proposed, its score and the status left behind.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/choice/selector.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/string_checks.h"
#include "platform/recording_screen.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// The score of p in the candidate list, or -1 when p is not listed.
int scoreOf(const GameState& g, Point p) {
    for (int i = 0; i < g.choice.candidateCount; ++i)
        if (g.candidatePoint[i] == p) return g.candidateScore[i];
    return -1;
}

// The prepared position with the selector's weak-group tables and worth flags.
void prepare(GameState& g, const char* picture, int mover, Point lastMove = 0) {
    choicetest::prepare(g, picture, mover, lastMove);
    choice::buildWeakGroupTables(g);
}

int base(const GameState& g, Point stone) {
    const int s = g.stringId[stone];
    return g.stringSize[s] + g.weakNeighbourSize[s];
}

}  // namespace

// ---- the worth test ----

struct WorthCase {
    const char* name;
    const char* picture;  // the stone asked about is at 5,5
    int groupSize, digit, status;
    int expected;
};

class WorthTest : public ::testing::TestWithParam<WorthCase> {};

TEST_P(WorthTest, DecidesWhetherTheStringIsExamined) {
    const WorthCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, c.picture, BLACK);
    const Point stone = at(5, 5);
    const int s = g->stringId[stone];
    g->groupSize[s] = c.groupSize;
    g->stringGroupDigit[s] = c.digit;
    g->pointStatus[stone] = c.status;
    // Every other stone belongs to an unsettled group without a life digit unless the
    // case's picture gives a settled one at 5,7 (status 1500).
    for (Point p = 0; p < kGridCells; ++p)
        if (p != stone && (g->board[p] == BLACK || g->board[p] == WHITE)) g->pointStatus[p] = 2100;
    if (g->board[at(5, 7)] == WHITE && std::string(c.name).find("settled") != std::string::npos)
        g->pointStatus[at(5, 7)] = 1500;
    EXPECT_EQ(tactics::worthTest(*g, stone), c.expected) << c.name;
}

constexpr const char* kLoneStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";
constexpr const char* kSettledTwoAway = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . X . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

INSTANTIATE_TEST_SUITE_P(
    Table, WorthTest,
    ::testing::Values(WorthCase{"big group", kLoneStone, 3, 0, 2100, 1},
                      WorthCase{"living digit", kLoneStone, 1, 3, 2100, 1},
                      WorthCase{"settled own status", kLoneStone, 1, 0, 1999, 1},
                      WorthCase{"lone unsettled stone", kLoneStone, 1, 2, 2100, 0},
                      WorthCase{"unsettled enemy two away", kSettledTwoAway, 1, 0, 2100, 0}));

TEST(WorthTestShape, SettledEnemyStoneTwoPointsAwayMakesTheStoneWorthIt) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kSettledTwoAway, BLACK);
    const Point stone = at(5, 5);
    g->pointStatus[stone] = 2100;
    g->pointStatus[at(5, 7)] = 1500;
    EXPECT_EQ(tactics::worthTest(*g, stone), 1);
    // The same stone behind the settled one's empty side cell: diagonal two away.
    g->pointStatus[at(5, 7)] = 2100;
    g->stringGroupDigit[g->stringId[at(5, 7)]] = 2;
    EXPECT_EQ(tactics::worthTest(*g, stone), 1);
}

// ---- the two-liberty attack ----

TEST(TwoLibertyAttack, LadderWithoutBreakerIsProposedAndTheStringMarkedInDanger) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    const Point stone = at(5, 5);
    tactics::twoLibertyAttack(*g, WHITE, BLACK, stone);
    const bool atari = scoreOf(*g, at(6, 5)) > 0 || scoreOf(*g, at(5, 6)) > 0;
    EXPECT_TRUE(atari);
    EXPECT_LT(g->pointStatus[stone], 0);
}

TEST(TwoLibertyAttack, BrokenLadderIsNotPlayed) {
    auto g = fixture::newGame();
    // White's stones at 3,7 and 7,3 lie on both ladders' paths.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . X . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    tactics::twoLibertyAttack(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(scoreOf(*g, at(5, 6)), -1);
    EXPECT_EQ(scoreOf(*g, at(6, 5)), -1);
}

TEST(TwoLibertyAttack, SingleStoneWithVitalPointLibertyIsDeadWithoutProposal) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    g->keyPointMark[at(6, 5)] = 12;
    tactics::twoLibertyAttack(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(g->pointStatus[at(5, 5)], -12);
    EXPECT_EQ(g->choice.candidateCount, 0);
}

TEST(TwoLibertyAttack, BothLibertiesMarkedGivesNoProposal) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    g->stringId[at(6, 5)] = MARK_SELF_ATARI;
    g->stringId[at(5, 6)] = MARK_OWN_EYE;
    tactics::twoLibertyAttack(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

// ---- the two-liberty defence ----

TEST(TwoLibertyDefence, RecaptureMarkOnALibertyLeavesTheStringAlone) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(4, 5));
    g->stringId[at(6, 5)] = MARK_RECAPTURE;
    tactics::twoLibertyDefence(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

TEST(TwoLibertyDefence, ExtendsWhereTheAtariWouldWorkAndMarksTheStringInDanger) {
    auto g = fixture::newGame();
    // White's atari at 5,7 would chase black's two stones down a ladder; black extends
    // first, at 5,7 or (with a threat against 6,5) at 6,6.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O O . . .
        . . . O X X . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 5));
    const Point stone = at(5, 5);
    ASSERT_EQ(g->stringLiberties[stone], 2);
    tactics::twoLibertyDefence(*g, WHITE, BLACK, stone);
    EXPECT_EQ(g->pointStatus[stone], -2);
    EXPECT_EQ(g->atariLiberty[g->stringId[stone]], at(5, 7));
    // The extension at 6,6 also presses white's three-liberty stone at 6,5: it scores two more.
    EXPECT_EQ(scoreOf(*g, at(6, 6)), base(*g, stone) + 2);
    EXPECT_EQ(scoreOf(*g, at(5, 7)), base(*g, stone));
}

TEST(TwoLibertyDefence, CounterCaptureThatBreaksTheLadder) {
    auto g = fixture::newGame();
    // White's ladder (atari at 5,6, black running at 6,5) catches black's stone at 5,5;
    // taking white's stone at 4,5 first (at 4,6) gives it a third liberty.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 6));
    const Point stone = at(5, 5), e = at(6, 5), d = at(5, 6);
    ASSERT_EQ(g->stringLiberties[at(4, 5)], 1);
    const Point N = tactics::counterCapture(*g, WHITE, BLACK, e, d, stone);
    EXPECT_EQ(N < 0 ? -N : N, at(4, 6));
    // With three liberties the white stone is no target: no counter.
    auto h = fixture::newGame();
    prepare(*h, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 6));
    ASSERT_EQ(h->stringLiberties[at(4, 5)], 3);
    EXPECT_EQ(tactics::counterCapture(*h, WHITE, BLACK, e, d, stone), 0);
}

// ---- the two-liberty shape generator ----

TEST(TwoLibertyShape, AtariWhoseExtensionRunsIntoASecondAtariIsProposed) {
    auto g = fixture::newGame();
    // Black's atari at 6,5 forces white's extension at 5,6 (two liberties left); black's
    // 6,6 then ataris it and white's two-liberty stone at 7,6 at once.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X X . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . O X . .
        . . . . . X . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    const Point stone = at(5, 5);
    tactics::twoLibertyShapeGenerator(*g, WHITE, stone);
    ASSERT_EQ(g->choice.candidateCount, 1);
    EXPECT_EQ(g->candidatePoint[0], at(6, 5));
    EXPECT_EQ(g->candidateScore[0], g->stringSize[g->stringId[stone]]);
    EXPECT_EQ(g->board[at(6, 5)], EMPTY);
    EXPECT_EQ(g->board[at(5, 6)], EMPTY);
}

TEST(TwoLibertyShape, NoSecondTwoLibertyStringNoProposal) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    tactics::twoLibertyShapeGenerator(*g, WHITE, at(5, 5));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

// ---- the ko threats ----

namespace {

constexpr const char* kTwoWhiteStrings = R"(
    . . . . . . . . .
    . X O X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . X O O X
    . . . . . . X X .
    . . . . . . . . .)";

}  // namespace

TEST(KoThreats, OtherKoThreatAtarisTheMostValuableLivingTwoLibertyString) {
    auto g = fixture::newGame();
    prepare(*g, kTwoWhiteStrings, BLACK);
    const int big = g->stringId[at(7, 7)], small = g->stringId[at(2, 3)];
    ASSERT_EQ(g->stringLiberties[at(7, 7)], 2);
    ASSERT_EQ(g->stringLiberties[at(2, 3)], 2);
    for (Point p : {at(7, 7), at(7, 8), at(2, 3)}) g->pointStatus[p] = 1500;
    const Point L = tactics::otherKoThreat(*g, WHITE);
    EXPECT_TRUE(L == g->twoLibertyFirst[big] || L == g->twoLibertySecond[big]);
    // The string beside the ko point is left out: the threat goes to the other one.
    g->koSideString[big] = 1;
    EXPECT_EQ(tactics::otherKoThreat(*g, WHITE), g->twoLibertyFirst[small]);
}

TEST(KoThreats, MoverKoThreatRunsOutWithADeadString) {
    auto g = fixture::newGame();
    // Black's stone at 5,5 is in atari at 5,6 and counted dead; running out at 5,6 then
    // reaching 5,7 gives four liberties.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 5));
    const int s = g->stringId[at(5, 5)];
    ASSERT_EQ(g->stringLiberties[at(5, 5)], 1);
    g->pointStatus[at(5, 5)] = -11;
    g->pointStatus[at(5, 7)] = 3000;
    EXPECT_EQ(tactics::runOutPoint(*g, BLACK, g->atariLiberty[s], 3), at(5, 7));
    EXPECT_EQ(tactics::moverKoThreat(*g, BLACK), at(5, 7));
    // Inside enclosed area the run-out point does not count.
    g->pointStatus[at(5, 7)] = 4000;
    g->pointStatus[at(4, 6)] = 4000;
    g->pointStatus[at(6, 6)] = 4000;
    EXPECT_EQ(tactics::moverKoThreat(*g, BLACK), 0);
}

// ---- the three-liberty generators ----

TEST(ThreeLibertyAttack, PlacementInTheMiddleOfThreeLibertiesInARow) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . X . .
        . . X O O O X . .
        . . X X X X X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 5));
    const Point stone = at(6, 5);
    ASSERT_EQ(g->stringLiberties[stone], 3);
    tactics::threeLibertyAttack(*g, WHITE, BLACK, stone);
    EXPECT_EQ(scoreOf(*g, at(5, 5)), base(*g, stone));
}

TEST(ThreeLibertyAttack, LoneFirstLineStoneInTheApproachShapeScoresThree) {
    auto g = fixture::newGame();
    // White's lone stone at 1,5 between black's 3,5 and white's 2,8: black approaches at
    // 2,6, toward white's far stone.
    prepare(*g, R"(
        . . . . O . . . .
        . . . . . . . O .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(1, 5));
    ASSERT_GT(g->pointStatus[at(3, 5)], 0);
    ASSERT_GT(g->pointStatus[at(2, 8)], 0);
    tactics::threeLibertyAttack(*g, WHITE, BLACK, at(1, 5));
    EXPECT_EQ(scoreOf(*g, at(2, 6)), 3);
    EXPECT_EQ(g->choice.candidateCount, 1);
}

TEST(ThreeLibertyDefence, HarmlessApproachesGiveNoProposal) {
    auto g = fixture::newGame();
    // Black's lone stone in the open: no approach threatens it.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 4));
    tactics::threeLibertyDefence(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

// ---- the selector's run ----

TEST(SelectorRun, LadderAgainstAWorthyTwoLibertyStringIsProposedAndMarked) {
    auto g = fixture::newGame();
    // The cutting stone of the ladder test, with black's wall making it worth a look.
    choicetest::prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    g->lookAheadLevel = 1;
    platform::RecordingScreen screen;
    g->screen = &screen;
    const int result = choice::selectMove(*g, WHITE, BLACK);
    ASSERT_EQ(result, choice::kSelectChosen);
    EXPECT_NE(g->smallGroupDone[g->stringId[at(5, 5)]], 0);
    EXPECT_LT(g->pointStatus[at(5, 5)], 0);
    // Both ladder starts are on the candidate list shown in the trace ("row  column   score");
    // which move wins depends on the shape rules as well.
    auto listed = [&](const std::string& start) {
        return std::any_of(screen.trace.begin(), screen.trace.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(listed("6  5   "));
    EXPECT_TRUE(listed("5  6   "));
}

TEST(SelectorRun, LadderOnTheCuttingStoneIsPlayedBeforeTheQuietExtension) {
    // Black's three stones around white's cutting stone at 5,5: the ladder takes it. The
    // diagonal pair 5,4 / 4,5 also has room to extend, but a quiet extension must not
    // outscore the capture of the stone that cuts black apart.
    auto g = fixture::newGame();
    choicetest::prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(5, 5));
    g->lookAheadLevel = 1;
    platform::RecordingScreen screen;
    g->screen = &screen;
    ASSERT_EQ(choice::selectMove(*g, WHITE, BLACK), choice::kSelectChosen);
    EXPECT_TRUE(g->chosenMove == at(6, 5) || g->chosenMove == at(5, 6))
        << "chose " << g->rowOf[g->chosenMove] - 5 << "  " << g->colOf[g->chosenMove] - 5;
}
