/*
 * Tests for the counting and scoring rules, each run on a fresh game whose board is drawn from
 * text. The Counted fixture hooks a recording screen into the game, so tests can read back the
 * widget texts that counting writes. Territory counting, dead-stone removal with its undo stack
 * and the final count are checked on one finished position; table tests then pin the result
 * sentences, the result-dialog fields and the estimate wording to their margins, komi included.
 * The last test checks how the quick estimate scores dead stones and firm area, and the sign that
 * the search depth gives.
 */
#include <gtest/gtest.h>

#include "platform/recording_screen.h"
#include "rules/count_estimate.h"
#include "rules/counting.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Black owns the left side, white the right; the white stone at 5,2 is dead inside
// black's area, the black stone at 2,8 dead inside white's. Column 5 is shared dame.
constexpr const char* kFinished = R"(
    . . X O . . . . .
    . . X O . . . X .
    . . X O . . . . .
    . . X O . . . . .
    . O X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .)";

// Pairs a new game with a recording screen. The constructor points the game at this object's own
// screen member, so a Counted must be used where it was built: a moved copy would still write to
// the old screen.
struct Counted {
    std::unique_ptr<GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    Counted() { g->screen = &screen; }
};

}  // namespace

// Dead stones left on the board spoil both regions. Once they are removed, each region borders one
// colour only and is counted.
TEST(Counting, TerritoryCountsOnlyRegionsOfOneColour) {
    Counted c;
    fixture::setupBoard(*c.g, kFinished);
    countTerritory(*c.g);
    // Black: the 18 points of columns 1-2 minus the white stone -> 17, but that region
    // touches the white stone, so it counts for nobody; white likewise has the black
    // stone in its region. Both regions are shared, nothing is counted.
    EXPECT_EQ(c.g->blackScore, 0);
    EXPECT_EQ(c.g->whiteScore, 0);

    // Take both dead stones off: each side now owns its whole side.
    removeDeadStringAt(*c.g, at(5, 2));
    removeDeadStringAt(*c.g, at(2, 8));
    countTerritory(*c.g);
    // Black's region is columns 1 and 2 of nine rows: 2 x 9 = 18. White's is columns 5 to 9: 5 x 9
    // = 45.
    EXPECT_EQ(c.g->blackScore, 18);
    EXPECT_EQ(c.g->whiteScore, 45);
    // Counting leaves no region marks behind, so a second count starts clean.
    for (int i = 0; i < kGridCells; ++i) ASSERT_EQ(c.g->regionMark[i], 0) << i;
}

