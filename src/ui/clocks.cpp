#include "ui/clocks.h"

#include <QTime>

#include "rules/moves.h"
#include "ui/board_painter.h"
#include "ui/form1.h"

namespace ui {

namespace {

// Adds a second to the clock whose time is running and shows it; against the computer
// the computer's clock runs while it thinks (busy cursor), the human's otherwise.
void tickGameClock(Form1& w, rules::GameState& g) {
    int shownValue = 0;
    bool blackClock = false;
    if (g.playMode == 1) {
        const bool thinking = busyCursorShown();
        int& clock = thinking ? g.computerClock : g.humanClock;
        clock += 1000;
        shownValue = clock;
        blackClock = thinking == (g.computerIsBlack == 1);
    } else {
        blackClock = rules::isBlackToMove(g);
        int& clock = blackClock ? g.blackClock : g.whiteClock;
        clock += 1000;
        shownValue = clock;
    }
    w.setControlText(blackClock ? "Edit2" : "Edit5", QString::fromStdString(rules::formatClock(shownValue)));
}

}  // namespace

void Timer1Timer(Form1& w, rules::GameState& g) {
    if (g.clockRunning == 1) tickGameClock(w, g);
    if (!w.shown("SpeedButton28")) w.setControlText("Label8", QTime::currentTime().toString("HH:mm:ss"));
}

}  // namespace ui
