#pragma once
// Form1: the main window. It owns the game record, the board canvas and the other
// windows; its client area (632x434, below the menu bar) holds the board and the
// controls at their fixed pixel positions, each named as the game flow refers to it.

#include <QMainWindow>
#include <QSet>
#include <memory>

#include "rules/game_state.h"

class QAction;

namespace ui {

class BoardCanvas;
class BoardPainter;
class ClickSound;
class CountFlow;
class Form2;
class Form3;
class Form4;
class Form5;
class GameFlow;
class QtScreen;
class ReadmeWindow;
class RecordScreens;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the game record, the controls, the other windows, loads the pictures from
    // bmp/ and the click from pin.wav in the working directory, and shows the start screen.
    explicit Form1(const QString& programPath = QString());
    ~Form1() override;

    rules::GameState& state() { return *g_; }
    GameFlow& flow() { return *flow_; }
    RecordScreens& recordScreens() { return *records_; }
    BoardCanvas& canvas() { return *canvas_; }
    BoardPainter& painter() { return *painter_; }
    QtScreen& screen() { return *screen_; }
    Form2& form2() { return *form2_; }
    Form3& form3() { return *form3_; }
    Form4& form4();
    Form5& form5() { return *form5_; }
    CountFlow& countFlow() { return *count_; }
    QWidget* client() const { return client_; }
    // The window that shows Readme.txt.
    ReadmeWindow& readmeWindow() { return *readme_; }

    // The caption of the start screen and of a game (no record path in it).
    void showGameCaption();
    // The control of the client area with that name, or null.
    QWidget* control(const QString& name) const;
    // The menu item with that name, or null.
    QAction* menuItem(const QString& name) const;
    // Sets the text of a label, field, button or the trace memo.
    void setControlText(const QString& name, const QString& text);
    // The caption or text of the named control.
    QString controlText(const QString& name) const;
    // Shows or hides a control; `shown` tells whether it is not hidden.
    void setShown(const QString& name, bool visible);
    bool shown(const QString& name) const;
    // Enables or disables a control or menu item; a command marked unavailable stays disabled.
    void setEnabledControl(const QString& name, bool enabled);
    void setMenuEnabled(const QString& name, bool enabled);
    // Disables a command whose screen or function the program does not have (yet), and
    // makes it available again once it has.
    void markUnavailable(const QString& name);
    void makeAvailable(const QString& name);

    // Window events of the client area, in client pixels.
    void FormMouseMove(int x, int y);
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormKeyDown(int key);

protected:
    // Leaving the program (close button or ファイル → 終了) asks about an unsaved game first.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildLeftColumn();
    void buildRightColumn();
    void buildStatusBar();
    void buildMenu();
    void composeRecordPanelPicture();
    void connectCommands();
    void actOnCursorPoint();
    void moveCursorByKey(int dx, int dy);
    void startTimers();
    void printCommand();

    std::unique_ptr<rules::GameState> g_;
    std::unique_ptr<ClickSound> sound_;
    std::unique_ptr<BoardCanvas> canvas_;
    std::unique_ptr<BoardPainter> painter_;
    std::unique_ptr<QtScreen> screen_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<CountFlow> count_;
    std::unique_ptr<GameFlow> flow_;
    std::unique_ptr<RecordScreens> records_;
    QWidget* client_ = nullptr;
    ReadmeWindow* readme_ = nullptr;  // owned by the window
    QSet<QString> unavailable_;
    int outsideMoves_ = 0;  // consecutive mouse movements outside the board
};

}  // namespace ui
