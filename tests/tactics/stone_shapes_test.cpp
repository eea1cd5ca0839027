// The shape rules around every stone and around two-liberty strings, each on a small
// position in all eight orientations: the point proposed with its score, and a
// near-miss position one stone away where the rule stays silent.

#include <gtest/gtest.h>

#include "engine/tactics/shape_rules.h"
#include "shape_test_support.h"

using namespace rules;
using namespace shapetest;

namespace {

const Case kStoneCases[] = {
    // White has attached under black's stone and waits on its upper right with a
    // diagonal stone and one two points to the right: white closes black in at the
    // point beside it; for black's own stone the rule stays silent.
    {"no hane for the own stone beside the attachment", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . O . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 6, 0, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 7, 1002}}},
    {"close in beside the attached stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . O . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 3, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 7, 1002}}},
    {"close in beside the attached stone: no diagonal stone behind", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . X . O . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 0,
     {{5, 5, 1001}, {6, 5, 1002}, {5, 7, 1002}}},
    {"close in beside the attached stone: it has two liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . O . .
        . . X . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 0,
     {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 7, 1002}}},
    // The same attachment with the second white stone one point further out, beyond an
    // empty point that no black stone touches, or with that point on the first line:
    // white still closes black in beside it. A black stone beside that point, or no
    // stone beyond it, and the rule stays silent (with nothing beyond, the step between
    // white's diagonal pairs gives the point its own 3); so it does for black's stone.
    {"close in before the extra stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . . O .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 3, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 8, 1002}}},
    {"close in above the first line", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . X . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 8, 3, {{5, 7, 1001}, {6, 7, 1002}, {4, 8, 1002}}},
    {"close in before the extra stone: a black stone beside the point beyond", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O X . .
        . . . . X . . O .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 0, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 8, 1002}}},
    {"close in before the extra stone: nothing beyond", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . . . .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 6, 3, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}}},
    {"close in before the extra stone: black's own stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . O . . .
        . . . . X . . O .
        . . X . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 0, {{5, 5, 1001}, {6, 5, 1002}, {4, 6, 1002}, {5, 8, 1002}}},
    // Black's two-point jump with a white stone beside the gap next to the upper stone,
    // which a white stone above holds to three liberties: the wedge there is the point
    // for both sides.
    {"wedge into a two-point jump", R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 5, {{3, 5, 1001}, {6, 5, 1001}, {4, 6, 1002}}},
    {"wedge into a two-point jump for the opponent", R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 5, 5, {{3, 5, 1001}, {6, 5, 1001}, {4, 6, 1002}}},
    {"wedge into a two-point jump: no white stone beside the gap", R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{3, 5, 1001}, {6, 5, 1001}, {4, 7, 1002}}},
    {"wedge into a two-point jump: the upper stone keeps four liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{3, 5, 1001}, {6, 5, 1001}, {4, 6, 1002}}},
    // White's two-liberty stone is cut from its right-hand friend by black's stone and
    // hangs on its diagonal friend below-left: black cuts at the linking point
    // beside it, where white's link below leaves the three stones with two liberties.
    {"cut from the diagonal friend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X O . .
        . . X . X . . O .
        . . . . O X O . .
        . . X O . X . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 2, {{5, 5, 1001}, {6, 4, 1001}}},
    {"cut from the diagonal friend: the cutting stone is short", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X O . .
        . . X . X . . O .
        . . . . O X O . .
        . . X O . . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0, {{5, 5, 1001}, {6, 4, 1001}}},
    {"cut from the diagonal friend: the friend has four liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X O . .
        . . X . X . . O .
        . . . . O X O . .
        . . . O . X . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0, {{5, 5, 1001}, {6, 4, 1001}}},
    // Black's weak second-line pair under white's third-line wall, which reaches over the
    // next point: black crawls along the second line.
    {"weak string crawls under a wall", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . X X . . . . .
        . . . . . . . . .)", BLACK, 8, 5, 2, {{8, 3, 1001}, {7, 3, 1002}, {8, 3, 11, Table::Priority}}},
    {"settled string under a wall", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . X X . . . . .
        . . . . . . . . .)", BLACK, 8, 5, 0, {{8, 3, 1001}, {7, 3, 1002}}},
    {"weak string under a wall: the wall ends over the string", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O . . . . .
        . . X X . . . . .
        . . . . . . . . .)", BLACK, 8, 5, 0, {{8, 3, 1001}, {7, 3, 1002}, {8, 3, 11, Table::Priority}}},
    // White's stone attaches to black's between it and black's friend three points on,
    // white's other stone guarding one side: black hanes on the open side, diagonal to
    // its stone; white jumps from its stone past that point.
    {"hane at an attachment", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . O . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 4, 5, {{3, 5, 1001}, {4, 5, 1002}, {6, 5, 1001}}},
    {"jump out from an attachment", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . O . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 3, 5, {{3, 5, 1001}, {4, 5, 1002}, {6, 5, 1001}}},
    {"hane at an attachment: no friend three points on", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 4, 0, {{3, 5, 1001}, {4, 5, 1002}}},
    // Diagonal beside a white two-liberty stone with a white stone beyond the empty side.
    {"diagonal atari shape", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . X . . . .
        . . . . O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 5},
    {"diagonal atari shape: white stone at the far corner", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . X . . . .
        . . . . O X . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0},
    // Black's stone splits three short white stones.
    {"split short stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X X . . .
        . . . O . O . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 3, {{4, 4, 1001}, {4, 6, 1001}, {5, 5, 1001}}},
    {"split short stones: the lower stone has only three liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X X . . .
        . . . O . O . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{4, 4, 1001}, {4, 6, 1001}, {5, 5, 1001}}},
    {"step out between two stones", R"(
        . . . . . . . . .
        . . . . X . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 3, {{3, 4, 1001}, {3, 6, 1002}}},
    {"step out between two stones: blocked two points ahead", R"(
        . . . . . . . . .
        . . . . X . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{3, 4, 1001}, {3, 6, 1002}, {5, 5, 1001}}},
    {"step between diagonal pairs", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 3, {{3, 4, 1001}, {4, 6, 1002}}},
    {"step between diagonal pairs: a stone in the open space", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{3, 4, 1001}, {4, 6, 1002}}},
    // A third-line stone pressed from the side: black extends two points, white blocks.
    {"third-line extension for the mover", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 6, 10, {{3, 3, 1001}, {3, 4, 1002}}},
    {"third-line extension blocked by the opponent", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 10, {{3, 3, 1001}, {3, 4, 1002}}},
    {"third-line extension: the far side is taken", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 6, 0, {{3, 3, 1001}, {3, 4, 1002}, {3, 7, 1001}}},
    // A short second-line string extends along the edge away from the white stone.
    {"short string extends along the edge", R"(
        . . . . . . . . .
        . . O X . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 1, {{2, 4, 1002}, {2, 3, 1001}, {3, 4, 1001}}},
    {"short string: the extension gains nothing", R"(
        . . . . . . . . .
        . . O X . O . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{2, 4, 1002}, {2, 3, 1001}, {3, 4, 1001}, {2, 6, 1001}}},
    // Black's stone at the 2-3 point against white's 2-2 stone: the 1-3 point inside.
    {"corner 1-3 point against a 2-2 stone", R"(
        . . . . . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 3, 2, {{2, 2, 1001}, {1, 3, 5000}}},
    {"corner 1-3 point: the 1-2 point is taken", R"(
        . O . . . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 3, 0, {{2, 2, 1001}, {1, 3, 5000}}},
    // A second-line stone a knight's move from its own two-liberty stone: black links
    // beside it, white cuts above (plus the short stone's own extension there, 1).
    {"second-line knight link for the mover", R"(
        . . . . O . . . .
        . . . X . . . . .
        . . . . . X O . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 2, {{2, 4, 1001}, {3, 6, 1001}, {1, 5, 1002}, {3, 7, 1002}}},
    {"second-line knight cut for the opponent", R"(
        . . . . O . . . .
        . . . X . . . . .
        . . . . . X O . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 3, {{2, 4, 1001}, {3, 6, 1001}, {1, 5, 1002}, {3, 7, 1002}}},
    {"second-line knight link: the far stone is not short", R"(
        . . . . O . . . .
        . . . X . . . . .
        . . . . . X O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{2, 4, 1001}, {3, 6, 1001}, {1, 5, 1002}, {3, 7, 1002}}},
    // White's short stone (2,3) hangs on the diagonal of white's (3,4), with a friend two
    // points below it, and black's wall pushes at (3,3): white connects there (5, plus 5
    // for the wedge into the jump from (2,3) to (5,3)). With a second black stone below
    // the push only the wedge's 5 is left; black's own look at the shape adds nothing.
    {"connect before the push", R"(
        . . . . . . . . .
        . X O X . . . . .
        . X . O . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 3, 10, {{3, 4, 1002}, {2, 3, 1002}, {5, 3, 1002}, {3, 2, 1001}}},
    {"connect before the push: the opponent to move", R"(
        . . . . . . . . .
        . X O X . . . . .
        . X . O . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 3, 5, {{3, 4, 1002}, {2, 3, 1002}, {5, 3, 1002}, {3, 2, 1001}}},
    {"connect before the push: no friend below", R"(
        . . . . . . . . .
        . X O X . . . . .
        . X . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 3, 0, {{3, 4, 1002}, {2, 3, 1002}, {5, 3, 1002}, {3, 2, 1001}}},
    {"connect before the push: a second black stone below the push", R"(
        . . . . . . . . .
        . X O X . . . . .
        . X . O . . . . .
        . X . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 3, 5, {{3, 4, 1002}, {2, 3, 1002}, {5, 3, 1002}, {3, 2, 1001}}},
    // White's second-line stone has black's two-liberty stone beside it and black's
    // three-liberty stone on the far diagonal: black extends its short stone along the
    // second line, joining (3,3), before white's block there catches it (plus 1 from the
    // short stone's own extension). When black's stone could run out along the first
    // line to (2,2), or white's block would have three liberties, only that 1 is left.
    {"extend the short second-line stone", R"(
        . . . . . . . . .
        . . . X O . . . .
        . . X O O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 3, 4, {{2, 5, 1002}, {2, 4, 1001}, {3, 6, 1001}, {3, 3, 1001}}},
    {"extend the short second-line stone: no diagonal stone", R"(
        . . . . . . . . .
        . . . X O . . . .
        . . X O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 3, 1, {{2, 5, 1002}, {2, 4, 1001}, {3, 6, 1001}, {3, 3, 1001}}},
    {"extend the short second-line stone: it runs out to its friend", R"(
        . . . . . . . . .
        . X . X O . . . .
        . . X O O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 3, 1, {{2, 5, 1002}, {2, 4, 1001}, {3, 6, 1001}, {3, 3, 1001}, {2, 2, 1001}}},
    {"extend the short second-line stone: white's block gets three liberties", R"(
        . . . . . . . . .
        . . . X O . . . .
        . . . O O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 3, 1, {{2, 5, 1002}, {2, 4, 1001}, {3, 6, 1001}}},
    // A black second-line stone wedged between white stones over black's area: black
    // hanes under a white stone, white takes the first-line point from both sides.
    {"wedged second-line stone: the mover's hane", R"(
        . . . . . . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . . . . . O .
        X . . . . . . . O)", BLACK, 1, 4, 3, {{2, 5, 1001}, {2, 4, 1002}, {2, 6, 1003}, {1, 5, 5000}}},
    {"wedged second-line stone: the opponent's first-line point", R"(
        . . . . . . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . . . . . O .
        X . . . . . . . O)", WHITE, 1, 5, 6, {{2, 5, 1001}, {2, 4, 1002}, {2, 6, 1003}, {1, 5, 5000}}},
    {"wedged second-line stone outside an enclosed area", R"(
        . . . . . . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . . . . . O .
        X . . . . . . . O)", WHITE, 1, 5, 0, {{2, 5, 1001}, {2, 4, 1002}, {2, 6, 1003}, {1, 5, 3000}}},
    // White's weak second-line stone reaches for its friend past black's stones on the
    // second and first lines: black closes the gap at (2,4).
    {"block a weak stone's second-line link", R"(
        . . . . X . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 1, {{2, 5, 1001}, {2, 6, 1002}, {2, 3, 1003}, {2, 3, 21, Table::Priority}}},
    {"block a second-line link of a settled stone", R"(
        . . . . X . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 0, {{2, 5, 1001}, {2, 6, 1002}, {2, 3, 1003}}},
    // Black's second-line pair approached from above and from the side: the hane at the
    // head of white's stone.
    {"second-line approach", R"(
        . . . . . . . . .
        . . X X . O . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 3, 2, {{2, 3, 1001}, {3, 4, 1002}, {2, 6, 1003}}},
    {"second-line approach: the side stone is dead", R"(
        . . . . . . . . .
        . . X X . O . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 3, 0, {{2, 3, 1001}, {3, 4, 1002}, {2, 6, -13}}},
    // A weak third-line stone runs along the third line away from a white stone.
    {"weak third-line stone runs", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 3, {{3, 3, -2}, {3, 4, 1001}, {3, 4, 21, Table::Priority}}},
    {"settled third-line stone does not run", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 0, {{3, 3, -2}, {3, 4, 1001}}},
    // A weak second-line stone under a white third-line stone jumps toward its friend.
    {"weak second-line jump for the mover", R"(
        . . . . . . . . .
        . . X . . . . . .
        . . . O . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 1, {{2, 3, 1001}, {3, 4, 1002}, {4, 6, 1003}, {2, 3, 21, Table::Priority}}},
    {"weak second-line stone blocked by the opponent", R"(
        . . . . . . . . .
        . . X . . . . . .
        . . . O . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 2, 4, 1, {{2, 3, 1001}, {3, 4, 1002}, {4, 6, 1003}, {2, 3, 21, Table::Priority}}},
    {"second-line jump: the friend is dead", R"(
        . . . . . . . . .
        . . X . . . . . .
        . . . O . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{2, 3, 1001}, {3, 4, 1002}, {4, 6, -13}, {2, 3, 21, Table::Priority}}},
    // The key point (mark 31) beside a weak group's stone.
    {"weak group's key point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 1, {{4, 7, 1001}, {5, 5, 1002}, {5, 5, 11, Table::Priority}, {5, 6, 31, Table::KeyMark}}},
    {"weak group's key point next to a dead white stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 0, {{4, 7, -13}, {5, 5, 1002}, {5, 5, 11, Table::Priority}, {5, 6, 31, Table::KeyMark}}},
    // The mover's weak third-line stone, a white stone three points ahead: a knight's move
    // away from it, sideways toward the centre.
    {"weak stone runs from an approach", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 1, {{7, 3, 1001}, {4, 3, 1002}, {4, 3, 21, Table::Priority}}},
    {"settled stone does not run from an approach", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 0, {{7, 3, 1001}, {4, 3, 1002}}},
    // Black steps between white's stone beside it and white's short stone diagonally
    // ahead, both of groups worth reading (smallGroupDone): size + 2, on top of the 3 of
    // the step between white's diagonal pairs.
    {"wedge between two white stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X O . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 7,
     {{4, 6, 1001}, {5, 4, 1002}, {4, 6, 1, Table::Done}, {5, 4, 1, Table::Done}}},
    {"wedge between two white stones not worth reading", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X O . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 3, {{4, 6, 1001}, {5, 4, 1002}, {4, 6, 1, Table::Done}}},
    // White's stones on both sides of black's (4,5), black's stones on the diagonals of
    // the point below it: white wedges in at (5,5); black hanes under the white stone
    // with fewer liberties, (4,4), linking to its stone (6,4).
    {"link ahead between two white stones: the hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X O O . .
        . . . . . . . . .
        . . . X . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 3, {{4, 5, 1001}, {4, 4, 1002}, {4, 6, 1003}, {6, 4, 1001}, {6, 6, 1001}}},
    {"link ahead between two white stones: the wedge", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X O O . .
        . . . . . . . . .
        . . . X . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 3, {{4, 5, 1001}, {4, 4, 1002}, {4, 6, 1003}, {6, 4, 1001}, {6, 6, 1001}}},
    {"link ahead: the white stone beside is short", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . O X O O . .
        . . . . . . . . .
        . . . X . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 0, {{4, 5, 1001}, {4, 4, 1002}, {4, 6, 1003}, {6, 4, 1001}, {6, 6, 1001}}},
    // Black's unsettled corner group around the 2-2 point takes the dead white stone on
    // the first line (its last liberty) to make the corner eye.
    {"corner eye capture", R"(
        . X O . . . . . .
        X X X . . . . . .
        . O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 4,
     {{2, 2, 2101}, {1, 3, -13}, {3, 2, 1001}, {2, 2, 4, Table::Digit}, {1, 1, 5000}}},
    {"corner eye capture: the group is settled", R"(
        . X O . . . . . .
        X X X . . . . . .
        . O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 0,
     {{2, 2, 2101}, {1, 3, -13}, {3, 2, 1001}, {2, 2, 5, Table::Digit}, {1, 1, 5000}}},
    // White's stone below black's (3,5) threatens to wedge in at (4,5) and leave black's
    // diagonal stone (4,6) short of liberties and caught: (4,5) with the group's size.
    {"protect a diagonal friend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . X O . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 2, {{3, 5, 1001}, {5, 5, 1002}, {4, 7, 1003}}},
    {"protect a diagonal friend that has four liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . X . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 0, {{3, 5, 1001}, {5, 5, 1002}}},
    // Black's short stones: once white ataris (7,7) and black extends, white's atari at
    // (4,3) captures (3,3) in a ladder. White, to move, gets the ladder point (size of
    // (7,7) + 2, on top of the 1 of the short stone's own extension there). Not between
    // strings of two groups.
    {"ladder threat around two short strings", R"(
        . . . . . . . . .
        . . O O . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X O .
        . . . . . . O . .
        . . . . . . . . .)", WHITE, 4, 3, 4, {{3, 3, 1001}, {7, 7, 1001}}},
    {"ladder threat around two short strings of different groups", R"(
        . . . . . . . . .
        . . O O . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X O .
        . . . . . . O . .
        . . . . . . . . .)", WHITE, 4, 3, 1, {{3, 3, 1001}, {7, 7, 1002}}},
};

// The rules along the edges and in the corners. Scores that other rules add to the same
// point are named in the case's comment.
const Case kEdgeCases[] = {
    // White's second-line stones three points apart under black's third-line stone:
    // black descends beside the far stone and splits them.
    {"split a wide second-line gap", R"(
        . . . . . . . . .
        . . O . . . O . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 1, {{2, 3, 1001}, {2, 7, 1001}, {3, 5, 1002}}},
    {"split a wide second-line gap: white stands above it too", R"(
        . . . . . . . . .
        . . O . . . O . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 0, {{2, 3, 1001}, {2, 7, 1001}, {3, 5, 1002}, {3, 6, 1001}}},
    // Two black third-line stones blocked by white: black jumps out from the front
    // stone, white presses on its head.
    {"third-line pair jumps out", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 10, {{3, 4, 1001}, {3, 6, 1002}}},
    {"third-line pair: the opponent presses on the head", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 5, 10, {{3, 4, 1001}, {3, 6, 1002}}},
    {"third-line pair with a white stone under it", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 0, {{3, 4, 1001}, {3, 6, 1002}, {2, 4, 1002}}},
    // Black's third-line stone beside its area, white's stone two points along and black's
    // dead second-line stone beyond, held down by white: black's hane at (2,4) keeps
    // white out along the second line.
    {"hane toward a dead stone", R"(
        . . . . . . . . .
        . . . . . . X . .
        . . X . O . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 5, {{3, 3, 1001}, {3, 5, 1002}, {3, 7, 1002}, {2, 7, -13}, {3, 2, 5000}}},
    {"hane toward a stone that is not dead", R"(
        . . . . . . . . .
        . . . . . . X . .
        . . X . O . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 0, {{3, 3, 1001}, {3, 5, 1002}, {3, 7, 1002}, {2, 7, 1003}, {3, 2, 5000}}},
    // Black's wall from the third to the fifth line, held to four liberties by white
    // from above: black extends two points from the wall, white approaches it.
    {"fourth-line wall extends", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . X X X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 7, 4, 5, {{5, 4, 1001}, {4, 4, 1002}, {5, 6, 1002}}},
    {"fourth-line wall: the opponent approaches", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . X X X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 4, 5, {{5, 4, 1001}, {4, 4, 1002}, {5, 6, 1002}}},
    {"fourth-line wall with five liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . X X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 7, 4, 0, {{5, 4, 1001}, {4, 4, 1002}}},
    // A weak group's string: the second-line key point (mark 10) on its diagonal.
    {"weak group's diagonal key point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 2, {{3, 4, 1001}, {3, 4, 11, Table::Priority}, {2, 5, 10, Table::KeyMark}}},
    {"settled group's diagonal key point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{3, 4, 1001}, {2, 5, 10, Table::KeyMark}}},
    // Black's first-line stone links its second-line stones two points to each side;
    // white's third-line stones press on both gaps: black closes a gap, white takes the
    // first-line point beside black's stone.
    {"first-line stone between two gaps", R"(
        . . . . X . . . .
        . . X . . . X . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 2, {{1, 5, 1001}, {2, 3, 1001}, {2, 7, 1001}, {3, 4, 1002}, {3, 6, 1003}}},
    {"first-line stone between two gaps: the opponent's point", R"(
        . . . . X . . . .
        . . X . . . X . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 1, 6, 2, {{1, 5, 1001}, {2, 3, 1001}, {2, 7, 1001}, {3, 4, 1002}, {3, 6, 1003}}},
    {"first-line stone with a gap on one side only", R"(
        . . . . X . . . .
        . . X . . . . . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 0, {{1, 5, 1001}, {2, 3, 1001}, {3, 4, 1002}, {3, 6, 1003}}},
    // Black's second-line stone is pinched between white stones; playing above it
    // leaves white's three-liberty pair on the diagonal short and caught.
    {"pinched second-line stone counterattacks", R"(
        . . . . . . . . .
        . . . O X O . . .
        . . . . . O X . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 3, {{2, 5, 1001}, {2, 4, 1002}, {2, 6, 1003}, {3, 7, 1004}, {4, 6, 1004}}},
    {"pinched second-line stone: the diagonal pair has four liberties", R"(
        . . . . . . . . .
        . . . O X O . . .
        . . . . . O X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 5, 0, {{2, 5, 1001}, {2, 4, 1002}, {2, 6, 1003}, {3, 7, 1004}}},
    // A white stone on the first line right under black's third-line stone, black's
    // area along the second line: black blocks diagonally on the second line.
    {"block under a third-line stone", R"(
        . . . O . . . . .
        . . . . . . . . .
        . . . X . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 3, {{3, 4, 1001}, {3, 7, 1001}, {1, 4, 1002}, {2, 6, 5000}}},
    {"block under a third-line stone outside an area", R"(
        . . . O . . . . .
        . . . . . . . . .
        . . . X . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{3, 4, 1001}, {3, 7, 1001}, {1, 4, 1002}, {2, 6, 3000}}},
    // A white first-line stone slides toward black's area beside the third-line stone:
    // black blocks in front of it, white slides on.
    {"block a first-line slide", R"(
        . . O . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 3, {{3, 5, 1001}, {1, 3, 1002}, {2, 6, 5000}}},
    {"first-line slide goes on", R"(
        . . O . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 1, 5, 3, {{3, 5, 1001}, {1, 3, 1002}, {2, 6, 5000}}},
    {"first-line slide of a short stone", R"(
        . X O . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 4, 0, {{3, 5, 1001}, {1, 3, 1002}, {2, 6, 5000}}},
    // A white first-line stone diagonally under black's third-line stone, black's area
    // further on: black blocks beside the point under its stone.
    {"block beside a first-line stone", R"(
        . . . O . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 3, {{3, 5, 1001}, {1, 4, 1002}, {2, 7, 5000}}},
    {"block beside a first-line stone: the first line is taken", R"(
        . . . O . X . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 6, 0, {{3, 5, 1001}, {1, 4, 1002}, {2, 7, 5000}, {1, 6, 1001}}},
    // Black's second-line stone below its diagonal friend, white stones at the cut:
    // connect underneath; a weak group extends the other way to make room.
    {"connect under a diagonal friend", R"(
        . . . . . . . . .
        . . . X . . . . .
        . . O . X . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 3, {{2, 4, 1001}, {3, 5, 1001}, {3, 3, 1002}, {4, 4, 1002}}},
    {"weak second-line stone extends away", R"(
        . . . . . . . . .
        . . . X . . . . .
        . . O . X . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 3, 5,
     {{2, 4, 1001}, {3, 5, 1001}, {3, 3, 1002}, {4, 4, 1002}, {2, 4, 11, Table::Priority}}},
    {"connect under a dead diagonal stone", R"(
        . . . . . . . . .
        . . . X . . . . .
        . . O . X . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 0, {{2, 4, 1001}, {3, 5, -13}, {3, 3, 1002}, {4, 4, 1002}}},
    // White invades at the 3-3 point under black's small knight's enclosure: black
    // blocks at the 4-3 point toward its far stone; white, to move, hanes at the 2-3 point.
    {"3-3 invasion under a small knight's enclosure: the block", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 3, 3, {{3, 3, 1001}, {3, 4, 1002}, {5, 3, 1002}}},
    {"3-3 invasion under a small knight's enclosure: the invader's hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 2, 3, 3, {{3, 3, 1001}, {3, 4, 1002}, {5, 3, 1002}}},
    // Black's far stone C5 is down to two liberties: white pushes at the 4-3 point to
    // cut it off instead of the hane (1 more from the short stone's own extension there).
    {"3-3 invasion: the invader pushes against a short far stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . O X . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 4, 3, 4, {{3, 3, 1001}, {3, 4, 1002}, {5, 3, 1002}, {5, 2, 1001}, {6, 3, 1001}}},
    {"3-3 invasion under a large knight's enclosure", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 3, 3, {{3, 3, 1001}, {3, 4, 1002}, {6, 3, 1002}}},
    {"3-3 invasion: the first line is taken", R"(
        . . . X . . . . .
        . . . . . . . . .
        . . O X . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 3, 0, {{3, 3, 1001}, {3, 4, 1002}, {5, 3, 1002}, {1, 4, 1002}}},
    // Black's weak second-line string is blocked by white on the second line; white has
    // haned under its end stone: the block on the first line behind the hane is the point
    // for both (black keeps its eye space, white pushes on).
    {"block the first-line hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . O . . .)", BLACK, 9, 5, 4, {{8, 3, 11, Table::Priority}}},
    {"push on with the first-line hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . O . . .)", WHITE, 9, 5, 4, {{8, 3, 11, Table::Priority}}},
    {"first-line hane beside a settled string", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . O . . .)", BLACK, 9, 5, 0, {}},
    {"first-line hane: no white stone beside on the second line", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X . . .
        . . . . . O . . .)", BLACK, 9, 5, 0, {{8, 3, 11, Table::Priority}}},
    // The first line under black's end stone and beside it is open: black descends under
    // its end stone, white hanes there from its blocking stone.
    {"descend under the end stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . . . . .)", BLACK, 9, 6, 4, {{8, 3, 11, Table::Priority}}},
    {"hane under the end stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . . . . .)", WHITE, 9, 6, 4, {{8, 3, 11, Table::Priority}}},
    {"descend under the end stone: white holds the first line behind", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . O . . . .)", BLACK, 9, 6, 0, {{8, 3, 11, Table::Priority}}},
    {"descend under the end stone of a settled string", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O O O . .
        . . X X X X O . .
        . . . . . . . . .)", BLACK, 9, 6, 0, {}},
};

}  // namespace

TEST(StoneShapes, EachRuleProposesItsPointInEveryOrientation) {
    for (const Case& k : kStoneCases) expectInEveryOrientation(k, tactics::generateStoneShapes);
}

TEST(StoneShapes, EdgeAndCornerRulesProposeTheirPointInEveryOrientation) {
    for (const Case& k : kEdgeCases) expectInEveryOrientation(k, tactics::generateStoneShapes);
}

TEST(StoneShapes, EmptyBoardProposesNothing) {
    auto g = fixture::newGame();
    choicetest::prepare(*g, mapPicture(0, std::string(81, '.')).c_str(), BLACK);
    tactics::generateStoneShapes(*g, WHITE, BLACK);
    EXPECT_EQ(g->choice.candidateCount, 0);
}

// Two unsettled strings side by side with four liberties each: the mover takes a liberty
// of the white string; not when the white group has settled (life digit 5).
TEST(StoneShapes, RaceBetweenUnsettledStringsTakesALibertyOfTheOther) {
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . . X X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int digit : {1, 5}) {
        const Case k{"race", picture, BLACK, 3, 4, digit == 1 ? 3 : 0,
                     {{4, 4, 2101}, {5, 4, 2102}, {4, 4, digit, Table::Digit}, {5, 4, 1, Table::Digit}}};
        std::string list;
        EXPECT_EQ(scoreUnder(k, 0, tactics::generateStoneShapes, &list), k.score) << "digit " << digit << ": " << list;
    }
}

// Black's two-liberty stone at (3,3) is caught in a ladder by white's atari at (4,3);
// stones placed far away do not change that. A string of another status, or trial
// points on its liberties, are not read.
TEST(StoneShapes, LadderThreatPointFindsTheAtariThatCaptures) {
    auto g = fixture::newGame();
    choicetest::prepare(*g, R"(
        . . . . . . . . .
        . . O O . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    const Point s = fixture::at(3, 3);
    setStringStatus(*g, g->stringId[s], 1001);
    const std::string before = fixture::boardText(*g);
    const Point far1 = fixture::at(8, 2), far2 = fixture::at(8, 1);
    EXPECT_EQ(tactics::ladderThreatPoint(*g, BLACK, WHITE, far1, far2, 1001, 0), fixture::at(4, 3));
    EXPECT_EQ(tactics::ladderThreatPoint(*g, BLACK, WHITE, far1, far2, 1002, 0), 0);
    EXPECT_EQ(tactics::ladderThreatPoint(*g, BLACK, WHITE, fixture::at(3, 4), far2, 1001, 0), 0);
    EXPECT_EQ(tactics::ladderThreatPoint(*g, BLACK, WHITE, far1, far2, 1001, g->stringId[s]), 0);
    EXPECT_EQ(fixture::boardText(*g), before);
}

// Two strings both judged dead lie side by side: the mover takes the liberty where the
// white string would gain most (the end of its line), with both strings' sizes as the
// score; nothing when the white string is only in danger.
TEST(StoneShapes, DeadStringsRaceAtTheOtherStringsBestLiberty) {
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int white : {-16, -2}) {
        const Case k{"dead race", picture, BLACK, 5, 3, white == -16 ? 4 : 0, {{4, 4, -16}, {5, 4, white}}};
        std::string list;
        EXPECT_EQ(scoreUnder(k, 0, tactics::generateStoneShapes, &list), k.score) << "white " << white << ": " << list;
    }
}

// White's dead string has its extension point marked (9 for a white string): the mover
// stops it there, ahead of the liberties where white would gain most. Black's own mark
// (8) on that point does not count.
TEST(StoneShapes, DeadStringsRaceStopsTheOtherStringsExtension) {
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (int mark : {9, 8}) {
        const Case k{mark == 9 ? "white's extension point" : "black's extension point", picture, BLACK, 6, 4,
                     mark == 9 ? 4 : 0, {{4, 4, -16}, {5, 4, -16}, {6, 4, mark, Table::KeyMark}}};
        expectInEveryOrientation(k, tactics::generateStoneShapes);
    }
}

// The analysis paired black's string with white's in a race. While black's group has no
// life digit, black takes a liberty the two strings share; once it has one, a safe
// liberty of its own away from white. Unpaired, neither is proposed; the unsafe-point
// marks are cleared afterwards.
TEST(StoneShapes, PartnerStringsTakeASharedOrAnOutsideLiberty) {
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    struct Row {
        const char* name;
        int partner, digit;
        int shared, outside;  // scores at the shared liberty (5,4) and at (3,4)
    };
    const Row rows[] = {{"no life digit", 55, 0, 4, 0}, {"life digit", 55, 1, 0, 4}, {"unpaired", 0, 0, 0, 0}};
    for (const Row& row : rows) {
        auto g = fixture::newGame();
        choicetest::prepare(*g, mapPicture(0, picture).c_str(), BLACK);
        const std::vector<Status> statuses = {{4, 4, row.partner, Table::Partner}, {4, 4, row.digit, Table::Digit},
                                              {4, 4, 1001}, {5, 5, 1002}};
        for (const Status& s : statuses) apply(*g, s, fixture::at(s.r, s.c));
        tactics::generateStoneShapes(*g, WHITE, BLACK);
        EXPECT_EQ(scoreAt(*g, fixture::at(5, 4)), row.shared) << row.name << ": " << listed(*g);
        EXPECT_EQ(scoreAt(*g, fixture::at(3, 4)), row.outside) << row.name << ": " << listed(*g);
        for (int q = 0; q < kGridCells; ++q) ASSERT_EQ(g->regionMark[q], 0) << row.name << " at " << q;
    }
}

// White's dead stone (4,5) could run out at (3,5) between two black stones; black's
// (3,6) is short of liberties, so black fills (3,5) first. With (3,6) at three
// liberties the point is left to the other steps (white's best liberty is (5,5)). The
// analysis's extension marks on white's other liberties are cleared so that only the
// side stones decide; (3,5) also gets 1 from the short stone's extension along the line.
TEST(StoneShapes, DeadStringsRaceBlocksTheRunBetweenShortStones) {
    const char* shortStone = R"(
        . . . . . . . . .
        . . . . . O . . .
        . . . X . X O . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    const char* threeLiberties = R"(
        . . . . . . . . .
        . . . . . O . . .
        . . . X . X . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    const std::vector<Status> statuses = {{4, 4, -16},           {4, 5, -16},           {3, 6, 1001},
                                          {2, 6, 1002},          {5, 5, 0, Table::KeyMark}, {4, 6, 0, Table::KeyMark}};
    expectInEveryOrientation({"short side stone", shortStone, BLACK, 3, 5, 4, statuses}, tactics::generateStoneShapes);
    expectInEveryOrientation({"side stone with three liberties", threeLiberties, BLACK, 3, 5, 0, statuses},
                             tactics::generateStoneShapes);
}

// Every liberty of white's dead pair carries black's self-atari mark, so none is free:
// black plays the first point diagonally next to white's stones where it keeps more
// than two liberties. Without the marks the liberty where white gains most is taken.
TEST(StoneShapes, DeadStringsRaceAroundSelfAtariPoints) {
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    for (bool marked : {true, false}) {
        auto g = fixture::newGame();
        choicetest::prepare(*g, mapPicture(0, picture).c_str(), BLACK);
        setStringStatus(*g, g->stringId[fixture::at(4, 4)], -16);
        setStringStatus(*g, g->stringId[fixture::at(5, 4)], -16);
        if (marked)
            for (Point x : {fixture::at(5, 3), fixture::at(5, 6), fixture::at(6, 4), fixture::at(6, 5)})
                g->stringId[x] = 1497;
        tactics::generateStoneShapes(*g, WHITE, BLACK);
        EXPECT_EQ(scoreAt(*g, fixture::at(6, 3)), marked ? 4 : 0) << listed(*g);
        EXPECT_EQ(scoreAt(*g, fixture::at(5, 3)), marked ? 0 : 4) << listed(*g);
    }
}
