// The soak set of self-play games (CTest label slow): many openings at levels 1 to 3.

#include <gtest/gtest.h>

#include "self_play.h"
#include "support/board_fixture.h"

using fixture::at;
using selfplay::expectCleanGame;
using selfplay::openingNumber;

TEST(SelfPlaySoak, ManyGamesAtLevelsOneToThree) {
    auto g = fixture::newGame();
    for (int level = 1; level <= 3; ++level)
        for (int i = 0; i < 8; ++i) {
            g->rng.seed(100 * level + i);
            expectCleanGame(*g, level, openingNumber(i));
        }
}
