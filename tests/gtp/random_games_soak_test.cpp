// Soak run: many refereed games with take-backs and handicaps (label: slow).

#include <gtest/gtest.h>

#include <sstream>

#include "random_game_driver.h"
#include "run_dir.h"

TEST(GtpSoak, TwoHundredRefereedGames) {
    std::ostringstream report;
    auto session = gtp::newSession(1, 99, report, gtptest::runDir());
    int finished = 0;
    for (unsigned seed = 1; seed <= 200 && !HasFailure(); ++seed) {
        referee::GameSetup setup;
        setup.engineColour = seed % 2 ? referee::kBlack : referee::kWhite;
        setup.seed = seed;
        // Every fifth seed gives black 2 + seed % 8 stones: seed 5 gives 7, seed 10 gives 4, seed
        // 40 gives 2. The engine then plays white.
        setup.handicapStones = seed % 5 == 0 ? static_cast<int>(2 + seed % 8) : 0;
        setup.undoPercent = seed % 3 == 0 ? 10 : 0;
        if (setup.handicapStones) setup.engineColour = referee::kWhite;
        finished += referee::playRefereedGame(*session, setup).endedByPasses;
    }
    // Up to ten of the 200 games may stop at moveCap instead of ending by two passes.
    EXPECT_GE(finished, 190);
    EXPECT_EQ(report.str(), "");
}
