/*
 * Tests the ten-entry candidate list. `propose` adds a score to a point's entry and refuses
 * occupied, marked or off-grid points with an "ikura err!" message. `showCandidates` prints the
 * list to the trace. `pick` either plays the best entry at once or fills pick slots for the
 * look-ahead, and empties the list either way. The fixture routes screen output into a
 * RecordingScreen so each test can read labels and trace lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tactics/candidates.h"
#include "platform/recording_screen.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

struct CandidateList : ::testing::Test {
    std::unique_ptr<GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    void SetUp() override {
        g->screen = &screen;
        // Level 3 sends `pick` down the look-ahead path unless a test lowers it.
        g->lookAheadLevel = 3;
    }
    // The ten distinct points of row 5.
    static Point rowPoint(int i) { return at(5, 1) + (i % 9) + (i / 9) * 21; }
};

}  // namespace

// Proposals of the same point share one entry: 3 + 5 + 2 gives a single entry scoring 10.
TEST_F(CandidateList, ProposalsOfOnePointAddUp) {
    tactics::propose(*g, at(3, 3), 3);
    tactics::propose(*g, at(3, 3), 5);
    tactics::propose(*g, at(3, 3), 2);
    ASSERT_EQ(g->choice.candidateCount, 1);
    EXPECT_EQ(g->candidatePoint[0], at(3, 3));
    EXPECT_EQ(g->candidateScore[0], 10);
}

// Once ten entries exist a new point is not added, even with score 50 against existing 1s, yet an
// existing entry still accumulates: rowPoint(7) goes from 1 to 5.
TEST_F(CandidateList, EleventhPointIsDroppedButListedPointsStillGainScore) {
    for (int i = 0; i < 10; ++i) tactics::propose(*g, rowPoint(i), 1);
    ASSERT_EQ(g->choice.candidateCount, 10);
    tactics::propose(*g, at(1, 1), 50);
    EXPECT_EQ(g->choice.candidateCount, 10);
    for (int i = 0; i < 10; ++i) EXPECT_NE(g->candidatePoint[i], at(1, 1));
    EXPECT_EQ(screen.text("Label19"), "");  // dropped silently
    tactics::propose(*g, rowPoint(7), 4);
    EXPECT_EQ(g->candidateScore[7], 5);
}

TEST_F(CandidateList, RefusedProposalsShowIkuraErrAndLeaveTheListUnchanged) {
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // The one accepted entry, score 2, shows that every refused proposal leaves count and score
    // untouched.
    tactics::propose(*g, at(4, 4), 2);
    g->stringId[at(6, 6)] = MARK_KO;
    g->stringId[at(7, 7)] = MARK_SUICIDE;
    g->keyPointMark[at(7, 7)] = 13;
    struct Case {
        Point p;
        std::string board;
    } cases[] = {{at(2, 2), "1 1 0"}, {at(6, 6), "0 600 0"}, {at(7, 7), "0 1501 13"}, {309, ""}, {-3, ""}};
    for (const Case& c : cases) {
        screen.texts.clear();
        tactics::propose(*g, c.p, 7);
        EXPECT_EQ(screen.text("Label19"), "ikura err! " + std::to_string(c.p));
        if (!c.board.empty()) {
            EXPECT_EQ(screen.text("Label20"), c.board);
        }
        EXPECT_EQ(g->choice.candidateCount, 1);
        EXPECT_EQ(g->candidateScore[0], 2);
    }
}

// Each row shows display row, column and score, and a negative score is listed as is; a non-empty
// list leaves trustSingleCandidate at 0.
TEST_F(CandidateList, ShowWritesDisplayCoordinatesAndScores) {
    tactics::propose(*g, at(2, 7), 4);
    tactics::propose(*g, at(9, 1), -1);
    tactics::showCandidates(*g);
    const std::vector<std::string> expected{"着手リスト", "2  7   4", "9  1   -1", "------------"};
    EXPECT_EQ(screen.trace, expected);
    EXPECT_EQ(g->trustSingleCandidate, 0);
}

TEST_F(CandidateList, ShowingAnEmptyListTrustsASingleCandidate) {
    tactics::showCandidates(*g);
    EXPECT_TRUE(screen.trace.empty());
    EXPECT_EQ(g->trustSingleCandidate, 1);
}

// At level 1 the count (5) is returned, the first of equal best scores wins, and both arrays are
// zeroed.
TEST_F(CandidateList, LevelOnePicksTheBestAtOnceWithoutSearch) {
    g->lookAheadLevel = 1;
    const int scores[] = {3, 9, 4, 9, 1};
    for (int i = 0; i < 5; ++i) tactics::propose(*g, rowPoint(i), scores[i]);
    EXPECT_EQ(tactics::pick(*g), 5);
    EXPECT_EQ(g->chosenMove, rowPoint(1));  // the earlier of the two 9s
    EXPECT_EQ(g->pickCount, 0);
    EXPECT_EQ(g->choice.candidateCount, 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g->candidatePoint[i] + g->candidateScore[i], 0);
}

// Scores 4,9,2,8,1,6 rank indices 1,3,5,0,2; with k picks the best goes to slot 6-k and the rest
// fill upward to slot 5, k shrinking as depth grows.
TEST_F(CandidateList, PicksBestFirstIntoTheLastSlotsWithDepthLimits) {
    struct Case {
        int depth, expectedK;
        std::array<int, 6> slots;  // expected pickSlots by index
    } cases[] = {
        {0, 5, {0, 1, 3, 5, 0, 2}},  // slots 1..5: best .. fifth (indices into rowPoint)
        {1, 3, {0, 0, 0, 1, 3, 5}},
        {3, 3, {0, 0, 0, 1, 3, 5}},
        {4, 2, {0, 0, 0, 0, 1, 3}},
    };
    const int scores[] = {4, 9, 2, 8, 1, 6};
    for (const Case& c : cases) {
        // Pick state is reset so each depth starts fresh.
        g->pickCount = 0;
        g->choice.pickSlots.fill(0);
        g->searchDepth = c.depth;
        for (int i = 0; i < 6; ++i) tactics::propose(*g, rowPoint(i), scores[i]);
        EXPECT_EQ(tactics::pick(*g), c.expectedK) << "depth " << c.depth;
        EXPECT_EQ(g->pickCount, c.expectedK);
        for (int s = 6 - c.expectedK; s <= 5; ++s)
            EXPECT_EQ(g->choice.pickSlots[s], rowPoint(c.slots[s])) << "depth " << c.depth << " slot " << s;
        EXPECT_EQ(g->choice.candidateCount, 0);
    }
}

// Only index 1 is positive, so after it every later slot repeats it while the count 3 is still
// returned.
TEST_F(CandidateList, NonPositiveScoresRepeatThePreviousPick) {
    tactics::propose(*g, rowPoint(0), -2);
    tactics::propose(*g, rowPoint(1), 3);
    tactics::propose(*g, rowPoint(2), 0);
    EXPECT_EQ(tactics::pick(*g), 3);
    EXPECT_EQ(g->choice.pickSlots[3], rowPoint(1));
    EXPECT_EQ(g->choice.pickSlots[4], rowPoint(1));  // nothing positive left: same index again
    EXPECT_EQ(g->choice.pickSlots[5], rowPoint(1));
}

// With no positive score, every slot takes the first entry.
TEST_F(CandidateList, OnlyNonPositiveScoresTakeTheFirstEntry) {
    tactics::propose(*g, rowPoint(0), 0);
    tactics::propose(*g, rowPoint(1), -1);
    EXPECT_EQ(tactics::pick(*g), 2);
    EXPECT_EQ(g->choice.pickSlots[4], rowPoint(0));
    EXPECT_EQ(g->choice.pickSlots[5], rowPoint(0));
}

TEST_F(CandidateList, TrustedSingleCandidateAtTheRootIsPlayedWithoutSearch) {
    tactics::propose(*g, at(5, 5), 2);
    g->trustSingleCandidate = 1;
    EXPECT_EQ(tactics::pick(*g), 1);
    EXPECT_EQ(g->chosenMove, at(5, 5));
    EXPECT_EQ(g->pickCount, 0);

    g->trustSingleCandidate = 0;  // untrusted: a single pick for the look-ahead
    // Cleared so the untrusted path can be seen not to set chosenMove.
    g->chosenMove = 0;
    tactics::propose(*g, at(5, 5), 2);
    EXPECT_EQ(tactics::pick(*g), 1);
    EXPECT_EQ(g->pickCount, 1);
    EXPECT_EQ(g->choice.pickSlots[5], at(5, 5));
    EXPECT_EQ(g->chosenMove, 0);
}

// An empty list leaves chosenMove and pickCount as they were.
TEST_F(CandidateList, PickOnAnEmptyListReturnsZeroAndChangesNothing) {
    g->chosenMove = 77;
    EXPECT_EQ(tactics::pick(*g), 0);
    EXPECT_EQ(g->chosenMove, 77);
    EXPECT_EQ(g->pickCount, 0);
}
