#include "engine/search/game_bridge.h"

#include "rules/moves.h"

namespace search {

PlayoutBoard boardFromGame(const rules::GameState& g) {
    PlayoutBoard b;
    int ko = 0;
    for (int a = 6; a <= 14; ++a)
        for (int col = 6; col <= 14; ++col) {
            const rules::Point p = 21 * a + col;
            if (g.board[p] == rules::BLACK || g.board[p] == rules::WHITE)
                b.place(cellOfPoint(p), cellColour(g.board[p]));
            else if (g.board[p] == rules::EMPTY && g.stringId[p] == rules::MARK_KO)
                ko = cellOfPoint(p);
        }
    b.setTurn(rules::isBlackToMove(g) ? kBlack : kWhite, ko);
    // Two passes would have ended the game; when it goes on after them (a GTP controller
    // may ask), the last pass is the one that counts.
    const int passes = g.moveCount > 0 && g.moveList[g.moveCount] == 0 ? 1 : 0;
    const rules::Point last = g.moveCount > 0 ? g.moveList[g.moveCount] : 0;
    b.setHistory(last == 0 ? kPass : cellOfPoint(last), passes);
    return b;
}

double gameKomi(const rules::GameState& g) { return g.handicap == 0 ? 5.5 : 0.0; }

}  // namespace search
