#pragma once
// Form5: the notice window, one line of text and an OK button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class Form5 : public QDialog {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    // Puts `text` into the field and shows the window modally until OK.
    void showNotice(const QString& text);
    // The text shown last.
    QString text() const;

    QLabel* Label1;
    QPushButton* BitBtn1;
};

}  // namespace ui
