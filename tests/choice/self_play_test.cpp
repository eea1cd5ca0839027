#include <gtest/gtest.h>

#include "self_play.h"
#include "support/board_fixture.h"

using fixture::at;

namespace {

struct SoakCase {
    int level;
    std::vector<int> opening;
};

void expectCleanGame(rules::GameState& g, const SoakCase& c) {
    const selfplay::GameReport r = selfplay::playGame(g, c.level, c.opening, 300);
    EXPECT_EQ(r.illegalMoves, 0) << r.firstProblem;
    EXPECT_EQ(r.integrityProblems, 0) << r.firstProblem;
    EXPECT_EQ(r.restoreReports, 0) << r.firstProblem;
    EXPECT_TRUE(r.endedByPasses) << "level " << c.level << " after " << r.moves << " moves";
}

}  // namespace

TEST(SelfPlay, ShortGamesAtLevelsOneToThree) {
    auto g = fixture::newGame();
    const SoakCase cases[] = {
        {1, {}},
        {2, {at(3, 3), at(7, 7)}},
        {3, {at(5, 5)}},
    };
    for (const SoakCase& c : cases) expectCleanGame(*g, c);
}
