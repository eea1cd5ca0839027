#pragma once
// Form4: the borderless preview board beside the record list. It shows the final
// position of the selected record on a 183 x 183 picture with a 20-pixel grid and can
// be dragged anywhere with the left mouse button.

#include <filesystem>
#include <vector>

#include <QImage>
#include <QWidget>

#include "rules/game_state.h"

namespace ui {

class Form4 final : public QWidget {
    Q_OBJECT
public:
    // Loads bmp/KitiGoBan9.bmp and bmp/MyGoStone.bmp below `base` (drawn plainly when missing).
    explicit Form4(const std::filesystem::path& base, QWidget* parent = nullptr);

    // Shows the position left by playing `entries` (handicap stones first) with captures.
    // False when the record cannot be played through (the board is left empty).
    bool showPosition(const std::vector<int>& entries, int handicap);

    // The centre of point p in the window.
    static QPoint centreOf(int p) { return {(p / 21) * 20 - 109, (p % 21) * 20 - 109}; }

    // The colour shown at point p (EMPTY, BLACK or WHITE).
    int stoneAt(int p) const { return board_[p] > 0 ? board_[p] : rules::EMPTY; }

    // The picture as shown: board and stones.
    const QImage& picture() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void redraw();
    void drawStone(QImage& target, int p, int colour) const;

    QImage boardPicture_;
    QImage stonePicture_;
    QImage canvas_;
    rules::Grid board_{};
    QPoint dragOffset_;
};

}  // namespace ui
