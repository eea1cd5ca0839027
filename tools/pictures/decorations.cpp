// Decorations: the start screen's title panel, stone bowls and dolphin, the record
// panel, the notice window, the OK glyph and the dialog frame.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "pictures.h"

namespace pictures {

namespace {

// Fill colour for the area outside the drawn shapes in the title panel, the bowls and the dolphin
// pictures.
const QColor kTeal(0, 128, 128);

// A gradient of warm paper from top to bottom.
void fillPaper(QPainter& p, QRect r, QColor top, QColor bottom) {
    // The gradient runs from the top-left to the bottom-left corner, so the colour changes only
    // from row to row and not across a row.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// A wooden frame of the given thickness around the picture, bevelled.
void drawWoodFrame(QImage& img, int thickness, int seed) {
    // The texture covers the whole picture, but the clip below lets only the border band show; the
    // seed gives each framed picture its own grain.
    const QImage wood = woodTexture(img.width(), img.height(), QColor(170, 112, 58), QColor(112, 64, 28), seed);
    QPainter p(&img);
    QPainterPath frame;
    frame.addRect(img.rect());
    // With the default odd-even fill, the inner rectangle becomes a hole, so the clip is a band
    // `thickness` pixels wide; for 400x170 with thickness 8, the paper keeps 384x154.
    frame.addRect(img.rect().adjusted(thickness, thickness, -thickness, -thickness));
    p.setClipPath(frame);
    p.drawImage(0, 0, wood);
    p.setClipping(false);
    // A light top and left edge and a dark bottom and right edge make the bevel look lit from the
    // upper left.
    p.setPen(QColor(255, 230, 190, 120));
    p.drawLine(1, 1, img.width() - 2, 1);
    p.drawLine(1, 1, 1, img.height() - 2);
    p.setPen(QColor(40, 20, 5, 150));
    p.drawLine(1, img.height() - 2, img.width() - 2, img.height() - 2);
    p.drawLine(img.width() - 2, 1, img.width() - 2, img.height() - 2);
    p.setPen(QColor(60, 30, 8));
    // A one-pixel pen spans width+1 pixels, so this outline lands on the innermost wood pixel on
    // each side: for width 400 and thickness 8 it draws at x 7 and x 392, while the paper runs
    // from 8 to 391.
    p.drawRect(thickness - 1, thickness - 1, img.width() - 2 * thickness + 1, img.height() - 2 * thickness + 1);
}

// Text drawn vertically, one character under the other, centred on x.
void drawVertical(QPainter& p, const QString& text, int x, int top, int pixelSize, int step) {
    p.setFont(minchoFont(pixelSize));
    // Each character gets a box 2*pixelSize wide and `step` tall, centred on x. The title uses
    // 64-pixel glyphs stepped 74 apart.
    for (int i = 0; i < text.size(); ++i)
        p.drawText(QRect(x - pixelSize, top + i * step, 2 * pixelSize, step), Qt::AlignCenter, text.mid(i, 1));
}

// A go bowl (body and its upturned lid holding a few stones) in the rectangle r.
void drawBowl(QPainter& p, QRectF r, bool blackStones) {
    // The seed depends on the stone colour, so the two bowls differ in grain; a ringScale of 0.5
    // gives narrower rings.
    const QImage wood = woodTexture(int(r.width()), int(r.height()), QColor(196, 130, 66), QColor(120, 70, 30),
                                    blackStones ? 5 : 9, 0.5);
    // The body fills the lower part of r: for a 72-high r it starts 21.6 down and is about 49
    // high, leaving the top for the lid.
    const QRectF body(r.left() + 2, r.top() + r.height() * 0.30, r.width() - 4, r.height() * 0.68);
    QPainterPath bodyPath;
    bodyPath.addEllipse(body);
    // save and restore remove the body clip again, so the outline and the lid are not cut to the
    // body's ellipse.
    p.save();
    p.setClipPath(bodyPath);
    p.drawImage(r.topLeft(), wood);
    // The highlight centre is shifted up and to the left, so the bowl looks lit from the same side
    // as the frames.
    QRadialGradient light(body.center() - QPointF(body.width() * 0.2, body.height() * 0.25), body.width() * 0.7);
    light.setColorAt(0, QColor(255, 240, 210, 90));
    light.setColorAt(1, QColor(30, 10, 0, 120));
    p.fillRect(body, light);
    p.restore();
    p.setPen(QPen(QColor(70, 36, 12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(body);
    // The lid, upturned on top, with the stones taken so far.
    const QRectF lid(r.left() + 4, r.top() + r.height() * 0.18, r.width() - 8, r.height() * 0.26);
    // Dark at the top and light below, which reads as the hollow of an upturned lid.
    QLinearGradient lidShade(lid.topLeft(), lid.bottomLeft());
    lidShade.setColorAt(0, QColor(150, 92, 40));
    lidShade.setColorAt(1, QColor(206, 146, 80));
    p.setBrush(lidShade);
    p.drawEllipse(lid);
    // The stone radius is 11% of the bowl width (6.6 for 60). The four offsets scatter the stones
    // around the lid centre.
    const double sr = r.width() * 0.11;
    const QPointF c = lid.center();
    for (QPointF d : {QPointF(-sr * 1.6, 0), QPointF(0, -sr * 0.5), QPointF(sr * 1.5, 0.2 * sr), QPointF(-0.3 * sr, sr * 0.6)})
        paintStone(p, c + d, sr, blackStones);
}

}  // namespace

QImage recordPanelBackground() {
    QImage img(155, 90, QImage::Format_RGB32);
    QPainter p(&img);
    fillPaper(p, img.rect(), QColor(250, 244, 226), QColor(232, 218, 186));
    p.setPen(QColor(200, 180, 140));
    // Adjusting by -1 keeps the one-pixel outline inside the 155x90 image.
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(215, 198, 160));
    // A divider at half height (45 of 90).
    p.drawLine(4, 45, 150, 45);
    return img;
}

QImage titlePanel() {
    QImage img(127, 372, QImage::Format_RGB32);
    // The teal shows in the corners outside the rounded plaque.
    img.fill(kTeal);
    {
        // The painter lives in this block, so it has finished before the image is returned.
        const QImage wood = woodTexture(127, 372, QColor(120, 70, 32), QColor(70, 36, 14), 31, 0.7);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath plaque;
        // The plaque is inset 4 pixels; the gold border at 272 sits a further 5 pixels in.
        plaque.addRoundedRect(QRectF(4, 4, 119, 364), 10, 10);
        p.setClipPath(plaque);
        p.drawImage(0, 0, wood);
        p.setClipping(false);
        p.setPen(QPen(QColor(220, 180, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(9, 9, 109, 354), 7, 7);
        p.setPen(QColor(245, 215, 130));
        // x 63 is about the middle of the 127-wide panel, so all three vertical texts share one
        // centre line.
        drawVertical(p, "囲碁対局", 63, 20, 17, 20);
        p.setPen(QColor(255, 236, 170));
        drawVertical(p, "碁丸", 63, 112, 64, 74);
        p.setPen(QColor(245, 215, 130));
        drawVertical(p, "九路盤", 63, 274, 15, 18);
        // Three stones 19 pixels apart, alternating black, white, black, near the bottom of the
        // plaque.
        paintStone(p, QPointF(44, 345), 9, true);
        paintStone(p, QPointF(63, 345), 9, false);
        paintStone(p, QPointF(82, 345), 9, true);
    }
    return img;
}

QImage stoneBowls() {
    QImage img(64, 154, QImage::Format_RGB32);
    img.fill(kTeal);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two 60x72 bowls stacked with a 4-pixel gap, black stones above white.
    drawBowl(p, QRectF(2, 2, 60, 72), true);
    drawBowl(p, QRectF(2, 78, 60, 72), false);
    return img;
}

QImage dolphin() {
    QImage img(64, 60, QImage::Format_RGB32);
    img.fill(kTeal);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The sea: two waves along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 190));
    QPainterPath sea;
    // The sea line meets y 50 at x 0, 32 and 64, and each cubic dips and rises between these
    // points.
    sea.moveTo(0, 50);
    sea.cubicTo(10, 44, 20, 56, 32, 50);
    sea.cubicTo(44, 44, 54, 56, 64, 50);
    sea.lineTo(64, 60);
    sea.lineTo(0, 60);
    p.drawPath(sea);
    // The dolphin leaping from right to left in an arc.
    QPainterPath body;
    body.moveTo(6, 30);                    // snout
    body.cubicTo(10, 24, 16, 14, 30, 12);  // forehead and back
    body.cubicTo(42, 10, 52, 18, 56, 30);  // back towards the tail
    body.lineTo(62, 26);                   // upper fluke
    body.lineTo(59, 34);
    body.lineTo(62, 41);                   // lower fluke
    body.lineTo(54, 35);
    body.cubicTo(48, 26, 38, 22, 28, 24);  // belly
    body.cubicTo(20, 25, 14, 30, 10, 32);
    body.closeSubpath();
    QLinearGradient skin(QPointF(30, 10), QPointF(30, 32));
    skin.setColorAt(0, QColor(70, 100, 140));
    skin.setColorAt(1, QColor(190, 215, 235));
    p.setBrush(skin);
    p.setPen(QPen(QColor(30, 50, 80), 0.8));
    p.drawPath(body);
    QPainterPath fin;  // dorsal fin
    fin.moveTo(31, 12);
    fin.cubicTo(32, 5, 36, 3, 39, 3);
    fin.cubicTo(37, 6, 37, 9, 39, 12);
    p.setBrush(QColor(70, 100, 140));
    p.drawPath(fin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 50));
    p.drawEllipse(QPointF(15, 24), 1.3, 1.3);  // eye
    p.setBrush(QColor(255, 255, 255, 200));    // splashes
    for (QPointF d : {QPointF(8, 44), QPointF(14, 40), QPointF(52, 46), QPointF(57, 43)}) p.drawEllipse(d, 1.6, 1.6);
    return img;
}

QImage noticeBackground() {
    QImage img(400, 170, QImage::Format_RGB32);
    {
        // This painter must end before drawWoodFrame opens its own painter on the same image,
        // because a paint device can have only one active painter.
        QPainter p(&img);
        fillPaper(p, img.rect(), QColor(252, 248, 234), QColor(236, 224, 196));
    }
    drawWoodFrame(img, 8, 41);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A corner of a board with two stones, as a quiet emblem in the lower left.
    p.setPen(QPen(QColor(190, 160, 110), 1));
    // The horizontals run from 22 to 70 and the verticals from 120 to 150. The stones sit on
    // intersections: (36,134) is the second line in each direction, and (50,120) is the third
    // vertical on the first horizontal.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(22, 120 + i * 14, 70, 120 + i * 14);
        p.drawLine(22 + i * 14, 120, 22 + i * 14, 150);
    }
    paintStone(p, QPointF(36, 134), 6, true);
    paintStone(p, QPointF(50, 120), 6, false);
    return img;
}

QImage okGlyph() {
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(QColor(239, 232, 214));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hill;  // a green hill with a white check on it
    hill.moveTo(1, 21);
    hill.cubicTo(5, 8, 9, 3, 12, 3);
    hill.cubicTo(15, 3, 19, 8, 23, 21);
    hill.closeSubpath();
    QLinearGradient g(QPointF(12, 3), QPointF(12, 21));
    g.setColorAt(0, QColor(90, 180, 80));
    g.setColorAt(1, QColor(30, 110, 40));
    p.setPen(QPen(QColor(20, 80, 30), 1));
    p.setBrush(g);
    p.drawPath(hill);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(7.5, 13), QPointF(11, 16.5), QPointF(17, 9)}));
    return img;
}

QImage dialogFrame() {
    QImage img(630, 452, QImage::Format_RGB32);
    {
        // Scoped for the same reason as in noticeBackground, before drawWoodFrame paints the
        // image.
        QPainter p(&img);
        fillPaper(p, img.rect(), QColor(246, 240, 224), QColor(226, 214, 186));
    }
    drawWoodFrame(img, 12, 53);
    return img;
}

}  // namespace pictures
