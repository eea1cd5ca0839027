#pragma once
// The window's side of the seam: the core draws, writes texts, clicks and pauses
// through this, and it forwards to the board canvas and the controls of Form1.

#include <QElapsedTimer>

#include "platform/screen.h"

namespace ui {

class Form1;
class ClickSound;

class QtScreen final : public platform::Screen {
public:
    QtScreen(Form1& window, ClickSound& sound);

    void drawStone(int p, int colour, int moveNumber) override;
    void eraseStone(int p) override;
    void drawLastMoveMarker(int p, int colour) override;
    void setText(std::string_view control, std::string_view text) override;
    void appendTrace(std::string_view line) override;
    void repaintNow(std::string_view control) override;
    void playClick() override;
    void pause(int ms) override;
    std::int64_t tickCount() const override;
    void processEvents() override;
    void showNotice(std::string_view text) override;
    void drawDeadMark(int p, int stoneColour) override;
    void drawUnsettledMark(int p, int stoneColour) override;
    void drawAreaMark(int p, int status) override;

    // With instant pauses, pause() returns at once (tests, and the window never blocks).
    void setInstantPauses(bool instant) { instantPauses_ = instant; }

private:
    Form1& window_;
    ClickSound& sound_;
    QElapsedTimer clock_;
    bool instantPauses_ = false;
};

}  // namespace ui
