#pragma once
// Form4: the small borderless board at the top right of the screen that previews a record
// of the list (its drawing comes with the record screens).

#include <QWidget>

namespace ui {

class Form4 : public QWidget {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
};

}  // namespace ui
