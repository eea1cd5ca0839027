// The boundary rules that net a two-liberty string at the knight's move, and those that
// answer the other's stone just played: the connection against a peep and the block of a
// push into the mover's area, the escape from the first-line hane's atari that ataris the
// hane, the hane under the other's second-line contact and the hane on top of its
// second-line crawl. Each case runs in all eight orientations of its picture; black is
// the mover. Stones get status 20, empty points 3000 (nobody's), then the listed points
// get the listed codes.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/choice/boundary_rules.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"
#include "symmetry.h"

using namespace rules;

namespace {

using choicetest::Cell;

struct BlockCase {
    const char* name;
    const char* picture;
    Cell lastMove;
    std::vector<std::pair<Cell, int>> statuses;
    Cell expected;  // {0, 0}: the rule stays silent
    int rule;
    bool alone = false;  // ask the rule alone, not the whole list
};

// White's corner stone (9,9) with two liberties, (8,9) and (9,8), beside white's (8,8):
// black's knight's move (7,8) nets it (from a game, GNU Go level 10's move there).
constexpr const char* kKnightsNet = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . O .
    . . . O O X . . .
    . . . . X O X O .
    . . . . . . . . O)";

// White peeps at (5,4), the one point between black's (4,4)-(4,5) and (6,3)-(6,4).
constexpr const char* kPeep = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . X X . . . .
    . . O . . . . . .
    . . X X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's first-line hane (1,4) under black's (2,4), from white's (2,5).
constexpr const char* kFirstLineHane = R"(
    . . . O . . . . .
    . . X X O . . . .
    . . X . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's area on the first two lines left of the hane.
const std::vector<std::pair<Cell, int>> kBlackCorner = {
    {{1, 1}, 5000}, {{1, 2}, 5000}, {{1, 3}, 5000}, {{2, 1}, 5000}, {{2, 2}, 5000}};

// White's first-line hane (1,4), just played, puts black's string (1,2)-(1,3)-(2,3) in
// atari; its last liberty is (2,4), and black's (3,4) waits beside it.
constexpr const char* kHaneAtari = R"(
    O X X O . . . . .
    O O X . . . . . .
    . . O X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's contact (2,4), just played beside black's (2,3), has two liberties; the hane
// under it at (1,4) ataris it.
constexpr const char* kContact = R"(
    . . . . . . . . .
    . . X O . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's second-line stone (2,4), just played beside black's (2,3), with three liberties;
// black's wall on row 7 stands for the game played so far (more than 20 moves). Black's
// hane on top, at (3,4), keeps white low.
constexpr const char* kCrawl = R"(
    . . . . . . . . .
    . . X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    X X X X X X X X X
    . . . . . . . . .
    . . . . . . . . .)";

