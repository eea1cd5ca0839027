// Life and death of the classic small shapes through the whole analysis pass: the
// vital points of eye spaces, dead shapes in the corner, races, ko stones, lone
// stones in atari and small groups lost inside a wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/analysis/corner_shapes.h"
#include "engine/analysis/dead_stones.h"
#include "engine/analysis/edge_shapes.h"
#include "engine/analysis/races.h"
#include "engine/analysis/knowledge.h"
#include "engine/analysis/string_tables.h"
#include "engine/analysis/wall_front.h"
#include "engine/analysis/weak_groups.h"
#include "rules/count_estimate.h"
#include "prepared_position.h"
#include "engine/analysis/small_group_rules.h"
#include "engine/analysis/small_groups.h"
#include "rules/count_walk.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

constexpr int kDeadBelow = -10;  // the estimate's sign of a dead stone

std::unique_ptr<GameState> analysed(const char* board) {
    auto g = fixture::newGame();
    if (const char* runDir = std::getenv("GOMARU_RUN_DIR")) analysis::loadEyeKnowledge(*g, std::string(runDir) + "/");
    fixture::setupBoard(*g, board);
    analysis::analysePosition(*g);
    return g;
}

int digitAt(const GameState& g, Point p) { return analysis::lifeDigit(g.pointStatus[p]); }

// An eye space inside a black group: the point that decides it and what it is worth.
struct EyeCase {
    const char* name;
    const char* board;
    Point group;   // a stone of the group around the space
    Point vital;   // the vital point, marked 19
    int digit;     // the group's life digit after the pass
};

const EyeCase kEyeCases[] = {
    {"straight three on the edge", R"(
        . . . X O . . . .
        X X X X O . . . .
        O O O O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 1), at(1, 2), 3},
    {"bent three in the corner", R"(
        . . X O . . . . .
        . X X O . . . . .
        X X O O . . . . .
        O O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 2), at(1, 1), 3},
    {"bulky five in the centre", R"(
        . . . . . . . . .
        . O O O O O O . .
        . O X X X X O . .
        . O X . . X O . .
        . O X . . . X O .
        . O X X X X X O .
        . O O O O O O O .
        . . . . . . . . .
        . . . . . . . . .)", at(3, 3), at(5, 5), 3},
    {"rabbity six in the centre", R"(
        . . . . . . . . .
        . O O O O O O O .
        . O X X X X X O .
        . O X X . X X O .
        . O X . . . X O .
        . O X X . . X O .
        . O X X X X X O .
        . O O O O O O O .
        . . . . . . . . .)", at(3, 3), at(5, 5), 3},
    {"L group in the corner: dead, one eye at most", R"(
        . . . X O . . . .
        . X X X O . . . .
        . X O O O . . . .
        X X O . . . . . .
        O O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 2), at(1, 2), 2},
};

}  // namespace

TEST(LifeAndDeath, EyeSpacesMarkTheirVitalPoint) {
    for (const EyeCase& c : kEyeCases) {
        SCOPED_TRACE(c.name);
        auto g = analysed(c.board);
        EXPECT_EQ(g->keyPointMark[c.vital], 19);
        EXPECT_EQ(digitAt(*g, c.group), c.digit);
        EXPECT_GT(g->pointStatus[c.group], 2000);  // closed in: it lives only by its eyes
        estimateArea(*g);
        EXPECT_EQ(g->pointStatus[c.group] < kDeadBelow, c.digit < 3);
    }
}

namespace {

// A position with the reader's facts made and a code written on the stones of each
// named string (the analysis codes the rules below read).
struct Coded {
    std::unique_ptr<GameState> g;
    explicit Coded(const char* board) : g(analysistest::prepared(board)) {}
    Coded& code(Point stone, int value) {
        for (Point p = 132; p <= 308; ++p)
            if (isStone(g->board[p]) && g->stringId[p] == g->stringId[stone]) g->pointStatus[p] = value;
        return *this;
    }
    int status(Point p) const { return g->pointStatus[p]; }
};

}  // namespace

