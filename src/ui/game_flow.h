#pragma once
// The main window's game flow: the start screen, starting a game through the settings
// dialog, handicap placement, the board click, the hand-over to the computer, and the
// commands of a game and of its end.

#include <QString>
#include <functional>

#include "engine/search/player.h"

namespace rules { struct GameState; }

namespace ui {

class Form1;
class Form2;

class GameFlow {
public:
    // Writes the current game as a record from the record-information fields of Form2;
    // false when the save failed (the user has been told).
    using RecordWriter = std::function<bool(rules::GameState&, Form2&)>;

    GameFlow(Form1& window, rules::GameState& g);

    // Installs the record writer; the save commands and prompts exist only with one.
    void setRecordWriter(RecordWriter writer);

    // Resets the record and shows the start screen.
    void resetGame();
    // The controls, texts and menu of the start screen; the empty board.
    void showStartScreen();
    // The settings dialog, then the game or the handicap placement.
    void newGame();
    // Shows the game screen for the mode chosen.
    void startGame();
    // A left click (or Enter) on the cursor point during a game.
    void boardClick();
    // The computer's move: busy cursor and boardBusy while it chooses, then it plays,
    // passes, or (after a take-back during thinking) gives the human's move back.
    void computerTurn();

    void finishHandicapPlacement();  // 完了
    void correctHandicapStone();     // 訂正
    void passCommand();              // パ ス
    void takeBackCommand();          // バック
    void resignCommand();            // 投 了
    // The computer (levels 8 and 9) resigns a lost game: the human wins by resignation,
    // the save question (Yes or No), then the start screen.
    void computerResigns();
    void endGameCommand();           // 対局終了
    void saveCommand();              // 棋譜保存
    void toggleMoveNumbers();        // move numbers on or off
    void levelButton();              // the level button of the status bar
    void cycleLevel();               // level 1..9, cycling
    void toggleSearchDisplay();      // 読み表示 on or off
    void multiButton30();            // 碁丸説明 / 手合時計 / 対局終了 ...
    void multiButton29();            // 日付 / 中止 ...

    // Leaving the program: a game in progress whose moves are not saved gets the save
    // question first; false when the window must stay (cancelled, failed save, or the
    // computer is thinking).
    bool mayClose();
    // The trace memo is on view during a game against the computer while the search
    // display is on, and hidden otherwise.
    void showTraceMemo();

    // Empties the four status lines.
    void clearStatusLabels();
    // The handicap text in handicapText and Label9.
    void setHandicapText();
    // The save question: 1 yes, 2 no, 0 cancel.
    int askToSave();
    // The record dialog preset with the resignation of the side to move, saved on OK;
    // false when OK was pressed and the save failed (the game is kept).
    bool saveResignedGame();
    // The settings dialog in its record-information layout for the current game.
    void prepareRecordDialog();
    // True when a record writer is installed.
    bool canSaveRecords() const { return static_cast<bool>(writer_); }
    // Saves the game from the dialog's record fields; false when nothing was saved.
    bool writeRecord(Form2& dialog);

private:
    void startHandicapPlacement();
    void enterComputerOpening();
    // The computer's first move as white, straight after the handicap stones.
    void computerOpensAfterHandicap();
    void showEndOfGame();
    void abandonHandicapPlacement();
    // Asks and saves when a record writer is installed and the record is not saved yet;
    // false when the user cancelled or the save failed.
    bool offerToSave();
    void openReadme();
    bool inputLocked() const;
    // True when the moves on the board are those of the last record saved in this game.
    bool movesSaved() const;

    Form1& w_;
    rules::GameState& g_;
    search::SearchPlayer searchPlayer_;  // levels 8 and 9: the search tree kept between moves
    RecordWriter writer_;
    int savedMoveCount_ = -1;  // moves of the game when it was last saved; -1 unsaved
    int savedLastMove_ = 0;
};

}  // namespace ui
