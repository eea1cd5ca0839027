#pragma once
// Form3: the record list window (its list, buttons and catalogue come with the record screens).

#include <QDialog>

namespace ui {

class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
};

}  // namespace ui