// The whole board is one empty region that touches a black and a white stone, so neither side
// scores.
TEST(Counting, EmptyRegionTouchingBothColoursCountsForNobody) {
    Counted c;
    fixture::setupBoard(*c.g, R"(
        . . . . . . . . .
        . X . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    countTerritory(*c.g);
    EXPECT_EQ(c.g->blackScore, 0);
    EXPECT_EQ(c.g->whiteScore, 0);
}

TEST(Counting, RemovalAndUndoRestoreStonesAndPrisoners) {
    Counted c;
    fixture::setupBoard(*c.g, kFinished);
    c.g->blackPrisoners = 3;
    c.g->whitePrisoners = 1;
    c.g->endPhase = 2;
    const std::string before = fixture::boardText(*c.g);

    // On an empty point removal returns 0, pushes nothing onto the stack and sends nothing to the
    // screen.
    EXPECT_EQ(removeDeadStringAt(*c.g, at(5, 5)), 0);  // an empty point: nothing happens
    EXPECT_EQ(c.g->stackTop, 0);
    EXPECT_EQ(c.screen.clicks, 0);

    // Taking the white stone adds one black prisoner, 3 to 4, and shows it right-aligned in three
    // characters.
    ASSERT_EQ(removeDeadStringAt(*c.g, at(5, 2)), 1);
    EXPECT_EQ(c.g->board[at(5, 2)], EMPTY);
    EXPECT_EQ(c.g->blackPrisoners, 4);
    EXPECT_EQ(c.screen.text("Edit3"), "  4");
    ASSERT_EQ(c.g->stackTop, 1);
    // Each removal pushes an entry at the next stack index, starting from 1, holding the removed
    // string's id plus 5000.
    EXPECT_EQ(c.g->stoneStack[1], c.g->stringId[at(5, 2)] + 5000);

    // Removing a black stone raises white's prisoners instead, shown in Edit6.
    ASSERT_EQ(removeDeadStringAt(*c.g, at(2, 8)), 1);
    EXPECT_EQ(c.g->whitePrisoners, 2);
    EXPECT_EQ(c.screen.text("Edit6"), "  2");

    undoDeadString(*c.g);
    undoDeadString(*c.g);
    // An undo on an empty stack must leave everything unchanged. The board, both prisoner counts
    // and the display all return to their state before the first removal.
    undoDeadString(*c.g);  // nothing left to undo
    EXPECT_EQ(fixture::boardText(*c.g), before);
    EXPECT_EQ(c.g->blackPrisoners, 3);
    EXPECT_EQ(c.g->whitePrisoners, 1);
    EXPECT_EQ(c.g->stackTop, 0);
    EXPECT_EQ(c.screen.text("Edit3"), "  3");
}

TEST(Counting, FinishCountScoresThenPutsRemovedStonesBack) {
    Counted c;
    fixture::setupBoard(*c.g, kFinished);
    c.g->endPhase = 2;
    c.g->handicap = 2;  // no komi
    const std::string before = fixture::boardText(*c.g);
    removeDeadStringAt(*c.g, at(5, 2));
    removeDeadStringAt(*c.g, at(2, 8));

    RecordResultFields offered;
    int offers = 0;
    // The callback is called once, with the record fields, before the removed stones are put back.
    finishCount(*c.g, true, [&](const RecordResultFields& f) {
        offered = f;
        ++offers;
        // The stones are still off the board while the record is offered.
        EXPECT_EQ(c.g->board[at(5, 2)], EMPTY);
    });
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(c.g->endPhase, 3);
    EXPECT_EQ(c.g->blackScore, 19);  // 18 points + 1 prisoner
    // White gets 45 points plus 1 prisoner. With no komi the margin is 46 - 19 = 27.
    EXPECT_EQ(c.g->whiteScore, 46);
    EXPECT_EQ(c.g->resultText, "白27目勝");
    EXPECT_TRUE(offered.whiteWins);
    EXPECT_EQ(offered.marginText, "27");
    EXPECT_EQ(c.screen.text("Label11"), "黒地 =19  白地 =46");
    EXPECT_EQ(c.screen.text("Label13"), "白 27 目勝ちです");
    EXPECT_EQ(c.screen.text("Label19"), " 有難うございました");
    EXPECT_EQ(c.screen.text("SpeedButton12"), "再 計算");
    // Back on the board, prisoner fields as before the removal.
    EXPECT_EQ(fixture::boardText(*c.g), before);
    EXPECT_EQ(c.g->blackPrisoners, 0);
    EXPECT_EQ(c.g->whitePrisoners, 0);
    EXPECT_EQ(c.g->stackTop, 0);
    EXPECT_EQ(c.screen.text("Edit6"), "  0");
}

// With handicap 0 the expected margin is black - white - 5: 31 vs 25 gives 1, a black half-point
// win, and 29 vs 25 gives -1, a white win by 1.5. With a handicap the margin is black - white
// exactly, and equal scores make jigo.
TEST(Counting, ResultLineTable) {
    struct Case {
        int handicap, black, white, endPhase;
        const char* assessment;
        const char* result;  // resultText afterwards
        int margin;          // assessedMargin afterwards
    };
    const Case cases[] = {
        {0, 30, 25, 1, "白半目勝ち", "白半目勝", 0},
        {0, 31, 25, 1, "黒半目勝ち", "黒半目勝", 1},
        {0, 32, 25, 1, "黒 1 目半勝ち", "黒1目半勝", 2},
        {0, 40, 25, 1, "黒 9 目半勝ち", "黒9目半勝", 10},
        {0, 29, 25, 1, "白 1 目半勝ち", "白1目半勝", -1},
        {0, 15, 25, 1, "白 15 目半勝ち", "白15目半勝", -15},
        {0, 30, 25, 0, "白半目勝ち", "勝負不明", 0},  // during a game the record keeps its result
        {2, 25, 25, 1, "  持碁です ! ", "持碁", 0},
        {3, 27, 25, 1, "黒 2 目勝ち", "黒2目勝", 2},
        {1, 20, 25, 1, "白 5 目勝ち", "白5目勝", -5},  // 定先: no komi either
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.assessment) + " handicap " + std::to_string(k.handicap));
        Counted c;
        c.g->handicap = k.handicap;
        c.g->endPhase = k.endPhase;
        c.g->blackScore = k.black;
        c.g->whiteScore = k.white;
        showCount(*c.g);
        EXPECT_EQ(c.g->assessmentText, k.assessment);
        EXPECT_EQ(c.g->resultText, k.result);
        EXPECT_EQ(c.g->assessedMargin, k.margin);
        EXPECT_EQ(c.screen.text("Label13"), std::string(k.assessment) + "です");
        // The jigo line appears only for a handicap game, with equal scores, after the game has
        // ended.
        const bool jigo = k.handicap != 0 && k.black == k.white && k.endPhase != 0;
        EXPECT_EQ(c.screen.text("Label20"), jigo ? "めでたし めでたし !" : "");
    }
}

