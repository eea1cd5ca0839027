// The computer's random move: the mirror point of the last move, a random unmarked
// empty point, and a pass when the board has none left.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "rules/random_choice.h"
#include "support/board_fixture.h"

namespace {

using fixture::at;

TEST(RandomChoice, TakesTheMirrorPointOfTheLastMoveWhenItIsFree) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", rules::WHITE, at(2, 3));
    platform::RecordingScreen screen;
    g->screen = &screen;
    // The mirror point is column 10−a and row 10−b, so a last move at at(2, 3) gives at(8, 7). The
    // choice is also stored in chosenMove, and the screen records exactly two trace lines, the
    // first being the routine's label.
    EXPECT_EQ(rules::randomChoice(*g), at(8, 7));
    EXPECT_EQ(g->chosenMove, at(8, 7));
    ASSERT_EQ(screen.trace.size(), 2u);
    EXPECT_EQ(screen.trace[0], "乱数選び");
}

TEST(RandomChoice, DrawsAnUnmarkedEmptyPointWhenTheMirrorIsTaken) {
    // The last move is at(5, 5), whose mirror is at(5, 5) itself, so the choice falls through to
    // the random draw.
    auto g = fixture::newGame();
    // The mirror of the last move (centre) is the centre itself, which is occupied.
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", rules::WHITE, at(5, 5));
    // Draws may repeat, so the test checks fifty results one by one: each must be on the board,
    // empty, and carry stringId 0, that is, no mark.
    for (int trial = 0; trial < 50; ++trial) {
        const rules::Point p = rules::randomChoice(*g);
        ASSERT_TRUE(rules::onBoard(*g, p));
        EXPECT_EQ(g->board[p], rules::EMPTY);
        EXPECT_EQ(g->stringId[p], 0);
    }
}

// Marks every empty point but `keep` as the computer's own eye, as the computer's
// marking does before it chooses.
void markAllEmptyBut(rules::GameState& g, std::initializer_list<rules::Point> keep) {
    // From pointOf, 132 is column 1 row 1 (21·6+6) and 308 is column 9 row 9 (21·14+14). onBoard
    // drops the border cells between them.
    for (rules::Point p = 132; p <= 308; ++p) {
        if (!rules::onBoard(g, p) || g.board[p] != rules::EMPTY) continue;
        // Only the stringId of an empty point is overwritten. Points in `keep` stay at 0, so they
        // remain the only candidates for the draw.
        if (std::find(keep.begin(), keep.end(), p) == keep.end()) g.stringId[p] = rules::MARK_OWN_EYE;
    }
}

TEST(RandomChoice, AvoidsMarkedPoints) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", rules::WHITE, at(5, 5));
    // Only two candidates are left, at(1, 1) and at(9, 8), and neither is the mirror of the centre
    // move.
    markAllEmptyBut(*g, {at(1, 1), at(9, 8)});
    bool sawFirst = false, sawSecond = false;
    // With two equally open points, 200 draws make it very likely that both appear. A draw stuck
    // on one point fails the last check.
    for (int trial = 0; trial < 200; ++trial) {
        const rules::Point p = rules::randomChoice(*g);
        ASSERT_TRUE(p == at(1, 1) || p == at(9, 8)) << p;
        sawFirst |= p == at(1, 1);
        sawSecond |= p == at(9, 8);
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}

TEST(RandomChoice, PassesWhenNoUnmarkedEmptyPointIsLeft) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", rules::WHITE, at(5, 5));
    // An empty keep list marks every empty point, so no candidate is left.
    markAllEmptyBut(*g, {});
    // chosenMove is preset to a nonzero value so the next check shows the pass really writes 0
    // rather than leaving it untouched.
    g->chosenMove = 123;
    EXPECT_EQ(rules::randomChoice(*g), 0);
    EXPECT_EQ(g->chosenMove, 0);
}

}  // namespace
