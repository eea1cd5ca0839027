// The territory rule that answers the other's stone just played: the block on the empty
// point between that stone and the mover's living stone, where the push would walk on
// into the mover's area. Each case runs in all eight orientations of its picture; black
// is the mover and the computer. Stones get status 20, empty points 3000 (nobody's), then
// the listed points get the listed codes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/choice/territory_rules.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"
#include "symmetry.h"

using namespace rules;

namespace {

using choicetest::Cell;

struct TerritoryCase {
    const char* name;
    const char* picture;
    Cell lastMove;
    std::vector<std::pair<Cell, int>> statuses;
    Cell expected;  // {0, 0}: the rule stays silent
    int rule;
};

// White's (6,5), just played, faces black's (8,5) across (7,5); black's (7,4) stands on
// the other side of that point, and (7,6) leads into black's area under white's push.
constexpr const char* kPush = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . X . . . . .
    . . . . X . . . .
    . . . . . . . . .)";

// The same without black's (7,4): an open point between two lone stones.
constexpr const char* kOpenGap = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . . . . . . .)";

const std::vector<std::pair<Cell, int>> kAreaBeside = {{{7, 6}, 5000}, {{8, 6}, 5000}};

const TerritoryCase kCases[] = {
    {"BlockThePushBesideTheArea", kPush, {6, 5}, kAreaBeside, {7, 5}, 7},
    // Black's provisional claim counts as its area too.
    {"BlockThePushBesideTheClaim", kPush, {6, 5}, {{{7, 6}, 3200}}, {7, 5}, 7},
    // The white stone has stood there for a while: black's last move was elsewhere.
    {"OldStoneIsLeft", kPush, {7, 4}, kAreaBeside, {0, 0}, 7},
    // Nothing of black's lies beside the point.
    {"PushOutsideTheAreaIsLeft", kPush, {6, 5}, {}, {0, 0}, 7},
    // The point lies inside black's settled area already.
    {"SettledPointIsLeft", kPush, {6, 5}, {{{7, 5}, 5000}, {{7, 6}, 5000}}, {0, 0}, 7},
    // No stone on the far side of the point: white's stone only approaches.
    {"ApproachInTheOpenIsLeft", kOpenGap, {6, 5}, kAreaBeside, {0, 0}, 7},
};

class TerritoryBlock : public ::testing::TestWithParam<TerritoryCase> {};

TEST_P(TerritoryBlock, RuleGivesItsPointInEveryOrientation) {
    const TerritoryCase& c = GetParam();
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("orientation " + std::to_string(k));
        auto g = choicetest::orientedGame(c.picture, c.lastMove, c.statuses, k);
        if (c.expected.r == 0) {
            EXPECT_EQ(choice::territoryRule(*g, WHITE, BLACK, c.rule), 0);
            continue;
        }
        // The whole list gives the point, and it is this rule's.
        EXPECT_EQ(choice::proposeTerritoryMove(*g, WHITE, BLACK), choicetest::mapAt(c.expected.r, c.expected.c, k));
        EXPECT_EQ(g->choice.traceRuleNo, c.rule);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TerritoryBlock, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