// A white assessment bonus appears in brackets after white's score.
TEST(Counting, ScoreLineShowsBonusesInBrackets) {
    Counted c;
    c.g->blackScore = 12;
    c.g->whiteScore = 7;
    c.g->tactics.whiteAssessBonus = 3;
    showCount(*c.g);
    EXPECT_EQ(c.screen.text("Label11"), "黒地 =12  白地 =7 [+3]");
}

// Without a handicap the margin shown is |m - 5.5|: m = 9 gives black by 3.5 and m = -2 gives
// white by 7.5. With a handicap it is |m|, and 0 is jigo with no details shown.
TEST(Counting, ResultIntoDialogTable) {
    struct Case { int handicap, m; bool shown, byMargin, jigo, black, white; const char* margin; };
    const Case cases[] = {
        {0, 5, true, true, false, false, true, "0.5"},   // white wins by half a point
        {0, 6, true, true, false, true, false, "0.5"},   // black wins by half a point
        {0, 9, true, true, false, true, false, "3.5"},
        {0, -2, true, true, false, false, true, "7.5"},
        {2, 4, true, true, false, true, false, "4"},
        {2, -3, true, true, false, false, true, "3"},
        {2, 0, false, false, true, false, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.m);
        auto g = fixture::newGame();
        g->handicap = k.handicap;
        const RecordResultFields f = resultIntoDialog(*g, k.m);
        EXPECT_EQ(f.detailsShown, k.shown);
        EXPECT_EQ(f.byMargin, k.byMargin);
        EXPECT_EQ(f.jigo, k.jigo);
        EXPECT_EQ(f.blackWins, k.black);
        EXPECT_EQ(f.whiteWins, k.white);
        EXPECT_EQ(f.marginText, k.margin);
    }
}

// The computer's result is a - 0.5 points when it plays black and a + 0.5 when it plays white. For
// example, a = 1 is a half-point win for black but 1.5 for white.
TEST(Counting, EstimateTextFromTheComputersSide) {
    struct Case { int computerIsBlack, a; const char* text; };
    const Case cases[] = {
        {1, 5, "4 目半勝ち"}, {1, 2, "1 目半勝ち"}, {1, 1, "半 目勝ち"}, {1, 0, "半 目負け"},
        {1, -1, "1 目半負け"}, {1, -3, "3 目半負け"},
        {0, 5, "5 目半勝ち"}, {0, 2, "2 目半勝ち"}, {0, 1, "1 目半勝ち"}, {0, 0, "半 目勝ち"},
        {0, -1, "半 目負け"}, {0, -3, "2 目半負け"},
    };
    for (const Case& k : cases) {
        auto g = fixture::newGame();
        g->computerIsBlack = k.computerIsBlack;
        EXPECT_EQ(estimateText(*g, k.a), k.text) << k.computerIsBlack << " " << k.a;
    }
}

// Black: 2 prisoners, 2 for the dead white stone and 2 firm points at 5000. White: 1 prisoner and
// 1 firm point at 4000. The 3100 point adds nothing.
TEST(Counting, EstimateGivesTwoPointsPerDeadStoneAndCountsFirmAreaOnly) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X X . . . . . .
        . X O X . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O O .
        . . . . . . . . .
        . . . . . . . . .)");
    g->pointStatus[at(3, 3)] = -2015;  // the white stone is dead
    g->pointStatus[at(1, 1)] = 5000;
    g->pointStatus[at(1, 2)] = 5000;
    g->pointStatus[at(9, 9)] = 4000;
    g->pointStatus[at(8, 8)] = 3100;   // provisional: counts nothing
    g->blackPrisoners = 2;
    g->whitePrisoners = 1;
    scoreEstimate(*g);
    EXPECT_EQ(g->blackScore, 2 + 2 + 2);
    EXPECT_EQ(g->whiteScore, 1 + 1);
    g->searchDepth = 1;
    // At odd depth the value is negated: black minus white is 6 - 2 = 4, so the result is -4. At
    // depth 2 white's view is 2 - 6 = -4, with no negation.
    EXPECT_EQ(scoreFor(*g, BLACK), -4);  // negated at odd depth
    g->searchDepth = 2;
    EXPECT_EQ(scoreFor(*g, WHITE), -4);
    // Each scoreFor call counts one evaluation.
    EXPECT_EQ(g->evaluationCount, 2);
    for (int i = 0; i < kGridCells; ++i) ASSERT_EQ(g->regionMark[i], 0);
}