TEST(LifeAndDeath, CapturingRaceByLibertiesAndSharedLiberties) {
    // Black's two stones race white's two; they share the liberty between them and
    // white has one more outside liberty on its right in the first case.
    struct Case {
        const char* name;
        const char* board;
        bool whiteLives, paired;
    };
    const Case cases[] = {
        {"black one liberty short: white lives", R"(
            . . . . . . . . .
            . O O . X X . . .
            . X X . O O . . .
            . O O . X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", true, false},
        {"even race: both paired", R"(
            . . . . . . . . .
            . . O . X X . . .
            . X X . O O . . .
            . O O . X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false, true},
        {"black one liberty ahead: nothing to decide for white", R"(
            . . . . . . . . .
            . . O . X X . . .
            . X X . O O . . .
            . . O . X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(3, 2), 2030).code(at(3, 5), 2042);
        GameState& g = *pos.g;
        const int v = g.stringId[at(3, 2)], w = g.stringId[at(3, 5)];
        EXPECT_TRUE(analysis::raceComparison(g, WHITE, at(3, 2), g.stringLiberties[at(3, 2)]));
        EXPECT_EQ(pos.status(at(3, 6)) == 5, c.whiteLives);
        EXPECT_EQ(analysis::racePartner(g)[v] == w && analysis::racePartner(g)[w] == v, c.paired);
    }
}

TEST(LifeAndDeath, TwoLibertyRacesArePairedWhenEven) {
    // Black's two stones on the third row against white's two on the fourth, both
    // closed in without eyes and with two liberties each: whoever moves first wins.
    struct Case {
        const char* name;
        const char* board;
        int whiteCode;  // the code of white's string
        bool paired;
        bool whiteWins;  // white's group gets the race code 5
    };
    const Case cases[] = {
        {"two liberties each, none shared: an even race", R"(
            . . . . . . . . .
            . . O O . . . . .
            . . X X . . . . .
            . . O O . . . . .
            . . X X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2040, true, false},
        {"white has a third liberty: no even race", R"(
            . . . . . . . . .
            . . O O . . . . .
            . . X X . . . . .
            . . O O . . . . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2040, false, false},
        {"white's group lives: no race", R"(
            . . . . . . . . .
            . . O O . . . . .
            . . X X . . . . .
            . . O O . . . . .
            . . X X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 1546, false, false},
        {"both liberties shared, neither has an eye: seki, left to the seki step", R"(
            . . . . . . . . .
            . . O O . . . . .
            . O X X . . . . .
            . . . O O X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2040, false, false},
        {"both liberties shared and white has an eye: white wins", R"(
            . . . . . . . . .
            . . O O . . . . .
            . O X X . . . . .
            . . . O O X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2042, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(3, 3), 2030).code(at(4, 4), c.whiteCode);
        GameState& g = *pos.g;
        ASSERT_EQ(g.stringLiberties[at(3, 3)], 2);
        const int v = g.stringId[at(3, 3)], w = g.stringId[at(4, 4)];
        analysis::twoLibertyRaces(g);
        EXPECT_EQ(analysis::racePartner(g)[v] == w && analysis::racePartner(g)[w] == v, c.paired);
        EXPECT_EQ(analysis::racePartner(g)[v] != 0, c.paired);  // never paired with another
        EXPECT_EQ(pos.status(at(4, 4)) == 5, c.whiteWins);
        EXPECT_EQ(pos.status(at(3, 3)), 2030);  // black's code is left as it was
    }
}

TEST(LifeAndDeath, TwoLibertyStringLostWhoeverMovesGivesItsCapturersLife) {
    // Black's two stones on the lower edge sit between two white groups (left: 9-2 and
    // 8-3; right: 6-4, 7-4, 8-5 and 9-6). Either extension of black leaves one liberty, so
    // the string is lost and both white groups gain 2; black's code is left as it was.
    // A string that one group shuts in is valued later, by its size and shape.
    struct Case {
        const char* name;
        const char* board;
        int left, right;  // the white groups' codes afterwards
    };
    const Case cases[] = {
        {"crawling under the wall: lost", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . . . . .
            . . . O . . . . .
            . . O X O . . . .
            . O . X . O . . .)", 2032, 2042},
        {"white 8-3 is in atari: black takes it and gets out", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . . . . .
            . . X O . . . . .
            . X O X O . . . .
            . O . X . O . . .)", 2030, 2040},
        {"one white group shuts it in: left to the small-group step", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . . . . .
            . . . O . . . . .
            . . O X O . . . .
            . O . X . O . . .)", 2030, 2030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(9, 4), 2050).code(at(9, 2), 2030).code(at(8, 3), 2030);
        const int right = c.right == 2030 ? 2030 : 2040;
        pos.code(at(7, 4), right).code(at(8, 5), right).code(at(9, 6), right);
        for (Point p : {at(7, 3), at(8, 2)})
            if (pos.g->board[p] == BLACK) pos.code(p, 1020);
        ASSERT_EQ(pos.g->stringLiberties[at(9, 4)], 2);
        analysis::twoLibertyRaces(*pos.g);
        EXPECT_EQ(pos.status(at(9, 2)), c.left);
        EXPECT_EQ(pos.status(at(8, 3)), c.left);
        EXPECT_EQ(pos.status(at(8, 5)), c.right);
        EXPECT_EQ(pos.status(at(7, 4)), c.right);
        EXPECT_EQ(pos.status(at(9, 4)), 2050);
        EXPECT_EQ(pos.g->smallGroupDone[pos.g->stringId[at(9, 4)]] != 0, c.left != 2030);
    }
}

TEST(LifeAndDeath, TheAnalysisPairsAnEvenRaceOnTheEdge) {
    // Black's three stones and white's three stand side by side from the upper edge,
    // each shut in by the other colour's wall with two liberties of its own and none
    // shared: the pass pairs them; the strong walls around are paired with nothing.
    auto g = analysed(R"(
        O . X O . X . . .
        . O X O X . . . .
        . O X O X . . . .
        . O . . X . . . .
        . O O X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    const int black = g->stringId[at(1, 3)], white = g->stringId[at(1, 4)];
    EXPECT_EQ(analysis::racePartner(*g)[black], white);
    EXPECT_EQ(analysis::racePartner(*g)[white], black);
    for (Point wall : {at(2, 2), at(2, 5), at(5, 3)}) EXPECT_EQ(analysis::racePartner(*g)[g->stringId[wall]], 0) << wall;
}

TEST(LifeAndDeath, KoStoneOfAWeakGroupGivesTheGroupAroundItLife) {
    // White's stone in atari is a ko stone; black takes it at the marked liberty.
    struct Case {
        const char* name;
        int whiteCode;  // the code of the white stones around the ko
        int gain;       // what the black group gains
    };
    const char* board = R"(
        . . . . . . . . .
        . . X O O O . . .
        . X O . O . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    const Case cases[] = {
        {"dead white stones beside the ko: a whole eye", 2030, 4},
        {"living white stones back the ko stone: nothing", 1536, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(board);
        ASSERT_NE(pos.g->atariIsKo[pos.g->stringId[at(3, 3)]], 0);
        for (Point w : {at(2, 4), at(3, 5), at(4, 4), at(3, 3)}) pos.code(w, c.whiteCode);
        for (Point b : {at(2, 3), at(3, 2), at(4, 3)}) pos.code(b, 1510);
        analysis::koStoneLife(*pos.g);
        EXPECT_EQ(analysis::lifeDigit(pos.status(at(4, 3))), c.gain);
        EXPECT_EQ(pos.g->smallGroupDone[pos.g->stringId[at(2, 4)]], c.gain > 0 ? 1 : 0);
    }
}

TEST(LifeAndDeath, LoneStoneInAtariOnTheEdge) {
    // White's first-line stone is in atari; beyond its liberty black's stone is in
    // atari too: the black group beside it gains one and the liberty is the vital point.
    Coded pos(R"(
        . X O . X O . . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    for (Point b : {at(1, 2), at(2, 3), at(1, 5)}) pos.code(b, 1510);
    pos.code(at(1, 3), 2020);
    GameState& g = *pos.g;
    EXPECT_TRUE(analysis::loneAtariStoneLife(g, BLACK, WHITE, at(1, 3)));
    EXPECT_EQ(g.keyPointMark[at(1, 4)], 12);
    EXPECT_EQ(analysis::lifeDigit(pos.status(at(2, 3))), 1);
    EXPECT_EQ(g.smallGroupDone[g.stringId[at(1, 3)]], 1);
    // Backed by a settled white stone on its diagonal, the stone is no prisoner yet.
    Coded backed(R"(
        . X O . X O . . .
        . . X O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    backed.code(at(2, 4), 1516);
    EXPECT_FALSE(analysis::loneAtariStoneLife(*backed.g, BLACK, WHITE, at(1, 3)));
}

TEST(LifeAndDeath, DeadStringsGiveTheWallAroundThemLifeByTheirShape) {
    // A captured square four or plus five leaves a space that makes one eye only; a
    // straight four leaves room for two; a lone stone without room is a sure eye.
    struct Case {
        const char* name;
        const char* board;
        Point stone;
        int life;
    };
    const Case cases[] = {
        {"lone stone in the corner without room", R"(
            X . O . . . . . .
            . O . . . . . . .
            O . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(1, 1), 4},
        {"square four", R"(
            . . . . . . . . .
            . O O O O . . . .
            O X X . O . . . .
            O X X . O . . . .
            . O O O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 2), 2},
        {"plus five", R"(
            . . . . . . . . .
            . . O O O . . . .
            . O . X . O . . .
            O . X X X . O . .
            . O . X . O . . .
            . . O O O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(4, 4), 2},
        {"straight four with three liberties", R"(
            . . . . . . . . .
            . O O O O O . . .
            O X X X X . O . .
            . . O O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 2), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        EXPECT_EQ(analysis::lifeFromDeadString(*pos.g, c.stone), c.life);
    }
}

TEST(LifeAndDeath, EnclosedSmallGroupIsLostToTheWall) {
    // Two black stones inside white's wall: white counts them as its prisoners and
    // lives; the estimate calls them dead.
    auto g = analysed(R"(
        . . . . . . . . .
        . O O O O O . . .
        . O . X X O . . .
        . O . . . O . . .
        . O O O O O . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)");
    EXPECT_EQ(g->smallGroupDone[g->stringId[at(3, 4)]], 1);
    EXPECT_GE(digitAt(*g, at(2, 2)), 4);
    estimateArea(*g);
    EXPECT_LT(g->pointStatus[at(3, 4)], kDeadBelow);
    EXPECT_GE(g->pointStatus[at(2, 2)], kDeadBelow);
}

TEST(LifeAndDeath, SekiWithTwoSharedLiberties) {
    // Black's three stones on the edge and white's stones around them share the two
    // liberties at the ends; whoever fills one is taken. Black's outer wall shuts
    // white in. Both weak groups live in seki and no stone is dead.
    auto g = analysed(R"(
        . X X X . O X . .
        O O O O O O X . .
        X X X X X X X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .)");
    EXPECT_EQ(g->pointStatus[at(1, 1)], 9000);
    EXPECT_EQ(g->pointStatus[at(1, 5)], 9000);
    EXPECT_EQ(digitAt(*g, at(1, 2)), 5);
    EXPECT_EQ(digitAt(*g, at(2, 1)), 5);
    estimateArea(*g);
    for (Point p : {at(1, 2), at(2, 1), at(1, 6)}) EXPECT_GE(g->pointStatus[p], kDeadBelow) << p;
}

TEST(LifeAndDeath, CornerEyeFromIntrudersBesideTheOneOnePoint) {
    // Black holds 2-2, 2-3, 3-2 and the wings; white intrudes beside the empty 1-1 point.
    struct Case {
        const char* name;
        const char* board;
        int gain;
        Point marked;  // the point marked 22, 0 when none
    };
    const Case cases[] = {
        {"one intruder on 1-2: the empty 2-1 point is black's eye point", R"(
            . O . X . . . . .
            . X X X . . . . .
            . X . . . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . O .
            . . . . . . . . .
            . . . . . . . . .)", 1, at(2, 1)},
        {"intruders on both sides of 1-1", R"(
            . O . X . . . . .
            O X X X . . . . .
            . X . . . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2, 0},
        {"the 1-3 point taken: no corner eye shape", R"(
            . O O X . . . . .
            . X X X . . . . .
            . X . . . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(2, 2), 2520);
        analysis::cornerEyeLife(*pos.g);
        EXPECT_EQ(analysis::lifeDigit(pos.status(at(4, 1))), c.gain);
        EXPECT_EQ(pos.g->smallGroupDone[pos.g->stringId[at(1, 2)]], c.gain > 0 ? 1 : 0);
        if (c.marked != 0) {
            EXPECT_EQ(pos.g->keyPointMark[c.marked], 22);
        }
    }
}

TEST(LifeAndDeath, WallFrontMarksInEveryOrientation) {
    // A weak black stone in a wall on the third line whose legs reach the edge two
    // points to each side; a white stone has slipped in on the edge below it: the
    // point between is marked 101. The same shape against each edge.
    struct Case {
        const char* name;
        const char* board;
        Point stone, marked;
    };
    const Case cases[] = {
        {"facing the lower edge", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X X X . . .
            . . X . . . X . .
            . . X . O . X . .)", at(7, 5), at(8, 5)},
        {"facing the upper edge", R"(
            . . X . O . X . .
            . . X . . . X . .
            . . . X X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 5), at(2, 5)},
        {"facing the right edge", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . X X
            . . . . . . X . .
            . . . . . . X . O
            . . . . . . X . .
            . . . . . . . X X
            . . . . . . . . .
            . . . . . . . . .)", at(5, 7), at(5, 8)},
        {"facing the left edge", R"(
            . . . . . . . . .
            . . . . . . . . .
            X X . . . . . . .
            . . X . . . . . .
            O . X . . . . . .
            . . X . . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 3), at(5, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        analysis::wallFrontMarks(*pos.g, c.stone);
        int marks = 0;
        for (Point p = 132; p <= 308; ++p) marks += pos.g->keyPointMark[p] != 0 ? 1 : 0;
        EXPECT_EQ(pos.g->keyPointMark[c.marked], 101);
        EXPECT_EQ(marks, 1);
        // Without the intruder there is nothing to mark.
        pos.g->keyPointMark.fill(0);
        const Point intruder = 2 * c.marked - c.stone;
        pos.g->board[intruder] = EMPTY;
        analysis::wallFrontMarks(*pos.g, c.stone);
        EXPECT_EQ(pos.g->keyPointMark[c.marked], 0);
    }
}

TEST(LifeAndDeath, EdgeStoneBesideTheEyeSpaceLowersItsLife) {
    // Black's second-line stones hold an eye space along the lower edge; white's
    // first-line stone beside the point in front of the right stone breaks into it.
    const char* board = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . X . . . .
        . . . . . O . . .)";
    struct Case {
        const char* name;
        bool backed;  // the far side of the space is enclosed too
        int digit;
    };
    for (const Case& c : {Case{"the space hangs on the point: two lost", false, 2},
                          Case{"backed on both sides: one lost", true, 3}}) {
        SCOPED_TRACE(c.name);
        Coded pos(board);
        pos.code(at(8, 3), 1514).code(at(8, 5), 1514);
        GameState& g = *pos.g;
        g.pointStatus[at(9, 4)] = 3200;
        for (Point p : {at(9, 3), at(8, 4), at(9, 5)}) g.pointStatus[p] = 5000;
        if (c.backed)
            for (Point p : {at(9, 2), at(7, 4)}) g.pointStatus[p] = 5000;
        analysis::edgeDiagonalShapes(g);
        EXPECT_EQ(g.keyPointMark[at(9, 4)], 4);
        EXPECT_EQ(analysis::lifeDigit(pos.status(at(8, 5))), c.digit);
    }
}

TEST(LifeAndDeath, EyePointsOfTheSurroundings) {
    // The empty point at 1,5 on the upper edge between black stones.
    struct Case {
        const char* name;
        const char* board;
        int gain;
    };
    const Case cases[] = {
        {"a plain eye on the edge", R"(
            . . . X . X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 1},
        {"a white stone on the diagonal makes it false", R"(
            . . . X . X . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 0},
        {"a ko stone beside it, the white stone flanking it in atari", R"(
            . . . X . X O . .
            . . . . X O . . .
            . . . . . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        for (Point b : {at(1, 4), at(2, 5), at(1, 6)}) pos.code(b, 1510);
        analysis::onePointEyeLife(*pos.g);
        EXPECT_EQ(analysis::lifeDigit(pos.status(at(2, 5))), c.gain);
    }
}

TEST(LifeAndDeath, LikelyEyePointsOfASingleStone) {
    // A lone second-line stone counts the points in front of it as likely eye points
    // while it stands in open board; the same stone shut in inside the other side's
    // corner has no eye space of its own and stays dead.
    struct Case {
        const char* name;
        const char* board;
        Point stone;
        bool eyePoints;  // the points in front are marked 22 and the stone gains life
    };
    const Case cases[] = {
        {"lone stone on the lower side of an open board", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . O . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .)", at(8, 5), true},
        {"lone invader on 2-2 shut in inside the other side's corner", R"(
            . . . O . . . . .
            . X . O . . . . .
            . . . O . . . . .
            O O O O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), false},
        {"lone invader on the second line inside the other side's box", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . O O O O O . .
            . . O . . . O . .
            . . O . X . O . .
            . . O . . . O . .)", at(8, 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = analysed(c.board);
        const Point front = c.stone == at(2, 2) ? at(1, 2) : at(9, 5);
        EXPECT_EQ(g->keyPointMark[front] == 22, c.eyePoints);
        if (c.eyePoints) {
            EXPECT_GE(digitAt(*g, c.stone), 2);  // the front and side points count, at most two
        } else {
            EXPECT_LT(digitAt(*g, c.stone), 3);  // no more than the eye space it stands in gives
            estimateArea(*g);
            EXPECT_LT(g->pointStatus[c.stone], kDeadBelow);
        }
    }
}

namespace {

// The stones the program's judgement of the finished position calls dead, in point order.
std::vector<Point> judgedDead(const char* board) {
    auto g = fixture::newGame();
    if (const char* runDir = std::getenv("GOMARU_RUN_DIR")) analysis::loadEyeKnowledge(*g, std::string(runDir) + "/");
    fixture::setupBoard(*g, board);
    auto j = std::make_unique<analysis::PositionJudgement>();
    analysis::judgePosition(*g, *j);
    std::vector<Point> dead;
    for (Point p = 132; p <= 308; ++p)
        if (j->status[p] == analysis::StoneStatus::Dead) dead.push_back(p);
    return dead;
}

std::vector<Point> sorted(std::vector<Point> points) {
    std::sort(points.begin(), points.end());
    return points;
}

}  // namespace

TEST(LifeAndDeath, StonesLinkedToDeadStonesAreDeadWithThem) {
    // Finished games: the review calls most of a group dead but left one small string
    // linked to it alive. The judgement now agrees with GNU Go's dead list (level 10),
    // given in the comments as GTP vertices.
    struct Case {
        const char* name;
        const char* board;
        std::vector<Point> dead;
    };
    const Case cases[] = {
        {"a linked stone on the first line beside dead stones in the corner", R"(
            O O . O X X . . O
            O . . O X O X . .
            O . . O X . . . O
            X O . O X X . . .
            X O O O X . . . .
            X X O O O X . X .
            . X X O X X . . .
            . . . X . . . . .
            . . X O . X . . .)",
         {at(1, 9), at(2, 6), at(3, 9), at(9, 4)}},  // A1 B4 C1 J6
        {"a stone linked to dead stones on the right side, in the corner", R"(
            . . X O X . X . .
            . X X O O . . O .
            X . X X O O O . O
            O X X O O . O O X
            O O O O . O X X X
            X X X O O O X . .
            X . . X X X X . .
            . . . X O . . . .
            . . . . . . O . O)",
         {at(1, 7), at(1, 5), at(8, 5), at(9, 9), at(9, 7)}},  // A3 A5 H5 J1 J3
        {"a corner stone linked to a dead stone on the second line", R"(
            . . O X X O . . X
            . . O X . X . . .
            X O O X . . . X .
            O O X X X O . . .
            . . O O X X X . X
            . . . O O X . X O
            . O . O X X X O O
            . X O . O X O . O
            X . . . . O O . O)",
         {at(1, 6), at(3, 1), at(4, 6), at(8, 2), at(9, 1)}},  // A4 C9 D4 H8 J9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judgedDead(c.board), sorted(c.dead));
    }
}

