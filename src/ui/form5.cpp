/*
 * Builds the fixed-size notice dialog from a background picture, a large text label and a default
 * OK button that accepts the dialog. showNotice fills the label, gives OK the focus and blocks in
 * exec() until the window closes.
 */
#include "ui/form5.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/controls.h"

namespace ui {

Form5::Form5(QWidget* parent) : QDialog(parent) {
    setObjectName("Form5");
    setWindowTitle("囲碁対局  碁丸  [ 九路盤 ]");
    setFixedSize(400, 170);
    // The background label is created first, so Label1 and BitBtn1, created after it as siblings,
    // are stacked above it.
    auto* background = new QLabel(this);
    background->setGeometry(0, 0, 400, 170);
    background->setPixmap(QPixmap("bmp/mymese24.bmp"));
    background->setStyleSheet("background: #f8f2e0;");
    Label1 = makeLabel(this, "Label1", QString(), QRect(24, 40, 352, 40));
    Label1->setFont(minchoFont(20));
    Label1->setStyleSheet("color: #202060; background: transparent;");
    BitBtn1 = makeButton(this, "BitBtn1", " OK", QRect(150, 110, 100, 34));
    BitBtn1->setIcon(QPixmap("bmp/YamaOk.bmp"));
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void Form5::showNotice(const QString& text) {
    Label1->setText(text);
    BitBtn1->setFocus();
    exec();
}

QString Form5::text() const { return Label1->text(); }

}  // namespace ui
