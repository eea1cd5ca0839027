#pragma once
// Small helpers that create the window's controls the way the forms lay them out:
// each with its name, caption and position in client pixels.

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// A label (or picture) that reports clicks.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The trace memo: read-only text without scroll bars; a click switches both scroll bars
// on (lines then run on instead of wrapping) and the next click off again.
class TraceMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The program's font, IPA Mincho, at a pixel size.
QFont minchoFont(int pixelSize);

// A button that never takes the keyboard focus (the window handles every key).
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A label at (x, y) sized to its text, or with a geometry when one is given.
ClickLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// A read-only field of the main window, or an editable one in a dialog.
QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, QRect geometry, bool readOnly);
// A panel with a background colour (invalid colour: transparent).
QFrame* makePanel(QWidget* parent, const char* name, QRect geometry, QColor background);
// A group box with a caption.
QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry);

}  // namespace ui
