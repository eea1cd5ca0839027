/*
 * Draws the position held in the shared game state onto the board canvas. formPaint repaints the
 * board picture, then the stones of the move list, then the numbers and the last-move marker. The
 * cursor methods restore what lies under the cursor before it is drawn again. Each stone is placed
 * by its point's window pixel (pointX, pointY) and coloured by board. Points of 0 or below and
 * empty points are skipped. Later drawings cover earlier ones, so numbers and the marker must come
 * after the plain stones.
 */
#include "ui/board_painter.h"

#include <QApplication>

#include "rules/game_state.h"
#include "rules/moves.h"
#include "ui/board_canvas.h"
#include "ui/pixels.h"

namespace ui {

bool busyCursorShown() { return QApplication::overrideCursor() != nullptr; }

void BoardPainter::drawPlainStone(int p) {
    if (p > 0 && g_.board[p] > 0) canvas_.drawStone(pointX(p), pointY(p), g_.board[p]);
}

void BoardPainter::drawMoveNumber(int n, int i) {
    const int p = g_.moveList[i];
    if (p <= 0 || g_.board[p] <= 0) return;
    drawPlainStone(p);
    canvas_.drawNumber(n, pointX(p), pointY(p), g_.board[p]);
}

void BoardPainter::drawMoveNumbers() {
    // In input mode (playMode 2) the count runs one further, so the last move gets its number too.
    // When the last two moves are both passes (0), two fewer are numbered. For example, with
    // moveCount 10 in mode 1 and moves 9 and 10 passed, n becomes 8 and moves 1 to 7 are numbered.
    int n = g_.playMode == 2 ? g_.moveCount + 1 : g_.moveCount;
    if (g_.moveCount >= 2 && g_.moveList[g_.moveCount] == 0 && g_.moveList[g_.moveCount - 1] == 0) n -= 2;
    for (int i = 1; i <= n - 1 && i <= g_.moveCount; ++i) {
        // Moves for which capturedLater returns 1 are skipped and keep whatever is already drawn
        // at their point.
        if (rules::capturedLater(g_, i) == 1) continue;
        if (g_.showMoveNumbers == 1)
            drawMoveNumber(i, i);
        else
            drawPlainStone(g_.moveList[i]);
    }
}

void BoardPainter::numberAtPoint(int p) {
    // In game modes 1 and 3 the search starts one move earlier, because there eraseCursor marks
    // the last move with drawMarkerOnLastMove instead.
    const int from = (g_.playMode == 1 || g_.playMode == 3) ? g_.moveCount - 1 : g_.moveCount;
    // Searching backwards finds the latest move played at p, so the newest number shows on a point
    // that was played more than once.
    for (int i = from; i >= 1; --i) {
        if (g_.moveList[i] == p) {
            drawMoveNumber(i, i);
            return;
        }
    }
}

void BoardPainter::drawAllStonesPlain() {
    for (int i = 1; i <= g_.moveCount; ++i) drawPlainStone(g_.moveList[i]);
}

void BoardPainter::drawMarkerOnLastMove() {
    const int p = g_.moveList[g_.moveCount];
    if (g_.moveCount > 0 && p > 0 && g_.board[p] > 0) canvas_.drawLastMoveMarker(pointX(p), pointY(p), g_.board[p]);
}

void BoardPainter::formPaint() {
    canvas_.drawBoard();
    if (g_.moveCount == 0) return;
    // While the computer thinks, only the position before its move is shown.
    const int n = (g_.playMode == 1 && busyCursorShown()) ? g_.thinkMoveCount : g_.moveCount;
    for (int i = 1; i <= n; ++i) drawPlainStone(g_.moveList[i]);
    if (g_.showMoveNumbers == 1) drawMoveNumbers();
    if (g_.boardBusy == 0 && (g_.playMode == 1 || g_.playMode == 3 || g_.recordLength != 0)) drawMarkerOnLastMove();
}

void BoardPainter::drawCursor() { canvas_.drawCursor(g_.cursorX, g_.cursorY); }

void BoardPainter::eraseCursor() {
    const int p = pointAt(g_.cursorX, g_.cursorY);
    if (g_.board[p] > 0)
        drawPlainStone(p);
    else
        canvas_.erasePoint(g_.cursorX, g_.cursorY);
    if (g_.showMoveNumbers == 1 && g_.board[p] > 0) numberAtPoint(p);
    if ((g_.playMode == 1 || g_.playMode == 3) && g_.placingHandicap == 0 && g_.endPhase == 0 &&
        g_.moveCount > 0 && p == g_.moveList[g_.moveCount])
        drawMarkerOnLastMove();
}

}  // namespace ui
