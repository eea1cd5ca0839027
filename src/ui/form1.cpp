/*
 * Builds the main window and routes its input. The constructor creates the shared GameState, the
 * canvas, painter, screen, dialogs and flow objects in dependency order, then starts the timers
 * and resets the game. The client area draws the canvas at the board's offset and forwards mouse
 * and key events in client pixels to FormMouseMove, FormMouseDown and FormKeyDown. These move the
 * cursor over the nine-by-nine grid and pass clicks and keys to GameFlow, CountFlow or
 * RecordScreens according to playMode and endPhase. Controls are found by object name, and names
 * marked unavailable stay disabled whatever later enable calls ask for.
 */
#include "ui/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include "rules/moves.h"
#include "ui/board_canvas.h"
#include "ui/board_painter.h"
#include "ui/click_sound.h"
#include "ui/count_flow.h"
#include "ui/form2.h"
#include "ui/records/preview_board.h"
#include "ui/records/record_list.h"
#include "ui/records/sgf_commands.h"
#include "ui/form5.h"
#include "ui/game_flow.h"
#include "ui/pixels.h"
#include "ui/qt_screen.h"
#include "ui/readme_window.h"
#include "ui/clocks.h"
#include "ui/record_saving.h"
#include "ui/record_screens.h"
#include "ui/records/print_record.h"

namespace ui {

namespace {

// The client area: shows the board canvas and passes mouse and key events to Form1
// in client pixels.
class ClientArea : public QWidget {
public:
    ClientArea(Form1& window) : QWidget(&window), window_(window) {
        setObjectName("Form1Client");
        setFixedSize(632, 434);
        // Mouse tracking sends moves without a pressed button to FormMouseMove, so the cursor
        // follows the pointer.
        setMouseTracking(true);
        // StrongFocus lets the area take the keyboard; every key goes to FormKeyDown.
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0, 128, 128));
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Canvas pixel (0, 0) lands at client pixel (kBoardLeft, kBoardTop).
        p.drawImage(QPoint(kBoardLeft, kBoardTop), window_.canvas().image());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        window_.FormMouseMove(at.x(), at.y());
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = e->position().toPoint();
        window_.FormMouseDown(e->button(), at.x(), at.y());
    }
    void keyPressEvent(QKeyEvent* e) override { window_.FormKeyDown(e->key()); }

private:
    Form1& window_;
};

qreal screenPixelRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen a ratio of 1 is used.
    return s ? s->devicePixelRatio() : 1.0;
}

}  // namespace

Form1::Form1(const QString& programPath) : QMainWindow(nullptr) {
    setObjectName("Form1");
    // The game state comes first, since the painter, screen, dialogs and flows all hold references
    // to it.
    g_ = std::make_unique<rules::GameState>();
    rules::initGameState(*g_, programPath.toStdString());
    setWindowTitle(" 囲碁対局  碁 丸  [ 九路盤 ]    ");
    sound_ = std::make_unique<ClickSound>("pin.wav");
    canvas_ = std::make_unique<BoardCanvas>(screenPixelRatio());
    canvas_->loadPictures("bmp");
    client_ = new ClientArea(*this);
    setCentralWidget(client_);
    buildControls();
    buildMenu();
    // The window takes the fixed size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    painter_ = std::make_unique<BoardPainter>(*g_, *canvas_);
    screen_ = std::make_unique<QtScreen>(*this, *sound_);
    // The screen is set on the game state before the flows that call it through g_->screen are
    // created.
    g_->screen = screen_.get();
    form2_ = std::make_unique<Form2>(*g_);
    form3_ = std::make_unique<Form3>(*screen_, std::filesystem::current_path());
    form5_ = std::make_unique<Form5>();
    readme_ = new ReadmeWindow(this);
    flow_ = std::make_unique<GameFlow>(*this, *g_);
    records_ = std::make_unique<RecordScreens>(*this, *g_, *flow_);
    count_ = std::make_unique<CountFlow>(*this, *g_, *flow_);
    connectCommands();
    new SgfCommands(menuBar()->actions().front()->menu(), this, *g_, *screen_, *form3_);  // owned by the window
    flow_->setRecordWriter([this](rules::GameState& g, Form2& dialog) {
        return saveGameRecord(g, dialog, form3_->base());
    });
    startTimers();
    // The change handler is set only now, so drawing during construction requests no repaint; from
    // here on each changed rectangle is repainted.
    canvas_->setChangeHandler([this](QRect r) { client_->update(r); });
    // resetGame runs once every object it may reach exists.
    flow_->resetGame();
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - QPoint(320, 240));
    client_->setFocus();
}

Form4& Form1::form4() { return *form3_->form4; }

void Form1::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps the window open.
    if (flow_->mayClose())
        event->accept();
    else
        event->ignore();
}

void Form1::startTimers() {
    // The timers are looked up as children by name; Timer1 is started here, while Timer2 is only
    // connected.
    auto* timer1 = findChild<QTimer*>("Timer1");
    connect(timer1, &QTimer::timeout, this, [this] { Timer1Timer(*this, *g_); });
    timer1->start();
    connect(findChild<QTimer*>("Timer2"), &QTimer::timeout, this, [this] { records_->Timer2Timer(); });
}

void Form1::printCommand() {
    if (g_->boardBusy == 1 || busyCursorShown()) return;
    screen_->playClick();
    printRecord(*g_, this);
}

// Before the members are destroyed, the game state's screen is switched to the silent screen, so
// nothing torn down afterwards reaches the QtScreen.
Form1::~Form1() { g_->screen = &platform::silentScreen(); }

void Form1::showGameCaption() {
    setWindowTitle(" 囲碁対局 碁丸  [ 九路盤 ]");
}

