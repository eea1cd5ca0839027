/*
 * Tests the eye-space evaluation on hand-built positions. EyeSetup draws the board, computes
 * per-string facts, gives every stone of one colour a group code and marks chosen empty points as
 * that colour's area. It then sets the colour, opponent and code that the evaluation reads.
 * evaluateEyeSpace is called on one region point and returns an eye value. Tests then check what
 * it wrote back: codes on the bordering stones and region points, the region code and size,
 * vital-point marks and recorded deciding points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "engine/analysis/eye_shapes.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// A position whose every stone of `colour` carries groupCode and whose empty points
// listed in `region` are the colour's enclosed area, ready for one evaluation.
struct EyeSetup {
    std::unique_ptr<GameState> g = fixture::newGame();

    // Every on-board point starts as 0 except stones of the colour, which carry groupCode. Region
    // points become 5000 for black or 4000 for white, so a region passed empty leaves the caller
    // to mark its own area.
    EyeSetup(std::string_view picture, int colour, int groupCode, std::initializer_list<Point> region) {
        fixture::setupBoard(*g, picture);
        tactics::perStringFacts(*g);
        for (Point p = 132; p <= 308; ++p) {
            if (g->board[p] == BORDER) continue;
            g->pointStatus[p] = g->board[p] == colour ? groupCode : 0;
        }
        for (Point p : region) g->pointStatus[p] = colour == BLACK ? 5000 : 4000;
        auto& a = g->analysis;
        a.eyeColour = colour;
        a.eyeOpponent = opponent(colour);
        a.eyeGroupCode = groupCode;
    }
    // Counts vital-point marks over the whole grid, so a test can assert that exactly one mark, or
    // none, was made.
    int markCount() const {
        int n = 0;
        for (Point p = 0; p < kGridCells; ++p) n += g->keyPointMark[p] != 0;
        return n;
    }
};

// A black wall closes off the 3 x 4 corner block. The far white stone keeps the board from having
// only one colour.
constexpr const char* kCornerWall = R"(
    . . . . X . . . .
    . . . . X . . . .
    . . . . X . . . .
    X X X X X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . O .
    . . . . . . . . .)";

}  // namespace

TEST(EyeSpace, SquareFourGivesTwoWithoutMark) {
    EyeSetup s(R"(
        . . X . . . . . .
        . . X . . . . . .
        X X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1010, {at(1, 1), at(1, 2), at(2, 1), at(2, 2)});
    EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(1, 1)), 2);
    // The wall's code 1010 ends up as 1012, its last digit matching the value returned.
    EXPECT_EQ(s.g->pointStatus[at(1, 3)], 1012);
    EXPECT_EQ(s.markCount(), 0);
    // Here and in the 12-point corner below, the region code is 1000 plus the region's size.
    // Region points are recoded to 3900 and taken by black.
    EXPECT_EQ(s.g->eyeRegionCode[at(2, 2)], 1004);
    EXPECT_EQ(s.g->pointStatus[at(2, 2)], 3900);
    EXPECT_EQ(s.g->engineMark[at(2, 2)], BLACK);
}

TEST(EyeSpace, PyramidFourGivesThreeAndMarksItsCentre) {
    struct Case { int colour, mark; };
    for (const Case& c : {Case{BLACK, 19}, Case{WHITE, 20}}) {
        std::string picture = R"(
            . . . X . . . . .
            X . X X . . . . .
            X X X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . O .
            . . . . . . . . .
            . . . . . . . . .)";
        // Swaps the colours so that the same shape is tested for white, whose centre mark is 20
        // instead of 19.
        if (c.colour == WHITE)
            for (char& ch : picture) ch = ch == 'X' ? 'O' : ch == 'O' ? 'X' : ch;
        // A T: three edge points and the point below the middle one.
        EyeSetup s(picture, c.colour, 1010, {at(1, 1), at(1, 2), at(1, 3), at(2, 2)});
        EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(1, 1)), 3);
        EXPECT_EQ(s.g->keyPointMark[at(1, 2)], c.mark);
        EXPECT_EQ(s.markCount(), 1);
    }
}

TEST(EyeSpace, FourPointShapesByRule) {
    struct Case { const char* name; std::vector<Point> region; int value; };
    const Case cases[] = {
        {"straight four along the edge: two eyes", {at(1, 1), at(1, 2), at(1, 3), at(1, 4)}, 4},
        {"bent four with its bend in the corner: one eye at best", {at(1, 1), at(1, 2), at(1, 3), at(2, 1)}, 2},
        {"bent four away from the corner point: two eyes", {at(1, 2), at(1, 3), at(1, 4), at(2, 4)}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Black fills every point of the 4x5 corner block that is not in the region.
        std::string picture;
        for (int r = 1; r <= 9; ++r) {
            for (int col = 1; col <= 9; ++col) {
                const Point p = at(r, col);
                const bool inRegion = std::find(c.region.begin(), c.region.end(), p) != c.region.end();
                const bool wall = r <= 3 && col <= 5 && !inRegion;
                // Wall stones fill rows 1 to 3 and columns 1 to 5 outside the region, and a white
                // stone sits at 8,8.
                picture += wall ? "X " : (r == 8 && col == 8) ? "O " : ". ";
            }
            picture += "\n";
        }
        EyeSetup s(picture, BLACK, 1010, {});
        // The region is marked after setup, because EyeSetup has just zeroed every non-stone
        // point.
        for (Point p : c.region) s.g->pointStatus[p] = 5000;
        EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, c.region[0]), c.value);
        EXPECT_EQ(s.markCount(), 0);
    }
}

TEST(EyeSpace, PlusShapedFiveMarksItsCentre) {
    EyeSetup s(R"(
        . . . . . . . . .
        . . X X X . . . .
        . X X . X X . . .
        . X . . . X . . .
        . X X . X X . . .
        . . X X X . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", BLACK, 1010, {at(3, 4), at(4, 3), at(4, 4), at(4, 5), at(5, 4)});
    EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(3, 4)), 3);
    EXPECT_EQ(s.g->keyPointMark[at(4, 4)], 19);
    EXPECT_EQ(s.markCount(), 1);
}

TEST(EyeSpace, LargeRegionGivesFiveAndAnAliveGroupNothing) {
    {
        EyeSetup s(R"(
            . . . . . X . . .
            . . . . . X . . .
            . . . . . X . . .
            X X X X X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . O .
            . . . . . . . . .)", BLACK, 1010,
                   {at(1, 1), at(1, 2), at(1, 3), at(1, 4), at(1, 5), at(2, 1), at(2, 2), at(2, 3), at(2, 4),
                    at(2, 5), at(3, 1), at(3, 2), at(3, 3), at(3, 4), at(3, 5)});
        EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(1, 1)), 5);
        EXPECT_EQ(s.g->analysis.eyeRegionSize, 15);
        // A 15-point region returns 5, and the wall's code becomes 1015.
        EXPECT_EQ(s.g->pointStatus[at(4, 1)], 1015);
    }
    {
        EyeSetup s(kCornerWall, BLACK, 1016,
                   {at(1, 1), at(1, 2), at(1, 3), at(1, 4), at(2, 1), at(2, 2), at(2, 3), at(2, 4), at(3, 1),
                    at(3, 2), at(3, 3), at(3, 4)});
        // The same wall coded 1016 returns 0 and keeps its code, yet the region is still coded.
        EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(2, 2)), 0);  // digit 6: already alive
        EXPECT_EQ(s.g->pointStatus[at(4, 1)], 1016);
        EXPECT_EQ(s.g->pointStatus[at(3, 3)], 3900);  // still examined and coded
        EXPECT_EQ(s.g->eyeRegionCode[at(3, 3)], 1012);
    }
}

TEST(EyeSpace, OnePointEyeRealFalseAndHalf) {
    struct Case { const char* name; const char* picture; int value; };
    const Case cases[] = {
        {"real eye: every diagonal ours", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . X X X . . .
            . . . X . X . . .
            . . . X X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . O .
            . . . . . . . . .)", 2},
        {"false eye: two diagonals taken by the opponent", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . O X X . . .
            . . . X . X . . .
            . . . X X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 0},
        {"half eye: one diagonal taken, one more empty and free for the opponent", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . O X X . . .
            . . . X . X . . .
            . . . X X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EyeSetup s(c.picture, BLACK, 2010, {at(4, 5)});
        // Only where 3,4 holds a white stone is it given an opponent code of 2020; otherwise its
        // status is kept.
        s.g->pointStatus[at(3, 4)] = s.g->board[at(3, 4)] == WHITE ? 2020 : s.g->pointStatus[at(3, 4)];
        EXPECT_EQ(analysis::evaluateEyeSpace(*s.g, at(4, 5)), c.value);
    }
}

TEST(EyeSpace, HalfEyeRecordsItsDecidingPointForTheStringBesideIt) {
    // One diagonal is white's; the empty one decides whether the eye is real.
    EyeSetup s(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O X X . . .
        . . . X . X . . .
        . . . X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2010, {at(4, 5)});
    s.g->pointStatus[at(3, 4)] = 2020;
    ASSERT_EQ(analysis::evaluateEyeSpace(*s.g, at(4, 5)), 1);
    const int beside = s.g->stringId[at(5, 5)];
    // The string next to the empty diagonal records that diagonal as its deciding point, with
    // link-break flag 2.
    EXPECT_EQ(s.g->eyeRulePoint[beside], at(5, 6));
    EXPECT_EQ(s.g->linkBreakFlag[beside], 2);
}
