/*
 * Tests the area-map stage of analysis on 9x9 pictures, naming points by at(row, column) with 1,1
 * the picture's top-left corner. Most tests start from analysistest::prepared and call one
 * function: applyAreaRules for a single stone, regionFill or sweepAreaCodes. They then check
 * pointStatus and keyPointMark at chosen points. The other tests start from fixture::newGame and
 * run tactics::perStringFacts before analysis::buildAreaMap.
 */
#include <gtest/gtest.h>

#include "engine/analysis/area_map.h"
#include "engine/tactics/reading.h"
#include "prepared_position.h"
#include "support/board_fixture.h"

using namespace rules;
using analysistest::prepared;
using fixture::at;

namespace {

// One expected point: the pointStatus code wanted and the keyPointMark wanted, the mark being 0
// unless given.
struct Expect {
    Point p;
    int status;
    int mark = 0;
};

// One rule scenario: a label for SCOPED_TRACE, the board picture, and the points to check.
struct RuleCase {
    const char* name;
    const char* picture;
    Point stone;  // the stone whose rules run
    std::vector<Expect> expect;
};

}  // namespace

// Each area rule on a position where it fires (black stones: provisional code 3200).
TEST(AreaRules, EachRuleClaimsItsPoints) {
    // Every listed point is checked for both values. A status of 0 asserts the rule left the point
    // unclaimed, and an omitted mark asserts no key-point mark was set. In the first two cases the
    // same stone claims the edge point in front, or 1,4 instead when a white stone stands
    // diagonally at 1,6.
    const RuleCase cases[] = {
        {"second line: the edge point in front", R"(
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 5), {{at(1, 5), 3200}, {at(1, 4), 0}}},
        {"second line: a strong opponent beside, the free diagonal instead", R"(
            . . . . . O . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 5), {{at(1, 4), 3200}, {at(1, 5), 0}}},
        {"second line toward the right edge (rotated)", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . X .
            . . . . . . . . O
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 8), {{at(4, 9), 3200}, {at(5, 9), 0}}},
        {"third line: away from the opponent's side", R"(
            . . . . . . . . .
            . . . . . . O . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 5), {{at(2, 4), 3200}, {at(1, 4), 3200}, {at(1, 5), 0}}},
        {"fourth line: down to the edge", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(4, 5), {{at(3, 5), 3200}, {at(2, 5), 3200}, {at(1, 5), 3200}}},
        {"fourth line near an opponent: two points only", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . O . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(4, 5), {{at(3, 5), 3200}, {at(2, 5), 3200}, {at(1, 5), 0}}},
        {"protected neighbour: a shared point beside a strong opponent is marked", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X O . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(4, 4), {{at(5, 4), 0, 1}}},
        {"one-point jump on the edge: a wedge dies, the point is ours", R"(
            . . X . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(1, 3), {{at(1, 4), 3200}}},
        {"one-point jump with a peep: a cutting point", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . . . . .
            . . X . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 3), {{at(5, 4), 0, 15}}},
        {"diagonal link that cannot be held: a cutting point", R"(
            . O . . . . . . .
            O X . . . . . . .
            O . X O . . . . .
            . O O . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), {{at(2, 3), 0, 15}}},
        {"knight's move: both points between", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 3), {{at(5, 4), 3200}, {at(4, 4), 3200}}},
        {"open centre: two points toward every side", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 5),
         {{at(4, 5), 3200}, {at(3, 5), 3200}, {at(6, 5), 3200}, {at(7, 5), 3200}, {at(5, 4), 3200},
          {at(5, 3), 3200}, {at(5, 6), 3200}, {at(5, 7), 3200}, {at(4, 4), 0}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh position, so claims from one case cannot carry into the next.
        auto g = prepared(c.picture);
        analysis::applyAreaRules(*g, c.stone);
        for (const Expect& e : c.expect) {
            EXPECT_EQ(g->pointStatus[e.p], e.status) << "status at " << e.p;
            EXPECT_EQ(g->keyPointMark[e.p], e.mark) << "mark at " << e.p;
        }
    }
}

