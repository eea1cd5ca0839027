/*
 * Draws the board as text: a column header, then rows 9 down to 1 with the row number on both
 * sides, the header again and a status line. Each cell has a separator before it that is a blank
 * unless it holds a bracket around the last move.
 */
#include "gtp/board_picture.h"

#include "gtp/vertex.h"
#include "rules/moves.h"

namespace gtp {

using namespace rules;

namespace {

constexpr const char* kColumnLine = "    A B C D E F G H J\n";

// Star points are C3, C7, G3, G7 and E5: x is 2, 4 or 6 and row is 3, 5 or 7, and x is 4 exactly
// when the row is 5.
bool isStarPoint(int x, int row) { return (x == 2 || x == 6 || x == 4) && (row == 3 || row == 7 || row == 5) && (x == 4) == (row == 5); }

char cellChar(const GameState& g, int x, int row) {
    const int v = g.board[pointOf(x, row)];
    if (v == BLACK) return 'X';
    if (v == WHITE) return 'O';
    return isStarPoint(x, row) ? '+' : '.';
}

}  // namespace

std::string boardPicture(const GameState& g) {
    // Handicap stones carry no last-move mark, as on the window's board.
    const bool placing = g.handicap >= 2 && g.moveCount <= g.handicap;
    // The last move sits at moveList[moveCount]. A pass stores 0 there, so it leaves no mark, and
    // so does an empty game.
    const Point last = g.moveCount > 0 && !placing ? g.moveList[g.moveCount] : 0;
    std::string out = kColumnLine;
    for (int row = 9; row >= 1; --row) {
        out += ' ' + std::to_string(row) + ' ';
        for (int x = 0; x < 9; ++x) {
            const bool isLast = last != 0 && pointOf(x, row) == last;
            const bool afterLast = last != 0 && x > 0 && pointOf(x - 1, row) == last;
            // If the last stone is at x=3, a '(' goes before column D and a ')' goes in the
            // separator before E.
            out += isLast ? '(' : afterLast ? ')' : ' ';
            out += cellChar(g, x, row);
        }
        // If the last stone is in column J, no cell follows it, so its closing bracket goes in the
        // trailing blank before the row number.
        out += last != 0 && pointOf(8, row) == last ? ')' : ' ';
        out += std::to_string(row) + '\n';
    }
    out += kColumnLine;
    out += "black prisoners " + std::to_string(g.blackPrisoners) + ", white prisoners " +
           std::to_string(g.whitePrisoners) + ", move " + std::to_string(g.moveCount) + ", " +
           (isBlackToMove(g) ? "black" : "white") + " to move\n";
    return out;
}

}  // namespace gtp
