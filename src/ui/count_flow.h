#pragma once
// The window's side of counting and of the position assessment: the end-of-game
// buttons (盤面整理, 整理終了, 訂  正, 再 計算, 対局終了), dead-stone removal on the
// board, the count with its save offer, the assessment shown on the board (局 面,
// 形勢判断) and the assessment line refreshed after every move.

namespace rules { struct GameState; struct RecordResultFields; }

namespace ui {

class Form1;
class Form2;
class GameFlow;

class CountFlow {
public:
    CountFlow(Form1& window, rules::GameState& g, GameFlow& flow);

    // SpeedButton13: 盤面整理 starts the removal, 整理終了 counts, 対局終了 after the
    // count returns to the start screen. Ignored while the board is locked.
    void button13();
    // SpeedButton12: 形勢判断 toggles the assessment (after a game, on the record
    // screens), 訂  正 undoes a removal, 再 計算 returns to the game-over screen.
    void button12();

    // A left click or Enter on the board during the removal: the string at the cursor
    // is taken off as dead.
    void removeDeadStone();
    // 訂  正 or Backspace during the removal: the last removed string comes back.
    void undoRemoval();
    // 整理終了 or End during the removal: the count, the save offer, the board restored.
    void finishRemoval();

    // 局 面, menu KTK, 形勢判断: shows the assessment on the board (locking the board and
    // the commands that would change it), or takes it off again.
    void toggleAssessment();
    // SpeedButton7 in a game: the assessment line after every move on or off.
    void toggleAssessmentEachMove();
    // The assessment line (Label23) from a fresh analysis and estimate, when it is on
    // and a move has been made.
    void refreshAssessmentLine();

    // The save offer when leaving a finished game without the count's save: unless the
    // record was saved, asks; on Yes the record dialog shows the estimated result, and
    // OK saves. False when the user cancelled.
    bool offerToSaveAfterGame();

private:
    void startRemoval();
    void recount();
    // The count's save offer: asks, shows the record dialog with the counted result.
    void offerToSaveCount(const rules::RecordResultFields& fields);
    // Enables or disables the commands that must not act while the assessment is shown.
    void lockCommandsForAssessment(bool locked);
    bool inputLocked() const;

    Form1& w_;
    rules::GameState& g_;
    GameFlow& flow_;
    bool numbersHiddenByAssessment_ = false;  // move numbers were on before the display
};

// Puts a counted result into the record dialog's result options and margin field.
void showResultInDialog(Form2& dialog, const rules::RecordResultFields& fields);

}  // namespace ui
