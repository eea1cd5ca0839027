/*
 * Creates the fixed-size borderless preview window and moves it to the top-right corner of the
 * primary screen, when there is one.
 */
#include "ui/form4.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

Form4::Form4(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("Form4");
    setWindowTitle("Form4");
    setFixedSize(182, 183);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // QRect::right() is one pixel inside the edge, hence the +1.
        move(area.right() + 1 - width(), area.top());
    }
}

}  // namespace ui
