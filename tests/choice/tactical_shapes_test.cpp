// The tactical shape rules of the selector's last stage: each rule's shape gives its
// point, and a near miss leaves the rule silent. Stones get status 20 and empty points
// 3000 (nobody's area) so that each case shows the shape, not the analysis.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/choice/tactical_shapes.h"
#include "engine/choice/tactical_shapes_knights.h"
#include "engine/tactics/reading.h"
#include "support/board_fixture.h"
#include "symmetry.h"

using namespace rules;
using fixture::at;

namespace {

struct ShapeCase {
    const char* name;
    const char* picture;
    Point expected;  // 0: the rule must stay silent
    int rule;
    std::vector<std::pair<Point, int>> statuses = {};  // then these points get these statuses
    bool late = false;  // the stones were played after 50 opening passes (the endgame)
    Point last = 0;     // the stone played last, if it matters
};

// Moves the stones of the move list 50 places up behind passes, so that the position is
// reached late in the game; the order of the stones and the side to move stay the same.
void playLate(GameState& g) {
    constexpr int kPasses = 50;
    for (int k = g.moveCount; k >= 1; --k) g.moveList[k + kPasses] = g.moveList[k];
    for (int k = 1; k <= kPasses; ++k) g.moveList[k] = 0;
    g.moveCount += kPasses;
}

// White's two-stone string (2,2)-(2,3) crawls on the second line; its liberties are
// (2,4) ahead and (1,3) on the first line under it.
constexpr const char* kSecondLineString = R"(
    . X . X . . . . .
    X O O . . . . . .
    . X X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's fourth-line stone (4,5) between black's (4,4) and (4,6).
constexpr const char* kFourthLineStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . X O X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's stone (4,4) with two liberties, (4,5) and (5,4), beside white (3,4), (4,3), (5,3).
constexpr const char* kShortStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . O X . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's second-line stone (2,4) under white's (3,4), with white (2,3) beside it: two
// liberties, and white's atari at (2,5) would catch it on the first line.
constexpr const char* kPressedStone = R"(
    . . . . . . . . .
    . . O X . . . . .
    . . . O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black (2,4) between white (2,3) and white's pair (2,5)-(2,6), under black's wall.
constexpr const char* kFlanked = R"(
    . . . . . . . . .
    . . O X O O . X .
    . . . X X X X . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's second-line stone (2,5) against black (1,4), (2,4) and (3,5); stones elsewhere make
// the move count pass ten.
constexpr const char* kSecondLineAtari = R"(
    . . . X . . . . .
    . . . X O . . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    X . X . X . X . .
    . . . . . . . . .
    O . O . O . O . O)";

constexpr const char* kSecondLineAtariEarly = R"(
    . . . X . . . . .
    . . . X O . . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black's strings (5,3)-(5,5) and (6,6)-(6,7), three liberties each, meet only at the
// cutting point (5,6) beside white's (6,5).
constexpr const char* kCuttingPoint = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . O O . . . O . .
    . O X X X . . O .
    . . O O O X X O .
    . . . . . . O . .
    . . . . . O . . .
    . . . . . . . . .)";

constexpr const char* kCuttingPointOpen = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . O O . . . O . .
    . O X X X . . O .
    . . O O O X X O .
    . . . . . . O . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's knight's move (3,4)-(5,5) against black (5,4), black (6,4) and (6,6) under (5,5).
constexpr const char* kKnightsMove = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . . . . . . . .
    . . . X O . . . .
    . . . X . X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// The same knight's move with only black (6,6) below: (5,5) has a way out.
constexpr const char* kKnightsMoveOpen = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . . . . . . . .
    . . . X O . . . .
    . . . . . X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's pair (2,3)-(2,4), (2,4) just played, crawls on the second line under black's
// third-line wall (3,3)-(3,5).
constexpr const char* kSecondLineCrawl = R"(
    . . . . . . . . .
    . . O O . . . . .
    . . X X X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's pair (3,3)-(3,4), (3,4) just played, crawls on the third line under black's
// fourth-line wall (4,3)-(4,5); white (6,4) stands in the centre.
constexpr const char* kThirdLineCrawl = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . O O . . . . .
    . . X X X . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's (2,6), just played, slides along the second line towards (2,4) under black's
// third-line stones (3,3)-(3,4); white's wall (3,7)-(4,7) stands behind it.
constexpr const char* kSlide = R"(
    . . . . . . . . .
    . . . . . O . . .
    . . X X . . O . .
    . . . . . . O . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

