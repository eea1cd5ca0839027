// Complete games of the computer against itself (the short set that runs in CI): every
// move legal, no integrity or restore report, and the game ends by two passes.

#include <gtest/gtest.h>

#include "self_play.h"
#include "support/board_fixture.h"

using fixture::at;
using selfplay::expectCleanGame;
using selfplay::openingNumber;

TEST(SelfPlay, ShortGamesAtLevelsOneToThree) {
    auto g = fixture::newGame();
    expectCleanGame(*g, 1, openingNumber(0));
    expectCleanGame(*g, 2, openingNumber(2));
    expectCleanGame(*g, 3, openingNumber(4));
}

