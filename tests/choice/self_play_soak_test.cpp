// The soak set of self-play games (CTest label slow): many openings at every level of the
// rule-based player, 1 to 7.

#include <gtest/gtest.h>

#include "self_play.h"
#include "support/board_fixture.h"

using fixture::at;
using selfplay::expectCleanGame;
using selfplay::openingNumber;

TEST(SelfPlaySoak, ManyGamesAtLevelsOneToSeven) {
    auto g = fixture::newGame();
    for (int level = 1; level <= 7; ++level)
        for (int i = 0; i < 8; ++i) {
            g->rng.seed(100 * level + i);
            expectCleanGame(*g, level, openingNumber(i));
        }
}
