// The territory count against GNU Go's final score on finished 9x9 positions whose
// dead stones are already off the board.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/counting.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

constexpr const char* kGnuGo = "/usr/games/gnugo";

// GTP vertex of picture row r, cell c (row 1 is drawn at the top, GTP row 9).
std::string vertex(int r, int c) { return std::string(1, "ABCDEFGHJ"[c - 1]) + std::to_string(10 - r); }

struct FinishedGame {
    const char* name;
    const char* picture;
    double komi;
    // A capture played before the final stones: black plays `victim`-less set-up, then
    // white's stone at captured is taken by black's stone at capturer (0 = none).
    Point captured = 0;
    Point capturer = 0;
};

// Asks GNU Go for final_score after the stones of the game are played; returns the
// answer text ("B+3.5", "W+12.5", "0").
std::string gnuGoScore(const FinishedGame& game, const GameState& g) {
    std::ostringstream cmd;
    cmd << "boardsize 9\nclear_board\nkomi " << game.komi << "\n";
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const Point p = at(r, c);
            if (p == game.capturer || g.board[p] == EMPTY) continue;
            cmd << "play " << (g.board[p] == BLACK ? "black " : "white ") << vertex(r, c) << "\n";
        }
    if (game.captured) {
        cmd << "play white " << vertex(game.captured / 21 - 5, game.captured % 21 - 5) << "\n";
        cmd << "play black " << vertex(game.capturer / 21 - 5, game.capturer % 21 - 5) << "\n";
    }
    cmd << "final_score\nquit\n";
    const auto file = std::filesystem::temp_directory_path() / ("gomaru_interop_" + std::string(game.name) + ".gtp");
    std::ofstream(file) << cmd.str();
    const std::string run = std::string(kGnuGo) + " --mode gtp < " + file.string();
    std::FILE* pipe = popen(run.c_str(), "r");
    if (!pipe) return "no pipe";
    std::vector<std::string> answers;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (s.rfind("= ", 0) == 0 && s.size() > 2) answers.push_back(s.substr(2));  // quit answers "= "
        if (s.rfind("?", 0) == 0) answers.push_back("error: " + s);
    }
    pclose(pipe);
    std::filesystem::remove(file);
    return answers.empty() ? "no answer" : answers.back();
}

// Our result in GNU Go's notation from the count with komi.
std::string ourScore(int black, int white, double komi) {
    const double margin = black - white - komi;
    if (margin == 0) return "0";
    std::ostringstream out;
    out << (margin > 0 ? "B+" : "W+") << (margin > 0 ? margin : -margin);
    return out.str();
}

const FinishedGame kGames[] = {
    {"walls", R"(
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . X O . . . .)", 5.5},
    {"dame", R"(
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . X . O . . .)", 0},
    {"corner", R"(
        . . . X O . . . .
        . . . X O . . . .
        . . X X O . . . .
        . X X O O . . . .
        X X O O . . . . .
        O O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 5.5},
    {"capture", R"(
        . X . . X O . . .
        X . . . X O . . .
        . . . . X O . . .
        . . . . X O . . .
        X X X X X O . . .
        O O O O O O . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", 5.5, at(1, 1), at(2, 1)},
    {"shapes", R"(
        . . X O . . . . .
        . X X O . . . . .
        X X O O . O . . .
        . X X O O . . . .
        . . X X O . . . .
        . X . X O O . . .
        . . X X X O . . .
        . . . . X O . . .
        . . . . X O . . .)", 5.5},
};

}  // namespace

TEST(InteropCount, TerritoryAndPrisonersMatchGnuGoFinalScore) {
    if (!std::filesystem::exists(kGnuGo)) GTEST_SKIP() << "GNU Go is not installed at " << kGnuGo;
    for (const FinishedGame& game : kGames) {
        SCOPED_TRACE(game.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, game.picture);
        g->blackPrisoners = game.captured ? 1 : 0;
        countTerritory(*g);
        const std::string ours =
            ourScore(g->blackScore + g->blackPrisoners, g->whiteScore + g->whitePrisoners, game.komi);
        EXPECT_EQ(ours, gnuGoScore(game, *g)) << fixture::boardText(*g);
    }
}
