#pragma once
// The mapping between board points and window pixels: line a is drawn at
// x = (a - 5) * 41 + 66, line b at y = (b - 5) * 41 - 2; the board picture lies at (81,14).

#include <QPoint>

namespace ui {

inline constexpr int kBoardLeft = 81;
inline constexpr int kBoardTop = 14;
inline constexpr int kBoardSize = 383;

// Window x of the intersection of point p.
constexpr int pointX(int p) { return (p / 21 - 5) * 41 + 66; }
// Window y of the intersection of point p.
constexpr int pointY(int p) { return (p % 21 - 5) * 41 - 2; }
// The point whose intersection is at window pixel (x, y).
constexpr int pointAt(int x, int y) { return ((x - 66) / 41) * 21 + (y + 2) / 41 + 110; }

}  // namespace ui
