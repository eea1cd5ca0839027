// The tree search on small fights where one move decides, its stop on take-back, the
// tree kept between moves, and its passes and resignation.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/search/game_bridge.h"
#include "engine/search/player.h"
#include "platform/recording_screen.h"
#include "platform/screen.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace search;
using rules::Point;

namespace {

// The thinking time the positions get (the strong levels think 1 and 3 seconds).
constexpr int kBudgetMs = 1000;

SearchSettings testSettings(int ms) {
    SearchSettings s;
    s.moveTimeMs = ms;
    return s;
}

struct OnlyMove {
    const char* name;
    const char* board;
    double komi;
    Point answer;
};

// Black to move each time; every other move loses the game.
const OnlyMove kOnlyMoves[] = {
    {"save the string in atari by extending",
     ". . . . . . . . ."
     ". . . . . . . . ."
     ". . . . . . . . ."
     "O O O O O . X . ."
     "X X X X X . . X ."
     "O O O O O . X . ."
     ". . . . . . . . ."
     ". . . . . . . . ."
     ". . . . . . . . .",
     5.5, fixture::at(5, 6)},
    {"capture the string in atari to live",
     ". . . . . . . . ."
     ". . . . . . . . ."
     "O O O O O O O O O"
     "X X X X . O O O O"
     "O O O O O X X X X"
     "X X X X X X X X X"
     ". . . . . . . . ."
     ". . . . . . . . ."
     ". . . . . . . . .",
     5.5, fixture::at(4, 5)},
    {"take the last big point under the opponent's wall",
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . X O . . ."
     ". . . . . . . . .",
     9.5, fixture::at(9, 6)},
};

TEST(TreeSearch, FindsTheOnlyMoveWithinItsBudget) {
    for (const OnlyMove& c : kOnlyMoves) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board, rules::BLACK);
        SearchPlayer player;
        const auto start = std::chrono::steady_clock::now();
        const int answer = player.chooseSearchMove(*g, testSettings(kBudgetMs), c.komi, false);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const SearchReport& r = player.lastReport();
        EXPECT_EQ(answer, c.answer) << c.name << " (" << r.playouts << " playouts, best cell " << r.moves[0].move
                                    << " won " << r.moves[0].winRate << ")";
        // On a busy machine the search may go on for its least number of playouts, up
        // to a few thinking times; never longer.
        EXPECT_LT(ms.count(), kBudgetMs * testSettings(kBudgetMs).longestMoveTimes + 500) << c.name;
    }
}

// The number of threads of this process.
int threadCount() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "Threads:") {
            int n = 0;
            status >> n;
            return n;
        }
    return -1;
}

// A window that presses take-back while the computer thinks, after a few event rounds.
class TakeBackScreen final : public platform::Screen {
public:
    explicit TakeBackScreen(rules::GameState& g) : g_(g) {}
    void processEvents() override {
        if (++rounds == 20) g_.abortSearch = 1;
    }
    int rounds = 0;

private:
    rules::GameState& g_;
};

TEST(TreeSearch, TakeBackStopsTheSearchAndLeavesNoThread) {
    auto g = fixture::newGame();
    TakeBackScreen screen(*g);
    g->screen = &screen;
    const int before = threadCount();
    SearchPlayer player;
    const auto start = std::chrono::steady_clock::now();
    player.chooseSearchMove(*g, testSettings(60000), 5.5, false);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_EQ(g->abortSearch, 1);  // left for the caller, which takes the human's move back
    EXPECT_EQ(screen.rounds, 20);  // the window was served until the take-back, then no more
    EXPECT_LT(ms.count(), 10000);  // a minute of thinking was cut short
    EXPECT_GT(player.lastReport().playouts, 0);
    EXPECT_EQ(threadCount(), before);
    g->screen = &platform::silentScreen();
}

