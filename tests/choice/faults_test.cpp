// Two corrections in the capture/rescue and endgame sources, each on the position
// that shows it: a lone stone in atari next to its own strong stone is not given up,
// and the endgame escape counts the self-atari point as filled while it reads.

#include <gtest/gtest.h>

#include "engine/choice/endgame.h"
#include "engine/tactics/atari.h"
#include "engine/tactics/candidates.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

TEST(RescueFault, ThirdLineStoneBesideOwnStrongStoneIsNotGivenUp) {
    auto g = fixture::newGame();
    // Black's stone on the third line is in atari at 2,5; black's first-line stone
    // at 1,5 (two liberties) is next to that liberty, no white stone is.
    choicetest::prepare(*g, R"(
        . . . . X . . . .
        . . . . . . . . .
        . . . O X O . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(4, 5));
    const Point stone = at(3, 5), x = at(2, 5);
    ASSERT_EQ(g->stringLiberties[stone], 1);
    ASSERT_EQ(g->atariLiberty[g->stringId[stone]], x);
    // Both sides of the liberty along the edge lie in area.
    g->pointStatus[at(2, 4)] = 4000;
    g->pointStatus[at(2, 6)] = 4000;
    tactics::rescueGenerator(*g, WHITE, BLACK, stone);
    EXPECT_NE(g->pointStatus[stone], -11);
}

TEST(EndgameFault, EscapeReadsWithTheSelfAtariPointFilled) {
    auto g = fixture::newGame();
    // Black's stone at 5,5 has the liberties 6,5 (self-atari) and 5,6. Extending at 5,6
    // gives three liberties only while 6,5 is empty; with it filled the string has two
    // dead-end liberties and is caught.
    choicetest::prepare(*g, R"(
        . . . . . . . . .
        . . . . . O . . .
        . . . . O . O . .
        . . . . O . . O .
        . . . O X . . O .
        . . . O . O O . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(7, 5));
    const Point y = at(6, 5);
    ASSERT_EQ(g->stringLiberties[at(5, 5)], 2);
    ASSERT_EQ(g->stringId[y], MARK_SELF_ATARI);
    EXPECT_EQ(choice::escapeTest(*g, WHITE, BLACK, g->stringId[at(5, 5)], y), 0);
    EXPECT_EQ(g->board[y], EMPTY);
}