const ShapeCase kCases[] = {
    // Black (4,4) in atari between white stones: (5,3) ataris both two-liberty holders.
    {"StoneInAtariBreaksOutWithADoubleAtari", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O . . . . .
        . . O X . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 3), 1},
    // Without black's stone below, white (5,4) escapes after the atari: no double atari.
    {"StoneInAtariWithoutSupportStaysPut", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O . . . . .
        . . O X . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 1},
    // White (5,5) would link to its two-liberty stone (3,4) through (4,4): black cuts there.
    {"DiagonalLinkToAWeakStoneIsCut", R"(
        . . . . . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(4, 4), 2},
    // The same link to a stone with four liberties is nothing to cut.
    {"DiagonalLinkToAStrongStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 2},
    // White's two-liberty stone (2,3) crawls on the second line: block it at (2,2).
    {"SecondLineCrawlIsBlocked", R"(
        . . . . . . . . .
        . . O X . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 2), 3},
    // A lone stone on the 2-2 point with both edge points open is a corner shape, not a crawl.
    {"LooseTwoTwoStoneIsNotACrawl", R"(
        . . . . . . . . .
        . O X . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 3},
    // White's two-liberty third-line stone (3,5): the hane (2,5) under it ataris it.
    {"HaneUnderAThirdLineStone", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 5), 4},
    // Without white's stone diagonally in front the hane has no purpose.
    {"HaneWithoutTheDiagonalStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 4},
    // Black's settled first line under white's crawling string: block in front at (2,4).
    {"SecondLineStringOverTerritoryIsBlocked", kSecondLineString, at(2, 4), 7, {{at(1, 3), 5000}}},
    // The same string over open ground is left to the later rules (the escape-less atari).
    {"SecondLineStringOverOpenGroundIsLeft", kSecondLineString, 0, 7},
    // Black's two-liberty stone (4,4) beside white's roomy stones: extend to (4,5), where it
    // gets four liberties (at (5,4) three).
    {"ShortStoneExtendsWhereItGetsMostRoom", kShortStone, at(4, 5), 10},
    // Inside white's area the extension is not made.
    {"ShortStoneDoesNotExtendIntoTheOthersArea", kShortStone, 0, 10, {{at(4, 5), 4000}}},
    // White's two-liberty stone (4,4) peeps at black's jump (3,3)-(3,5): connecting at
    // (3,4) also ataris it.
    {"PeepAtAJumpIsAnsweredByConnecting", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . X . . . .
        . . X O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(3, 4), 11},
    // A peeping stone with three liberties does not make the connection urgent.
    {"PeepFromARoomyStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . X . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 11},
    // White's crawl under black's wall is blocked in front, at (2,5) under black's (3,5).
    {"SecondLineCrawlUnderTheWallIsBlocked", kSecondLineCrawl, at(2, 5), 14, {}, false, at(2, 4)},
    // Without black's stone above (2,5) the wall ends: a block there would be cut off.
    {"CrawlPastTheEndOfTheWallIsLeft", R"(
        . . . . . . . . .
        . . O O . . . . .
        . . X X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 14, {}, false, at(2, 4)},
    // The crawl was played earlier (white (8,8) last): other points have grown since.
    {"OldCrawlIsLeft", R"(
        . . . . . . . . .
        . . O O . . . . .
        . . X X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)", 0, 14, {}, false, at(8, 8)},
    // Black's pressed stone (status 1, below the shortage rule's reach) extends to (2,5).
    {"PressedSecondLineStoneExtends", kPressedStone, at(2, 5), 15, {{at(2, 4), 1}}},
    // Not into white's area.
    {"PressedStoneDoesNotExtendIntoTheOthersArea", kPressedStone, 0, 15, {{at(2, 4), 1}, {at(2, 5), 4000}}},
    // Black's pair with three liberties under white's wall is in no danger: no crawl.
    {"PairNotInDangerDoesNotCrawl", R"(
        . . . . . . . . .
        . . O X X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 15},
    // Black (2,4) between white (2,3) and white's pair (2,5)-(2,6): the hane at (1,5)
    // leaves the pair two liberties, and black's wall catches it.
    {"HaneUnderTheFlankingString", kFlanked, at(1, 5), 18},
    // Strings with four liberties on both sides (black's wall ends at (3,5)) are not short
    // enough to catch.
    {"HaneAgainstRoomyStringsIsLeft", R"(
        . . . . . . . . .
        . . O X O O . . .
        . . O X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 18},
    // The same crawl one line higher is blocked at (3,5) under black's (4,5).
    {"ThirdLineCrawlUnderTheWallIsBlocked", kThirdLineCrawl, at(3, 5), 19, {}, false, at(3, 4)},
    // A single white stone (3,4) has no crawl behind it: a contact, not a crawl.
    {"LoneThirdLineStoneIsNotACrawl", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . X X X . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 19, {}, false, at(3, 4)},
    // White's three stones (4,3)-(4,5) with two liberties would get out at (5,5): the
    // atari there leaves the escape at (5,4) one liberty.
    {"LargeStringIsCaptured", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X X . . . .
        . X O O O X . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 5), 20},
    // Shut in by black's wall, the three stones cannot get out even by moving first: they
    // are not chased.
    {"LostLargeStringIsNotChased", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X X . . . .
        . X O O O X . . .
        . . X . . X . . .
        . . . X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 20},
    // Two stones are not a large string.
    {"TwoStoneStringIsNotALargeString", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X . . . . .
        . X O O X . . . .
        . . X . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 20},
    // White's descent (1,4) beside black's second-line stone (2,3): block at (1,3).
    {"FirstLineDescentIsBlocked", R"(
        . . . O . . . . .
        . . X O . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(1, 3), 21, {}, true},
    // White's hane (1,4) from (2,5) under black (2,3)-(2,4): block at (1,3).
    {"FirstLineHaneIsBlocked", R"(
        . . . O . . . . .
        . . X X O . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(1, 3), 21, {}, true},
    // With no black stone above (1,3) the block would stand alone.
    {"FirstLineBlockWithoutSupportIsLeft", R"(
        . . . O . . . . .
        . . . O . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 21, {}, true},
    // The same descent before move 46: larger points remain.
    {"FirstLineDescentEarlyIsLeft", R"(
        . . . O . . . . .
        . . X O . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 21},
    // White's descent (1,2) beside black (2,1): the block would be on the corner point.
    {"FirstLineBlockOnTheCornerPointIsLeft", R"(
        . O . . . . . . .
        X O . . . . . . .
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 21, {}, true},
    // White's corner stones: (1,1) is on the left edge too, but nothing runs down it.
    {"CornerStoneDoesNotRunAlongTheSide", R"(
        O O O . . . . . .
        . X . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 21, {}, true},
    // White (4,5) and (5,4) hang together only at (4,4): black's cut leaves (4,5) in
    // atari, and its escape at (3,5) is caught in a ladder.
    {"DiagonalPairIsCut", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . O X . . .
        . . . O X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(4, 4), 32},
    // In the open the cut at (5,5) leaves both white stones free to run: no cut.
    {"CutThatCatchesNothingIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X O . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 32},
    // With white (5,6) the cutting stone at (5,5) would be in atari at once: no cut.
    {"CutIntoAtariIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X O . . . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 32},
    // White's second-line stone (2,5) with its liberties (2,6) and (1,5): the atari at
    // (2,6) in black's area leaves the first-line escape one liberty.
    {"SecondLineStoneIsAtariedOntoTheFirstLine", kSecondLineAtari, at(2, 6), 16, {{at(2, 6), 5000}}},
    // The same stone early in the game (few moves, no weak group) is left alone.
    {"SecondLineStoneEarlyIsLeft", kSecondLineAtariEarly, 0, 16, {{at(2, 6), 5000}}},
    // White's cut at (5,6) between black's three-liberty strings (5,3)-(5,5) and
    // (6,6)-(6,7) would leave the second one two liberties and no way out (white (7,7),
    // (8,6), (6,8), (5,8), (4,7) around it): black connects there first.
    // White's knight's move (3,4)-(5,5) beside black (5,4): the wedge at (4,5) holds, since
    // after white's cut at (4,4) black catches (5,5) between (6,4) and (6,6).
    {"WedgeThroughTheKnightsMove", kKnightsMove, at(4, 5), 23},
    // Without black (6,4) white's cut stands and (5,5) runs out: no wedge.
    {"WedgeThatWouldBeCutIsLeft", kKnightsMoveOpen, 0, 23},
    // Colours reversed: white's wedge threat is not this rule's business.
    {"OthersWedgeThreatIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 23},
    {"CuttingPointThatWouldLoseAStringIsConnected", kCuttingPoint, at(5, 6), 24},
    // Without white (8,6) black's pair gets out at (7,6) after the cut: no hurry.
    {"CuttingPointWithAWayOutIsLeft", kCuttingPointOpen, 0, 24},
    // White (4,4) in atari cuts black's three stones apart and would get out at (5,4):
    // take it there.
    {"CuttingStoneInAtariIsTaken", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 4), 30},
    // With two liberties it is not taken by this rule.
    {"CuttingStoneWithTwoLibertiesIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 30},
    // White's first-line pair (1,4)-(1,5) under black's second line: (2,5) joins black's
    // stones and leaves the pair two liberties on the edge, where it dies.
    {"ThreeLibertyPairOnTheEdgeIsCaught", R"(
        . . . O O . . . .
        . . X X . X X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 5), 31, {}, false, at(1, 5)},
    // The same pair when white's last move was elsewhere: lost or not, no hurry.
    {"ThreeLibertyPairLeftAloneIsNotChased", R"(
        . . . O O . . . .
        . . X X . X X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", 0, 31, {}, false, at(9, 9)},
    // White's pair (4,3)-(4,4) in the open gets out after any fill: no attack.
    {"ThreeLibertyPairInTheOpenIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X X . . . . .
        . X O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 31, {}, false, at(4, 4)},
    // Black's area lies under (3,4): the diagonal block (2,5) stops the slide.
    {"SlideUnderTheThirdLineIsBlockedDiagonally", kSlide, at(2, 5), 35, {{at(2, 4), 5000}}, false, at(2, 6)},
    // Open ground under (3,4): nothing to keep, no block.
    {"SlideOverOpenGroundIsLeft", kSlide, 0, 35, {}, false, at(2, 6)},
    // White (4,4) touches black (3,4): the cut at (3,5) behind a diagonal block would be
    // white's, so the diagonal block is left.
    {"SlideBesideAStoneInContactIsLeft", R"(
        . . . . . . . . .
        . . . . . O . . .
        . . X X . . O . .
        . . . O . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 35, {{at(2, 4), 5000}}, false, at(2, 6)},
    // White's single stone (3,4), just played under black's wall (4,4)-(4,5), is blocked
    // towards the wall at (3,5).
    {"StoneUnderTheWallIsBlocked", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . X X . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(3, 5), 46, {}, false, at(3, 4)},
    // The same under the wall (4,2)-(4,3) on the corner's second line: other points are larger.
    {"CornerStoneUnderTheWallIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . O . . . . . . .
        . X X . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 46, {}, false, at(3, 2)},
    // White's first-line stone (1,3): the atari at (2,3) leaves its escape at (1,4) one liberty.
    {"AtariWhoseEscapeGainsNothing", R"(
        . X O . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(2, 3), 40},
    // Without black (2,4) the stone runs out along the edge after either atari.
    {"AtariWithAnEscapeIsLeft", R"(
        . X O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 40},
    // White's third-line stone (3,4) between black stones: the atari from below at (4,4)
    // leaves it only the second line to run on.
    {"AtariDrivesTheStoneTowardsTheEdge", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(4, 4), 41},
    // One line higher its way out is the third line: not this rule's shape.
    {"EscapeOnTheThirdLineIsNotAnEdgeAtari", kFourthLineStone, 0, 41},
    // White's fourth-line stone (4,5) between black stones: atari from the centre at (5,5)
    // so that it runs to the third line.
    {"FourthLineStoneIsAtariedFromTheCentre", kFourthLineStone, at(5, 5), 52},
    // The same shape on the third line is not this rule's business.
    {"ThirdLineStoneIsNotAFourthLineAtari", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 0, 52},
};

class TacticalShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TacticalShape, RuleGivesItsPointOrStaysSilent) {
    const ShapeCase& c = GetParam();
    auto g = fixture::newGame();
    fixture::setupBoard(*g, c.picture, BLACK, c.last);
    if (c.late) playLate(*g);
    for (Point p = 0; p < kGridCells; ++p)
        if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
    for (auto [q, s] : c.statuses) g->pointStatus[q] = s;
    tactics::perStringFacts(*g);
    const Point p = choice::proposeTacticalShape(*g, WHITE, BLACK);
    if (c.expected != 0) {
        EXPECT_EQ(p, c.expected);
        EXPECT_EQ(g->choice.shapeRuleNo, c.rule);
    } else {
        EXPECT_TRUE(p == 0 || g->choice.shapeRuleNo != c.rule) << "rule " << c.rule << " fired at " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TacticalShape, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The edge blocks against the other's stone just played, run in all eight orientations:
// each case's point (or silence) must turn with the board.
struct TurnedCase {
    const char* name;
    const char* picture;
    int rule;
    std::pair<int, int> expected;  // row, column; {0, 0}: the rule must stay silent
    std::pair<int, int> last;      // the stone played last
    std::vector<std::tuple<int, int, int>> statuses = {};  // row, column, status
    bool late = false;  // the stones were played after 50 opening passes (the endgame)
};

// White's lone stone (8,4), just played on the second line, diagonally under black's
// third-line stone (7,5).
constexpr const char* kLoneSecondLineStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . O . . . . .
    . . . . . . . . .)";

// White's lone stone (7,4), just played on the third line, diagonally under black's
// fourth-line stone (6,5).
constexpr const char* kLoneThirdLineStone = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . . O . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's pair (5,4)-(6,4) beside black's pair (5,5)-(6,5) in the open.
constexpr const char* kTwoByTwo = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . O X . . . .
    . . . O X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's (9,5) hanes on the first line from (8,6) under black's second-line stone
// (8,5), which is left two liberties.
constexpr const char* kFirstLineHane = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . O . . .
    . . . . X O . . .
    . . . . O . . . .)";

// White's (7,6) attaches beside black's third-line stone (7,5), left three liberties.
constexpr const char* kThirdLineAttach = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X O . . .
    . . . . . . . . .
    . . . . . . . . .)";

// White's (7,5) on top of black's second-line stone (8,5).
constexpr const char* kPress = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . . X . . . .
    . . . . . . . . .)";