TEST(TreeSearch, KeepsTheTreeAfterTheMovesPlayedSince) {
    auto g = fixture::newGame();
    SearchPlayer player;
    // Black's move, then white's with the same tree (the most visited move has a subtree).
    for (int colour : {rules::BLACK, rules::WHITE}) {
        const int p = player.chooseSearchMove(*g, testSettings(300), 5.5, false);
        ASSERT_GT(p, 0);
        g->chosenMove = p;
        ASSERT_TRUE(rules::playColour(*g, colour));
    }
    // The root's visits include the playouts made below it during the earlier search.
    EXPECT_GT(player.lastReport().treeVisits, player.lastReport().playouts);
    // After a take-back the game left the tree: a fresh one is grown.
    rules::takeBack(*g);
    rules::takeBack(*g);
    player.chooseSearchMove(*g, testSettings(300), 5.5, false);
    EXPECT_EQ(player.lastReport().treeVisits, player.lastReport().playouts);
}

// The computer's turn at level 8: a stale take-back flag is cleared, the move is a point
// the program allows, and the trace memo tells how it was chosen.
TEST(TreeSearch, ComputerTurnAtLevelEightSearches) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    g->lookAheadLevel = kFirstSearchLevel;
    g->abortSearch = 1;
    SearchPlayer player;
    const int answer = computerMove(*g, player, false, gameKomi(*g));
    EXPECT_EQ(g->abortSearch, 0);
    ASSERT_GT(answer, 0);
    EXPECT_EQ(g->chosenMove, answer);
    EXPECT_TRUE(rules::isPlayable(*g, answer));
    ASSERT_FALSE(screen.trace.empty());
    EXPECT_EQ(screen.trace.front(), "モンテカルロ木探索");
    g->screen = &platform::silentScreen();
}

// Black owns the left five columns (with single eyes nobody can enter), white the
// right four; the game is over.
constexpr const char* kFinished =
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . .";

// kFinished with a black stone in white's area that cannot live.
constexpr const char* kFinishedWithDeadStone =
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . X ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . .";

struct AfterPass {
    const char* name;
    const char* board;
    double komi;
    bool quick;  // answers with a pass well inside its thinking time
};

// White has just passed; black to move. Black has 45 points of area, white 36.
const AfterPass kAfterPass[] = {
    {"the count as it stands wins", kFinished, 5.5, true},
    {"the count wins only with a dead stone counted", kFinishedWithDeadStone, 5.5, false},
    {"the count loses with the larger komi", kFinished, 9.5, false},
};

TEST(TreeSearch, AnswersThePassAtOnceOnlyWhenTheBoardAsItStandsWins) {
    constexpr int kThinkMs = 1500;
    for (const AfterPass& c : kAfterPass) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board, rules::WHITE, fixture::at(9, 5));
        rules::humanPass(*g);  // white passes after black's last stone: black to move
        SearchPlayer player;
        const auto start = std::chrono::steady_clock::now();
        const int answer = player.chooseSearchMove(*g, testSettings(kThinkMs), c.komi, false);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (c.quick) {
            EXPECT_EQ(answer, 0) << c.name;
            EXPECT_LT(ms.count(), kThinkMs / 2) << c.name;
        } else {
            EXPECT_GE(ms.count(), kThinkMs - 100) << c.name;
        }
    }
}

TEST(TreeSearch, PassesWhenTheGameIsDecidedAndEveryPointSettled) {
    auto g = fixture::newGame();
    // White's two-point eyes can be entered, but a stone there only dies.
    fixture::setupBoard(*g,
                        "X X X X X O O O O"
                        "X . X . X O . . O"
                        "X X X X X O O O O"
                        "X . X . X O . . O"
                        "X X X X X O O O O"
                        "X . X . X O . . O"
                        "X X X X X O O O O"
                        "X . X . X O . . O"
                        "X X X X X O O O O",
                        rules::BLACK, fixture::at(9, 9));
    ASSERT_NE(g->moveList[g->moveCount], 0);  // white's last move was a stone
    SearchPlayer player;
    EXPECT_EQ(player.chooseSearchMove(*g, testSettings(500), 5.5, false), 0);
}

TEST(TreeSearch, ResignsOnlyWhenAllowedAndClearlyLost) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kFinished, rules::WHITE, fixture::at(9, 5));  // 36 points against 45
    SearchPlayer player;
    SearchSettings s = testSettings(500);
    s.resignMinPlayouts = 100;
    s.resignMinMove = 0;
    EXPECT_EQ(player.chooseSearchMove(*g, s, 5.5, true), kResign);
    EXPECT_GT(player.lastReport().moves.front().visits, 0);
    EXPECT_NE(player.chooseSearchMove(*g, s, 5.5, false), kResign);
}

}  // namespace
