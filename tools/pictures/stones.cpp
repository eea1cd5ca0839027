// Stone sprites. A large sprite is drawn with soft edges and a shadow as an image with
// alpha; its stone cell is that image laid on white and its mask cell is the alpha as
// grey (white inside the stone, black outside), so the window can rebuild the sprite.

#include <QPainter>
#include <QRadialGradient>

#include "pictures.h"

namespace pictures {

// Paints a shaded stone of radius r centred on c.
void paintStone(QPainter& p, QPointF c, double r, bool black) {
    QRadialGradient g(c, r, c + QPointF(-0.38 * r, -0.42 * r));
    if (black) {
        g.setColorAt(0.0, QColor(118, 118, 124));
        g.setColorAt(0.28, QColor(52, 52, 58));
        g.setColorAt(0.75, QColor(20, 20, 24));
        g.setColorAt(1.0, QColor(4, 4, 6));
    } else {
        g.setColorAt(0.0, QColor(255, 255, 255));
        g.setColorAt(0.45, QColor(246, 245, 238));
        g.setColorAt(0.85, QColor(218, 216, 206));
        g.setColorAt(1.0, QColor(176, 173, 162));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (!black) {
        // The faint rim that separates a white stone from a light board.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 116, 104, 110), 0.8));
        p.drawEllipse(c, r - 0.4, r - 0.4);
    }
}

namespace {

// The large sprite (41x41, premultiplied alpha): a shadow to the lower right, then the stone.
QImage largeSprite(bool black) {
    QImage img(41, 41, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(20.5, 20.5);
    QRadialGradient shade(centre + QPointF(1.3, 1.7), 20.0);
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.85, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre + QPointF(1.3, 1.7), 20.0, 20.0);
    paintStone(p, centre, 19.2, black);
    return img;
}

// Copies `sprite` laid on white to (x, y) and its alpha as grey to (x + 41, y).
void putSpriteCells(QImage& sheet, const QImage& sprite, int x, int y) {
    for (int j = 0; j < sprite.height(); ++j) {
        for (int i = 0; i < sprite.width(); ++i) {
            const QRgb s = sprite.pixel(i, j);  // premultiplied components
            const int a = qAlpha(s);
            const auto onWhite = [a](int c) { return c + (255 - a); };
            sheet.setPixel(x + i, y + j, qRgb(onWhite(qRed(s)), onWhite(qGreen(s)), onWhite(qBlue(s))));
            sheet.setPixel(x + 41 + i, y + j, qRgb(a, a, a));
        }
    }
}

// A 19x19 icon on white: a stone, optionally with a red ring marking it as taken.
QImage smallIcon(bool black, bool captured) {
    QImage img(19, 19, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintStone(p, QPointF(9.5, 9.5), 8.6, black);
    if (captured) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 30, 30), 1.6));
        p.drawEllipse(QPointF(9.5, 9.5), 4.5, 4.5);
    }
    return img;
}

// The 19x19 mask of the small icons: a white disc on black, hard-edged.
QImage smallMask() {
    QImage img(19, 19, QImage::Format_RGB32);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            const double dx = x + 0.5 - 9.5, dy = y + 0.5 - 9.5;
            img.setPixel(x, y, dx * dx + dy * dy <= 9.0 * 9.0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return img;
}

}  // namespace

QImage largeStones() {
    QImage sheet(82, 82, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    putSpriteCells(sheet, largeSprite(true), 0, 0);
    putSpriteCells(sheet, largeSprite(false), 0, 41);
    return sheet;
}

QImage smallStones() {
    QImage sheet(40, 60, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.drawImage(0, 0, smallIcon(true, false));
    p.drawImage(20, 0, smallMask());
    p.drawImage(0, 20, smallIcon(false, false));
    p.drawImage(20, 20, smallMask());
    p.drawImage(0, 40, smallIcon(true, true));
    p.drawImage(20, 40, smallIcon(false, true));
    return sheet;
}

}  // namespace pictures
