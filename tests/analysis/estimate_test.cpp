#include <gtest/gtest.h>

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "platform/recording_screen.h"
#include "rules/count_assessment.h"
#include "rules/count_estimate.h"
#include "rules/count_walk.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// A white stone has invaded black's upper-left corner; the rest of the board is split.
constexpr const char* kInvasion = R"(
    . . . . X O . . .
    . . . . X O . . .
    . O . . X O . . .
    . . . . X O . . .
    X X X X X O . . .
    O O O O O O . . .
    . . . . . . . X .
    . . . . . . . . .
    . . . . . . . . .)";

std::string picture(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) out += std::string(r) + "\n";
    return out;
}

}  // namespace

TEST(Estimate, SmallStringShapes) {
    struct Case { const char* name; std::vector<Point> stones; Point s; bool shape; };
    const Case cases[] = {
        {"square four", {at(3, 3), at(3, 4), at(4, 3), at(4, 4)}, at(3, 3), true},
        {"tee four", {at(3, 3), at(3, 4), at(3, 5), at(4, 4)}, at(3, 4), true},
        {"bent four", {at(3, 2), at(3, 3), at(3, 4), at(4, 4)}, at(3, 2), true},
        {"straight four", {at(3, 2), at(3, 3), at(3, 4), at(3, 5)}, at(3, 2), false},
        {"cross five, seen from an arm", {at(3, 4), at(4, 3), at(4, 4), at(4, 5), at(5, 4)}, at(3, 4), true},
        {"block five", {at(3, 3), at(3, 4), at(4, 3), at(4, 4), at(5, 3)}, at(3, 3), true},
        {"straight five", {at(3, 2), at(3, 3), at(3, 4), at(3, 5), at(3, 6)}, at(3, 2), false},
        {"rabbity six", {at(3, 4), at(4, 3), at(4, 4), at(4, 5), at(5, 4), at(3, 3)}, at(3, 3), true},
        {"two rows of three", {at(3, 3), at(3, 4), at(3, 5), at(4, 3), at(4, 4), at(4, 5)}, at(3, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = fixture::newGame();
        for (Point p : c.stones) g->board[p] = BLACK;
        EXPECT_EQ(smallStringShape(*g, c.s, BLACK, static_cast<int>(c.stones.size())), c.shape);
    }
}

TEST(Estimate, RoomTestCountsReachableEmptyPoints) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        X . O . . . . . .
        . O . . . . . . .
        O . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    EXPECT_TRUE(stringHasRoom(*g, at(5, 5), BLACK));   // open board
    EXPECT_FALSE(stringHasRoom(*g, at(1, 1), BLACK));  // two points in the corner
    g->board[at(4, 4)] = BLACK;                         // a diagonal own stone, points between empty
    EXPECT_FALSE(stringHasRoom(*g, at(5, 5), BLACK));
    for (int p = 0; p < kGridCells; ++p) ASSERT_EQ(g->regionMark[p], 0);
}

TEST(Estimate, ReviewRevivesLonelyStringsAndMutualDeadGroups) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, picture({"O . . . . . . . .",
                                     ". O . . . . . . .",
                                     ". . . . . . . . .",
                                     ". . . . . X . . .",
                                     ". . . . . . . . .",
                                     ". . . . . . . . .",
                                     ". . . . . . X O .",
                                     ". . . . . . X O .",
                                     ". . . . . . . . ."}));
    // Every group is unsettled with a low digit except the white stone at 2,2 and the
    // black one at 4,6: the review first takes the unsettled ones as dead.
    g->pointStatus[at(1, 1)] = 2051;
    g->pointStatus[at(2, 2)] = 1520;
    g->pointStatus[at(4, 6)] = 2011;
    g->pointStatus[at(7, 7)] = g->pointStatus[at(8, 7)] = 2021;
    g->pointStatus[at(7, 8)] = g->pointStatus[at(8, 8)] = 2031;
    reviewDeadGroups(*g);
    // The corner stone is cramped (its diagonal partner leaves it no room of its own)
    // and no living black stone is near: it is not dead after all.
    EXPECT_EQ(g->pointStatus[at(1, 1)], 1);
    // The lone black stone in the open has room, so the review leaves it dead, and the
    // empty points around it go to the other side provisionally.
    EXPECT_EQ(g->pointStatus[at(4, 6)], -2011);
    EXPECT_EQ(g->pointStatus[at(3, 6)], 3100);
    // The two "dead" groups hold each other: both count as alive again.
    EXPECT_EQ(g->pointStatus[at(7, 7)], 2021);
    EXPECT_EQ(g->pointStatus[at(8, 8)], 2031);
}

