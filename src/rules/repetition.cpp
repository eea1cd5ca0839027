#include "rules/repetition.h"

#include <vector>

namespace rules {

namespace {

constexpr Point kSteps[] = {21, -21, 1, -1};

// Takes the string on q off board b when it has no liberty left.
void removeWhenDead(Grid& b, Point q) {
    const int colour = b[q];
    std::vector<Point> string{q}, open{q};
    std::vector<bool> seen(kGridCells, false);
    seen[q] = true;
    while (!open.empty()) {
        const Point s = open.back();
        open.pop_back();
        for (Point d : kSteps) {
            const Point n = s + d;
            if (b[n] == EMPTY) return;
            if (b[n] == colour && !seen[n]) {
                seen[n] = true;
                string.push_back(n);
                open.push_back(n);
            }
        }
    }
    for (Point s : string) b[s] = EMPTY;
}

// Colour c plays p on board b: the stone, then the other colour's strings it leaves
// without a liberty come off.
void place(Grid& b, Point p, int c) {
    b[p] = c;
    for (Point d : kSteps)
        if (b[p + d] == (c ^ 4)) removeWhenDead(b, p + d);
}

// The colour of move k (1-based): handicap stones are black; after them the sides
// alternate, white first in a handicap game and black first in an even one.
int colourOfMove(const GameState& g, int k) {
    if (g.handicap >= 2 && k <= g.handicap) return BLACK;
    const int before = k - 1;
    const bool black = g.handicap < 2 ? before % 2 == 0 : (before - g.handicap) % 2 != 0;
    return black ? BLACK : WHITE;
}

// True when a and b hold the same stones on every board point.
bool sameStones(const GameState& g, const Grid& a, const Grid& b) {
    for (Point q = 0; q < kGridCells; ++q)
        if (g.edgeLine[q] != 0 && a[q] != b[q]) return false;
    return true;
}

}  // namespace

bool repeatsEarlierPosition(const GameState& g, Point p, int c) {
    Grid board = g.board;
    for (Point q = 0; q < kGridCells; ++q)
        if (g.edgeLine[q] != 0) board[q] = EMPTY;
    // boards[k] is the board after move k; the side to move after it plays move k + 1.
    std::vector<Grid> boards{board};
    for (int k = 1; k <= g.moveCount; ++k) {
        const Point m = g.moveList[k];
        if (m > 0) place(board, m, colourOfMove(g, k));
        boards.push_back(board);
    }
    if (!sameStones(g, board, g.board)) return false;
    place(board, p, c);
    const int next = c ^ 4;
    for (int k = 0; k < g.moveCount; ++k)
        if (colourOfMove(g, k + 1) == next && sameStones(g, boards[k], board)) return true;
    return false;
}

}  // namespace rules