// Controls are searched under the client area only, while menu actions are searched under the
// whole window.
QWidget* Form1::control(const QString& name) const { return client_->findChild<QWidget*>(name); }

QAction* Form1::menuItem(const QString& name) const { return findChild<QAction*>(name); }

void Form1::setControlText(const QString& name, const QString& text) {
    QWidget* w = control(name);
    // An unknown name or another widget type leaves nothing changed.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        edit->setCursorPosition(0);  // a long name shows its beginning
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(text);
}

QString Form1::controlText(const QString& name) const {
    QWidget* w = control(name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    // An unknown name or another widget type gives an empty string.
    return {};
}

void Form1::setShown(const QString& name, bool visible) {
    if (QWidget* w = control(name)) w->setVisible(visible);
}

bool Form1::shown(const QString& name) const {
    const QWidget* w = control(name);
    // isHidden reports the widget's own flag, so the answer holds even while the window itself is
    // not yet shown.
    return w && !w->isHidden();
}

void Form1::setEnabledControl(const QString& name, bool enabled) {
    if (QWidget* w = control(name)) w->setEnabled(enabled && !unavailable_.contains(name));
}

void Form1::setMenuEnabled(const QString& name, bool enabled) {
    if (QAction* a = menuItem(name)) a->setEnabled(enabled && !unavailable_.contains(name));
}

// Both the control and the menu item of that name are disabled, whichever of them exists.
void Form1::markUnavailable(const QString& name) {
    unavailable_.insert(name);
    setEnabledControl(name, false);
    setMenuEnabled(name, false);
}

void Form1::makeAvailable(const QString& name) {
    // The name leaves the set first, so the enable calls that follow are not overridden.
    unavailable_.remove(name);
    setEnabledControl(name, true);
    setMenuEnabled(name, true);
}

void Form1::FormMouseMove(int x, int y) {
    rules::GameState& g = *g_;
    if (g.playMode == 0 || g.boardBusy == 1) return;
    // Outside the grid area, only the first move out clears an empty point under the cursor;
    // outsideMoves_ counts the moves outside, so later ones draw nothing.
    if (x < 87 || x > 455 || y < 19 || y > 387) {
        if (outsideMoves_ == 0 && g.board[pointAt(g.cursorX, g.cursorY)] == rules::EMPTY)
            canvas_->erasePoint(g.cursorX, g.cursorY);
        ++outsideMoves_;
        return;
    }
    outsideMoves_ = 0;
    painter_->eraseCursor();
    // Bands of 40 pixels around each line; the pixel between two bands keeps the cursor.
    for (int i = 1; i <= 9; ++i) {
        // For i = 1 the horizontal band is 88 to 127, giving cursorX 107, and the vertical band is
        // 20 to 59, giving cursorY 39. For i = 9 the bands 416 to 455 and 348 to 387 give 435 and
        // 367, the same limits FormKeyDown keeps.
        if (41 * i + 46 < x && x <= 41 * i + 86) g.cursorX = 41 * i + 66;
        if (41 * i - 22 < y && y <= 41 * i + 18) g.cursorY = 41 * i - 2;
    }
    painter_->drawCursor();
}

void Form1::FormMouseDown(Qt::MouseButton button, int x, int y) {
    const rules::GameState& g = *g_;
    if (g.playMode == 0 || g.boardBusy == 1 || busyCursorShown()) return;
    // This is the same rectangle FormMouseMove uses; a click outside it clears the status labels,
    // whatever the button.
    if (86 < x && x <= 455 && 18 < y && y < 388) {
        // Only the left button acts on the board; other buttons inside the grid do nothing.
        if (button == Qt::LeftButton) actOnCursorPoint();
    } else {
        flow_->clearStatusLabels();
    }
}

void Form1::actOnCursorPoint() {
    const rules::GameState& g = *g_;
    // A game click plays, a removal click takes a dead string off, an input click enters a move.
    if ((g.playMode == 1 || g.playMode == 3) && g.endPhase == 0)
        flow_->boardClick();
    else if ((g.playMode == 1 || g.playMode == 3) && g.endPhase == 2)
        count_->removeDeadStone();
    else if (g.playMode == 2)
        records_->inputClick();
}

// One step is 41 pixels, the distance between lines; the callers keep the cursor within 107 to 435
// and 39 to 367.
void Form1::moveCursorByKey(int dx, int dy) {
    screen_->playClick();
    painter_->eraseCursor();
    g_->cursorX += 41 * dx;
    g_->cursorY += 41 * dy;
    painter_->drawCursor();
}

void Form1::FormKeyDown(int key) {
    rules::GameState& g = *g_;
    if (g.boardBusy == 1) return;
    // The record screens take keys first; with no game (mode 0) no other key acts.
    if (records_->handleKey(key) || g.playMode == 0) return;
    switch (key) {
    case Qt::Key_Left:
        if (g.cursorX > 107) moveCursorByKey(-1, 0);
        break;
    case Qt::Key_Up:
        if (g.cursorY > 39) moveCursorByKey(0, -1);
        break;
    case Qt::Key_Right:
        if (g.cursorX < 435) moveCursorByKey(1, 0);
        break;
    case Qt::Key_Down:
        if (g.cursorY < 367) moveCursorByKey(0, 1);
        break;
    case Qt::Key_Backspace:
        if (g.endPhase == 2) count_->undoRemoval();
        break;
    case Qt::Key_End:
        if (g.endPhase == 2) count_->finishRemoval();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter does nothing while the computer is thinking.
        if (busyCursorShown()) break;
        actOnCursorPoint();
        // The cursor is drawn again after the action, which may have drawn over it, unless the
        // action left mode 0.
        if (g.playMode != 0) painter_->drawCursor();
        break;
    default:
        break;
    }
}

}  // namespace ui
