#pragma once
// The explanation window of the start screen: Readme.txt shown read-only in a window of
// the program, so that no outside text viewer is needed.

#include <QDialog>

class QPlainTextEdit;

namespace ui {

class ReadmeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReadmeWindow(QWidget* parent = nullptr);
    // Loads the file (UTF-8, or cp932 when it is not valid UTF-8) and shows the window
    // in front; false when the file cannot be read (the window stays hidden).
    bool showFile(const QString& path);

    QPlainTextEdit* Memo1;
};

}  // namespace ui
