/*
 * Keeps an off-screen image of the board and paints stones and marks on it, passing every changed
 * rectangle in window coordinates to the changed_ callback when one is set. The image is sized in
 * device pixels (kBoardSize times the device pixel ratio) but painted in logical pixels. Every
 * drawing call takes window coordinates and subtracts kBoardLeft and kBoardTop. The board picture
 * and the stone sprites start as plain drawn substitutes, and loadPictures replaces them when the
 * bitmaps are present and large enough. erasePoint and drawStone restore the cell from the board
 * picture, while the marks paint over whatever is there.
 */
#include "ui/board_canvas.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "ui/pixels.h"

namespace ui {

namespace {

constexpr int kBlack = 1;

// Rebuilds a sprite from a stone cell laid on white and its mask cell (white = stone):
// the mask is the coverage, and the stone's colour is recovered from its blend with white.
QImage spriteFrom(const QImage& sheet, int x, int y) {
    // Each sheet cell is 41 px square, with its mask in the cell to the right of the stone.
    QImage sprite(41, 41, QImage::Format_ARGB32_Premultiplied);
    for (int j = 0; j < 41; ++j) {
        for (int i = 0; i < 41; ++i) {
            const QRgb s = sheet.pixel(x + i, y + j);
            // Example: where the mask is grey 128 and the sheet pixel has red 140, the
            // premultiplied red is 140 - 127 = 13, clamped to 0..128 so it never exceeds the
            // alpha.
            const int a = qGray(sheet.pixel(x + 41 + i, y + j));
            // On white, pixel = premultiplied + (255 - a): subtract the white share.
            const auto c = [a](int v) { return std::clamp(v - (255 - a), 0, a); };
            sprite.setPixel(i, j, qRgba(c(qRed(s)), c(qGreen(s)), c(qBlue(s)), a));
        }
    }
    return sprite;
}

// A plain stone, used when the stone picture is missing.
QImage plainSprite(bool black) {
    QImage sprite(41, 41, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(black ? Qt::black : Qt::white);
    // Centred in the 41-pixel cell, with a radius of 19 that leaves a margin.
    p.drawEllipse(QPointF(20.5, 20.5), 19, 19);
    return sprite;
}

// A plain board with its grid, used when the board picture is missing.
QImage plainBoard() {
    QImage board(kBoardSize, kBoardSize, QImage::Format_RGB32);
    board.fill(QColor(222, 176, 104));
    QPainter p(&board);
    p.setPen(Qt::black);
    for (int i = 0; i < 9; ++i) {
        p.drawLine(26 + 41 * i, 25, 26 + 41 * i, 353);
        p.drawLine(26, 25 + 41 * i, 354, 25 + 41 * i);
    }
    return board;
}

}  // namespace

BoardCanvas::BoardCanvas(qreal devicePixelRatio) : dpr_(devicePixelRatio) {
    boardPicture_ = plainBoard();
    blackSprite_ = plainSprite(true);
    whiteSprite_ = plainSprite(false);
    // The canvas holds device pixels; setting its ratio lets the painters below work in logical
    // board pixels.
    canvas_ = QImage(QSize(kBoardSize, kBoardSize) * dpr_, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(dpr_);
    drawBoard();
}

void BoardCanvas::loadPictures(const QString& bmpFolder) {
    // A picture smaller than kBoardSize in either direction is ignored and the previous one kept;
    // a larger one is cropped from its top-left corner.
    const QImage board(bmpFolder + "/GoBan9.bmp");
    if (board.width() >= kBoardSize && board.height() >= kBoardSize)
        boardPicture_ = board.copy(0, 0, kBoardSize, kBoardSize).convertToFormat(QImage::Format_RGB32);
    const QImage stones(bmpFolder + "/GoStone9.bmp");
    // 82 px means two 41-px cells each way: stone and mask side by side, with black in the top row
    // and white below.
    if (stones.width() >= 82 && stones.height() >= 82) {
        blackSprite_ = spriteFrom(stones, 0, 0);
        whiteSprite_ = spriteFrom(stones, 0, 41);
    }
    // Repainting the board covers every stone already on the canvas, so stones must be drawn again
    // afterwards.
    drawBoard();
}

// A 41×41 square centred on (x, y) in window coordinates, the area reported for the drawing of one
// point.
QRect BoardCanvas::cellAt(int x, int y) const { return QRect(x - 20, y - 20, 41, 41); }

void BoardCanvas::notify(QRect windowRect) {
    if (changed_) changed_(windowRect);
}

void BoardCanvas::drawBoard() {
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, kBoardSize, kBoardSize), boardPicture_);
    notify(QRect(kBoardLeft, kBoardTop, kBoardSize, kBoardSize));
}

void BoardCanvas::erasePoint(int x, int y) {
    const QRect cell = cellAt(x, y).translated(-kBoardLeft, -kBoardTop);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Copies the same logical rectangle of the board picture back, which removes the stone and any
    // marks on the point.
    p.drawImage(cell, boardPicture_, cell);
    notify(cellAt(x, y));
}

void BoardCanvas::drawStone(int x, int y, int colour) {
    // The piece of board under the stone first, so that redrawing a stone is idempotent.
    const QRect cell = cellAt(x, y).translated(-kBoardLeft, -kBoardTop);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(cell, boardPicture_, cell);
    p.drawImage(cell, colour == kBlack ? blackSprite_ : whiteSprite_);
    notify(cellAt(x, y));
}

void BoardCanvas::drawLastMoveMarker(int x, int y, int colour) {
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    // A contrasting dot: white on black stones, black on the others.
    const QColor c = colour == kBlack ? Qt::white : Qt::black;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double r = colour == kBlack ? 5.0 : 5.5;
    // The +0.5 puts the centre in the middle of the pixel at (x, y).
    p.drawEllipse(QPointF(x - kBoardLeft + 0.5, y - kBoardTop + 0.5), r, r);
    notify(cellAt(x, y));
}

void BoardCanvas::drawNumber(int n, int x, int y, int colour) {
    // 19, 17 and 16 points for one, two and three digits.
    const int pixelSize = n <= 9 ? 25 : n <= 99 ? 23 : 21;
    QFont font("IPAMincho");
    font.setPixelSize(pixelSize);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour == kBlack ? QColor(0, 255, 255) : QColor(255, 0, 0));
    const QString text = QString::number(n);
    const QRectF ink = p.fontMetrics().tightBoundingRect(text);
    const QPointF centre(x - kBoardLeft + 0.5, y - kBoardTop + 0.5);
    // drawText places the baseline, so the tight ink box's left and top (top is negative, above
    // the baseline) are subtracted to centre the ink. Example: for ink top -18 and height 18, the
    // baseline lands 9 px below the centre.
    p.drawText(QPointF(centre.x() - ink.width() / 2 - ink.left(), centre.y() - ink.height() / 2 - ink.top()), text);
    notify(cellAt(x, y));
}