const TurnedCase kTurnedCases[] = {
    // Black's area lies behind (8,5): block under black's stone before white slides on.
    {"LoneSecondLineStoneIsBlockedUnderTheStone", kLoneSecondLineStone, 43, {8, 5}, {8, 4}, {{8, 6, 5000}}},
    // Open ground behind the block: nothing of black's to keep there.
    {"LoneSecondLineStoneBeforeOpenGroundIsLeft", kLoneSecondLineStone, 43, {0, 0}, {8, 4}},
    // White's last move was elsewhere: the stone is an old one, and other points came since.
    {"OldSecondLineStoneIsLeft", kLoneSecondLineStone, 43, {0, 0}, {7, 5}, {{8, 6, 5000}}},
    // White's second-line stone (8,4) has a partner (8,3): not a lone stone.
    {"SecondLinePairIsNotALoneStone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . O O . . . . .
        . . . . . . . . .)", 43, {0, 0}, {8, 4}, {{8, 6, 5000}}},
    // One line higher, with black's area under white's stone and behind the block: black's
    // fourth-line stone blocks the third-line stone at (7,5).
    {"LoneThirdLineStoneIsBlockedUnderTheStone", kLoneThirdLineStone, 27, {7, 5}, {7, 4}, {{7, 6, 5000}, {8, 4, 5000}}},
    // Black's area lies behind (7,5) but the second line under white's stone is open: the
    // stone extends white's own side there rather than sliding into black's, and the block
    // is not urgent.
    {"ThirdLineStoneOverOpenSecondLineIsLeft", kLoneThirdLineStone, 27, {0, 0}, {7, 4}, {{7, 6, 5000}}},
    {"LoneThirdLineStoneBeforeOpenGroundIsLeft", kLoneThirdLineStone, 27, {0, 0}, {7, 4}},
    // Black's fourth-line stone (6,6) stands over the point beyond (7,5), not over it:
    // a block at (7,5) would stand alone, so the rule is silent.
    {"ThirdLineStoneWithNoStoneOverTheBlockIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 27, {0, 0}, {7, 4}, {{7, 6, 5000}, {8, 4, 5000}}},
    // White's lone first-line stone (9,4), just played, under black's second-line stone
    // (8,5): block it at (9,5) before it slides on into black's area.
    {"LoneFirstLineStoneIsBlockedUnderTheStone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . O . . . . .)", 28, {9, 5}, {9, 4}, {{9, 6, 5000}}},
    // White's (9,4) descends from its second-line stone (8,4), wedged between black's
    // (8,3) and (8,5): the same block at (9,5), on the side of black's area.
    {"FirstLineDescentIsBlockedUnderTheStone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X O X . . . .
        . . . O . . . . .)", 28, {9, 5}, {9, 4}, {{9, 6, 5000}}},
    // Black's (9,3) already stands beside white's first-line stone, left two liberties:
    // the stone is held, and the atari rules answer it.
    {"FirstLineStoneWithTwoLibertiesIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . X O . . . . .)", 28, {0, 0}, {9, 4}, {{9, 6, 5000}}},
    // White crawls along the third line to (7,4) under black's fourth-line stone (6,4);
    // nothing stands over (7,5), so black extends ahead of the crawl at (6,5).
    {"WallExtendsAheadOfTheThirdLineCrawl", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 44, {6, 5}, {7, 4}},
    // Black already stands over (7,5): the block there is the move, not an extension.
    {"WallOverTheNextPointDoesNotExtend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 44, {0, 0}, {7, 4}},
    // The crawl's stone just played is (7,3), at the back, which crawls nowhere: no extension.
    {"StoneBehindTheCrawlIsNotExtendedPast", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . O O X . . . .
        . . . . . . . . .
        . . . . . . . . .)", 44, {0, 0}, {7, 3}},
    // White's single stone (8,5), just played, attaches under black's third-line stone
    // (7,5); black's area lies beyond (8,6): block there.
    {"AttachUnderTheThirdLineIsBlocked", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . . . . . .)", 36, {8, 6}, {8, 5}, {{8, 7, 5000}}},
    // Open ground on both sides: nothing of black's to keep.
    {"AttachOverOpenGroundIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . . . . . .)", 36, {0, 0}, {8, 5}},
    // White's (8,5) stands on its first-line stone (9,5): a crawl, not a lone attachment.
    {"AttachJoinedToAFirstLineStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . O . . . .)", 36, {0, 0}, {8, 5}, {{8, 7, 5000}}},
    // Late in the game white's (8,5) hanes from (7,6) under black's third-line stone (7,5)
    // (backed by (6,5)): black blocks at (8,4) in front of its area.
    {"SecondLineHaneIsBlockedLate", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . X O . . .
        . . . . O . . . .
        . . . . . . . . .)", 51, {8, 4}, {8, 5}, {{8, 4, 5000}}, true},
    // The same hane in the opening: larger points remain.
    {"SecondLineHaneInTheOpeningIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . X O . . .
        . . . . O . . . .
        . . . . . . . . .)", 51, {0, 0}, {8, 5}, {{8, 4, 5000}}},
    // Black's area does not reach the block: the hane takes nothing of black's.
    {"SecondLineHaneBeforeOpenGroundIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . X O . . .
        . . . . O . . . .
        . . . . . . . . .)", 51, {0, 0}, {8, 5}, {}, true},
    // White's (5,4), just played, makes a pair with (6,4) beside black's pair: hane at the
    // head at (4,4).
    {"HaneAtTheHeadOfTwoStones", kTwoByTwo, 5, {4, 4}, {5, 4}},
    // Black stands in front of its own pair at (4,5): the point is a block, not this hane.
    {"HeadBesideABlackStoneIsNoHane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . O X . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 5, {0, 0}, {5, 4}},
    // Only one black stone beside white's pair: no two against two.
    {"PairBesideOneStoneIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 5, {0, 0}, {5, 4}},
    // White's pair crawls along the third line under black's pair: not a head to hane at.
    {"PairCrawlingOnTheThirdLineIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X X . . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .)", 5, {0, 0}, {7, 4}},
    // White's (9,5), just played, hanes on the first line from (8,6) under black's
    // two-liberty second-line stone (8,5): block at (9,4) in black's area. (Black's stone
    // gets status 1, so that the extension of a healthier short string does not come first.)
    {"FirstLineHaneIsBlocked", kFirstLineHane, 17, {9, 4}, {9, 5}, {{9, 4, 5000}, {8, 5, 1}}},
    // The same hane at the edge of open ground: black's block would guard nothing.
    {"FirstLineHaneBeforeOpenGroundIsLeft", kFirstLineHane, 17, {0, 0}, {9, 5}, {{8, 5, 1}}},
    // Black's second-line pair (8,4)-(8,5) has four liberties: not a stone under attack.
    {"FirstLineHaneUnderARoomyStringIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . O . . .
        . . . X X O . . .
        . . . . O . . . .)", 17, {0, 0}, {9, 5}, {{9, 4, 5000}}},
    // After the opening white's single (7,6), just played, attaches beside black's
    // third-line stone (7,5); black's area lies under it: hane under at (8,6).
    {"ThirdLineAttachIsHanedUnder", kThirdLineAttach, 50, {8, 6}, {7, 6}, {{8, 6, 5000}}, true},
    // The same in the opening: larger points remain.
    {"ThirdLineAttachInTheOpeningIsLeft", kThirdLineAttach, 50, {0, 0}, {7, 6}, {{8, 6, 5000}}},
    // Open ground under the attaching stone: no base of black's to keep.
    {"ThirdLineAttachOverOpenGroundIsLeft", kThirdLineAttach, 50, {0, 0}, {7, 6}, {}, true},
    // White's single (7,5), just played, presses on black's second-line stone (8,5); black's
    // area lies under (7,6): hane there.
    {"PressIsAnsweredWithTheHane", kPress, 53, {7, 6}, {7, 5}, {{8, 6, 5000}}},
    // Nothing of black's behind either side: no hane.
    {"PressOverOpenGroundIsLeft", kPress, 53, {0, 0}, {7, 5}},
    // Black's pressed stone has two liberties left after white's (8,4): it needs help
    // itself, and a hane would leave it weaker still.
    {"PressedStoneShortOfLibertiesIsLeft", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .)", 53, {0, 0}, {7, 5}, {{8, 6, 5000}}},
};

TEST(TacticalShapeTurned, RuleGivesItsPointInEveryOrientation) {
    for (const TurnedCase& c : kTurnedCases)
        for (int k = 0; k < 8; ++k) {
            auto g = fixture::newGame();
            const auto map = [k](std::pair<int, int> rc) { return choicetest::mapAt(rc.first, rc.second, k); };
            fixture::setupBoard(*g, choicetest::transformed(c.picture, k), BLACK, map(c.last));
            if (c.late) playLate(*g);
            for (Point p = 0; p < kGridCells; ++p)
                if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? 3000 : 20;
            for (auto [r, col, v] : c.statuses) g->pointStatus[choicetest::mapAt(r, col, k)] = v;
            tactics::perStringFacts(*g);
            const Point p = choice::proposeTacticalShape(*g, WHITE, BLACK);
            if (c.expected.first != 0) {
                EXPECT_EQ(p, map(c.expected)) << c.name << ", symmetry " << k;
                EXPECT_EQ(g->choice.shapeRuleNo, c.rule) << c.name << ", symmetry " << k;
            } else {
                EXPECT_TRUE(p == 0 || g->choice.shapeRuleNo != c.rule)
                    << c.name << ", symmetry " << k << ": rule " << c.rule << " fired at " << p;
            }
        }
}

// Black's wedge y against white's knight's move: it holds when white's cut at x is caught
// or, with the cut standing, white's three-liberty string at p is.
TEST(DiagonalAttackHolds, WedgeHoldsWhenTheCutOrTheStoneFalls) {
    struct Case {
        const char* name;
        const char* picture;
        Point p, x, y;
        bool holds;
    };
    const Case cases[] = {
        {"StoneCaughtAfterTheCut", kKnightsMove, at(5, 5), at(4, 4), at(4, 5), true},
        {"CutAndStoneBothLive", kKnightsMoveOpen, at(5, 5), at(4, 4), at(4, 5), false},
        // White's pair (5,5)-(5,6) is roomy, but the cut joins (3,4), short of liberties
        // under black's stones, and is caught.
        {"CutCaught", R"(
            . . . . . . . . .
            . . . X . . . . .
            . . X O X . . . .
            . . . . . . . . .
            . . . X O O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)", at(5, 5), at(4, 4), at(4, 5), true},
        {"WedgePointTaken", kKnightsMove, at(5, 5), at(4, 4), at(5, 4), false},
    };
    for (const Case& c : cases) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.picture, BLACK);
        tactics::perStringFacts(*g);
        EXPECT_EQ(choice::diagonalAttackHolds(*g, WHITE, BLACK, c.p, c.x, c.y), c.holds) << c.name;
        EXPECT_EQ(g->board[c.x], EMPTY) << c.name << ": the trial stones are taken back";
    }
}

}  // namespace
