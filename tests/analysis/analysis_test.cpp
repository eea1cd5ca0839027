#include <gtest/gtest.h>

#include <random>

#include <cstdlib>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "rules/count_walk.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Scratch arrays are all 0 and no region is left at 3900.
void expectCleanAfterPass(const GameState& g) {
    for (int p = 0; p < kGridCells; ++p) {
        ASSERT_EQ(g.engineMark[p], 0) << p;
        ASSERT_EQ(g.regionMark[p], 0) << p;
        ASSERT_EQ(g.fillMark[p], 0) << p;
        ASSERT_NE(g.pointStatus[p], 3900) << p;
        ASSERT_NE(g.board[p], 2) << p;
    }
}

// All stones of one string carry the same code.
void expectOneCodePerString(const GameState& g) {
    for (Point p = 132; p <= 308; ++p)
        for (int d : {1, 21})
            if (isStone(g.board[p]) && g.board[p + d] == g.board[p]) {
                ASSERT_EQ(g.pointStatus[p], g.pointStatus[p + d]) << p;
            }
}

}  // namespace

TEST(AnalysisPass, EmptyBoardHasNoCodesGroupsOrMarks) {
    auto g = fixture::newGame();
    analysis::analysePosition(*g);
    for (Point p = 0; p < kGridCells; ++p) {
        EXPECT_EQ(g->pointStatus[p], onBoard(*g, p) ? 0 : 3300) << p;
        EXPECT_EQ(g->keyPointMark[p], 0) << p;
        EXPECT_EQ(g->eyeRegionCode[p], 0) << p;
    }
    EXPECT_EQ(g->analysis.groupCounter, 0);
    expectCleanAfterPass(*g);
}

TEST(AnalysisPass, LoneStoneIsGroupOneWithClosureAndLife) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    // On the 3-3 point the stone can extend toward the centre in two directions (south
    // and east, marked 8 next to it) and not toward the two edges: closure 2. With no
    // opponent on the board its region is the whole board: more than 12 points, life 5.
    EXPECT_EQ(g->pointStatus[at(3, 3)], 10 + 500 * 2 + 5);
    EXPECT_EQ(g->keyPointMark[at(4, 3)], 8);
    EXPECT_EQ(g->keyPointMark[at(3, 4)], 8);
    EXPECT_EQ(g->groupSize[1], 1);
    EXPECT_EQ(g->stringGroupCode[1], 1015);
    EXPECT_EQ(g->stringGroupDigit[1], 5);
    EXPECT_EQ(g->eyeRegionCode[at(9, 9)], 1000 + 80);
    expectCleanAfterPass(*g);
}

TEST(AnalysisPass, StringInAtariKeepsItsOwnCodeAboveTwoThousand) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . O O O O . . . .
        O X X X X X O . .
        . O O O O O X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    const int code = g->pointStatus[at(3, 2)];
    EXPECT_GT(code, 2000);
    EXPECT_LT(code, 2500);  // no closure is added to a string in atari
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(g->pointStatus[at(3, c)], code);
    EXPECT_EQ(g->groupSize[g->stringId[at(3, 2)]], 5);
    // The black stone at 4,7 is a group of its own: the string in atari links nothing.
    EXPECT_NE(g->pointStatus[at(4, 7)], code);
    expectCleanAfterPass(*g);
}

TEST(AnalysisPass, RaiseLifeIsCappedAtEight) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    struct Case { int before, n, after; };
    for (const Case& c : {Case{1016, 3, 1018}, Case{1018, 1, 1018}, Case{1017, 5, 1018}, Case{1012, 2, 1014},
                          Case{2023, -5, 2020}}) {
        g->pointStatus[at(2, 2)] = g->pointStatus[at(2, 3)] = c.before;
        g->pointStatus[at(6, 8)] = c.before + 10;  // another group: untouched
        analysis::raiseLife(*g, c.before, c.n);
        EXPECT_EQ(g->pointStatus[at(2, 2)], c.after) << c.before << " + " << c.n;
        EXPECT_EQ(g->pointStatus[at(2, 3)], c.after);
        EXPECT_EQ(g->pointStatus[at(6, 8)], c.before + 10);
    }
}

TEST(AnalysisPass, ScratchIsCleanAfterEveryPassOfRandomGames) {
    auto g = fixture::newGame();
    std::mt19937 rng(7);
    const char* runDir = std::getenv("GOMARU_RUN_DIR");
    for (int game = 0; game < 12; ++game) {
        resetGame(*g);
        // With the program's eye knowledge loaded, so the matchers take part.
        if (runDir) analysis::loadEyeKnowledge(*g, std::string(runDir) + "/");
        if (game == 0 && runDir) {
            ASSERT_GT(analysis::recordCount(*g, analysis::kMekata1), 0);
        }
        for (int move = 0; move < 70; ++move) {
            std::vector<Point> legal;
            for (Point p = 132; p <= 308; ++p)
                if (isPlayable(*g, p)) legal.push_back(p);
            if (legal.empty()) break;
            g->chosenMove = legal[rng() % legal.size()];
            playColour(*g, isBlackToMove(*g) ? BLACK : WHITE);
            analysis::analysePosition(*g);
            SCOPED_TRACE(fixture::boardText(*g));
            expectCleanAfterPass(*g);
            expectOneCodePerString(*g);
            for (Point p = 132; p <= 308; ++p) {
                if (!isStone(g->board[p])) continue;
                ASSERT_GT(g->pointStatus[p], 0);
                if (g->stringLiberties[p] == 1) {
                    ASSERT_GT(g->pointStatus[p], 2000);
                }
                const int digit = g->pointStatus[p] % 10;
                ASSERT_LE(digit, 8);
            }
        }
    }
}
