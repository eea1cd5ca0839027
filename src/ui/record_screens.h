#pragma once
// The record screens of the main window: replay of a record chosen from the record
// list (stepping by hand and automatically), record input and record editing, and
// continuing from the position shown as a game against the computer or between humans.

namespace rules { struct GameState; }

class QTimer;

namespace ui {

class Form1;
class GameFlow;

class RecordScreens {
public:
    RecordScreens(Form1& window, rules::GameState& g, GameFlow& flow);

    // 棋譜一覧: the record list; the record chosen with OK opens on the replay screen.
    void openRecordFromList();
    // The replay screen for the record just read.
    void enterReplay();
    // 棋譜入力: the record-information dialog (with the handicap), then the input screen.
    void startRecordInput();
    // The record-information dialog for input; false when it was not closed with OK.
    bool editRecordInfo();
    // 棋譜編集: the replay screen becomes the input screen at the current move.
    void switchToEditing();
    // A click (or Enter) on the input screen: the next stone, black or white by turn.
    void inputClick();
    // パス and 訂正 on the input screen.
    void inputPass();
    void inputTakeBack();
    // 完了: offers to save the typed record, then back to the start screen.
    void finishInput();
    // 盤クリア: the input board emptied.
    void clearInputBoard();
    // ここから電脳と対局: the computer takes the side to move and moves.
    void continueAgainstComputer();
    // ここから人と人の対局: two humans go on from the position shown.
    void continueBetweenHumans();
    // 再現終了, 入力終了, 編集終了: back to the start screen without saving.
    void endRecordScreen();

    // The stepping commands of the replay screen.
    void stepForward();
    void stepBack();
    void jumpToEnd();
    void backToStart();
    void autoForward();
    void autoBackward();
    // One tick of Timer2 during automatic replay.
    void Timer2Timer();

    // The keys of the record screens; true when the key was one of them.
    bool handleKey(int key);
    // True on the replay, input and editing screens.
    bool onRecordScreen() const;

private:
    void toggleReplayButtons(bool forward);
    void stopAutoReplay(bool forward);
    void loadEyeKnowledge();
    void showRecordButtons(const char* endCaption);
    void prepareForContinuing();
    void stonesPlain();
    bool stepAllowed() const;
    // True on the input screen while handicap stones are still to be placed.
    bool handicapIncomplete() const;
    QTimer& timer2();

    Form1& w_;
    rules::GameState& g_;
    GameFlow& flow_;
};

}  // namespace ui
