#pragma once
// The one-second clock: the game clocks of both sides and the live time in the status bar.

namespace rules { struct GameState; }

namespace ui {

class Form1;

// One tick of Timer1: while the clock runs, one second more for the side whose time
// is running, shown in its colour's clock field; the time of day in Label8 while the
// 時刻 button is hidden.
void Timer1Timer(Form1& window, rules::GameState& g);

}  // namespace ui
