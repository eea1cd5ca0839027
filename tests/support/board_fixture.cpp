/*
 * Builds game records for tests from nine-by-nine ASCII pictures and turns boards back into
 * pictures. newGame gives a reset game with a fixed seed. setupBoard resets the game, parses the
 * picture, and writes the stones onto the board. It then fills moveList with the stones in
 * alternating colours, padding with passes, so the side to move and the optional last move come
 * out right, and ends with afterMove. boardText reads the board in the same row-major order that
 * at(r, c) gives.
 */
#include "support/board_fixture.h"

#include <stdexcept>
#include <vector>

#include "rules/moves.h"
#include "rules/strings.h"

namespace fixture {

using namespace rules;

std::unique_ptr<GameState> newGame() {
    auto g = std::make_unique<GameState>();
    initGameState(*g);
    g->rng.seed(12345);
    resetGame(*g);
    return g;
}

namespace {

// Reads the cells of the picture in reading order.
std::vector<int> readCells(std::string_view picture) {
    // Blanks and line breaks are skipped, so both concatenated one-line literals and raw
    // multi-line strings parse. Any other character throws, and so does a cell count other than
    // 81.
    std::vector<int> cells;
    for (char ch : picture) {
        switch (ch) {
            case 'X': cells.push_back(BLACK); break;
            case 'O': cells.push_back(WHITE); break;
            case '.': case '+': cells.push_back(EMPTY); break;
            case ' ': case '\n': case '\t': case '\r': break;
            default: throw std::invalid_argument(std::string("board fixture: bad cell '") + ch + "'");
        }
    }
    if (cells.size() != 81) throw std::invalid_argument("board fixture: need 81 cells");
    return cells;
}

void appendMove(GameState& g, Point p) {
    // The pre-increment fills from index 1; moveCount is the number of entries, and its parity
    // before the append decides the colour.
    g.moveList[++g.moveCount] = p;
}

}  // namespace

void setupBoard(GameState& g, std::string_view picture, int toMove, Point lastMove) {
    resetGame(g);
    const std::vector<int> cells = readCells(picture);
    std::vector<Point> blacks, whites;
    for (int i = 0; i < 81; ++i) {
        // For example, i = 10 gives at(2, 2).
        const Point p = at(i / 9 + 1, i % 9 + 1);
        g.board[p] = cells[i];
        // The last move is kept out of both lists so that it can be appended after all the others.
        if (p == lastMove) continue;
        if (cells[i] == BLACK) blacks.push_back(p);
        if (cells[i] == WHITE) whites.push_back(p);
    }
    const int lastColour = lastMove ? g.board[lastMove] : opponent(toMove);
    // Black moves at even counts; alternate, padding with passes, so the last entry
    // before lastMove leaves the right colour to play it.
    std::size_t bi = 0, wi = 0;
    // When one colour runs out, its turns become passes (0). For example, 3 black stones and 1
    // white stone give B W B pass B, with moveCount 5.
    while (bi < blacks.size() || wi < whites.size()) {
        const bool blackTurn = g.moveCount % 2 == 0;
        auto& list = blackTurn ? blacks : whites;
        auto& index = blackTurn ? bi : wi;
        appendMove(g, index < list.size() ? list[index++] : 0);
    }
    const int nextColour = g.moveCount % 2 == 0 ? BLACK : WHITE;
    // A pass is padded in if needed, so that lastMove falls on its stone's colour or, without it,
    // toMove is next. For example, a count of 5 means white would be next, so with black to move
    // one pass makes it 6.
    if (lastMove) {
        if (nextColour != lastColour) appendMove(g, 0);
        appendMove(g, lastMove);
    } else if (nextColour != toMove) {
        appendMove(g, 0);
    }
    g.chosenMove = 0;
    afterMove(g, toMove, opponent(toMove));
}

std::string boardText(const GameState& g) {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const int v = g.board[at(r, c)];
            text += v == BLACK ? 'X' : v == WHITE ? 'O' : '.';
            text += c < 9 ? ' ' : '\n';
        }
    }
    return text;
}

}  // namespace fixture
