// Random games: after every reading call on every position met, the record is as
// it was before the call (board, stack, marks, labels, the real moves).

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/tactics/reading.h"
#include "record_compare.h"
#include "rules/moves.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;

TEST(RandomReading, EveryCallLeavesTheRecordAsItWas) {
    auto g = fixture::newGame();
    g->playMode = 3;
    std::mt19937 rng(20240501);
    int positions = 0, capturable = 0;
    while (positions < 120) {
        const int colour = isBlackToMove(*g) ? BLACK : WHITE;
        std::vector<Point> legal;
        for (Point p = 132; p <= 308; ++p)
            if (g->edgeLine[p] != 0 && isPlayable(*g, p)) legal.push_back(p);
        if (legal.empty() || g->moveCount >= 90) {
            resetGame(*g);
            g->playMode = 3;
            continue;
        }
        g->chosenMove = legal[rng() % legal.size()];
        playColour(*g, colour);
        if (g->moveCount < 20 || g->moveCount % 3 != 0) continue;
        ++positions;
        const int mover = isBlackToMove(*g) ? BLACK : WHITE;
        auto before = tactics_test::copyRecord(*g);
        for (Point p = 132; p <= 308; ++p) {
            if (g->board[p] == EMPTY && g->edgeLine[p] != 0) {
                capturable += tactics::tryMove(*g, mover, opponent(mover), g->moveCount, p);
                tactics::safeExtension(*g, opponent(mover), mover, p);
            } else if (g->board[p] > 0 && g->stringLiberties[p] == 2) {
                tactics::stringCapturable(*g, g->board[p], opponent(g->board[p]), g->moveCount, p);
                tactics::twoLibertyLadder(*g, g->board[p], opponent(g->board[p]), p);
            }
            ASSERT_TRUE(tactics_test::sameRecord(*before, *g)) << "point " << p << "\n" << fixture::boardText(*g);
        }
        tactics::perStringFacts(*g);
        // The facts change only the tables and the 430 marks on empty points.
        ASSERT_TRUE(tactics_test::sameArray("board", before->board, g->board));
        ASSERT_TRUE(tactics_test::sameStack(*before, *g));
        for (Point p = 0; p < kGridCells; ++p)
            if (g->stringId[p] != before->stringId[p]) {
                ASSERT_EQ(g->stringId[p], MARK_RECAPTURE);
                g->stringId[p] = before->stringId[p];  // keep the position's marks for play
            }
    }
    EXPECT_GT(capturable, 0);
}
