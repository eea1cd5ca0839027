// The worth test: a two- or three-liberty string deserves the generators' attention
// when its group is big or settled, or when a settled enemy stone stands close by; a
// lone stone of an unsettled group out in the open does not.

#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/string_walk.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// An a stone whose group is settled (status below 2000 or a non-zero life digit).
bool settledStone(const GameState& g, int a, Point x) {
    return g.board[x] == a && (g.pointStatus[x] < 2000 || g.stringGroupDigit[g.stringId[x]] != 0);
}

// The test that differs for the far-west cell: an a stone above 2000 or with a digit.
bool westFarStone(const GameState& g, int a, Point x) {
    return g.board[x] == a && (g.pointStatus[x] > 2000 || g.stringGroupDigit[g.stringId[x]] != 0);
}

// a holds the cell beyond (stone + v) and one of the cells beside the stone with another status.
bool splitNeighbours(const GameState& g, int a, Point stone, int v) {
    const Point n = stone + v;
    if (g.board[n] != a) return false;
    for (int side : {1, -1})
        if (g.board[stone + side] == a && g.pointStatus[stone + side] != g.pointStatus[n]) return true;
    return false;
}

// An empty neighbour y = stone + d with a settled a stone two steps out, or beside y behind an empty cell.
bool settledBeyond(const GameState& g, int a, Point stone, int d) {
    const Point y = stone + d;
    if (g.board[y] != EMPTY) return false;
    if (settledStone(g, a, y + d)) return true;
    const int side = across(d);
    for (int sgn : {1, -1}) {
        const Point cell = y + sgn * side;
        if (g.board[cell] != EMPTY) continue;
        const bool odd = d == -1 && cell == stone - 22;
        if (odd ? westFarStone(g, a, cell + d) : settledStone(g, a, cell + d)) return true;
    }
    return false;
}

}  // namespace

int worthTest(const GameState& g, Point stone) {
    const int s = g.stringId[stone];
    const int a = g.board[stone] ^ 4;
    if (g.groupSize[s] > 2 || g.stringGroupDigit[s] > 2 || g.pointStatus[stone] <= 1999) return 1;
    if (splitNeighbours(g, a, stone, 21) || splitNeighbours(g, a, stone, -21)) return 1;
    for (int d : kNeighbourSteps)
        if (settledStone(g, a, stone + d)) return 1;
    for (int d : kDiagonalSteps)
        if (settledStone(g, a, stone + d)) return 1;
    for (int d : kNeighbourSteps)
        if (settledBeyond(g, a, stone, d)) return 1;
    return 0;
}

}  // namespace tactics
