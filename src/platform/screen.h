#pragma once
// The seam between the rules/engine and the window system. The core draws, writes
// status texts, plays the click and pauses only through this interface; the desktop
// program implements it with Qt, the GTP engine and most tests use the silent one.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Screen {
public:
    virtual ~Screen() = default;

    // Draws a stone of `colour` (BLACK or WHITE) on board point p; with moveNumber > 0
    // the number is written on the stone.
    virtual void drawStone(int p, int colour, int moveNumber) { (void)p; (void)colour; (void)moveNumber; }
    // Redraws the empty intersection at p (grid lines, star point).
    virtual void eraseStone(int p) { (void)p; }
    // Draws the last-move marker on the stone at p.
    virtual void drawLastMoveMarker(int p, int colour) { (void)p; (void)colour; }
    // Draws the look-ahead's mark on the stone at p: a small filled square from 4 pixels
    // left of and above the point's centre to 5 pixels right of and below it, white for
    // a black stone, red for a white one.
    virtual void drawTrialMark(int p, int colour) { (void)p; (void)colour; }
    // Sets the text of the named control (Label7, Edit3, Label19, Memo1 ...).
    virtual void setText(std::string_view control, std::string_view text) { (void)control; (void)text; }
    // Appends a line to the trace memo Memo1.
    virtual void appendTrace(std::string_view line) { (void)line; }
    // Repaints the named control at once (status lines during a pause).
    virtual void repaintNow(std::string_view control) { (void)control; }
    // Plays the click sound asynchronously.
    virtual void playClick() {}
    // Waits `ms` milliseconds, letting the window repaint.
    virtual void pause(int ms) { (void)ms; }
    // Milliseconds since an arbitrary start, like a system tick count.
    virtual std::int64_t tickCount() const { return 0; }
    // Lets the window handle pending input and timers (used while the computer thinks).
    virtual void processEvents() {}
    // Shows the modal notice window with `text`.
    virtual void showNotice(std::string_view text) { (void)text; }

    // Marks of the position assessment, drawn over the board picture at board point p
    // (x, y its pixel centre). A dead stone gets an X of two lines (x-6,y-6)-(x+7,y+7)
    // and (x+6,y-6)-(x-7,y+7), white on a black stone and black on a white one.
    virtual void drawDeadMark(int p, int stoneColour) { (void)p; (void)stoneColour; }
    // An unsettled stone gets "?" at (x-5,y-12) in font size 18 on a transparent
    // background, red on a white stone and aqua on a black one.
    virtual void drawUnsettledMark(int p, int stoneColour) { (void)p; (void)stoneColour; }
    // An empty point's area: status 4000 (white's) fuchsia and 5000 (black's) lime as a
    // filled square (x-3,y-3)-(x+3,y+3); 3100 red and 3200 blue as a circle of radius 8.
    virtual void drawAreaMark(int p, int status) { (void)p; (void)status; }
};

// The silent screen: draws nothing, pauses return at once.
class SilentScreen final : public Screen {};

// Returns the shared silent screen (stateless, so sharing it is harmless).
Screen& silentScreen();

}  // namespace platform
