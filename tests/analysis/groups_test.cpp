/*
 * Tests the flood fill that gathers stones into groups, and the closure and extension codes the
 * analysis writes for them. The first test runs fillGroup from one stone over a table of two-stone
 * shapes. It can first mark a cutting point 15, then checks whether the second stone receives the
 * fill value 10 and how many stones were counted. The other tests either run the whole
 * analysePosition pass, or make the per-string facts, clear pointStatus and fill by hand. They
 * then read the closure part of a stone's code, the group size and the mark left on the extension
 * point.
 */
#include <gtest/gtest.h>

#include "engine/analysis/analysis.h"
#include "engine/analysis/groups.h"
#include "engine/tactics/reading.h"
#include "prepared_position.h"
#include "support/board_fixture.h"

using namespace rules;
using analysistest::prepared;
using fixture::at;

namespace {

// One shape for the link rules: the picture, the stone the fill starts from, the stone it may
// reach, an optional cutting point and the expected outcome.
struct LinkCase {
    const char* name;
    const char* picture;
    Point from, to;
    Point cuttingPoint;  // marked 15 before the fill (0: none)
    // True when the fill from `from` must reach `to`.
    bool linked;
};

}  // namespace

// Most shapes come in pairs: a link and a near copy broken by an opponent stone, a marked cutting
// point or a move from the side to the centre. Each rule is checked on both sides of its
// condition.
TEST(Groups, LinkRulesJoinOrSeparateStones) {
    const LinkCase cases[] = {
        {"diagonal, both shared points empty", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(4, 4), 0, true},
        {"diagonal, opponent on one shared point and a cutting point on the other", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X O . . . . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(4, 4), at(4, 3), false},
        {"one-point jump", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(3, 5), 0, true},
        {"one-point jump across a cutting point", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(3, 5), at(3, 4), false},
        {"knight's move", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 3), at(4, 5), 0, true},
        {"knight's move with an opponent stone between", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O X . . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 3), at(4, 5), 0, false},
        {"two-point jump on open ground", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . X . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 2), at(5, 5), 0, true},
        {"two-point jump with an opponent stone beside the gap", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . O . . . . . .
            . X . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 2), at(5, 5), 0, false},
        {"two-point diagonal with an empty box", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(5, 5), 0, true},
        {"two-point diagonal with an opponent stone in the box", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . O . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(5, 5), 0, false},
        {"large knight's move along the side, third to second line", R"(
            . . . . . . . . .
            . . . . . X . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(2, 6), 0, true},
        {"large knight's move in the centre is too thin", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . X . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 4), at(4, 7), 0, false},
        {"(2,3) along the second line and the side", R"(
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 5), at(4, 2), 0, true},
        {"(2,3) with an opponent stone in the box", R"(
            . . . . . . . . .
            . . . . X . . . .
            . . . O . . . . .
            . X . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 5), at(4, 2), 0, false},
        {"three-point jump along the second line", R"(
            . . . . . . . . .
            . X . . . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), at(2, 6), 0, true},
        {"three-point jump with an opponent stone just beyond", R"(
            . . . . . . . . .
            . X . . . X O . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(2, 2), at(2, 6), 0, false},
        {"(1,4) along the third line", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . . . . X . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(4, 7), 0, true},
        {"(3,3) between third and fourth lines", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(6, 6), 0, true},
        {"(3,3) with an opponent stone in the box", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(3, 3), at(6, 6), 0, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh position is built for each case, so a cutting mark or fill code from one case
        // cannot carry over into the next.
        auto g = prepared(c.picture);
        // The mark has to be in place before the fill for it to have any effect. For example, the
        // jump from at(3, 3) to at(3, 5) links on open ground but is expected to stay separate
        // once at(3, 4) carries 15.
        if (c.cuttingPoint) g->keyPointMark[c.cuttingPoint] = 15;
        // Every stone reached gets 10 in pointStatus, and the returned count is compared with the
        // expected number of linked stones.
        const int stones = analysis::fillGroup(*g, c.from, 10);
        EXPECT_EQ(g->pointStatus[c.to] == 10, c.linked);
        // Each picture holds exactly two stones of the starting colour, so a link gives 2 and no
        // link gives 1; a stray extra stone in a picture would break this count.
        EXPECT_EQ(stones, c.linked ? 2 : 1);
    }
}

// A four-stone black string in the top-left corner with one white stone far off, run through the
// full analysis.
TEST(Groups, CornerGroupOnTheFirstTwoLinesStaysClosedTowardTheEdges) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . X . . . . . . .
        X X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    analysis::analysePosition(*g);
    // The stone's pointStatus packs several facts into one number; the test reads the quotient by
    // 500 as the count of closed directions.
    const int code = g->pointStatus[at(2, 2)];
    // Stopping here on codes of 2500 or more keeps that quotient at 4 or less. For example, 1234
    // gives 1234 / 500 = 2 and passes, while 999 gives 1 and fails.
    ASSERT_LT(code, 2500);
    EXPECT_GE(code / 500, 2);  // the two edge directions are never opened
    // groupSize is indexed by string id: at(1, 2), at(2, 1), at(2, 2) and at(2, 3) form one string
    // of four.
    EXPECT_EQ(g->groupSize[g->stringId[at(2, 2)]], 4);
}

// A lone white stone near the top centre of an empty board, checked for the directions it opens
// toward and the point it marks.
TEST(Groups, CentreStoneOpensTowardFreeSpaceAndMarksTheExtension) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // The string facts are made first, then every code from 132 to 308 (the range the tests scan
    // for board points) is zeroed. The only codes left are those the fill writes.
    tactics::perStringFacts(*g);
    for (Point p = 132; p <= 308; ++p) g->pointStatus[p] = 0;
    // The fill's count is not used; only the codes it leaves behind are checked below.
    analysis::fillGroup(*g, at(4, 5), 10);
    // Row 9 (the fourth line from the top) opens south only: the north test needs rows
    // 11 to 13 and the stone is on the centre column.
    EXPECT_EQ(analysis::closureCount(*g, at(4, 5)), 3);
    // Only the point directly below the stone is checked for this mark; other points may carry
    // marks without failing the test.
    EXPECT_EQ(g->keyPointMark[at(5, 5)], 9);  // white's extension point
}
