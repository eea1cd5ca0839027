// The shape rules for strings with three liberties on small positions in all eight
// orientations: the point proposed with its score, and a near-miss that stays silent.

#include <gtest/gtest.h>

#include "engine/tactics/shape_rules.h"
#include "shape_test_support.h"

using namespace rules;
using namespace shapetest;

namespace {

const Case kThreeLibertyCases[] = {
    // Black's knight's move from (3,4) to (5,5) with a strong white stone at (3,6): black
    // links at (4,5), white cuts at (4,4). White's cut also leaves black's (3,4) two
    // liberties and a ladder along the top, which adds the hane's 3 to the cut's 5.
    {"knight's-move link for the mover", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O . . . . . X .
        . . . . . . . . .)", BLACK, 4, 5, 5},
    {"knight's-move cut for the opponent", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O . . . . . X .
        . . . . . . . . .)", WHITE, 4, 4, 8},
    {"knight's-move link: the white stone is short of liberties", R"(
        . . . . . . . . .
        . . . . . X . . .
        . . O X . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O . . . . . X .
        . . . . . . . . .)", BLACK, 4, 5, 0},
    // Two black stones on a diagonal extend along it into open space; a quiet move, scored
    // below the ladder on a cutting stone.
    {"diagonal pair extends", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 1},
    {"diagonal pair: the second stone has four liberties", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0},
    // The point between two black three-liberty stones of an unsettled group, a strong
    // white string beyond and a white stone pressing from above.
    {"point between two three-liberty stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . X . O . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 3, {{4, 4, 1001}, {5, 6, 1002}, {4, 5, 2, Table::Digit}, {6, 5, 2, Table::Digit}}},
    {"point between two three-liberty stones of a settled group", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . X . O . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 0, {{4, 4, 1001}, {5, 6, 1002}, {4, 5, 5, Table::Digit}, {6, 5, 5, Table::Digit}}},
    // Black's stone beside white's (4,6), with its own three-liberty stone behind and a
    // living stone ahead: (5,6) stays safe even after white takes (6,6).
    {"side step that survives the reply", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . O . . .
        . . . O X . . . .
        . . . . . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 3, {{6, 7, 1001}, {4, 6, 1002}, {5, 4, 1003}}},
    {"side step: the stone ahead is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . O . . .
        . . . O X . . . .
        . . . . . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 0, {{6, 7, -13}, {4, 6, 1002}, {5, 4, 1003}}},
    // White's push at (5,5) and black's hane at (5,6) still leave black's (4,5) in a
    // ladder: the push point matters to both sides.
    {"push before the hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . O . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 1},
    {"push before the hane: white already stands two points ahead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . O . . . . .
        . . . . O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 0},
    // White's second-line stone C2 beside black's strong D2: black's hane at C3 leaves
    // it two liberties on the second line, where it cannot get out (3). C2 is also the
    // stone just attached to D2, so the hane at a fresh attachment adds its group (1).
    {"hane at the head of a stone that then dies", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .)", BLACK, 7, 3, 4},
    {"hane at the head: black's D2 is short of liberties itself", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . O . . . . .)", BLACK, 7, 3, 0},
    // White's first-line stone C9 slides toward black's second-line D8: black blocks at
    // D9. Score: black's group (1) + 2.
    {"block a first-line slide", R"(
        . . O . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 3},
    {"block a first-line slide: white's stone is already short of liberties", R"(
        . X O . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 0},
    {"block a first-line slide: white's first-line string is two stones", R"(
        . O O . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 0},
    {"block a first-line slide: black's stone is dead", R"(
        . . O . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 0, {{2, 4, -12}}},
    {"block a first-line slide: only the mover blocks", R"(
        . . O . . . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 1, 4, 0},
    // Black's second-line H5 with G5 behind it, white's living H4 below and white's dead
    // G6 above G5: white runs out at H6 and leaves black's two stones two liberties.
    {"run out above a second-line stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . X O . .
        . . . X . . X X .
        . . . . . . O O .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 8, 5, {{4, 7, -12}, {6, 8, 1001}}},
    {"run out above a second-line stone: the stone above is not dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . X O . .
        . . . X . . X X .
        . . . . . . O O .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 8, 0, {{4, 7, 1002}, {6, 8, 1001}}},
    {"run out above a second-line stone: black does not descend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . X O . .
        . . . X . . X X .
        . . . . . . O O .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 9, 0, {{4, 7, -12}, {6, 8, 1001}}},
    // Black's second-line H5 and G5 under white's wall, with black's F4 a knight's move
    // behind and white's E5-F5 beside G5: both sides play the cut at G4.
    {"connect behind a second-line stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O O O
        . . . . O O X X .
        . . . . . X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 7, 5},
    {"cut behind a second-line stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O O O
        . . . . O O X X .
        . . . . . X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 7, 5},
    {"cut behind a second-line stone: the stone a knight's move behind is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O O O
        . . . . O O X X .
        . . . . . X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 7, 0, {{6, 6, -12}}},
    {"cut behind a second-line stone: no white stone on the first line", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O O .
        . . . . O O X X .
        . . . . . X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 7, 0},
    {"cut behind a second-line stone: a white stone on the cut is captured", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O O O
        . . . . O O X X .
        . . . . . X . . .
        . . . . X . X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 7, 0},
    // Black's E8-E7 under white's E6, beside white's living D8, with white's dead G8 two
    // points along the second line: black descends at E9 so that G8 cannot slide under.
    // Score: the dead stone (1) + 2.
    {"descend beside a dead stone", R"(
        . . . . . . . . .
        . . . O X . O X .
        . . . O X . . X .
        . . . . O X X . .
        . . . O . . X . .
        . . . . . . . . .
        . . O . . . X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 3, {{2, 7, -12}, {2, 4, 1001}, {3, 5, 1002}}},
    {"descend beside a dead stone: the stone is alive", R"(
        . . . . . . . . .
        . . . O X . O X .
        . . . O X . . X .
        . . . . O X X . .
        . . . O . . X . .
        . . . . . . . . .
        . . O . . . X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 0, {{2, 7, 1003}, {2, 4, 1001}, {3, 5, 1002}}},
    {"descend beside a dead stone: the first line beyond is taken", R"(
        . . . . . . . X .
        . . . O X . O X .
        . . . O X . . X .
        . . . . O X X . .
        . . . O . . X . .
        . . . . . . . . .
        . . O . . . X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 0, {{2, 7, -12}, {2, 4, 1001}, {3, 5, 1002}}},
    // Black's E5-F5 has wedged in between white's F6 and F4, and white's G5 closes the
    // wedge from the side. Of the two cutting points G6 and G4, a black cut at G4 would
    // threaten both F4 and G5 and cannot be caught: white connects there, black cuts
    // there. Score: F4's string (1). (A game position.)
    {"connect beside a wedge", R"(
        . . . . O . . X X
        . . . . . O . . .
        . X . . . . . . .
        . . X . . O . . .
        . . . . X X O . .
        . X X . . O . . .
        . O O . . . X . .
        . . . . O . . . .
        . . . . . . . . .)", WHITE, 6, 7, 1},
    {"cut beside a wedge", R"(
        . . . . O . . X X
        . . . . . O . . .
        . X . . . . . . .
        . . X . . O . . .
        . . . . X X O . .
        . X X . . O . . .
        . O O . . . X . .
        . . . . O . . . .
        . . . . . . . . .)", BLACK, 6, 7, 1},
    {"connect beside a wedge: the side stone is linked to a second one", R"(
        . . . . O . . X X
        . . . . . O . . .
        . X . . . . . . .
        . . X . . O . . .
        . . . . X X O O .
        . X X . . O . . .
        . O O . . . X . .
        . . . . O . . . .
        . . . . . . . . .)", WHITE, 6, 7, 0},
    {"connect beside a wedge: without black's G3 the cut would threaten neither string", R"(
        . . . . O . . X X
        . . . . . O . . .
        . X . . . . . . .
        . . X . . O . . .
        . . . . X X O . .
        . X X . . O . . .
        . O O . . . . . .
        . . . . O . . . .
        . . . . . . . . .)", WHITE, 6, 7, 0},
    // White has just attached at E6 to black's lone E5: black hanes at F6, diagonal to its
    // stone, into open space. Score: E6's group (1).
    {"hane at a fresh attachment", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 6, 1, {}, 4, 5},
    {"hane at an attachment: the attaching stone was not the last move", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . X . .
        . . . . . . . . .)", BLACK, 4, 6, 0, {}, 8, 3},
    {"hane at an attachment: a white stone stands beside the hane point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . O . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .)", BLACK, 4, 6, 0, {}, 4, 5},
    {"hane at an attachment: black's stone is already short of liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .)", BLACK, 4, 6, 0, {}, 4, 5},
    {"hane at an attachment: only the side attached to hanes", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 6, 0, {}, 4, 5},
    // White has just descended from D2 to D1 under black's D3-E3-E2: black's E2, backed
    // by E3, blocks at E1 so the descent cannot crawl along the first line. Score 10.
    {"block a first-line descent", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O X . . . .
        . . . O . . . . .)", BLACK, 9, 5, 10, {}, 9, 4},
    {"block a descent: the descent was not the last move", R"(
        . . . . . . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O X . . . .
        . . . O . . . . .)", BLACK, 9, 5, 0, {}, 2, 7},
    {"block a descent: black's second-line stone has no stone behind it", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . O . . . . .)", BLACK, 9, 5, 0, {}, 9, 4},
    {"block a descent: white already stands two points along the first line", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O X . . . .
        . . . O . O . . .)", BLACK, 9, 5, 0, {}, 9, 4},
    {"block a descent: only the side descended against blocks", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O X . . . .
        . . . O . . . . .)", WHITE, 9, 5, 0, {}, 9, 4},
    // Black's hane at C6 under white's C7 leaves it two liberties beside black's
    // three-liberty stones C6 and D7, and black could take it: white extends at B7 to
    // four liberties. Each black stone beside it adds its size and C7's (1 + 1). (A game
    // position.)
    {"extend a short string beside a three-liberty string", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . X . X . . . .
        . O . . . . . X .
        O . . . X . . O X
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 2, 4},
    {"extend a short string: the extension would have only three liberties", R"(
        . . . . . . . . .
        . X . . . . . . .
        . . O X . . . . .
        . . X . X . . . .
        . O . . . . . X .
        O . . . X . . O X
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 2, 0},
    {"extend a short string: only the short string's owner extends", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . X . X . . . .
        . O . . . . . X .
        O . . . X . . O X
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 2, 0},
};

}  // namespace

TEST(ThreeLibertyRules, EachRuleProposesItsPointInEveryOrientation) {
    for (const Case& k : kThreeLibertyCases) expectInEveryOrientation(k, tactics::generateThreeLibertyRules);
}
