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
#include "search/end_positions.h"

using namespace search;
using namespace end_positions;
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

// The root moves of a search, for failure messages.
std::string describe(const SearchReport& r) {
    std::string out;
    for (std::size_t i = 0; i < r.moves.size() && i < 6; ++i)
        out += " [" + std::to_string(r.moves[i].move) + ": " + std::to_string(r.moves[i].visits) + " visits, " +
               std::to_string(r.moves[i].winRate) + "]";
    return out;
}

// How the player answers the opponent's pass.
enum class Answer {
    kPassAtOnce,       // a pass, well inside the thinking time
    kPassAfterSearch,  // a pass, after the whole thinking time
    kNotAtOnce,        // a pass or a stone, after the whole thinking time
    kPlayOn,           // a stone: a pass would end the game lost
};

struct AfterPass {
    const char* name;
    const char* board;
    int mover;            // the side to move after the other side's pass
    rules::Point before;  // the mover's stone played before that pass
    double komi;
    Answer answer;
};

// The other side has just passed. A referee takes dead stones off before counting.
const AfterPass kAfterPass[] = {
    {"the count as it stands wins", kFinished, rules::BLACK, fixture::at(9, 1), 5.5, Answer::kPassAtOnce},
    // The light playouts often make the lone stone live in white's wide area: its life is
    // left open, and whether to pass is the search's call.
    {"a dead stone of its own, and the count wins without it", kFinishedWithDeadStone, rules::BLACK, fixture::at(9, 1),
     5.5, Answer::kNotAtOnce},
    {"the count loses with the larger komi", kFinished, rules::BLACK, fixture::at(9, 1), 9.5, Answer::kPlayOn},
    {"the count wins only with its dead group counted", kDeadGroupInside, rules::BLACK, fixture::at(9, 1), 5.5,
     Answer::kPlayOn},
    {"the count loses only with the other side's dead group counted", kDeadGroupInside, rules::WHITE,
     fixture::at(9, 5), 5.5, Answer::kPassAfterSearch},
};

TEST(TreeSearch, AnswersThePassWithAPassOnlyWhenTheRefereesCountWins) {
    constexpr int kThinkMs = 1500;
    for (const AfterPass& c : kAfterPass) {
        auto g = fixture::newGame();
        const int other = c.mover == rules::BLACK ? rules::WHITE : rules::BLACK;
        fixture::setupBoard(*g, c.board, other, c.before);
        rules::humanPass(*g);  // the other side passes: c.mover to move
        SearchPlayer player;
        const auto start = std::chrono::steady_clock::now();
        const int answer = player.chooseSearchMove(*g, testSettings(kThinkMs), c.komi, false);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        switch (c.answer) {
            case Answer::kPassAtOnce:
                EXPECT_EQ(answer, 0) << c.name;
                EXPECT_LT(ms.count(), kThinkMs / 2) << c.name;
                break;
            case Answer::kPassAfterSearch:
                EXPECT_EQ(answer, 0) << c.name << describe(player.lastReport());
                EXPECT_GE(ms.count(), kThinkMs - 100) << c.name;
                break;
            case Answer::kNotAtOnce:
                EXPECT_TRUE(answer == 0 || rules::isPlayable(*g, answer)) << c.name;
                EXPECT_GE(ms.count(), kThinkMs - 100) << c.name;
                break;
            case Answer::kPlayOn:
                EXPECT_GT(answer, 0) << c.name << describe(player.lastReport());
                EXPECT_TRUE(rules::isPlayable(*g, answer)) << c.name;
                break;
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
