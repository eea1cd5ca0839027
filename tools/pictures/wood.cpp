// Wood: a procedural grain texture, and the two boards drawn on it.

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pictures.h"

namespace pictures {

namespace {

// A repeatable pseudo-random value in 0..1 for an integer lattice point.
double lattice(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

// Smoothly interpolated value noise in 0..1.
double valueNoise(double x, double y, int seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Four octaves of value noise, 0..1.
double fbm(double x, double y, int seed) {
    double sum = 0, amp = 0.5, total = 0;
    for (int o = 0; o < 4; ++o) {
        sum += amp * valueNoise(x, y, seed + o * 17);
        total += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / total;
}

QColor mix(QColor a, QColor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Grid lines, border and star points of a board whose first line lies at `origin`
// (x and y given separately), `step` pixels apart.
void drawGrid(QImage& img, int originX, int originY, int step, int starRadius) {
    QPainter p(&img);
    const QColor ink(40, 26, 12);
    p.setPen(QPen(ink, 1));
    const int last = 8 * step;
    for (int i = 0; i < 9; ++i) {
        p.drawLine(originX + i * step, originY, originX + i * step, originY + last);
        p.drawLine(originX, originY + i * step, originX + last, originY + i * step);
    }
    // A slightly heavier outer line, drawn outside the first and last lines.
    p.drawRect(originX - 1, originY - 1, last + 2, last + 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int a : {2, 6})
        for (int b : {2, 6})
            p.drawEllipse(QPointF(originX + a * step + 0.5, originY + b * step + 0.5), starRadius, starRadius);
    p.drawEllipse(QPointF(originX + 4 * step + 0.5, originY + 4 * step + 0.5), starRadius, starRadius);
}

// A soft darkening towards the picture's edges, like the bevel of a board's rim.
void shadeEdges(QImage& img, int width) {
    QPainter p(&img);
    for (int i = 0; i < width; ++i) {
        p.setPen(QColor(60, 35, 10, 70 - 70 * i / width));
        p.drawRect(i, i, img.width() - 1 - 2 * i, img.height() - 1 - 2 * i);
    }
}

}  // namespace

QFont minchoFont(int pixelSize) {
    QFont f("IPAMincho");
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage woodTexture(int width, int height, QColor light, QColor dark, int seed, double ringScale) {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Straight grain running left to right, with gently wandering growth rings.
            const double warp = fbm(x * 0.006, y * 0.02, seed) * 9.0;
            const double rings = std::sin((y / ringScale + warp * 1.4 + 2.0 * std::sin(x * 0.006)) * 0.33);
            const double fibre = fbm(x * 0.35, y * 0.03, seed + 101);
            const double blotch = fbm(x * 0.01, y * 0.01, seed + 7);
            double t = 0.35 + 0.22 * rings * rings * rings + 0.28 * (fibre - 0.5) + 0.3 * (blotch - 0.5);
            img.setPixel(x, y, mix(light, dark, t).rgb());
        }
    }
    return img;
}

QImage mainBoard() {
    QImage img = woodTexture(383, 383, QColor(238, 200, 132), QColor(196, 140, 72), 11);
    shadeEdges(img, 6);
    drawGrid(img, 26, 25, 41, 3);
    return img;
}

QImage previewBoard() {
    QImage img = woodTexture(183, 183, QColor(238, 200, 132), QColor(196, 140, 72), 23, 0.6);
    shadeEdges(img, 3);
    drawGrid(img, 11, 11, 20, 2);
    return img;
}

}  // namespace pictures