TEST(Estimate, DeadInvaderGivesItsCornerToTheOwner) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kInvasion);
    analysis::analysePosition(*g);
    estimateArea(*g);
    scoreEstimate(*g);
    EXPECT_LT(g->pointStatus[at(3, 2)], -10);   // the invader is dead
    for (Point p : {at(1, 1), at(2, 2), at(4, 4), at(3, 1)}) EXPECT_EQ(g->pointStatus[p], 5000) << p;
    EXPECT_EQ(g->pointStatus[at(1, 7)], 4000);
    // 15 corner points and 2 for the dead stone, and the two points of the lower right
    // black stone's corner.
    EXPECT_EQ(g->blackScore, 15 + 2 + 2);
    for (int p = 0; p < kGridCells; ++p) {
        ASSERT_EQ(g->regionMark[p], 0);
        ASSERT_EQ(g->fillMark[p], 0);
    }
}

TEST(Assessment, ShowsDeadStonesAreasAndTheResultThenHidesThem) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kInvasion);
    g->playMode = 3;
    showAssessment(*g);
    EXPECT_EQ(screen.count("dead"), 1);
    auto dead = std::find_if(screen.calls.begin(), screen.calls.end(), [](auto& c) { return c.what == "dead"; });
    EXPECT_EQ(dead->point, at(3, 2));
    EXPECT_EQ(dead->value, WHITE);
    int lime = 0, fuchsia = 0;
    for (const auto& c : screen.calls) {
        if (c.what != "area") continue;
        lime += c.value == 5000;
        fuchsia += c.value == 4000;
        EXPECT_EQ(g->board[c.point], EMPTY);
    }
    EXPECT_EQ(lime, 17);
    EXPECT_GT(fuchsia, 20);
    EXPECT_EQ(screen.text("Label11"), "黒地 =" + std::to_string(g->blackScore) + "  白地 =" + std::to_string(g->whiteScore));
    EXPECT_EQ(screen.text("Label13"), g->assessmentText + "です");
    EXPECT_EQ(screen.text("Label19"), "形勢判断ボタンを");
    EXPECT_EQ(screen.text("Label20"), "もう一回 クリック！");
    for (int p = 0; p < kGridCells; ++p) ASSERT_EQ(g->regionMark[p], 0);

    screen.calls.clear();
    hideAssessment(*g);
    EXPECT_EQ(screen.count("stone"), 1);  // the dead stone redrawn plain
    EXPECT_GE(screen.count("erase"), lime + fuchsia);
    EXPECT_EQ(screen.text("Label11"), "");
    EXPECT_EQ(screen.text("Label20"), "");
}

// Black has just taken the cutting stone in the middle of its four stones. The four form
// one group that is closed all round but has the taken point as an eye, so the review must
// not count it dead: none of black's stones is dead and the eye is black's area.
TEST(Estimate, DiamondAroundATakenStoneStaysAlive) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, picture({". . . . . . . . .",
                                     ". . . . . . . . .",
                                     ". . X . . . O . .",
                                     ". . . . X . . . .",
                                     ". . . X . X . . .",
                                     ". . . . X . . . .",
                                     ". . O . . O . . .",
                                     ". . . . . . . . .",
                                     ". . . . . . . . ."}),
                        WHITE, at(4, 5));
    g->blackPrisoners = 1;
    analysis::analysePosition(*g);
    estimateArea(*g);
    scoreEstimate(*g);
    for (Point p : {at(4, 5), at(5, 4), at(5, 6), at(6, 5), at(3, 3)}) EXPECT_GT(g->pointStatus[p], 0) << p;
    EXPECT_EQ(g->pointStatus[at(5, 5)], 5000);
    for (Point p = 132; p <= 308; ++p) {
        if (isStone(g->board[p])) {
            EXPECT_GE(g->pointStatus[p], -10) << p;
        }
    }
}
