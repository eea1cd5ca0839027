#pragma once
// Driving the real main window in tests: a QApplication on the offscreen platform, the
// run folder as working directory, mouse events in client pixels, and an answerer that
// handles modal windows (settings dialog, notice, question boxes) so nothing blocks.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QPushButton>

#include "ui/controls.h"
#include "ui/form1.h"

class QTimer;
class QWidget;

namespace uitest {

// Creates the application once and enters the run folder.
void ensureApplication();

// Answers modal windows in the order they appear; an unexpected one is recorded and closed.
class ModalAnswerer {
public:
    ModalAnswerer();
    ~ModalAnswerer();
    // Queues the handler of the next modal window; it must close the window.
    void then(std::function<void(QWidget*)> handler);
    // Texts of the notices shown (Form5), in order.
    QStringList notices;
    // Object names or titles of modal windows that had no handler.
    QStringList unexpected;

private:
    void poll();
    std::deque<std::function<void(QWidget*)>> handlers_;
    QTimer* timer_;
};

// A main window with instant pauses, and helpers to play on it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    rules::GameState& g() { return window->state(); }

    // Mouse movement and button press at client pixel (x, y).
    void moveMouse(int x, int y);
    void pressMouse(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // Moves to the intersection of display column a and row b (1..9) and clicks it.
    void clickIntersection(int a, int b);
    // Clicks the named button of the main window.
    void clickButton(const char* name);
    // Starts a game through the settings dialog; `setup` fills the dialog before OK.
    void startNewGame(std::function<void(ui::Form2&)> setup);
    // Presses the key on the client area.
    void pressKey(int key);

    std::unique_ptr<ui::Form1> window;
    std::unique_ptr<ModalAnswerer> answerer;
};

// The grid point of display column a and row b (1..9).
constexpr int pointOf(int a, int b) { return 21 * (a + 5) + (b + 5); }

}  // namespace uitest
