// The endgame fallback's last look before it passes: a string in atari that one move
// saves is saved; a string that cannot be saved is not extended into a ladder, and one
// whose capture the other side could not keep is left alone.

#include <gtest/gtest.h>

#include "engine/choice/endgame.h"
#include "platform/recording_screen.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

// Each picture is prepared with black to move, and the rescue is called with (other side, mover) =
// (WHITE, BLACK). It must return the saving point, or 0 when no move should be made yet.
TEST(EndgameRescue, StringInAtariIsSavedBeforeThePass) {
    // One position, the name shown on failure and the point the rescue must return.
    struct Case {
        const char* name;
        const char* board;
        Point answer;  // 0: nothing saves it
    };
    // The first three cases are saved in three ways: by capture, by the shared liberty, and by a
    // plain extension. The last two expect 0 for different reasons: white's capture would itself
    // stand in atari, or the extension runs into a ladder.
    const Case cases[] = {
        {"taking the white stone beside it that is in atari too", R"(
            . . . . . . . . .
            . . . O . . . . .
            . . O X O X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 5)},
        {"mutual atari: the shared liberty takes the white stone", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . X . . .
            . . O X . O X . .
            . . . O . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 5)},
        {"extending into open board", R"(
            . . . . . . . . .
            . . . O . . . . .
            . . O X O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(4, 4)},
        {"white's capture on 1-2 would stand in atari: nothing to do yet", R"(
            X . X . . . . . .
            O X X . . . . . .
            O . . . . . . . .
            O . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 0},
        {"the extension runs into a ladder: nothing to save", R"(
            . . . . . . . . .
            . . O . . . . . .
            . O X O . . . . .
            . . . O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 0},
    };
    for (const Case& c : cases) {
        // The case name labels any failure inside this iteration.
        SCOPED_TRACE(c.name);
        // A fresh game and screen per case, so facts left by one case cannot reach the next.
        auto g = fixture::newGame();
        platform::RecordingScreen screen;
        g->screen = &screen;
        // prepare sets the board and the analysis the rescue reads, with BLACK as the side to
        // move.
        choicetest::prepare(*g, c.board, BLACK);
        // The returned point is compared directly; 0 means the rescue declined.
        EXPECT_EQ(choice::rescueBeforePass(*g, WHITE, BLACK), c.answer);
    }
}
