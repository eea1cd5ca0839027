// The shape rules for strings with two liberties, each on a small position and a
// near-miss where the rule stays silent, in all eight orientations. The first free
// liberty of a two-liberty string is also proposed (in the fixed neighbour order, so
// which liberty that is depends on the orientation), so each pair is checked by the
// difference the rule makes, and by the whole score in the first orientation.

#include <gtest/gtest.h>

#include <iterator>

#include "engine/tactics/shape_rules.h"
#include "shape_test_support.h"

using namespace rules;
using namespace shapetest;

namespace {

// Black's stone at (5,5) beside white's pair (5,6)-(6,6), whose last liberty (6,5) is
// black's liberty too.
const char* const kSharedLiberty = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . O X O X . .
        . . . O . O X . .
        . . . . O X . . .
        . . . . . . . . .
        . . . . . . . . .)";

// White's second-line stone (8,5) between black stones, a white stone near the point
// above it and one in the far corner; which of them was played last decides.
const char* const kOpenSideAtari = R"(
        . . . . . . . . .
        . O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . X . . . . .
        . . X X O X . . .
        . . . O . . . . .)";

// White's corner stone (9,1), its friend (7,1) across the gap (8,1) and its stone
// (8,2) beside the liberty (9,2); black's (8,3) stands beside the point beyond.
const char* const kBlockBeyond = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        O X . . . . . . .
        . O X . . . . . .
        O . . . . . . . .)";

// Black's fourth-line stone (5,4) pressed by white's (4,4) and (5,5), its liberty
// (5,3) beside black's third-line stone (6,3).
const char* const kThirdLineFriend = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . X O . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";

// As kThirdLineFriend, the third-line friend a pair (6,3)-(7,3) held by short white
// stones (7,2) and (8,3), black's (8,2) under them.
const char* const kFriendBesideShortStones = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . X O . . . .
        . . X . . . . . .
        . O X . . . . . .
        . X O . . . . . .
        . . . . . . . . .)";

