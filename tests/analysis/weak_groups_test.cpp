/*
 * Tests that analysePosition, and in one test estimateArea, judge the life of weak and small
 * groups on 9x9 board pictures. Each test builds a fresh game with fixture::newGame, lays the
 * stones with setupBoard, runs the analysis, then reads pointStatus, keyPointMark, smallGroupDone
 * and the mark arrays straight off the GameState. The shared kLifeCases table feeds three tests:
 * the life judgement after the estimate, the clearing of engineMark, regionMark and fillMark after
 * analysis alone, and the settled status of the lone stone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "engine/analysis/small_groups.h"
#include "engine/analysis/weak_groups.h"
#include "rules/count_estimate.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

constexpr int kDeadBelow = -10;  // the estimate's sign of a dead stone

// One board picture, the point whose status is checked, and whether that stone must come out dead.
struct LifeCase {
    const char* name;
    const char* board;
    Point stone;
    bool dead;
};

// Only the walled-in one-eye case expects death; the last two cases share one board and check
// different stones on it.
const LifeCase kLifeCases[] = {
    {"lone stone in open space", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", at(5, 5), false},
    {"two-stone corner string with room", R"(
        . . . . . . . . .
        . X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 2), false},
    {"stones played in the opening", R"(
        . X . . . . . . .
        X X . . . . . . .
        . . . . . . . . .
        . O . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", at(5, 5), false},
    {"one eye inside a strong wall", R"(
        . . . . . . . . .
        . X X X X X . . .
        . X O O O X . . .
        . X O . O X . . .
        . X O O O X . . .
        . X X X X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(3, 3), true},
    // From a game the program lost: it judged its edge stones and its centre stone
    // dead while the board in front of them was still open, and passed.
    {"first-line wall with the board open in front", R"(
        X X X . X X X X X
        X . . O O X X . .
        . . . . . O . . .
        . O . . O . . . .
        . . O . X . . . .
        O . . . . O . . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . O O .)", at(1, 1), false},
    {"centre stone between scattered opponent stones", R"(
        X X X . X X X X X
        X . . O O X X . .
        . . . . . O . . .
        . O . . O . . . .
        . . O . X . . . .
        O . . . . O . . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . O O .)", at(5, 5), false},
};

// Analysis then the estimate's review of dead groups.
void analyseAndEstimate(GameState& g) {
    analysis::analysePosition(g);
    estimateArea(g);
}

}  // namespace

// Needs the full analyseAndEstimate pass, since the dead threshold is read after estimateArea has
// run.
TEST(WeakGroups, EstimateJudgesLifeOfWeakGroups) {
    for (const LifeCase& c : kLifeCases) {
        SCOPED_TRACE(c.name);
        // A new game per case keeps marks and statuses from one board out of the next.
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board);
        analyseAndEstimate(*g);
        // The bound is strict for death, so a status of exactly -10 still counts as alive.
        if (c.dead) EXPECT_LT(g->pointStatus[c.stone], kDeadBelow);
        else EXPECT_GE(g->pointStatus[c.stone], kDeadBelow);
    }
}

TEST(WeakGroups, ScratchArraysAreClearAfterThePass) {
    for (const LifeCase& c : kLifeCases) {
        SCOPED_TRACE(c.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board);
        // Analysis runs without the estimate, so this checks that analysePosition alone leaves the
        // mark arrays empty.
        analysis::analysePosition(*g);
        // Every grid cell up to kGridCells is scanned, border cells included; ASSERT ends the case
        // at the first nonzero mark and reports its index.
        for (int p = 0; p < kGridCells; ++p) {
            ASSERT_EQ(g->engineMark[p], 0) << p;
            ASSERT_EQ(g->regionMark[p], 0) << p;
            ASSERT_EQ(g->fillMark[p], 0) << p;
        }
    }
}

TEST(WeakGroups, StringInAtariWithOneWayOutHasItsKeyPointMarked) {
    // The two white stones in atari can only run out to the right, into open board.
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . X X . . . .
        . . X O O . . . .
        . . . X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . O . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    // An exact value, so any change to what the weak-group pass writes at the single escape point
    // fails here.
    EXPECT_EQ(g->keyPointMark[at(3, 6)], 75);
    // The same 2000 threshold is used both ways: above it for this string in atari, below it for
    // the settled lone stone in the next test.
    EXPECT_GT(g->pointStatus[at(3, 4)], 2000);  // still in atari
}

TEST(WeakGroups, WeakGroupWithRoomIsNoLongerUnsettled) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kLifeCases[0].board);
    analysis::analysePosition(*g);
    EXPECT_LT(g->pointStatus[at(5, 5)], 2000);
    // The digit stored for the string must match the digit lifeDigit derives from the stone's
    // status, so the two records agree after analysis.
    EXPECT_EQ(g->stringGroupDigit[g->stringId[at(5, 5)]], analysis::lifeDigit(g->pointStatus[at(5, 5)]));
}

TEST(SmallGroups, IntruderBesideTheEmptyCornerPointGivesTheCornerGroupAnEye) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . O . . . . . . .
        . X X . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    // The empty corner point beside the intruding white stone must carry exactly 12.
    EXPECT_EQ(g->keyPointMark[at(1, 1)], 12);
    EXPECT_EQ(g->smallGroupDone[g->stringId[at(1, 2)]], 1);
    EXPECT_GE(analysis::lifeDigit(g->pointStatus[at(2, 2)]), 3);
}

TEST(SmallGroups, StringInsideOneWallIsCountedForTheWall) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . O O O O O . . .
        . O . X . O . . .
        . O O O O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    // The black stone enclosed by one white wall is marked as handled, unlike the distant stone
    // checked below.
    EXPECT_EQ(g->smallGroupDone[g->stringId[at(3, 4)]], 1);
    EXPECT_EQ(g->smallGroupDone[g->stringId[at(7, 8)]], 0);  // in open board: nobody's prisoner
}

TEST(SmallGroups, CornerGroupOnTheOneOnePointGainsByItsOpenSide) {
    // Gain is the rise in life digit expected from cornerOneOneLife: 3 with the side open, 2 once
    // a white stone sits beside it.
    struct Case { const char* name; const char* board; int gain; };
    const Case cases[] = {
        {"open along the side", R"(
            X . X . . . . . .
            O X X . . . . . .
            . X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . O . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 3},
        {"side blocked by a stone beside", R"(
            X . X . . . . . .
            O X X . . . . . .
            . X . . . . . . .
            . O . . . . . . .
            . . . . . . . . .
            . . . . . . O . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board);
        analysis::analysePosition(*g);
        // Taken after analysis, so the gain is measured on top of whatever the analysis already
        // gave.
        const int before = analysis::lifeDigit(g->pointStatus[at(2, 2)]);
        analysis::cornerOneOneLife(*g, WHITE, BLACK);
        // The digit is capped at 8: a before of 6 with gain 3 must give 8, not 9.
        EXPECT_EQ(analysis::lifeDigit(g->pointStatus[at(2, 2)]), std::min(before + c.gain, 8));
    }
}
