// Capture and rescue of strings in atari, the two-move capture filter and the nets, on
// small positions: which point is proposed, which is not, and the status verdicts.

#include <gtest/gtest.h>

#include "engine/analysis/analysis.h"
#include "engine/tactics/atari.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/reading.h"
#include "rules/moves.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"

using namespace rules;
using choicetest::prepare;
using fixture::at;

namespace {

// The score of p in the candidate list, or -1 when p is not listed.
int scoreOf(const GameState& g, Point p) {
    for (int i = 0; i < g.choice.candidateCount; ++i)
        if (g.candidatePoint[i] == p) return g.candidateScore[i];
    return -1;
}

}  // namespace

TEST(Capture, StringInAtariThatCouldRunIsTaken) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(3, 4));
    ASSERT_EQ(g->stringLiberties[at(3, 4)], 1);
    tactics::captureGenerator(*g, WHITE, BLACK, at(3, 4));
    EXPECT_GT(scoreOf(*g, at(4, 4)), 0);
    tactics::clearCandidates(*g);
}

TEST(Capture, RecaptureMarkStopsBothCaptureAndRescue) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(3, 4));
    g->stringId[at(4, 4)] = MARK_RECAPTURE;
    tactics::captureGenerator(*g, WHITE, BLACK, at(3, 4));
    EXPECT_EQ(g->choice.candidateCount, 0);
    // The same string seen by its owner.
    g->choice.moverColour = WHITE;
    g->choice.otherColour = BLACK;
    tactics::rescueGenerator(*g, BLACK, WHITE, at(3, 4));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

TEST(Capture, TakingAStringBesideAnOwnStringInAtariMarksItAsGoodAsCaptured) {
    auto g = fixture::newGame();
    // White 1,2 (liberty 1,3) and black 1,1 (liberty 2,1) are both in atari; black takes first.
    prepare(*g, R"(
        X O . . . . . . .
        . X O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(2, 3));
    ASSERT_EQ(g->stringLiberties[at(1, 2)], 1);
    ASSERT_EQ(g->stringLiberties[at(1, 1)], 1);
    tactics::captureGenerator(*g, WHITE, BLACK, at(1, 2));
    const int s = g->stringId[at(1, 2)];
    EXPECT_EQ(scoreOf(*g, at(1, 3)), g->stringSize[s] + g->weakNeighbourSize[s] + 2);
    EXPECT_EQ(g->pointStatus[at(1, 2)], -1);
    tactics::clearCandidates(*g);
}

TEST(Rescue, StoneThatCanRunIsExtended) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . O . . . . .
        . . O X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(3, 5));
    tactics::rescueGenerator(*g, WHITE, BLACK, at(3, 4));
    EXPECT_GT(scoreOf(*g, at(4, 4)), 0);
    tactics::clearCandidates(*g);
}

TEST(Rescue, CapturingANeighbourInAtariIsPreferred) {
    auto g = fixture::newGame();
    // Black 3,5 is in atari at 4,5; the white stone 2,5 above it is in atari at 1,5.
    prepare(*g, R"(
        . . . . . . . . .
        . . . X O X . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(3, 6));
    ASSERT_EQ(g->stringLiberties[at(3, 5)], 1);
    ASSERT_EQ(g->stringLiberties[at(2, 5)], 1);
    tactics::rescueGenerator(*g, WHITE, BLACK, at(3, 5));
    EXPECT_GT(scoreOf(*g, at(1, 5)), 0);
    EXPECT_EQ(scoreOf(*g, at(4, 5)), -1);
    tactics::clearCandidates(*g);
}

TEST(Rescue, StoneCaughtInALadderIsGivenUp) {
    auto g = fixture::newGame();
    // Black 5,5 in atari: extending to 6,5 leaves two liberties and white chases it in a
    // ladder towards the lower left corner, where nothing breaks it.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X O . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(6, 6));
    const int s = g->stringId[at(5, 5)];
    ASSERT_EQ(g->stringLiberties[at(5, 5)], 1);
    EXPECT_EQ(g->atariEscape[s], 0);  // the reader sees the ladder
    tactics::rescueGenerator(*g, WHITE, BLACK, at(5, 5));
    EXPECT_EQ(scoreOf(*g, at(6, 5)), -1);
    EXPECT_EQ(g->pointStatus[at(5, 5)], -11);
    tactics::clearCandidates(*g);
}

TEST(Shapes, StoneShutInsideAnEyeCannotBreakOut) {
    auto g = fixture::newGame();
    // The white stone at 1,2 sits inside black's corner eye; its liberty 1,1 is surrounded.
    prepare(*g, R"(
        . O X . . . . . .
        X X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    EXPECT_EQ(tactics::twoEyeBreak(*g, BLACK, WHITE, at(1, 2)), at(1, 1));
    // In the open it is not shut in.
    prepare(*g, R"(
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    EXPECT_EQ(tactics::twoEyeBreak(*g, BLACK, WHITE, at(3, 4)), 0);
}

TEST(Shapes, ExtensionPointRunsAlongTheOwnStone) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    // From 5,4 upwards: the next point 4,4 has black 4,5 on one side and an empty 4,3 on
    // the other, and 3,4 beyond it is empty. Around 5,2 no black stone flanks anything.
    EXPECT_EQ(tactics::extensionPoint(*g, BLACK, at(5, 4)), at(4, 4));
    EXPECT_EQ(tactics::extensionPoint(*g, BLACK, at(5, 2)), 0);
}

TEST(Nets, LoneStoneJustPlayedIsNeverCapturableInTwoMoves) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . X . . .
        . . . . O . . . .
        . . . X . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(4, 5));
    EXPECT_EQ(tactics::twoMoveCapture(*g, BLACK, at(4, 5), 2), 0);
}

TEST(Nets, NoNetForLibertiesThatAreNotDiagonal) {
    auto g = fixture::newGame();
    // White 5,5 has the two liberties 4,5 and 6,5 in a line: no common net point.
    prepare(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    const int s = g->stringId[at(6, 5)];
    ASSERT_EQ(g->stringLiberties[at(6, 5)], 2);
    EXPECT_EQ(tactics::netPoint(*g, g->twoLibertyFirst[s], g->twoLibertySecond[s]), 0);
    tactics::netGenerator2(*g, WHITE, BLACK, at(6, 5));
    EXPECT_EQ(g->choice.candidateCount, 0);
}

TEST(Nets, SingleLibertyBoxNeedsOneStringInAtariAndOnlyOwnStonesAround) {
    auto g = fixture::newGame();
    // White 1,2-1,3 is in atari at the corner point 1,1, whose other neighbour is white 2,1.
    prepare(*g, R"(
        . O O X . . . . .
        O X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    EXPECT_TRUE(tactics::singleLibertyBox(*g, WHITE, at(1, 1)));
    prepare(*g, R"(
        . O O X . . . . .
        . X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    EXPECT_FALSE(tactics::singleLibertyBox(*g, WHITE, at(1, 1)));  // 2,1 is empty
}
