// The driver's rule lists for boundaries and for keeping the lead: each shape gives its
// point, a near miss stays silent. Stones get status 20, empty points 3000 (nobody's),
// then the listed points get the listed codes, so each case shows the rule itself.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/choice/boundary_rules.h"
#include "engine/choice/territory_rules.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

enum class List { Boundary, Territory };

struct RuleCase {
    const char* name;
    List list;
    const char* picture;
    Point lastMove;
    int margin;  // the computer's assessed margin (the computer is black)
    std::vector<std::pair<Point, int>> statuses;
    Point expected;
    int rule;  // the rule that fires, or with no expected point the rule that must stay silent
    std::vector<std::pair<Point, int>> digits = {};  // the strings at these points get these group digits
};

// Black's third-line wall stone (3,4)-(4,4) beside white's (3,5), the two lines above them open.
constexpr const char* kThirdLinePair = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X O . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's (2,4) under black's (3,4), with white (3,5) behind it.
constexpr const char* kUnderTheWall = R"(
    . . . . . . . . .
    . . . O . . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's hane (2,4) under white's (3,4)-(4,4), coming from black's (3,5)-(4,5).
constexpr const char* kOwnHane = R"(
    . . . . . . . . .
    . . . X . . . . .
    . . . O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's slide (2,5) from its (3,6) towards black's wall (3,3)-(4,3).
constexpr const char* kSlideTwoAlong = R"(
    . . . . . . . . .
    . . . . O . . . .
    . . X . . O . . .
    . . X . . O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line hane (2,5) from its wall (3,4), blocked by white (2,6).
constexpr const char* kBlockedHane = R"(
    . . . . . . . . .
    . . . . X O . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's descent (1,5) under its (2,5)-(3,5), beside black's (2,4)-(3,4).
constexpr const char* kDescent = R"(
    . . . . O . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's wall (4,3)-(4,5) in front of black's third-line stones (3,3) and (3,5).
constexpr const char* kGapInTheWall = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . X . X . . . .
    . . O O O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's first-line hane (1,4) under black's (2,4)-(3,4), coming from white (2,5)-(3,5).
constexpr const char* kFirstLineHane = R"(
    . . . O . . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's lone second-line stone (2,3) beside black's wall (3,4)-(4,4), white's (3,5) beyond.
constexpr const char* kInvader = R"(
    . . . . . . . . .
    . . O . . . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White (1,3) cut in and ataried black (1,2); it is in atari itself at (1,4).
constexpr const char* kIntruder = R"(
    . X O . . . . . .
    . O X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's third-line stone (3,4) with white's stone two along at (3,6).
constexpr const char* kThirdLine = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line stones (2,2), (2,3) in the top-left corner; white hanes at (1,4).
constexpr const char* kCornerHane = R"(
    . . . O . . . . .
    . X X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's three-liberty string (2,2)-(2,3) crawls along the second line under black.
constexpr const char* kCrawl = R"(
    . . . . . . . . .
    X O O . . . . . .
    . X X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's stone (5,4) with two liberties, (5,5) and (6,4).
constexpr const char* kShortStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . O X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's first-line stone (1,3): black's atari at (2,3) leaves its escape (1,4) one liberty.
constexpr const char* kEscapelessAtari = R"(
    . X O . . . . . .
    . . . X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's string (4,3)-(4,4) with liberties (4,5) and (5,4); black (6,5) guards the second.
constexpr const char* kOutsideLiberty = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . O O . . . . .
    . O X X . . . . .
    . . O . . . . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line stones (2,2), (3,2) face white's (2,4), (3,4) across (2,3).
constexpr const char* kSecondLineBoundary = R"(
    . . . . . . . . .
    . X . O . . . . .
    . X . O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's stone (4,4) with liberties (4,5) and (5,4), against black (3,4) and (4,3).
constexpr const char* kStoneAtTheArea = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White (2,5) beside black (2,4) and under black (3,5): liberties (1,5) and (2,6).
constexpr const char* kRunsIntoTerritory = R"(
    . . . . . . . . .
    . . . X O . . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's wall (3,4)-(3,5) and white's stones (2,6), (3,6) beside it.