TEST(LifeAndDeath, SmallStringsShutInWithoutAnEyeAreDeadAtTheEnd) {
    // Finished games: strings of one or two stones the analysis found shut in without
    // an eye are dead, unless they can still take an opponent string in atari beside
    // them. The dead lists are GNU Go's (level 10), in the comments as GTP vertices.
    struct Case {
        const char* name;
        const char* board;
        std::vector<Point> dead;
    };
    const Case cases[] = {
        {"a lone stone on 1-1 shut in; the stone in atari beside a white stone in atari is not", R"(
            . O O X X . O X .
            O . O O X . X O X
            O O O X . X . . X
            O X O X X . X X X
            X X X X X X O O O
            X X X O O X X O .
            . X O O . O O O .
            O X X O O . . . .
            . X O O . . . . X)",
         {at(1, 7), at(2, 8), at(8, 1), at(9, 9)}},  // A3 B2 H9 J1
        {"a lone corner stone and a two-stone string shut in on the right side", R"(
            . . . . . X . . .
            . X . . . . . . .
            . . . . O . X X X
            O X . . . O O X O
            . . . . . . X X O
            X X X X X X X O O
            O O O O O X O . O
            . O . . X O O O O
            X . . . X O . . .)",
         {at(3, 5), at(4, 7), at(4, 6), at(4, 1), at(8, 5), at(9, 5), at(9, 1)}},  // C5 D3 D4 D9 H5 J5 J9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judgedDead(c.board), sorted(c.dead));
    }
}