const BlockCase kCases[] = {
    {"KnightsMoveNetsTheTwoLibertyString", kKnightsNet, {9, 9}, {}, {7, 8}, 7, true},
    // Without white's (6,8) the corner stones cannot get out even now: no net is needed.
    {"StringThatCannotRunIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O O X . . .
        . . . . X O X O .
        . . . . . . . . O)", {9, 9}, {}, {0, 0}, 7},
    {"PeepIsAnsweredByTheConnection", kPeep, {5, 3}, {}, {5, 4}, 8},
    // The same stones with white's last move far away: no peep to answer.
    {"OldPeepIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . O . . . . . .
        . . X X . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", {8, 8}, {}, {0, 0}, 8},
    // Black's stones around (5,4) are one string already: there is nothing to cut.
    {"PeepAtAnEyeIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . O . X . . . .
        . . X X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {5, 3}, {}, {0, 0}, 8},
    {"FirstLineHaneIsBlocked", kFirstLineHane, {1, 4}, kBlackCorner, {1, 3}, 17},
    // Outside black's area the hane takes nothing: no block.
    {"HaneOutsideTheAreaIsLeft", kFirstLineHane, {1, 4}, {}, {0, 0}, 17},
    // Black's (1,2) would capture white's push to (1,3) at once: the hane needs no answer.
    {"HaneWhosePushDiesIsLeft", R"(
        . X . O . . . . .
        . . X X O . . . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {1, 4}, kBlackCorner, {0, 0}, 17},
    // The hane is an old move; white's last move was elsewhere.
    {"OldHaneIsLeft", R"(
        . . . O . . . . .
        . . X X O . . . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", {8, 8}, kBlackCorner, {0, 0}, 17},
    // White's hane (1,4) puts black's (1,2)-(1,3)-(2,3) in atari; its last liberty (2,4),
    // over the hane, is the escape that ataris the hane stone.
    {"EscapeOverTheHaneAtarisIt", kHaneAtari, {1, 4}, {}, {2, 4}, 13, true},
    // The same stones, but white's last move was elsewhere: the hane is old news.
    {"OldAtariingHaneIsLeft", R"(
        O X X O . . . . .
        O O X . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", {8, 8}, {}, {0, 0}, 13},
    // Without white's (3,3) black's string keeps two liberties: the hane takes nothing yet.
    {"HaneWithoutAtariIsLeft", R"(
        O X X O . . . . .
        O O X . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {1, 4}, {}, {0, 0}, 13},
    // White's (2,5) and (3,5) make the escape at (2,4) a stone that is captured anyway.
    {"EscapeThatDiesIsLeft", R"(
        O X X O . . . . .
        O O X . O . . . .
        . . O . O . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {1, 4}, {}, {0, 0}, 13},
    {"HaneUnderTheContactAtarisIt", kContact, {2, 4}, kBlackCorner, {1, 4}, 15, true},
    // No territory of black's behind (2,3): the hane defends nothing.
    {"ContactAwayFromTheAreaIsLeft", kContact, {2, 4}, {}, {0, 0}, 15},
    // The contact is an old move; white's last move was elsewhere.
    {"OldContactIsLeft", R"(
        . . . . . . . . .
        . . X O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", {8, 8}, kBlackCorner, {0, 0}, 15},
    // Without black's (3,4) the contact keeps three liberties: the hane is no atari.
    {"ContactWithThreeLibertiesIsLeft", R"(
        . . . . . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {2, 4}, kBlackCorner, {0, 0}, 15},
    // White's (1,5) leaves the hane one liberty: it would be captured.
    {"HaneThatDiesIsLeft", R"(
        . . . . O . . . .
        . . X O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {2, 4}, kBlackCorner, {0, 0}, 15},
    {"HaneOnTopOfTheCrawl", kCrawl, {2, 4}, {}, {3, 4}, 24},
    // The same two stones at the start of a game (no wall, few moves): no boundary yet.
    {"CrawlInTheOpeningIsLeft", R"(
        . . . . . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", {2, 4}, {}, {0, 0}, 24},
    // The crawl is an old move; white's last move was elsewhere.
    {"OldCrawlIsLeft", R"(
        . . . . . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        X X X X X X X X X
        . . . . . . . . .
        . . . . . . . . .)", {5, 5}, {}, {0, 0}, 24},
    // White's (3,5) and (4,4) leave the hane one liberty: it would be captured.
    {"HaneOnTopThatDiesIsLeft", R"(
        . . . . . . . . .
        . . X O . . . . .
        . . . . O . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X X X X X X X X
        . . . . . . . . .
        . . . . . . . . .)", {2, 4}, {}, {0, 0}, 24},
};

class BoundaryBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BoundaryBlock, RuleGivesItsPointInEveryOrientation) {
    const BlockCase& c = GetParam();
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("orientation " + std::to_string(k));
        auto g = choicetest::orientedGame(c.picture, c.lastMove, c.statuses, k);
        if (c.alone) {
            EXPECT_EQ(choice::boundaryRule(*g, WHITE, BLACK, c.rule), choicetest::mapAt(c.expected.r, c.expected.c, k));
            continue;
        }
        if (c.expected.r == 0) {
            EXPECT_EQ(choice::boundaryRule(*g, WHITE, BLACK, c.rule), 0);
            continue;
        }
        // The whole list gives the point, and it is this rule's.
        EXPECT_EQ(choice::proposeBoundaryMove(*g, WHITE, BLACK), choicetest::mapAt(c.expected.r, c.expected.c, k));
        EXPECT_EQ(g->choice.traceRuleNo, c.rule);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundaryBlock, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