constexpr const char* kSecondLinePush = R"(
    . . . . . . . . .
    . . . . . O . . .
    . . . X X O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's pair (2,4)-(3,4) facing white's pair (2,5)-(3,5).
constexpr const char* kFacingPairs = R"(
    . . . . . . . . .
    . . . X O . . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White (4,4) with three liberties; white (5,5) with two, (4,5) and (5,4).
constexpr const char* kSharedLiberty = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X . . . . .
    . . . O . . . . .
    . . . . O X . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black (5,4) with two liberties beside white (4,4) and (5,3).
constexpr const char* kWeakStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . O X . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's second-line stone (2,6) with (3,6) above it; black's wall stone (3,4).
constexpr const char* kTwoAhead = R"(
    . . . . . . . . .
    . . . . . O . . .
    . . . X . O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

const RuleCase kCases[] = {
    // White's second-line stone (2,6) faces black's area; black's wall stone (3,4) backs
    // the block two points ahead at (2,4).
    {"BlockTwoPointsAhead", List::Boundary, kTwoAhead, 0, 0, {{at(2, 5), 5000}, {at(2, 4), 5000}}, at(2, 4), 20},
    // Without black's stone above (2,4) the block would hang in the air.
    {"BlockTwoAheadWithoutAWallIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . O . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 5), 5000}, {at(2, 4), 5000}}, 0, 20},
    // White's two-liberty stone (2,5) can run only into black's first line: atari from
    // outside at (2,6).
    {"AtariDrivesTheStringIntoTerritory", List::Boundary, kRunsIntoTerritory, 0, 0, {{at(1, 5), 5000}}, at(2, 6), 10,
     {{at(2, 5), 2}}},
    // Before move 16 a string of a group not yet counted weak is left.
    {"EarlyAtariOnAStrongGroupIsLeft", List::Boundary, kRunsIntoTerritory, 0, 0, {{at(1, 5), 5000}}, 0, 10},
    // White's second-line stone (2,6) pushes into black's area at (2,5): block.
    {"SecondLinePushIsBlocked", List::Boundary, kSecondLinePush, 0, 0, {{at(2, 5), 5000}}, at(2, 5), 16,
     {{at(2, 6), 2}}},
    // Outside black's area there is nothing to block.
    {"PushOutsideTheAreaIsLeft", List::Boundary, kSecondLinePush, 0, 0, {}, 0, 16, {{at(2, 6), 2}}},
    // Black (2,4) over its settled first line beside white (2,5): the hane at (1,5).
    {"FirstLineHaneUnderTheOthersStone", List::Boundary, kFacingPairs, 0, 0, {{at(1, 4), 5000}}, at(1, 5), 25},
    // White (1,6) makes the hane a self-atari; black descends to (1,4) instead, before
    // white's hane there.
    {"DescentWhenTheHaneFails", List::Boundary, R"(
        . . . . . O . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(1, 4), 5000}}, at(1, 4), 25},
    // Without settled area under black's stone it is not a boundary yet.
    {"HaneWithoutSettledAreaIsLeft", List::Boundary, kFacingPairs, 0, 0, {}, 0, 25},
    // White's three-liberty stone (4,4) shares (5,4) with its two-liberty stone (5,5):
    // black presses both there.
    {"PressOnTheSharedLiberty", List::Territory, kSharedLiberty, 0, 0, {}, at(5, 4), 5},
    // With three liberties for (5,5) the press threatens nothing.
    {"PressWithoutAShortPartnerIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . O . . . . .
        . . . . O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 5},
    // Black's weak stone (5,4) extends to (6,4), where it gets three liberties.
    {"WeakStoneExtends", List::Territory, kWeakStone, 0, 0, {{at(5, 4), -1}}, at(6, 4), 6},
    // A stone not counted weak is not this rule's business.
    {"StoneNotCountedWeakIsLeft", List::Territory, kWeakStone, 0, 0, {}, 0, 6},
    {"AheadTheIntruderInAtariIsCaptured", List::Territory, kIntruder, at(1, 3), 10, {{at(1, 4), 5000}}, at(1, 4), 1},
    {"CloseGameLeavesTheLeadRuleOut", List::Territory, kIntruder, at(1, 3), 3, {{at(1, 4), 5000}}, 0, 1},
    {"IntruderWhoseLibertyIsNotOurAreaIsLeft", List::Territory, kIntruder, at(1, 3), 10, {}, 0, 1},
    {"ThirdLineStoneSlidesBetweenSettledPoints", List::Boundary, kThirdLine, 0, 0,
     {{at(2, 3), 4000}, {at(2, 7), 4000}}, at(2, 5), 1},
    {"SlideWithoutSettledAreaBeyondIsLeft", List::Boundary, kThirdLine, 0, 0, {{at(2, 3), 4000}}, 0, 1},
    {"CornerHaneIsBlockedAtThreeOne", List::Boundary, kCornerHane, 0, 0, {}, at(1, 3), 26},
    // The same shape in the bottom-right corner, along the right edge.
    {"CornerHaneIsBlockedInEveryCorner", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . . X .
        . . . . . . . X .
        . . . . . . . . .)", 0, 0, {}, at(7, 9), 26},
    // Without black's 2-2 stone the corner is not black's to close.
    {"CornerHaneWithoutTheTwoTwoStoneIsLeft", List::Boundary, R"(
        . . . O . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 26},
    {"StrongTwoLibertyStoneIsAtariedWhereItCannotRun", List::Boundary, kEscapelessAtari, 0, 0, {}, at(2, 3), 6},
    // With black's weak stone (1,2) beside it the stone is left to the rules about weak stones.
    {"TwoLibertyStoneBesideAWeakStoneIsLeft", List::Boundary, kEscapelessAtari, 0, 0, {{at(1, 2), -1}}, 0, 6},
    // White's atari at (4,5) would chase black down into a ladder: extend there first.
    {"TwoLibertyStringExtendsBeforeTheAtari", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O O . . . . .
        . O X X . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, at(4, 5), 11},
    // With a third liberty at (5,4)'s side the string is in no danger.
    {"StringWithRoomIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O O . . . . .
        . O X X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 11},
    // Black's boundary stone (2,4) beside white's corner stones (2,2), (2,3): hane at (1,3).
    {"HaneIntoTheOthersCorner", List::Boundary, R"(
        . . . . . . . . .
        . O O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, at(1, 3), 27},
    // The same along the left edge of the bottom-left corner.
    {"HaneIntoTheOthersCornerMirrored", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . . . . . . .
        . O . . . . . . .
        . O . . . . . . .
        . . . . . . . . .)", 0, 0, {}, at(7, 1), 27},
    // White has already descended to (1,4): the first line is closed, no hane.
    {"HaneIntoAClosedCornerIsLeft", List::Boundary, R"(
        . . . O . . . . .
        . O O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 27},
    // Black's two stones keep (5,4) inside black's area; white's atari at (4,5) would force
    // black to fill it. Black (6,5) makes the string safe, so only the outside liberty counts.
    {"OutsideLibertyIsKeptBeforeTheFill", List::Boundary, kOutsideLiberty, 0, 0, {{at(5, 4), 5000}}, at(4, 5), 18},
    {"StringWithBothLibertiesOutsideIsLeft", List::Boundary, kOutsideLiberty, 0, 0, {}, 0, 18},
    {"SecondLineBoundaryPointIsTaken", List::Territory, kSecondLineBoundary, 0, 0, {{at(1, 2), 5000}}, at(2, 3), 3},
    {"SecondLineBoundaryWithoutTerritoryIsLeft", List::Territory, kSecondLineBoundary, 0, 0, {}, 0, 3},
    // Black's (2,3)-(2,4) is sealed by white above and on the right; white could fill
    // (2,2) and (1,3) and then take the last liberty (1,4) from its stones (1,5), (2,5).
    {"SealedSecondLineStringExtendsAlongTheLine", List::Territory, R"(
        . . . . O . . . .
        . . X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(1, 3), 5000}}, at(2, 2), 19},
    // Without white (1,5) a white stone on the last liberty would itself be in atari.
    {"SecondLineStringWithASafeLastLibertyIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(1, 3), 5000}}, 0, 19},
    // White's stone (4,4) against black (3,4), (4,3): the atari from black's side at (5,4).
    {"ShortStoneIsAtariedFromTheArea", List::Territory, kStoneAtTheArea, 0, 0, {{at(5, 4), 3200}}, at(5, 4), 10},
    {"ShortStoneInNobodysAreaIsLeft", List::Territory, kStoneAtTheArea, 0, 0, {}, 0, 10},
    // Down the left edge the extension (1,2) would crawl onto the first line: not made...
    {"SealedStringDoesNotCrawlOntoTheFirstLine", List::Territory, R"(
        . . . . . . . . .
        . X O . . . . . .
        . X O . . . . . .
        O O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 1), 5000}}, 0, 19},
    // ...unless it joins black's stone (1,3) there.
    {"SealedStringJoinsAStoneOnTheFirstLine", List::Territory, R"(
        . . X . . . . . .
        . X O . . . . . .
        . X O . . . . . .
        O O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 1), 5000}}, at(1, 2), 19},
    {"CrawlOverSettledFirstLineIsBlocked", List::Territory, kCrawl, 0, 0, {{at(1, 3), 5000}}, at(2, 4), 2},
    // The same crawl down the left edge.
    {"CrawlDownTheLeftEdgeIsBlocked", List::Territory, R"(
        . X . . . . . . .
        . O X . . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(3, 1), 5000}}, at(4, 2), 2},
    {"CrawlOverOpenFirstLineIsLeft", List::Territory, kCrawl, 0, 0, {}, 0, 2},
    {"ShortStoneExtendsIntoOpenArea", List::Territory, kShortStone, 0, 0, {{at(6, 4), 3200}}, at(6, 4), 4},
    {"ShortStoneWithoutOpenAreaIsLeft", List::Territory, kShortStone, 0, 0, {}, 0, 4},
    // Black's third-line stone (3,4) beside white's (3,5) over an open edge, black's area
    // behind: the descent to (2,4) before white hanes there.
    {"ThirdLineStoneDescends", List::Boundary, kThirdLinePair, 0, 0, {{at(2, 3), 5000}}, at(2, 4), 9},
    {"DescentWithoutAreaBehindIsLeft", List::Boundary, kThirdLinePair, 0, 0, {}, 0, 9},
    // A lone third-line stone is not a wall yet: the descent is small.
    {"DescentFromALoneStoneIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 3), 5000}}, 0, 9},
    // White's (3,1) stands on the left edge: the corner is another shape.
    {"DescentBesideAnEdgeStoneIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        O X . . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 3), 5000}}, 0, 9},
    // White has descended to (2,5) already: black's descent blocks it.
    {"DescentBlocksTheOthersDescent", List::Boundary, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . X O . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 3), 5000}}, at(2, 4), 9},
    // Black's (3,3) and white's (3,5) one point apart: the diagonal slide to (2,4); two
    // points apart ((3,3), (3,6)): the knight's slide to (2,5).
    {"SlideIntoAOnePointGap", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . O . . . .
        . . X O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 2), 5000}}, at(2, 4), 4},
    {"KnightsSlideIntoATwoPointGap", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . O . . .
        . . X X O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 2), 5000}}, at(2, 5), 4},
    // A lone third-line stone (nothing above it) slides in the opening, not here.
    {"GapSlideFromALoneStoneIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . O . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 2), 5000}}, 0, 4},
    // Without black's settled area behind its stone the slide is an opening move.
    {"SlideWithoutAreaBehindIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . O . . .
        . . X X O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 4},
    // White's first-line stone (1,4) under the gap: the slide would run into it.
    {"SlideIntoAGapOpenAboveIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . O . . . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 2), 5000}}, 0, 4},
    {"SlideOverAnOccupiedEdgeIsLeft", List::Boundary, R"(
        . . . O . . . . .
        . . . . . . . . .
        . . X . O . . . .
        . . X O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 2), 5000}}, 0, 4},
    // White's lone stone (2,4) came in under black's wall (3,4) from (3,5): block at (2,3),
    // on black's side (black's claim above it).
    {"IntrusionUnderTheWallIsBlocked", List::Boundary, kUnderTheWall, 0, 0, {{at(3, 3), 3200}}, at(2, 3), 21},
    {"IntrusionIntoTheOthersClaimIsLeft", List::Boundary, kUnderTheWall, 0, 0, {{at(3, 3), 3200}, {at(2, 3), 3100}}, 0, 21},
    {"IntrusionOutsideTheAreaIsLeft", List::Boundary, kUnderTheWall, 0, 0, {}, 0, 21},
    // Without a white stone behind it the intruder is not coming from white's side.
    {"StoneWithoutSupportIsLeft", List::Boundary, R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 3), 5000}}, 0, 21},
    // White's two stones (2,4)-(2,5) push under black's wall: block at (2,3).
    {"SecondLinePushUnderTheWallIsBlocked", List::Territory, R"(
        . . . . . . . . .
        . . . O O . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 3), 5000}}, at(2, 3), 20},
    // White's first-line hane (1,4) under black's (2,4): block at (1,3) in black's area.
    {"FirstLineHaneIsBlocked", List::Territory, kFirstLineHane, 0, 0, {{at(1, 3), 5000}}, at(1, 3), 20},
    {"HaneOutsideTheAreaIsLeft", List::Territory, kFirstLineHane, 0, 0, {}, 0, 20},
    // White's lone (2,3) under black's wall could go home along (2,4): cut it off there.
    {"InvaderIsCutOffFromHome", List::Territory, kInvader, 0, 0, {}, at(2, 4), 15},
    // A lone black stone (3,4) with no area behind it is no wall yet: the block is left.
    {"InvaderBesideALoneStoneIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . O . . . . . .
        . . . X O . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 15},
    // A slide from a lone white stone (3,6) is an opening move, not a boundary yet.
    {"SlideFromALoneStoneIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . X . O . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 15},
    // Where white already claims the point it is not black's to block.
    {"BlockInTheOthersClaimIsLeft", List::Territory, kInvader, 0, 0, {{at(2, 4), 3100}}, 0, 15},
    // White's slide (2,5) from (3,6) towards black's wall (3,4): block it at (2,4).
    {"SlideUnderTheWallIsBlocked", List::Territory, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . X . O . . .
        . . . X . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, at(2, 4), 15},
    // The knight's slide (2,5) from (3,7) is blocked the same way; a lone stone (3,4) with
    // black's area behind it, at (3,3), serves as the wall.
    {"KnightsSlideBesideAStoneWithAreaBehindIsBlocked", List::Territory, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . X . . O . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(3, 3), 5000}}, at(2, 4), 15},
    {"KnightsSlideUnderTheWallIsBlocked", List::Territory, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . X . . O . .
        . . . X . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, at(2, 4), 15},
    {"InvaderWithNoWayHomeIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . O . . . . . .
        . . . X . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 15},
    // Black's hane (2,5) is blocked by white (2,6): connect it to the wall at (2,4). The
    // stones around it get status 1, which keeps the press on a shared liberty (an
    // earlier rule) out.
    {"BlockedHaneConnects", List::Territory, kBlockedHane, 0, 0, {{at(3, 4), 1}, {at(3, 5), 1}, {at(2, 6), 1}}, at(2, 4), 21},
    // With black (1,4) a white cut at (2,4) would be in atari at once: no need to connect.
    {"HaneWhoseCutFailsIsLeft", List::Territory, R"(
        . . . X . . . . .
        . . . . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(3, 4), 1}, {at(3, 5), 1}, {at(2, 6), 1}}, 0, 21},
    // Black's hane (2,4) under white's (3,4), from black's (3,5), left unanswered: extend it
    // to (2,3).
    {"UnansweredHaneExtends", List::Territory, kOwnHane, 0, 0, {}, at(2, 3), 14},
    // Where black already holds the area there is nothing to gain.
    {"HaneIntoOwnAreaIsLeft", List::Territory, kOwnHane, 0, 0, {{at(2, 3), 5000}}, 0, 14},
    // White's stone over the hane is in atari: taking it is the move, not the extension.
    {"HaneUnderAStoneInAtariIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . X . . . . . .
        . X O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {}, 0, 14},
    // White's slide (2,5) from (3,6) two points along from black's wall (3,3)-(4,3): block
    // it diagonally at (2,4).
    {"SlideTwoAlongIsBlockedDiagonally", List::Boundary, kSlideTwoAlong, 0, 0, {{at(2, 2), 5000}}, at(2, 4), 19},
    {"SlideWithoutAreaBehindTheWallIsLeft", List::Boundary, kSlideTwoAlong, 0, 0, {}, 0, 19},
    // White descended to (1,5) under its (2,5) beside black's (2,4): block at (1,4) before
    // the hane comes, with black's area (1,3) behind the block.
    {"DescentBesideTheSecondLineIsBlocked", List::Territory, kDescent, at(1, 5), 0, {{at(1, 3), 5000}}, at(1, 4), 9},
    {"BlockBeforeADescentWithoutAreaIsLeft", List::Territory, kDescent, at(1, 5), 0, {}, 0, 9},
    // The descent was played long ago: the block is a small gote move now.
    {"OldDescentIsLeft", List::Territory, kDescent, 0, 0, {{at(1, 3), 5000}}, 0, 9},
    {"SecondLineStoneWithoutADescentIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . . X O . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(1, 3), 5000}}, 0, 9},
    // White's wall faces the gap (3,4) between black's (3,3) and (3,5): close it before
    // white pushes into black's area (2,4).
    {"GapInTheWallIsClosed", List::Territory, kGapInTheWall, 0, 0, {{at(2, 4), 5000}}, at(3, 4), 17},
    {"GapOpeningOnNobodysAreaIsLeft", List::Territory, kGapInTheWall, 0, 0, {}, 0, 17},
    // Black's stones beside the gap keep three liberties after the push: no hurry either.
    {"GapBetweenStrongStonesIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . . . . . . . .
        . X X . X X . . .
        . . O O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 4), 5000}}, 0, 17},
    // With only a lone white stone in front, its push would have two liberties: no hurry.
    {"GapFacingAShortPushIsLeft", List::Territory, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . X . . . .
        . . X O X . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 0, {{at(2, 4), 5000}}, 0, 17},
};

