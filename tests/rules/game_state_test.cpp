/*
 * Checks a fresh game's tables and what resetGame keeps. On the 21-wide grid, off-board cells hold
 * BORDER and a fixed status, and only 81 cells are board points. Set names and texts go back to
 * defaults, while place, rule and look-ahead level survive repeated resets.
 */
#include <gtest/gtest.h>

#include "rules/game_state.h"
#include "support/board_fixture.h"

using namespace rules;

TEST(GameState, EdgeDistancesOfCornerCentreAndSide) {
    auto g = fixture::newGame();
    struct Case { Point p; int row, col, line; };
    // 132 and 308 are opposite corners and 136 is the middle of an edge; 0 and 131 lie off the
    // board, so all three distances there are 0.
    for (const Case& c : {Case{132, 1, 1, 1}, Case{220, 5, 5, 5}, Case{136, 1, 5, 1}, Case{308, 1, 1, 1},
                          Case{0, 0, 0, 0}, Case{131, 0, 0, 0}}) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(g->rowEdgeDist[c.p], c.row);
        EXPECT_EQ(g->colEdgeDist[c.p], c.col);
        EXPECT_EQ(g->edgeLine[c.p], c.line);
    }
}

TEST(GameState, ResetMarksOffBoardCellsAndBounds) {
    auto g = fixture::newGame();
    int boardPoints = 0;
    for (int p = 0; p < kGridCells; ++p) {
        if (g->edgeLine[p] == 0) {
            EXPECT_EQ(g->board[p], BORDER);
            EXPECT_EQ(g->stringId[p], BORDER);
            EXPECT_EQ(g->pointStatus[p], 3300);
        } else {
            ++boardPoints;
            // The OR is 0 only if all three tables hold 0 for the point.
            EXPECT_EQ(g->board[p] | g->stringId[p] | g->pointStatus[p], 0);
        }
    }
    EXPECT_EQ(boardPoints, 81);
    // Even slots hold -1000 and odd slots 1000.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g->searchBounds[i], i % 2 ? 1000 : -1000);
}

TEST(GameState, FixedTextsSurviveResetNamesDoNot) {
    auto g = fixture::newGame();
    g->placeName = "東京";
    g->blackName = "山田";
    g->whiteName = "田中";
    g->lookAheadLevel = 4;
    // Three resets show that the result holds when reset is repeated.
    for (int i = 0; i < 3; ++i) resetGame(*g);
    EXPECT_EQ(g->placeName, "東京");
    EXPECT_EQ(g->ruleName, "日本ルール");
    EXPECT_EQ(g->blackName, "碁丸");
    EXPECT_EQ(g->whiteName, "碁丸");
    EXPECT_EQ(g->handicapText, "互先 (コミ5目半)");
    EXPECT_EQ(g->resultText, "勝負不明");
    EXPECT_EQ(g->lookAheadLevel, 4);
}

TEST(GameState, DateTextHasAFourDigitYear) {
    auto g = fixture::newGame();
    ASSERT_EQ(g->dateText.size(), 10u);
    EXPECT_EQ(g->dateText[4], '/');
    EXPECT_GE(std::stoi(g->dateText.substr(0, 4)), 2024);
}
