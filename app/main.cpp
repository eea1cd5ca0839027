// 碁丸: the main window (which creates the other windows), then the event loop until it closes.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "ui/form1.h"
#include "ui/translations.h"

namespace {

// Shows an error that reached the top of an event handler, as the platform's error box.
class GomaruApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, "碁丸", QString::fromUtf8(e.what()));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    GomaruApplication app(argc, argv);
    app.setFont(QFont("IPAMincho", 10));
    ui::installJapaneseQtTexts(app);
    ui::Form1 window(QCoreApplication::applicationFilePath());
    window.show();
    return app.exec();
}