void BoardCanvas::drawCursor(int x, int y) {
    QPainter p(&canvas_);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    const int cx = x - kBoardLeft, cy = y - kBoardTop;
    // A 21-pixel square outline from cx-10 to cx+10, drawn without antialiasing so it stays on
    // whole pixels.
    p.drawLine(cx - 10, cy - 10, cx + 10, cy - 10);
    p.drawLine(cx - 10, cy - 10, cx - 10, cy + 10);
    p.drawLine(cx - 10, cy + 10, cx + 10, cy + 10);
    p.drawLine(cx + 10, cy - 10, cx + 10, cy + 10);
    notify(cellAt(x, y));
}

void BoardCanvas::drawCross(int x, int y, QColor ink) {
    // Lines (x-6,y-6)-(x+7,y+7) and (x+6,y-6)-(x-7,y+7), each ending before its last pixel.
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
    const QPointF c(x - kBoardLeft + 0.5, y - kBoardTop + 0.5);
    p.drawLine(c + QPointF(-6, -6), c + QPointF(6.5, 6.5));
    p.drawLine(c + QPointF(6, -6), c + QPointF(-6.5, 6.5));
    notify(cellAt(x, y));
}

void BoardCanvas::drawQuestionMark(int x, int y, QColor ink) {
    // The text cell starts at (x-5, y-12); 18 points make 24 pixels. No background.
    QFont font("IPAMincho");
    font.setPixelSize(24);
    font.setBold(true);
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(ink);
    // drawText wants the baseline, so the top of the text cell plus the font ascent.
    p.drawText(QPointF(x - 5 - kBoardLeft, y - 12 - kBoardTop + p.fontMetrics().ascent()), "?");
    notify(cellAt(x, y));
}

void BoardCanvas::drawAreaSquare(int x, int y, QColor fill) {
    // The square (x-3,y-3)-(x+3,y+3).
    QPainter p(&canvas_);
    p.fillRect(QRect(x - 3 - kBoardLeft, y - 3 - kBoardTop, 7, 7), fill);
    notify(cellAt(x, y));
}

void BoardCanvas::drawAreaCircle(int x, int y, QColor ink) {
    QPainter p(&canvas_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x - kBoardLeft + 0.5, y - kBoardTop + 0.5), 8, 8);
    notify(cellAt(x, y));
}

QRgb BoardCanvas::pixelAt(int x, int y) const {
    // Window to device pixels, truncated: with ratio 1.5, a point 10 px right of kBoardLeft reads
    // device column 15.
    return canvas_.pixel(QPoint(int((x - kBoardLeft) * dpr_), int((y - kBoardTop) * dpr_)));
}

}  // namespace ui