TEST(AreaRules, KnightsMoveTouchedByAnOpponentIsNotClaimed) {
    // This is the table's knight's-move shape plus a white stone at 4,3, next to both 5,3 and the
    // point 4,4. With it, neither point between the black stones is claimed.
    auto g = prepared(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . X . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::applyAreaRules(*g, at(5, 3));
    EXPECT_EQ(g->pointStatus[at(5, 4)], 0);
    EXPECT_EQ(g->pointStatus[at(4, 4)], 0);
}

TEST(AreaMap, RegionTouchingBothColoursOrAStringInAtariIsNobodys) {
    auto g = prepared(R"(
        . . X . . . . . .
        . . X . . . . . .
        X X X . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . . O .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // The four-point corner region, bounded only by black stones and the edges, fills and returns
    // true; its code 5000 is checked at 2,2.
    EXPECT_TRUE(analysis::regionFill(*g, at(1, 1), BLACK));
    EXPECT_EQ(g->pointStatus[at(2, 2)], 5000);
    // The big region meets both colours: 3000 from whichever stone fills it.
    EXPECT_FALSE(analysis::regionFill(*g, at(4, 4), BLACK));
    EXPECT_EQ(g->pointStatus[at(4, 4)], 3000);

    auto k = prepared(R"(
        . X O . . . . . .
        X X O . . . . . .
        O O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // Here the black string's only liberty is the corner: a region next to a string in
    // atari is nobody's, even though only black stones surround it.
    EXPECT_FALSE(analysis::regionFill(*k, at(1, 1), BLACK));
    // Filling fails here as well, and the corner gets 3000, as in the two-colour case above.
    EXPECT_EQ(k->pointStatus[at(1, 1)], 3000);
}

TEST(AreaMap, SweepsFirmUpSurroundedProvisionalPoints) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . O . . . . . .
        . . O . . . . . .
        O O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)");
    // String facts are computed before the map is built, the same order every test here uses
    // without the prepared helper.
    tactics::perStringFacts(*g);
    analysis::buildAreaMap(*g);
    // The white corner is enclosed and becomes white's area.
    EXPECT_EQ(g->pointStatus[at(1, 1)], 4000);
    EXPECT_EQ(g->pointStatus[at(2, 2)], 4000);
    // No point may keep the code 2900 once the map is finished.
    for (Point p = 0; p < kGridCells; ++p) ASSERT_NE(g->pointStatus[p], 2900);
}

TEST(AreaMap, EscapingAtariStringBetweenTwoStonesIsFlagged) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . O X . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    tactics::perStringFacts(*g);
    const int white = g->stringId[at(4, 3)];
    // White at 4,3 has black on three sides and one liberty at 4,2. This precondition checks that
    // perStringFacts recorded an atari escape before the map is built.
    ASSERT_NE(g->atariEscape[white], 0);
    analysis::buildAreaMap(*g);
    EXPECT_EQ(g->linkBreakFlag[white], 1);
}

TEST(AreaMap, SweepOneClaimsACornerAndSweepTwoStopsAtAStringInAtari) {
    auto g = prepared(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O X . . .
        . . . . . . . . .)");
    // The corner's two board neighbours are white's provisional area; its off-board
    // neighbours count as 3300.
    g->pointStatus[at(1, 2)] = g->pointStatus[at(2, 1)] = 3100;
    // A white provisional point next to the white stone in atari at 8,5, its other
    // neighbours white's area and the edge.
    g->pointStatus[at(9, 5)] = 3100;
    g->pointStatus[at(9, 4)] = g->pointStatus[at(9, 6)] = 4000;
    // Precondition: the white stone at 8,5 has only 9,5 free, with black on its other three sides.
    ASSERT_EQ(g->stringLiberties[at(8, 5)], 1);
    // Only the codes set by hand and the stones decide the outcome. The corner, with 3100
    // neighbours on the board and 3300 off it, turns into 4000.
    analysis::sweepAreaCodes(*g);
    EXPECT_EQ(g->pointStatus[at(1, 1)], 4000);
    EXPECT_EQ(g->pointStatus[at(1, 2)], 3100);  // its neighbour at 1,3 is unclassified
    // 9,5 stays provisional although its other neighbours are white's area and the edge, because
    // it touches the string in atari.
    EXPECT_EQ(g->pointStatus[at(9, 5)], 3100);
}

TEST(AreaMap, WeakPointOfATwoLibertyShapeIsMarkedForItsOwner) {
    constexpr const char* kShape = R"(
        . . . . . . . . .
        . . O O . . . . .
        . O X X O . . . .
        . X . . O . . . .
        . O X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // Black's two strings share the liberties 4,3 and 4,4; a black stone at 4,4 would be
    // left in atari while a white one there has plenty: 4,3 is the weak point.
    struct Case { int computerIsBlack, mark; };
    // The mark at 4,3 depends on which colour the computer plays: 45 when the computer is white, 1
    // when it is black.
    for (const Case& c : {Case{0, 45}, Case{1, 1}}) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, kShape);
        g->computerIsBlack = c.computerIsBlack;
        tactics::perStringFacts(*g);
        // As in the other full-pipeline tests, string facts come first and the whole map is then
        // built.
        analysis::buildAreaMap(*g);
        EXPECT_EQ(g->keyPointMark[at(4, 3)], c.mark);
        // White's wedge at 4,4 joins its wall: the jump 3,4 - 5,4 is cut there.
        EXPECT_EQ(g->keyPointMark[at(4, 4)], 15);
    }
}