TEST(LifeAndDeath, ShutInFourThatCannotPushOutGivesTheWallLife) {
    // Black's four stones in the corner have two liberties; pushing out at 1-4 leaves
    // them in atari, so white's wall around them gains 2. With 1-5 open the push gives
    // black room and nothing is decided here.
    struct Case {
        const char* name;
        const char* board;
        bool fires;
    };
    const Case cases[] = {
        {"push at 1-4 is self-atari", R"(
            . X X . O . . . .
            X X O O O . . . .
            O O O . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", true},
        {"push at 1-4 reaches 1-5", R"(
            . X X . . . . . .
            X X O O O . . . .
            O O O . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(2, 3), 2013).code(at(1, 2), 2023);  // both weak; black's digit keeps the dead-string rule out
        pos.g->enclosingGroup[pos.g->stringId[at(1, 2)]] = 2013;
        analysis::smallGroupStep(*pos.g);
        EXPECT_EQ(pos.status(at(2, 3)), c.fires ? 2015 : 2013);
        EXPECT_EQ(pos.g->smallGroupDone[pos.g->stringId[at(1, 2)]], c.fires ? 1 : 0);
    }
}

TEST(LifeAndDeath, WedgeBetweenWeakStonesGivesItsGroupLife) {
    // White's wedge at E4 stands between black's D4 and F4 and is backed by E3; black's
    // weak stone E5 under it is cut off from them. The wedge's group gains 2 and E5 is
    // done. No two-liberty stone beside the wedge, or a strong wedge group, and nothing
    // changes.
    struct Case {
        const char* name;
        const char* board;
        int backCode, after;
    };
    const Case cases[] = {
        {"F4 has two liberties", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . O O . . .
            . . . X O X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2012, 2014},
        {"both stones beside the wedge have three liberties", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . O . . . .
            . . . X O X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2012, 2012},
        {"the wedge's group already lives", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . O O . . .
            . . . X O X . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 2014, 2014},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        pos.code(at(3, 5), c.backCode).code(at(4, 4), 1510).code(at(4, 6), 1510).code(at(5, 5), 2010);
        pos.g->pointStatus[at(6, 5)] = 3200;  // black's own space behind E5: not shut in
        analysis::smallGroupStep(*pos.g);
        EXPECT_EQ(pos.status(at(4, 5)), c.after);
        EXPECT_EQ(pos.g->smallGroupDone[pos.g->stringId[at(5, 5)]], c.after != c.backCode ? 1 : 0);
    }
}

TEST(LifeAndDeath, CarpentersSquareInTheCornerIsNotAlive) {
    // Seven stones around the carpenter's square (1-1, 1-2, 1-3, 2-1, 3-1) with no
    // outside liberties: the other side's move at 2-1 or 1-2 leaves at best a ko. The
    // group stays unsettled, never alive, in either corner and colour.
    struct Case {
        const char* name;
        const char* board;
        Point group;
    };
    const Case cases[] = {
        {"black, top left, long side along the top", R"(
            . . . X O . . . .
            . X X X O . . . .
            . X O O O . . . .
            X X O . . . . . .
            O O O . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2)},
        {"white, bottom right, long side along the right", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . X X X
            . . . . . . X O O
            . . . . X X X O .
            . . . . X O O O .
            . . . . X O . . .)", at(8, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = analysed(c.board);
        EXPECT_TRUE(analysis::isUnsettled(g->pointStatus[c.group]));
        EXPECT_LT(digitAt(*g, c.group), 5);
    }
}