// Consecutive entries: the position where the rule fires, then its near-miss.
const Case kTwoLibertyPairs[] = {
    // Black's two-liberty stone extends between white stones of two groups (3) and
    // steps out between the white stones above and below it (size + 10).
    {"extend between two groups", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 4, 14, {{3, 5, 1001}, {5, 5, 1002}, {4, 5, 1003}}},
    {"extend between two groups: both white stones in one group", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . O O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 4, 11, {{3, 5, 1001}, {5, 5, 1001}, {4, 5, 1003}}},
    // A lone second-line stone next to a white stone, backed by black stones: the hane
    // on the first line below it (8; 3 without the backing stones), plus the plain
    // liberty (1). Nothing when the white stone is itself in danger.
    {"first-line hane under a lone stone", R"(
        . . . . . . . . .
        . . X . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 9, {{2, 6, 1001}, {3, 5, 1001}}},
    {"first-line hane under a lone stone: the white stone beside is in danger", R"(
        . . . . . . . . .
        . . X . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 1, {{2, 6, -2}, {3, 5, 1001}}},
    {"first-line hane without the backing stones scores 3", R"(
        . . . . . . . . .
        . . . . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 4, {{2, 6, 1001}, {3, 5, 1001}}},
    {"first-line hane without backing: the white stone beside is in danger", R"(
        . . . . . . . . .
        . . . . X O . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 5, 1, {{2, 6, -2}, {3, 5, 1001}}},
    // Black between two white stones steps out where it gains liberties.
    {"step out between two stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 11},
    {"step out between two stones: black's stone is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 0, {{4, 5, -12}}},
    // Black's second-line stone beside a white stone that black's stone beyond holds:
    // black hanes under the white stone (3), white blocks under black's stone. The white
    // stone, itself short of liberties between two black stones, steps out there (11).
    {"second-line undercut for the mover", R"(
        . . . . . . . . .
        . . X O X . O . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 14, {{2, 4, 1001}, {3, 5, 1002}, {2, 7, 1002}}},
    {"second-line undercut: black's other liberty is not short", R"(
        . . . . . . . . .
        . . X O X . . . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 1, 4, 11, {{2, 4, 1001}, {3, 5, 1002}}},
    {"second-line undercut answered by the opponent", R"(
        . . . . . . . . .
        . . X O X . O . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 1, 5, 7, {{2, 4, 1001}, {3, 5, 1002}, {2, 7, 1002}}},
    {"second-line undercut: black's other liberty is not short", R"(
        . . . . . . . . .
        . . X O X . . . .
        . . . . O O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 1, 5, 4, {{2, 4, 1001}, {3, 5, 1002}}},
    // White's dead third-line stone: black blocks its way to the edge (10), plus the
    // plain liberty (1).
    {"block a dead third-line stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 11, {{3, 5, -12}, {3, 6, 1001}, {4, 5, 1001}}},
    {"block a third-line stone that is only in danger", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 2, 5, 1, {{3, 5, -2}, {3, 6, 1001}, {4, 5, 1001}}},
    // Black's short stone jumps toward its own stone past white's diagonal stone (3).
    {"jump toward a friend", R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 7, {{6, 5, 1001}, {4, 6, 1002}}},
    {"jump toward a friend: the friend is dead", R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 5, 4, {{6, 5, -13}, {4, 6, 1002}}},
    // Black's short stone beside its diagonal stone with white on both sides: the mover
    // takes the other diagonal (5).
    {"push beside an own stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . X . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 5, {{4, 4, 1001}, {6, 6, 1002}}},
    {"push beside an own stone: both white stones in danger", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . X . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0, {{4, 4, -2}, {6, 6, -2}}},
    // The opponent answers the same shape on the point ahead (5).
    {"push beside an own stone, the opponent's point", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . X . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 6, {{4, 4, 1001}, {6, 6, 1002}}},
    {"push beside an own stone, the opponent's point: both white stones in danger", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . X . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 1, {{4, 4, -2}, {6, 6, -2}}},
    // A lone short stone between two black strings and white living stones keeps them
    // linked by stepping ahead (2).
    {"link two friends", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X O . .
        . . . O X . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 4, {{4, 4, 1001}, {3, 7, 1002}}},
    {"link two friends: the far white stone is not alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X O . .
        . . . O X . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 2, {{4, 4, 1001}, {3, 7, -2}}},
    // A short stone links to its own living stone two points away (3).
    {"link to a stone two points away", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 5, {{6, 5, 1001}}},
    {"link to a stone two points away: that stone is not settled", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 2, {{6, 5, 1}}},
    // Black's first-line pair has its two liberties in a line between a dead white pair
    // above and a living white pair below: the liberty next to the dead stones, where
    // white would connect them out and put black in atari.
    {"squeezed between a dead and a living end", R"(
        . . . . . . . . .
        . . . . . . . . .
        O O . . . . . . .
        X . . . . . . . .
        X . . . . . . . .
        O O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 2, 9, {{4, 1, 1001}, {3, 1, -12}, {6, 1, 1002}, {6, 1, 2, Table::Digit}}},
    {"squeezed between two ends: neither end is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        O O . . . . . . .
        X . . . . . . . .
        X . . . . . . . .
        O O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 2, 2, {{4, 1, 1001}, {3, 1, 1003}, {6, 1, 1002}, {6, 1, 2, Table::Digit}}},
    // Black's pair beside the white stone in atari at (4,5) has its liberties at (3,3)
    // and (3,4); black cannot extend at (3,3), and white at (3,4) would put both this
    // pair and the stone at (2,4) in atari: black connects at (3,4).
    {"connect where the opponent would atari two strings", R"(
        . . . O . . . . .
        . . O X . . . . .
        . O . . X . . . .
        . O X X O . . . .
        . . O O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 4, 6, {{4, 3, 1001}, {2, 4, 1001}, {5, 5, 1001}, {3, 5, 1001}}},
    {"connect where the opponent would atari: the white stone is not in atari", R"(
        . . . O . . . . .
        . . O X . . . . .
        . O . . X . . . .
        . O X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 4, 0, {{4, 3, 1001}, {2, 4, 1001}, {3, 5, 1001}}},
    // The same without the white stone at (1,4): the stone at (2,4) has three liberties,
    // but after white takes both (3,4) and (3,3) it is caught on the edge.
    {"connect where the opponent would capture a neighbour", R"(
        . . . . . . . . .
        . . O X . . . . .
        . O . . X . . . .
        . O X X O . . . .
        . . O O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 4, 6, {{4, 3, 1001}, {2, 4, 1001}, {5, 5, 1001}, {3, 5, 1001}}},
    {"connect where the opponent would capture: the white stone is not in atari", R"(
        . . . . . . . . .
        . . O X . . . . .
        . O . . X . . . .
        . O X X O . . . .
        . . O O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 3, 4, 0, {{4, 3, 1001}, {2, 4, 1001}, {3, 5, 1001}}},
    // Black's third-line stone at (5,7) extends along the third line over its stone at
    // (4,8), beside which white's dead first-line stone cannot come out under it.
    {"extend over a dead first-line stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X O
        . . . . . O X . .
        . . . . . . O X .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 7, 3, {{5, 7, 1001}, {4, 9, -12}, {4, 8, 1001}, {6, 8, 1001}}},
    {"extend over a first-line stone that is alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X O
        . . . . . O X . .
        . . . . . . O X .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 4, 7, 2, {{5, 7, 1001}, {4, 9, 1002}, {4, 8, 1001}, {6, 8, 1001}}},
    // White's two-liberty stone at (4,4) sits between black's short stone and black's
    // living stone at (6,4), beside black's stone at (4,5): black ataris it from below.
    {"squeeze a short stone against a living stone", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 11, {{3, 4, 1001}, {6, 4, 1001}, {4, 4, 1002}}},
    {"squeeze a short stone: the stone below is not alive", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 1, {{3, 4, 1001}, {6, 4, -2}, {4, 4, 1002}}},
    // The opponent cuts between black's short stone and its stone at (4,5).
    {"squeeze a short stone: the opponent cuts", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 22, {{3, 4, 1001}, {6, 4, 1001}, {4, 4, 1002}}},
    {"squeeze a short stone, the opponent: the stone below is not alive", R"(
        . . . . . . . . .
        . . . O . . . . .
        . . . X . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 3, 5, 12, {{3, 4, 1001}, {6, 4, -2}, {4, 4, 1002}}},
    // Black's short pair on the right edge links along the first line to its living
    // stone at (7,8), past white's stone at (5,7).
    {"link along the edge", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . O X X
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 9, 2, {{4, 8, 1001}, {4, 7, 1002}, {3, 8, 1002}, {7, 8, 1001}}},
    {"link along the edge: the far stone is not alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . O X X
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 9, 0, {{4, 8, 1001}, {4, 7, 1002}, {3, 8, 1002}, {7, 8, -2}}},
    {"link along the edge: the opponent blocks on the second line", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . O X X
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 8, 2, {{4, 8, 1001}, {4, 7, 1002}, {3, 8, 1002}, {7, 8, 1001}}},
    {"link along the edge, the opponent: the far stone is not alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O O
        . . . . . . O X X
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 8, 0, {{4, 8, 1001}, {4, 7, 1002}, {3, 8, 1002}, {7, 8, -2}}},
    // Black's wedged stone at (4,5) would have only two liberties extending to (4,4)
    // beside white's living stone at (4,3): it moves ahead diagonally to (5,4).
    {"move ahead rather than sideways", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 3, {{4, 5, 1001}, {3, 4, 1002}, {4, 3, 1003}, {4, 6, 1004}}},
    {"move ahead rather than sideways: the white stone beside is not alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 4, 0, {{4, 5, 1001}, {3, 4, 1002}, {4, 3, -2}, {4, 6, 1004}}},
    // With white to move, white blocks ahead of the stone.
    {"block ahead of a stone that cannot extend sideways", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 4, {{4, 5, 1001}, {3, 4, 1002}, {4, 3, 1003}, {4, 6, 1004}}},
    {"block ahead: the white stone beside is not alive", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . O . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 5, 5, 1, {{4, 5, 1001}, {3, 4, 1002}, {4, 3, -2}, {4, 6, 1004}}},
    // Black's short pair at (5,3)-(5,4) beside white's dead stone in atari at (5,5):
    // taking it at (6,5) gives the pair a liberty and joins black's short string below.
    {"capture beside a short friend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . O O X O . . .
        . O X X O X O . .
        . . . . . X O . .
        . . . . . X O . .
        . . . . . O . . .
        . . . . . . . . .)", BLACK, 6, 5, 13, {{5, 5, -12}, {6, 6, 1001}, {5, 3, 1002}}},
    {"capture beside a short friend: the stone in atari is not dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . O O X O . . .
        . O X X O X O . .
        . . . . . X O . .
        . . . . . X O . .
        . . . . . O . . .
        . . . . . . . . .)", BLACK, 6, 5, 3, {{5, 5, 1003}, {6, 6, 1001}, {5, 3, 1002}}},
    // Black's third-line stone at (7,6) stands apart from its wall: white ataris it
    // from below on the second line.
    {"atari under a third-line stone apart from its wall", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O O .
        . . . . . O X X O
        . . . . O X . X X
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 8, 6, 11, {{6, 6, 1001}, {7, 5, 1001}, {5, 7, 1001}, {6, 9, 1001}}},
    {"atari under a third-line stone: the wall has four liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O O .
        . . . . . O X X .
        . . . . O X . X X
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 8, 6, 1, {{6, 6, 1001}, {7, 5, 1001}, {5, 7, 1001}}},
    // Black's stone at (5,5), pressed from above and the left, extends to the right,
    // a one-point jump above its living stone at (7,6).
    {"extend sideways toward a friend a knight's move away", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 3, {{7, 6, 1001}, {4, 5, 1002}, {5, 4, 1003}}},
    {"extend sideways toward a friend: the friend is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 6, 1, {{7, 6, -12}, {4, 5, 1002}, {5, 4, 1003}}},
    // Black's stone at (5,5) would be in atari at (6,5), the last liberty of white's
    // pair beside it: black takes the pair there, and white to move connects there.
    {"take a string in atari at a shared liberty", kSharedLiberty, BLACK, 6, 5, 4},
    {"take a string in atari: black is not short there", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . O X O X . .
        . . . O . O X . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 5, 1},
    {"connect a string in atari at a shared liberty", kSharedLiberty, WHITE, 6, 5, 3},
    {"connect a string in atari: the white pair is not in atari", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . O X O X . .
        . . . O . O X . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 5, 0},
    // White's short pair at (5,4)-(6,4) with its living friend two points away at (5,6):
    // black cuts at (5,5), an atari whose escape at (7,4) runs into a ladder.
    {"cut a short pair from its friend", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . X X . . . .
        . . X O . O O . .
        . . X O X . O . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 9, {{5, 6, 1001}, {5, 4, 1002}}},
    {"cut a short pair from its friend: the friend is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . X X . . . .
        . . X O . O O . .
        . . X O X . O . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 5, 2, {{5, 6, -12}, {5, 4, 1002}}},
    // Black's third-line stone at (5,7) under white's living three-liberty stone (4,7),
    // with white's (5,6) beside it: white blocks its extension along the third line.
    {"block a third-line extension", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . . O X . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 7, 2, {{4, 7, 1001}, {5, 7, 1002}}},
    {"block a third-line extension: the white stone above is dead", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . . O X . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE, 6, 7, 1, {{4, 7, -12}, {5, 7, 1002}}},
    // Black's stone at (5,5) wedged between white's short stone (5,4) and white's
    // stone (5,6): black ataris the short one from the diagonal ahead (6,4).
    {"atari the shorter neighbour of a wedged stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X O X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 4, 15},
    {"atari the shorter neighbour: black's stone there would be short itself", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . X O X O . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 4, 12},
    // Black's stone beside white's cutting stone, diagonal to its three-liberty friend:
    // white's cut at (6,5) would leave black's extension at (5,4) in atari, so black
    // connects there (5).
    {"connect where the cut catches the stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O O . . . .
        . . O . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 5, 7},
    {"connect where the cut catches: the extension would get away", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 6, 5, 2},
    // White has just haned at (9,4) under black's second-line stone from (8,5): black
    // blocks on the first line (5). An old hane is left alone.
    {"block a first-line hane", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X O . . . .
        . . . O . . . . .)", BLACK, 9, 3, 6, {}, 9, 4},
    {"block a first-line hane: the hane was not the last move", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X O . . . .
        . . . O . . . . .)", BLACK, 9, 3, 1, {}, 8, 5},
    {"block a first-line hane from a white wall", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X O . . . .
        . . X X O . . . .
        . . . X O . . . .
        . . . O . . . . .)", BLACK, 9, 3, 6, {}, 9, 4},
    {"block a first-line hane: white stands behind the block", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X O . . . .
        . . X X O . . . .
        . . O X O . . . .
        . . . O . . . . .)", BLACK, 9, 3, 0, {}, 9, 4},
    // White's second-line stone (8,5) between black stones: black cannot play under it
    // at (9,5), so black ataris from above (2 x group size, 4), and white's descent is
    // caught; white's own step out there scores too. Nothing from the atari when the
    // white stone is lost anyway (its extension upward is short), or when the last move
    // was far away.
    {"atari from the open side", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X X O X . . .
        . . . O . . . . .)", BLACK, 7, 5, 19, {}, 8, 5},
    {"atari from the open side: the white stone is lost anyway", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X . . . . .
        . . X X O X . . .
        . . . O . . . . .)", BLACK, 7, 5, 1, {}, 8, 5},
    {"atari from the open side after a white move nearby", kOpenSideAtari, BLACK, 7, 5, 19, {}, 6, 7},
    {"atari from the open side: the last move was in the far corner", kOpenSideAtari, BLACK, 7, 5, 15, {}, 2, 2},
    // White's corner stone (9,1) has its friend (7,1) one point away across the gap
    // (8,1); black cannot play at (9,2) beside white's (8,2) without standing in atari,
    // so black blocks one point further at (9,3), beside its own (8,3), and white's
    // extension to (9,2) is then caught (10). Nothing when white's (8,2) has room
    // above it and the stones beyond the gap are strong, so that the extension would
    // connect out; nor without black's stone beside the block; nor for white, whose
    // extension there GNU Go does not play.
    {"block beyond the liberty the mover cannot play", kBlockBeyond, BLACK, 9, 3, 10},
    {"block beyond the liberty: the extension would connect out", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        O O . . . . . . .
        O . . . . . . . .
        . O X . . . . . .
        O . . . . . . . .)", BLACK, 9, 3, 0},
    // White has just played (4,4) beside the point (5,3) where its cut would also put
    // black's (5,4) in atari: black connects there to its third-line stone (score its
    // size, 1, on top of the plain liberty). Nothing when white's last move was away
    // from that point, nor when the third-line stone is short of liberties itself.
    {"connect to the third-line friend after a white move beside the cut", kThirdLineFriend, BLACK, 5, 3, 2, {}, 4, 4},
    {"connect to the third-line friend: the last move was away from the cut", kThirdLineFriend, BLACK, 5, 3, 1, {}, 5, 5},
    {"connect to the third-line friend, again", kThirdLineFriend, BLACK, 5, 3, 2, {}, 4, 4},
    {"connect to the third-line friend: the friend has three liberties", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O . . . . .
        . . . X O . . . .
        . . X . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, 5, 3, 1, {}, 4, 4},
    // The same connection beside short white stones that live, but not when one of
    // them off the first line is already dead (black's group is settled there).
    {"connect to the third-line friend beside short living stones", kFriendBesideShortStones, BLACK, 5, 3, 3,
     {{7, 2, 1001}, {8, 3, 1002}}, 4, 4},
    {"connect to the third-line friend: a dead stone beside it off the first line", kFriendBesideShortStones, BLACK,
     5, 3, 1, {{7, 2, -5}, {8, 3, 1002}}, 4, 4},
    {"block beyond the liberty, again", kBlockBeyond, BLACK, 9, 3, 10},
    {"block beyond the liberty: no black stone beside the block", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        O X . . . . . . .
        . O . . . . . . .
        O . . . . . . . .)", BLACK, 9, 3, 0},
    {"block beyond the liberty, for black", kBlockBeyond, BLACK, 9, 3, 10},
    {"block beyond the liberty: not for the owner of the short string", kBlockBeyond, WHITE, 9, 3, 0},
};

}  // namespace

TEST(TwoLibertyRules, EachRuleAddsItsScoreInEveryOrientation) {
    const auto generate = tactics::generateTwoLibertyRules;
    for (std::size_t i = 0; i + 1 < std::size(kTwoLibertyPairs); i += 2) {
        const Case& hit = kTwoLibertyPairs[i];
        const Case& miss = kTwoLibertyPairs[i + 1];
        std::string list, missList;
        EXPECT_EQ(scoreUnder(hit, 0, generate, &list), hit.score) << hit.name << ": " << list;
        EXPECT_EQ(scoreUnder(miss, 0, generate, &missList), miss.score) << miss.name << ": " << missList;
        for (int t = 1; t < 8; ++t)
            EXPECT_EQ(scoreUnder(hit, t, generate, &list) - scoreUnder(miss, t, generate, &missList),
                      hit.score - miss.score)
                << hit.name << ", symmetry " << t << ": " << list << "/ " << missList;
    }
}

TEST(TwoLibertyRules, NoTwoLibertyStringsProposeNothing) {
    auto g = fixture::newGame();
    choicetest::prepare(*g, R"(
        . . . . . . . . .
        . . X . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . O . . . X . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    tactics::generateTwoLibertyRules(*g, WHITE, BLACK);
    EXPECT_EQ(g->choice.candidateCount, 0);
}
