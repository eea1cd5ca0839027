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

}  // namespace

TEST(FourLibertyRules, EachRuleProposesItsPointInEveryOrientation) {
    for (const Case& k : kFourLibertyCases) expectInEveryOrientation(k, tactics::generateFourLibertyRules);
}