TEST(LifeAndDeath, TwoStonesOnTheSecondLineLeaveTheCornerOneEye) {
    // The side around two stones on 2-1 and 2-2 counts them dead, but taking them
    // leaves a square four in the corner: one eye. Shut in with no other space of its
    // own, the group is set back to digit 2 and the corner points lose their codes; with
    // space of its own elsewhere it keeps its life.
    struct Case {
        const char* name;
        const char* board;
        Point group, corner, beside, outside[2];
        int outsideCode, after;
    };
    const Case cases[] = {
        {"white shut in, top left", R"(
            . . O X . . . . .
            X X O X . . . . .
            O O O X . . . . .
            . . X X . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 3), at(1, 1), at(1, 2), {at(4, 1), at(4, 2)}, 5000, 2012},
        {"white with space of its own below", R"(
            . . O X . . . . .
            X X O X . . . . .
            O O O X . . . . .
            . . X X . . . . .
            X X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 3), at(1, 1), at(1, 2), {at(4, 1), at(4, 2)}, 4000, 2015},
        {"black shut in, bottom right, along the right side", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . O O O O
            . . . . . O X X X
            . . . . O . X O .
            . . . . O . X O .)", at(7, 8), at(9, 9), at(8, 9), {at(9, 6), at(8, 6)}, 4000, 2012},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        const int b = pos.g->board[c.group], a = rules::opponent(b);
        pos.code(c.group, 2015);
        pos.g->pointStatus[c.corner] = pos.g->pointStatus[c.beside] = analysis::enclosedCode(b);
        for (Point p : c.outside) pos.g->pointStatus[p] = c.outsideCode;
        for (Point p = 132; p <= 308; ++p)
            if (pos.g->board[p] == a && pos.status(p) == 0) pos.g->pointStatus[p] = 1015;
        analysis::fixedCornerShapes(*pos.g);
        EXPECT_EQ(pos.status(c.group), c.after);
        const bool setBack = c.after != 2015;
        EXPECT_EQ(pos.status(c.corner), setBack ? 0 : analysis::enclosedCode(b));
        EXPECT_EQ(pos.status(c.beside), setBack ? 0 : analysis::enclosedCode(b));
    }
}

