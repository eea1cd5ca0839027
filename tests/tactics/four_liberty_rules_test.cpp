// The shape rules for strings with four liberties on small positions in all eight
// orientations: the point proposed with its score, and a near-miss that stays silent.

#include <gtest/gtest.h>

#include "engine/tactics/shape_rules.h"
#include "shape_test_support.h"

using namespace rules;
using namespace shapetest;

namespace {

const Case kFourLibertyCases[] = {
    // A third-line wall running to the edge links up with its weak stone on the second
    // line diagonally behind it.
    {"connect a weak diagonal stone to a third-line wall", R"(
        . . . . . . . . .
        . . . O X . . . .
        . . . . O X X X X
        . . . . . O O O O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 4, {{3, 6, 1001}}},
    {"connect to a wall whose first line is taken", R"(
        . . . . . O . . .
        . . . O X . . . .
        . . . . O X X X X
        . . . . . O O O O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 0, {{3, 6, 1001}}},
    // Black's three stones look into open space with a black stone three lines out:
    // the hane at (5,4) holds because white's two stones would catch a black push.
    {"proven hane for the mover", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O O . . .
        . . . X X X O . .
        . . O . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 10, {{4, 5, 1001}, {5, 3, 1002}}},
    {"proven hane: the white stone is short of liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O O . . .
        . . . X X X O . .
        . X O . . . . . .
        . . X . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0, {{4, 5, 1001}, {5, 3, 1002}}},
};

// Black's two-stone string has four liberties but two weak stones on its diagonals.
// White cuts at (4,4) and, once black has saved that stone at (4,2), cuts again at
// (6,5); black saves the other at (7,6) and the string, down to two liberties, is
// caught in a ladder toward the lower left. Either cut may come first, so the case's
// point is (4,4) and the other cut (6,5) is read with it: one of them is proposed.
const Case kDoubleLadderCases[] = {
    {"double ladder: the mover prevents the first cut", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . X . . . . . .
        . O O X . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . O O . . . .
        . . . . . . . . .)", BLACK, 4, 4, 2, {{5, 4, 1001}, {4, 3, 1002}, {7, 5, 1003}}},
    {"double ladder: the opponent makes the first cut", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . X . . . . . .
        . O O X . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . O O . . . .
        . . . . . . . . .)", WHITE, 4, 4, 2, {{5, 4, 1001}, {4, 3, 1002}, {7, 5, 1003}}},
    // A black stone at (8,2) breaks the ladder: no cut is needed.
    {"double ladder: a ladder breaker stands in the way", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . X . . . . . .
        . O O X . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . X . O O . . . .
        . . . . . . . . .)", BLACK, 4, 4, 0, {{5, 4, 1001}, {4, 3, 1002}, {7, 5, 1003}}},
    {"double ladder: the second diagonal stone has three liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . X . . . . . .
        . O O X . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . O . . . . .
        . . . . . . . . .)", BLACK, 4, 4, 0, {{5, 4, 1001}, {4, 3, 1002}, {7, 5, 1003}}},
};

// The score of the cut at (6,5) in the same position under symmetry t.
int otherCutScore(const Case& k, int t, std::string* list) {
    Case other = k;
    other.r = 6;
    other.c = 5;
    return scoreUnder(other, t, tactics::generateFourLibertyRules, list);
}

}  // namespace

TEST(FourLibertyRules, EachRuleProposesItsPointInEveryOrientation) {
    for (const Case& k : kFourLibertyCases) expectInEveryOrientation(k, tactics::generateFourLibertyRules);
}

TEST(FourLibertyRules, DoubleLadderProposesOneOfTheTwoCuts) {
    for (const Case& k : kDoubleLadderCases)
        for (int t = 0; t < 8; ++t) {
            std::string list;
            const int first = scoreUnder(k, t, tactics::generateFourLibertyRules, &list);
            const int second = otherCutScore(k, t, &list);
            EXPECT_EQ(first + second, k.score) << k.name << ", symmetry " << t << ": " << list;
            EXPECT_TRUE(first == 0 || second == 0) << k.name << ", symmetry " << t << ": " << list;
        }
}
