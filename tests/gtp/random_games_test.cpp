// Whole games against a random player: every engine move legal, every position equal
// to the referee's, take-backs restore the position, the game ends by two passes.

#include <gtest/gtest.h>

#include <sstream>

#include "random_game_driver.h"
#include "run_dir.h"

namespace {

using referee::GameSetup;

TEST(GtpGames, CompleteGamesAgainstARandomPlayer) {
    std::ostringstream report;
    auto session = gtp::newSession(1, 7, report, gtptest::runDir());
    const GameSetup games[] = {
        {referee::kBlack, 1, 0, 0},
        {referee::kWhite, 2, 0, 0},
        {referee::kWhite, 3, 4, 0},   // white against four handicap stones
        {referee::kBlack, 4, 0, 15},  // with take-backs along the way
    };
    for (const auto& setup : games) {
        SCOPED_TRACE("random player seed " + std::to_string(setup.seed));
        const auto outcome = referee::playRefereedGame(*session, setup);
        EXPECT_TRUE(outcome.endedByPasses) << "still going after " << outcome.moves << " moves";
        EXPECT_GT(outcome.moves, 40);
        if (setup.undoPercent > 0) {
            EXPECT_GT(outcome.takeBacks, 0);
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(report.str(), "");
}

}  // namespace