TEST(LifeAndDeath, SureEyeAtTheOneOnePointOfAWeakCornerGroup) {
    // One string on 1-2, 2-2 and 2-1 around an empty 1-1 with three liberties or more:
    // the other side cannot take 1-1 without capturing the string first, so the corner
    // group gains an eye (3 when it also holds 1-3 and 3-1). With only two liberties an
    // atari takes the point; with 2-2 not its own, 1-2 and 2-1 are cut apart and 1-1
    // can be a false eye. A group whose eye the eye analysis already counted (digit
    // above 0) is not given it twice.
    struct Case {
        const char* name;
        const char* board;
        Point group;
        int before, after;  // the group's code
    };
    const Case cases[] = {
        {"white, top left, 3-1 open: 2", R"(
            . O O . X . . . .
            O O . X . . . . .
            . . X . . . . . .
            X . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), 2020, 2022},
        {"black, bottom right, 1-3 and 3-1 held: 3", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . O X
            . . . . . . O X X
            . . . . . . X X .)", at(8, 8), 2020, 2023},
        {"black, top right: 2", R"(
            . . . . . . O X .
            . . . . . . . X X
            . . . . . . O . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 8), 2020, 2022},
        {"white, bottom left, 1-3 and 3-1 held: 3", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            O X . . . . . . .
            O O X . . . . . .
            . O O . . . . . .)", at(8, 2), 2020, 2023},
        {"the eye already counted", R"(
            . O O . X . . . .
            O O . X . . . . .
            . . X . . . . . .
            X . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), 2022, 2022},
        {"two liberties: an atari takes 1-1", R"(
            . . . . . . X O .
            . . . . . . X O O
            . . . . . . . X .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 8), 2020, 2020},
        {"2-2 taken: 1-2 and 2-1 are cut apart", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            X X . . . . . . .
            X O . . . . . . .
            . X X . . . . . .)", at(8, 1), 2020, 2020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coded pos(c.board);
        const int b = pos.g->board[c.group];
        for (Point p = 132; p <= 308; ++p)
            if (pos.g->board[p] == b) pos.g->pointStatus[p] = c.before;  // one weak group
        analysis::fixedCornerShapes(*pos.g);
        EXPECT_EQ(pos.status(c.group), c.after);
    }
}
