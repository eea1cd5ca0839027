/*
 * Builds the test harness around the real main window: one process-wide QApplication, a fresh
 * window per test, and input events sent straight to its client area. A ModalAnswerer polls on a
 * timer for the active modal widget, because a modal window holds control inside its own event
 * loop and only timer callbacks run there. Handlers queued with then are used in order, one per
 * modal window. Notices with no handler are dismissed, and anything else is recorded and rejected.
 * TearDown turns every recorded unexpected window into a test failure.
 */
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>

#include "ui/form2.h"
#include "ui/form5.h"
#include "ui/qt_screen.h"

namespace uitest {

// The statics keep argc and argv alive for as long as the QApplication, which holds on to them.
// The application is created on the first call only and is never deleted.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        app = new QApplication(argc, argv);
        // When GOMARU_RUN_DIR is set it becomes the working directory, so relative files such as
        // Readme.txt resolve against it.
        if (const char* run = std::getenv("GOMARU_RUN_DIR")) QDir::setCurrent(QString::fromLocal8Bit(run));
    }
}

// The timer fires every 5 ms and also runs inside the nested event loop of a modal dialog, which
// lets poll answer it.
ModalAnswerer::ModalAnswerer() : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
    timer_->start(5);
}

// The timer has no parent, so it is deleted here. This stops any later timeout from calling poll
// on a destroyed answerer.
ModalAnswerer::~ModalAnswerer() { delete timer_; }

void ModalAnswerer::then(std::function<void(QWidget*)> handler) { handlers_.push_back(std::move(handler)); }

void ModalAnswerer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    // A notice's text is recorded before any handling, whether or not a handler then takes the
    // window.
    if (auto* notice = qobject_cast<ui::Form5*>(modal)) notices << notice->text();
    if (!handlers_.empty()) {
        auto handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(modal);
        return;
    }
    if (auto* notice = qobject_cast<ui::Form5*>(modal)) {
        notice->BitBtn1->click();
        return;
    }
    unexpected << (modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName());
    // Only a QDialog is rejected. Any other modal widget is recorded but stays open.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

void WindowTest::SetUp() {
    ensureApplication();
    window = std::make_unique<ui::Form1>();
    // Instant pauses keep the window's timed waits from slowing the tests.
    window->screen().setInstantPauses(true);
    window->show();
    answerer = std::make_unique<ModalAnswerer>();
}

void WindowTest::TearDown() {
    // Unexpected modal windows are checked first. The answerer is then reset before the window, so
    // its timer stops before the widgets go away.
    EXPECT_TRUE(answerer->unexpected.isEmpty()) << answerer->unexpected.join(", ").toStdString();
    answerer.reset();
    window.reset();
}

void WindowTest::moveMouse(int x, int y) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), window->client()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->client(), &e);
}

void WindowTest::pressMouse(int x, int y, Qt::MouseButton button) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), window->client()->mapToGlobal(QPointF(x, y)), button,
                  button, Qt::NoModifier);
    QApplication::sendEvent(window->client(), &e);
}

// For column 3 row 3, x = 41·3+66 = 189 and y = 41·3−2 = 121, so both events land at (192, 117).
// The move comes before the press so the window knows the hovered point.
void WindowTest::clickIntersection(int a, int b) {
    const int x = 41 * a + 66, y = 41 * b - 2;
    moveMouse(x + 3, y - 4);  // anywhere inside the band of that intersection
    pressMouse(x + 3, y - 4);
}

void WindowTest::clickButton(const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(window->control(name));
    // ASSERT_NE leaves only this helper on a null control; the calling test carries on.
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

void WindowTest::startNewGame(std::function<void(ui::Form2&)> setup) {
    // The handler is queued before the click because the dialog opens as a modal window and is
    // answered from the timer.
    answerer->then([setup](QWidget* modal) {
        auto* dialog = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(dialog, nullptr);
        setup(*dialog);
        dialog->BitBtn1->click();
    });
    clickButton("SpeedButton22");
}

void WindowTest::pressKey(int key) {
    // The key event goes directly to the client widget with no modifiers, whatever widget has
    // focus.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window->client(), &e);
}

}  // namespace uitest
