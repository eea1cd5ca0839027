/*
 * Implements the core's screen interface on top of Form1. Board calls turn a point number into
 * window pixels with pointX and pointY, then draw on the board canvas. Text, trace and repaint
 * calls look controls up by name, and do nothing when the control is not found. Clicks go to the
 * click sound, notices to Form5, and ticks come from an elapsed timer started at construction.
 */
#include "ui/qt_screen.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QThread>

#include "ui/board_canvas.h"
#include "ui/click_sound.h"
#include "ui/form1.h"
#include "ui/form5.h"
#include "ui/pixels.h"

namespace ui {

namespace {
constexpr int kBlackStone = 1;
// The view's data and explicit length are passed, since a string_view need not end in a null
// character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

QtScreen::QtScreen(Form1& window, ClickSound& sound) : window_(window), sound_(sound) { clock_.start(); }

void QtScreen::drawStone(int p, int colour, int moveNumber) {
    window_.canvas().drawStone(pointX(p), pointY(p), colour);
    // A move number of 0 or less draws the stone without a number.
    if (moveNumber > 0) window_.canvas().drawNumber(moveNumber, pointX(p), pointY(p), colour);
}

void QtScreen::eraseStone(int p) { window_.canvas().erasePoint(pointX(p), pointY(p)); }

void QtScreen::drawLastMoveMarker(int p, int colour) {
    window_.canvas().drawLastMoveMarker(pointX(p), pointY(p), colour);
}

void QtScreen::setText(std::string_view control, std::string_view text) { window_.setControlText(q(control), q(text)); }

void QtScreen::appendTrace(std::string_view line) {
    if (auto* memo = window_.findChild<QPlainTextEdit*>("Memo1")) memo->appendPlainText(q(line));
}

void QtScreen::repaintNow(std::string_view control) {
    if (QWidget* w = window_.control(q(control))) w->repaint();
}

void QtScreen::playClick() { sound_.play(); }

void QtScreen::pause(int ms) {
    // Instant pauses or a non-positive length return at once. Otherwise the loop polls every 5 ms,
    // so the wait can run a few milliseconds past ms.
    if (instantPauses_ || ms <= 0) return;
    // The window repaints during the wait, but no click or key is taken.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}

std::int64_t QtScreen::tickCount() const { return clock_.elapsed(); }

// Unlike pause, this also delivers clicks and keys.
void QtScreen::processEvents() { QCoreApplication::processEvents(); }

void QtScreen::showNotice(std::string_view text) { window_.form5().showNotice(q(text)); }

void QtScreen::drawDeadMark(int p, int stoneColour) {
    // The cross contrasts with the stone: white on a black stone, black on any other colour.
    const QColor ink = stoneColour == kBlackStone ? Qt::white : Qt::black;
    window_.canvas().drawCross(pointX(p), pointY(p), ink);
}

void QtScreen::drawUnsettledMark(int p, int stoneColour) {
    // Cyan marks an unsettled black stone and red any other colour.
    const QColor ink = stoneColour == kBlackStone ? QColor(0, 255, 255) : QColor(255, 0, 0);
    window_.canvas().drawQuestionMark(pointX(p), pointY(p), ink);
}

// Only the four status values are drawn; any other value leaves the point unmarked.
void QtScreen::drawAreaMark(int p, int status) {
    BoardCanvas& canvas = window_.canvas();
    if (status == 4000) canvas.drawAreaSquare(pointX(p), pointY(p), QColor(255, 0, 255));  // white's area
    if (status == 5000) canvas.drawAreaSquare(pointX(p), pointY(p), QColor(0, 255, 0));    // black's area
    if (status == 3100) canvas.drawAreaCircle(pointX(p), pointY(p), QColor(255, 0, 0));    // white's, provisional
    if (status == 3200) canvas.drawAreaCircle(pointX(p), pointY(p), QColor(0, 0, 255));    // black's, provisional
}

}  // namespace ui
