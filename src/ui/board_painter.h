#pragma once
// Everything the window draws on the board from the game record: the repaint of the
// whole position, move numbers, the last-move marker and the cursor.

namespace rules { struct GameState; }

namespace ui {

class BoardCanvas;

class BoardPainter {
public:
    BoardPainter(rules::GameState& g, BoardCanvas& canvas) : g_(g), canvas_(canvas) {}

    // Redraws the board and every stone of the move list (only the moves made before
    // the computer began thinking while it thinks), numbers and the last-move marker.
    void formPaint();
    // The stone of move i with the number n on it.
    void drawMoveNumber(int n, int i);
    // Numbers (or plain stones) on every move but the last.
    void drawMoveNumbers();
    // The number of the latest move played at p, drawn on p.
    void numberAtPoint(int p);
    // The stone at p drawn plain (no number, no marker).
    void drawPlainStone(int p);
    // Every stone of the move list drawn plain.
    void drawAllStonesPlain();
    // The marker on the last move, when it is a stone still on the board.
    void drawMarkerOnLastMove();
    // The red square around (cursorX, cursorY).
    void drawCursor();
    // Restores what lies under the cursor: stone (with its number or marker) or board.
    void eraseCursor();

private:
    rules::GameState& g_;
    BoardCanvas& canvas_;
};

// True while the busy cursor is shown (the computer is thinking).
bool busyCursorShown();

}  // namespace ui
