/*
 * Form4 is a frameless tool window that shows the final position of a record. The board and stone
 * bitmaps are loaded once below base, showPosition replays the entries into board_, redraw
 * composes board_ onto a copy of the board picture in canvas_, and paintEvent only copies canvas_
 * to the window. Pressing the left button moves the window, through the window system when it can,
 * else by following the mouse.
 */
#include "ui/records/preview_board.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "records/record_file.h"

namespace ui {
namespace {

constexpr int kSize = 183;

// A plain wooden board with the 9x9 grid, used when the picture file is missing.
QImage plainBoard() {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(QColor(222, 184, 120));
    QPainter p(&image);
    p.setPen(Qt::black);
    // Nine lines each way, 20 pixels apart: k = 8 gives 11 + 160 = 171.
    for (int k = 0; k < 9; ++k) {
        p.drawLine(11, 11 + 20 * k, 171, 11 + 20 * k);
        p.drawLine(11 + 20 * k, 11, 11 + 20 * k, 171);
    }
    return image;
}

}  // namespace

Form4::Form4(const std::filesystem::path& base, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("Form4");
    setFixedSize(182, 183);
    boardPicture_.load(QString::fromStdString((base / "bmp" / "KitiGoBan9.bmp").string()));
    if (boardPicture_.isNull()) boardPicture_ = plainBoard();
    // Both pictures are made RGB32 so that drawStone's pixel arithmetic sees one format.
    boardPicture_ = boardPicture_.convertToFormat(QImage::Format_RGB32);
    stonePicture_.load(QString::fromStdString((base / "bmp" / "MyGoStone.bmp").string()));
    if (!stonePicture_.isNull()) stonePicture_ = stonePicture_.convertToFormat(QImage::Format_RGB32);
    board_.fill(rules::EMPTY);
    redraw();
}

bool Form4::showPosition(const std::vector<int>& entries, int handicap) {
    const bool ok = records::finalPosition(entries, handicap, board_);
    if (!ok) board_.fill(rules::EMPTY);
    redraw();
    update();
    return ok;
}

void Form4::drawStone(QImage& target, int p, int colour) const {
    // For example, p = 132 is 132 / 21 = 6 and 132 % 21 = 6, so its centre is 6 * 20 - 109 = 11 on
    // each axis, the first grid line.
    const QPoint c = centreOf(p);
    const bool black = colour == rules::BLACK;
    // The sprite sheet needs 19 x 19 cells at (0,0) and (20,0) for black and at (0,20) and (20,20)
    // for white, so it must be at least 39 pixels square; a smaller or missing picture gets a
    // drawn circle.
    if (stonePicture_.width() >= 39 && stonePicture_.height() >= 39) {
        // The sprite: the mask cell ORed onto the board, then the stone cell ANDed.
        const QPoint mask = black ? QPoint(20, 0) : QPoint(20, 20);
        const QPoint stone = black ? QPoint(0, 0) : QPoint(0, 20);
        for (int dy = 0; dy < 19; ++dy) {
            for (int dx = 0; dx < 19; ++dx) {
                const int x = c.x() - 9 + dx, y = c.y() - 9 + dy;
                if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) continue;
                const QRgb d = target.pixel(x, y);
                const QRgb m = stonePicture_.pixel(mask.x() + dx, mask.y() + dy);
                const QRgb s = stonePicture_.pixel(stone.x() + dx, stone.y() + dy);
                // The alpha byte is set, so the result is opaque whatever the masks hold.
                target.setPixel(x, y, ((d | m) & s) | 0xFF000000u);
            }
        }
        return;
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(black ? Qt::black : Qt::white);
    painter.drawEllipse(QPointF(c.x() + 0.5, c.y() + 0.5), 9, 9);
}

void Form4::redraw() {
    canvas_ = boardPicture_.copy();
    for (int p = 0; p < rules::kGridCells; ++p)
        if (board_[p] == rules::BLACK || board_[p] == rules::WHITE) drawStone(canvas_, p, board_[p]);
}

void Form4::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void Form4::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    // When the window system takes over the move, the offset becomes (-1, -1), which
    // mouseMoveEvent reads as nothing to do.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) dragOffset_ = QPoint(-1, -1);
}

void Form4::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || dragOffset_ == QPoint(-1, -1)) return;
    move(event->globalPosition().toPoint() - dragOffset_);
}

}  // namespace ui
