#include <gtest/gtest.h>

#include "rules/moves.h"
#include "rules/repetition.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// A ko in the top-left corner area: black's capture at 3,4 takes white's stone at 3,3,
// and white's capture at 3,3 takes it back.
constexpr const char* kKo = R"(
    . . . . . . . . .
    . . X O . . . . .
    . X O . O . . . .
    . . X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Plays p (0 for a pass) for the side to move.
void play(GameState& g, Point p) {
    g.chosenMove = p;
    if (p == 0)
        computerPass(g);
    else
        playColour(g, isBlackToMove(g) ? BLACK : WHITE);
}

}  // namespace

// Black takes the ko, both sides pass, white takes it back, black passes and white
// passes: black's second capture would bring back the board that stood after its first
// one, with white to move again. If black had played elsewhere instead of its pass, its
// stone there makes the board a new one.
TEST(Repetition, RetakingAKoAfterPassesRepeatsTheBoardButNotAfterAMoveElsewhere) {
    struct Row {
        const char* name;
        Point blackReply;  // black's move after white's capture (0: pass)
        bool repeats;
    };
    const Row rows[] = {{"black passes", 0, true}, {"black plays elsewhere", at(8, 8), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, kKo, BLACK);
        ASSERT_TRUE(isBlackToMove(*g));
        EXPECT_FALSE(repeatsEarlierPosition(*g, at(3, 4), BLACK));
        play(*g, at(3, 4));
        ASSERT_EQ(g->board[at(3, 3)], EMPTY);
        play(*g, 0);
        play(*g, 0);
        play(*g, at(3, 3));
        ASSERT_EQ(g->board[at(3, 4)], EMPTY);
        play(*g, row.blackReply);
        play(*g, 0);
        EXPECT_EQ(repeatsEarlierPosition(*g, at(3, 4), BLACK), row.repeats);
    }
}

// A board that the listed moves do not give (a stone put there by hand) is never
// called a repetition.
TEST(Repetition, BoardNotReachedByTheListedMovesIsNeverARepetition) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kKo, BLACK);
    play(*g, at(3, 4));
    play(*g, 0);
    play(*g, 0);
    play(*g, at(3, 3));
    play(*g, 0);
    play(*g, 0);
    ASSERT_TRUE(repeatsEarlierPosition(*g, at(3, 4), BLACK));
    g->board[at(9, 9)] = WHITE;
    EXPECT_FALSE(repeatsEarlierPosition(*g, at(3, 4), BLACK));
}
