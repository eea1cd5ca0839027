/*
 * Creates the record list dialog with its object name, title and a fixed 632×453 size.
 */
#include "ui/form3.h"

namespace ui {

Form3::Form3(QWidget* parent) : QDialog(parent) {
    setObjectName("Form3");
    setWindowTitle(" 棋譜一覧");
    setFixedSize(632, 453);
}

}  // namespace ui