class RuleList : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleList, FirstRuleThatFitsGivesThePoint) {
    const RuleCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, c.picture, BLACK, c.lastMove);
    g->computerIsBlack = 1;
    g->assessedMargin = c.margin;
    tactics::perStringFacts(*g);
    for (Point p = 0; p < kGridCells; ++p)
        if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
    for (auto [p, s] : c.statuses) g->pointStatus[p] = s;
    for (auto [p, d] : c.digits) g->stringGroupDigit[g->stringId[p]] = d;
    const Point p = c.list == List::Boundary ? choice::proposeBoundaryMove(*g, WHITE, BLACK)
                                             : choice::proposeTerritoryMove(*g, WHITE, BLACK);
    if (c.expected != 0) {
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(g->choice.traceRuleNo, c.rule);
    } else {
        EXPECT_TRUE(p == 0 || g->choice.traceRuleNo != c.rule) << "rule " << c.rule << " fired at " << p;
    }
}

TEST(TerritoryHelpers, LastLibertyRoomBlocksTwoLibertiesAndLooksAtTheThird) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . . . O . . . .
        . . X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    // Blocking (2,2) and (1,3) leaves (1,4), where white joins (1,5): room.
    EXPECT_TRUE(choice::lastLibertyRoom(*g, WHITE, at(2, 3), at(2, 2), at(1, 3)));
    // Blocking (2,2) and (1,4) leaves (1,3), where a white stone would have one liberty.
    EXPECT_FALSE(choice::lastLibertyRoom(*g, WHITE, at(2, 3), at(2, 2), at(1, 4)));
    // An occupied point cannot be blocked.
    EXPECT_FALSE(choice::lastLibertyRoom(*g, WHITE, at(2, 3), at(2, 4), at(1, 3)));
    // The blocks are taken off again.
    EXPECT_EQ(g->board[at(2, 2)], EMPTY);
    EXPECT_EQ(g->board[at(1, 3)], EMPTY);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleList, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
