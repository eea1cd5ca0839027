// The computer's turn: passes when no playable point is left, and passes the integrity
// report on to the report stream while still playing its move.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "gtp/session.h"
#include "gtp/vertex.h"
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
    // Both passes stay on the list and the game stays open: the controller ends it.
    EXPECT_EQ(s->game->moveCount, before + 2);
    EXPECT_EQ(s->game->moveList[before + 1], 0);
    EXPECT_EQ(s->game->moveList[before + 2], 0);
    EXPECT_EQ(s->game->endPhase, 0);
    EXPECT_EQ(gtp::handleLine(*s, "play b pass"), "= \n\n");
    EXPECT_EQ(report.str(), "");
}

TEST(GtpComputerTurn, IntegrityReportGoesToTheReportStreamAndTheMoveIsPlayed) {
    std::ostringstream report;
    auto s = gtp::newSession(1, 5, report, gtptest::runDir());
    ASSERT_EQ(gtp::handleLine(*s, "play b C3"), "= \n\n");
    s->game->engineMark[300] = 1;  // engine scratch left dirty
    const std::string reply = gtp::handleLine(*s, "genmove w");
    ASSERT_EQ(reply.substr(0, 2), "= ") << reply;
    EXPECT_NE(reply, "= pass\n\n");
    EXPECT_EQ(s->game->moveCount, 2);
    EXPECT_NE(report.str().find("shan error !300"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("move 2"), std::string::npos) << report.str();
}

TEST(GtpComputerTurn, GenmovePlaysTheAnsweredPointAndKeepsItsTrace) {
    std::ostringstream report;
    auto s = gtp::newSession(3, 5, report, gtptest::runDir());
    ASSERT_EQ(gtp::handleLine(*s, "play b E5"), "= \n\n");
    const std::string reply = gtp::handleLine(*s, "genmove w");
    const auto vertex = gtp::parseVertex(reply.substr(2, reply.size() - 4));
    ASSERT_TRUE(vertex && !vertex->isPass()) << reply;
    EXPECT_EQ(s->game->board[vertex->point], rules::WHITE);
    EXPECT_EQ(s->game->moveList[2], vertex->point);
    const std::string trace = gtp::handleLine(*s, "gomaru-trace");
    EXPECT_GT(trace.size(), 6u) << trace;  // the winning stage wrote its lines
    EXPECT_EQ(report.str(), "");
}

// Black owns the left five columns (45 points of area), white the right four (36).
constexpr const char* kBlackByNine =
    "X X X X X O . . .\n"
    "X . X . X O . . .\n"
    "X X X X X O . . .\n"
    "X . X . X O . . .\n"
    "X X X X X O . . .\n"
    "X . X . X O . . .\n"
    "X X X X X O . . .\n"
    "X . X . X O . . .\n"
    "X X X X X O . . .\n";

// The strong levels score with the komi the controller set, not the game's 5.5: black
// leads by 9 points, so 8.5 wins and 9.5 loses.
TEST(GtpComputerTurn, TreeSearchScoresWithTheControllersKomi) {
    struct Case {
        const char* komi;
        bool blackWins;
    };
    for (const Case& c : {Case{"8.5", true}, Case{"9.5", false}}) {
        std::ostringstream report;
        auto s = gtp::newSession(8, 5, report, gtptest::runDir());
        ASSERT_EQ(gtp::handleLine(*s, std::string("komi ") + c.komi), "= \n\n");
        fixture::setupBoard(*s->game, kBlackByNine, rules::WHITE, fixture::at(9, 5));
        ASSERT_EQ(gtp::handleLine(*s, "play w pass"), "= \n\n");
        const std::string reply = gtp::handleLine(*s, "genmove b");
        const auto& moves = s->searchPlayer.lastReport().moves;
        ASSERT_FALSE(moves.empty()) << c.komi;
        EXPECT_EQ(moves.front().winRate > 0.5, c.blackWins) << c.komi << ": " << moves.front().winRate;
        if (c.blackWins) {
            EXPECT_EQ(reply, "= pass\n\n") << c.komi;  // the count as it stands wins
        }
    }
}

}  // namespace

// gomaru-proposals lists the last genmove's proposals at the root, each with the source
// line that made it; the chosen point is among them when the candidate list chose it.
TEST(GtpComputerTurn, ProposalsNameThePointScoreAndSourceOfEachProposal) {
    std::ostringstream report;
    auto s = gtp::newSession(1, 5, report, gtptest::runDir());
    for (const char* move : {"b C3", "w D3", "b G3", "w C4", "b C7", "w D4", "b G7", "w E5", "b E3", "w E4",
                             "b D2", "w F4", "b F3"})
        ASSERT_EQ(gtp::handleLine(*s, std::string("play ") + move), "= \n\n") << move;
    EXPECT_EQ(gtp::handleLine(*s, "gomaru-proposals"), "= \n\n");  // no genmove yet
    const std::string reply = gtp::handleLine(*s, "genmove w");
    const std::string chosen = reply.substr(2, reply.size() - 4);
    EXPECT_EQ(s->game->proposalLog, nullptr);  // logging ends with the move
    std::istringstream lines(gtp::handleLine(*s, "gomaru-proposals").substr(2));
    const std::regex form(R"([A-HJ][1-9] \+-?[0-9]+ [a-z_0-9]+\.cpp:[0-9]+)");
    bool chosenListed = false;
    int count = 0;
    for (std::string line; std::getline(lines, line) && !line.empty(); ++count) {
        EXPECT_TRUE(std::regex_match(line, form)) << line;
        chosenListed = chosenListed || line.starts_with(chosen + " ");
    }
    EXPECT_GT(count, 0);
    EXPECT_TRUE(chosenListed) << chosen;
}
