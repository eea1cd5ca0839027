/*
 * Shows a text file read-only in a dialog of its own, with one close button. The constructor
 * builds the text view and the button. showFile reads the whole file, decodes it and brings the
 * dialog to the front, and it leaves the dialog untouched when the file cannot be opened.
 */
#include "ui/readme_window.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "records/cp932.h"
#include "ui/controls.h"

namespace ui {

namespace {

// The file's bytes as text: UTF-8 when they are valid UTF-8, else the program's cp932.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // The error flag covers the whole array, so one invalid sequence anywhere sends the entire
    // file down the cp932 path.
    if (!utf8.hasError()) return text;
    return QString::fromStdString(records::fromCp932(std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace

ReadmeWindow::ReadmeWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("ReadmeWindow");
    setWindowTitle("碁丸説明");
    resize(620, 520);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFont(minchoFont(15));
    Memo1->setStyleSheet("QPlainTextEdit { background: #fffdf6; color: #1a1a1a; }");
    auto* close = new QPushButton("閉じる", this);
    close->setObjectName("BitBtn1");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(close, 0, Qt::AlignRight);
}

bool ReadmeWindow::showFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    Memo1->setPlainText(decodeText(file.readAll()));
    // Puts the view at the first line rather than wherever the cursor was left.
    Memo1->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace ui
