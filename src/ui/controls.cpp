/*
 * Creates and adjusts the window's Qt controls. Two widget subclasses change mouse handling. Each
 * make function creates a widget owned by its parent and names it with setObjectName, so the
 * window can find it again by name. It then places the widget at a fixed geometry.
 */
#include "ui/controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace ui {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Only the left button emits clicked; the base handler still runs for every button.
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

void TraceMemo::mousePressEvent(QMouseEvent* event) {
    // The vertical policy alone holds the state, and both bars are switched together from it.
    // Wrapping is turned off while the bars are on, so long lines can be scrolled sideways.
    const bool on = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const Qt::ScrollBarPolicy next = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    setVerticalScrollBarPolicy(next);
    setHorizontalScrollBarPolicy(next);
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QPlainTextEdit::mousePressEvent(event);
}

QFont minchoFont(int pixelSize) {
    QFont f("IPAMincho");
    f.setPixelSize(pixelSize);
    return f;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

ClickLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* l = new ClickLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, QRect geometry, bool readOnly) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setReadOnly(readOnly);
    // A read-only field also leaves the focus chain, so keys keep reaching the window's client
    // area.
    if (readOnly) e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QFrame* makePanel(QWidget* parent, const char* name, QRect geometry, QColor background) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::StyledPanel);
    // The style sheet selects the frame by its object name, so the colour and border do not spread
    // to child frames.
    if (background.isValid())
        f->setStyleSheet(QString("QFrame#%1 { background: %2; border: 1px solid #305050; border-radius: 3px; }")
                             .arg(name, background.name()));
    return f;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(geometry);
    return g;
}

}  // namespace ui
