#pragma once
// The build-time picture generator: every bitmap the program loads, drawn with the
// cell layouts the window code relies on, and the click sound.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace pictures {

// A wood texture of the given size; `light` and `dark` are the two grain colours and
// `seed` varies the pattern; `ringScale` > 1 gives wider growth rings.
QImage woodTexture(int width, int height, QColor light, QColor dark, int seed, double ringScale = 1.0);

// The 383x383 main board: grid lines 41 pixels apart from (26,25), star points.
QImage mainBoard();
// The 183x183 preview board: grid lines 20 pixels apart from (11,11), star points.
QImage previewBoard();

// 82x82: black stone (0,0), its mask (41,0), white stone (0,41), its mask (41,41).
QImage largeStones();
// 40x60 small icons: black (0,0), black mask (20,0), white (0,20), white mask (20,20),
// captured black (0,40), captured white (20,40).
QImage smallStones();

QImage recordPanelBackground();  // MyFav, 155x90
QImage titlePanel();              // fav1, 127x372
QImage stoneBowls();              // fav2, 64x154
QImage dolphin();                 // iruka, 64x60
QImage noticeBackground();        // mymese24, 400x170
QImage okGlyph();                 // YamaOk, 24x24
QImage dialogFrame();             // Mywaku, 630x452

// Writes a short click (16-bit mono PCM WAV) to `path`; false when it cannot be written.
bool writeClickSound(const QString& path);

// Paints a shaded stone of radius r centred on c.
void paintStone(QPainter& p, QPointF c, double r, bool black);

// The program's text font (IPA Mincho) at the given pixel size.
QFont minchoFont(int pixelSize);

}  // namespace pictures
