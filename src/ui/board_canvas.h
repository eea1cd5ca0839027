#pragma once
// The off-screen canvas of the board: the drawing primitives write into it in window
// pixels, and the window shows it. Stones are sprites rebuilt from the stone picture
// and its mask; the board picture restores what lies under a stone or the cursor.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace ui {

class BoardCanvas {
public:
    // A canvas for a screen of the given device pixel ratio (coordinates stay logical).
    explicit BoardCanvas(qreal devicePixelRatio = 1.0);

    // Loads GoBan9.bmp and GoStone9.bmp from `bmpFolder`; missing pictures leave a plain board.
    void loadPictures(const QString& bmpFolder);

    // Called with the window rectangle that changed after every primitive.
    void setChangeHandler(std::function<void(QRect)> handler) { changed_ = std::move(handler); }

    // The canvas, to be drawn at (81,14).
    const QImage& image() const { return canvas_; }

    // Copies the whole board picture.
    void drawBoard();
    // A 41x41 stone of `colour` (1 black, 5 white) centred on window pixel (x, y).
    void drawStone(int x, int y, int colour);
    // Restores the 41x41 piece of the board picture under (x, y).
    void erasePoint(int x, int y);
    // The small filled circle marking the last move on a stone of `colour`.
    void drawLastMoveMarker(int x, int y, int colour);
    // Move number n on a stone of `colour` centred on (x, y): red on white, aqua on black.
    void drawNumber(int n, int x, int y, int colour);
    // The red 20x20 cursor square around (x, y).
    void drawCursor(int x, int y);
    // Assessment marks around the intersection (x, y): the X over a dead stone, the "?"
    // on an unsettled one, the filled square of an enclosed area point and the circle
    // of a provisional one.
    void drawCross(int x, int y, QColor ink);
    void drawQuestionMark(int x, int y, QColor ink);
    void drawAreaSquare(int x, int y, QColor fill);
    void drawAreaCircle(int x, int y, QColor ink);
    // The colour of the canvas at window pixel (x, y), for checks.
    QRgb pixelAt(int x, int y) const;

private:
    QRect cellAt(int x, int y) const;  // 41x41 window rectangle of a stone centred on (x, y)
    void notify(QRect windowRect);

    qreal dpr_;
    QImage boardPicture_;
    QImage blackSprite_, whiteSprite_;
    QImage canvas_;
    std::function<void(QRect)> changed_;
};

}  // namespace ui
