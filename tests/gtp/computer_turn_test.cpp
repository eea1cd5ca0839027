// The computer's turn: passes when no playable point is left, and passes the integrity
// report on to the report stream while still playing its move.

#include <gtest/gtest.h>

#include <sstream>

#include "gtp/session.h"
#include "run_dir.h"
#include "support/board_fixture.h"

namespace {

// Black walls with one-point eyes: every empty point is a black eye.
constexpr const char* kOnlyEyesLeft =
    "X X X X X X X X X\n"
    "X . X . X . X . X\n"
    "X X X X X X X X X\n"
    "X . X . X . X . X\n"
    "X X X X X X X X X\n"
    "X . X . X . X . X\n"
    "X X X X X X X X X\n"
    "X . X . X . X . X\n"
    "X X X X X X X X X\n";

TEST(GtpComputerTurn, PassesWhenEveryEmptyPointIsAnEyeOrSuicide) {
    std::ostringstream report;
    auto s = gtp::newSession(1, 5, report, gtptest::runDir());
    fixture::setupBoard(*s->game, kOnlyEyesLeft, rules::BLACK);
    const int before = s->game->moveCount;
    EXPECT_EQ(gtp::handleLine(*s, "genmove b"), "= pass\n\n");  // its own eyes
    EXPECT_EQ(gtp::handleLine(*s, "genmove w"), "= pass\n\n");  // suicide everywhere
    EXPECT_EQ(s->game->moveCount, before + 2);
    EXPECT_EQ(report.str(), "");
}

TEST(GtpComputerTurn, IntegrityReportGoesToTheReportStreamAndTheMoveIsPlayed) {
    std::ostringstream report;
    auto s = gtp::newSession(1, 5, report, gtptest::runDir());
    ASSERT_EQ(gtp::handleLine(*s, "play b C3"), "= \n\n");
    s->game->engineMark[300] = 1;  // engine scratch left dirty
    const std::string reply = gtp::handleLine(*s, "genmove w");
    ASSERT_EQ(reply.rfind("= ", 0), 0u) << reply;
    EXPECT_NE(reply, "= pass\n\n");
    EXPECT_EQ(s->game->moveCount, 2);
    EXPECT_EQ(s->game->board[s->game->moveList[2]], rules::WHITE);
    EXPECT_NE(report.str().find("shan error !300"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("move 2"), std::string::npos) << report.str();
}

}  // namespace
