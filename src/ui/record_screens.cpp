/*
 * Runs the record screens on the shared GameState: replay is playMode 0 with a non-zero
 * recordLength, input and editing are playMode 2, and two humans continuing switch to playMode 3.
 * Most commands first check the screen or mode and boardBusy, then show, hide and relabel Form1
 * controls by name, and leave board work to the records and rules functions or to GameFlow. A
 * record from the list reaches the replay screen through enterReplay, and editing starts only from
 * that screen. Automatic replay keeps its direction in autoReplay (0 off, 1 forward, 2 backward)
 * and moves on Timer2 ticks passed to Timer2Timer.
 */
#include "ui/record_screens.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include "engine/analysis/knowledge.h"
#include "records/catalogue.h"
#include "records/record_file.h"
#include "records/replay.h"
#include "rules/game_state.h"
#include "rules/moves.h"
#include "ui/board_painter.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/game_flow.h"
#include "ui/records/record_list.h"

namespace ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The buttons whose state automatic replay switches (besides the other automatic button).
const char* const kReplayLocked[] = {"SpeedButton11", "SpeedButton12", "SpeedButton13", "SpeedButton25",
                                     "SpeedButton26", "SpeedButton27", "SpeedButton30", "SpeedButton31",
                                     "SpeedButton33"};

}  // namespace

RecordScreens::RecordScreens(Form1& window, rules::GameState& g, GameFlow& flow) : w_(window), g_(g), flow_(flow) {}

// The lookup is dereferenced directly, so Form1 must own a QTimer named Timer2 before any
// automatic replay starts.
QTimer& RecordScreens::timer2() { return *w_.findChild<QTimer*>("Timer2"); }

// Replay is playMode 0 with a record loaded; input and editing are playMode 2 whatever the record
// length.
bool RecordScreens::onRecordScreen() const { return g_.playMode == 2 || (g_.recordLength != 0 && g_.playMode == 0); }

bool RecordScreens::handicapIncomplete() const {
    // For example, with handicap 4 the moves at moveCount 0 to 3 are still handicap stones, so
    // this holds until moveCount reaches 4.
    return g_.playMode == 2 && g_.handicap > 1 && g_.moveCount < g_.handicap;
}

bool RecordScreens::stepAllowed() const {
    return w_.shown("Panel6") && g_.recordLength != 0 && g_.boardBusy == 0 && !busyCursorShown();
}

void RecordScreens::loadEyeKnowledge() {
    analysis::loadEyeKnowledge(g_);
    analysis::checkEyeKnowledge(g_);
}

void RecordScreens::showRecordButtons(const char* endCaption) {
    w_.setShown("SpeedButton11", true);
    w_.setControlText("SpeedButton12", "形勢判断");
    w_.setShown("SpeedButton12", true);
    w_.setControlText("SpeedButton13", endCaption);
    w_.setShown("SpeedButton13", true);
    w_.control("SpeedButton7")->setToolTip("ここから人と人の対局");
    w_.setShown("SpeedButton7", true);
    w_.setShown("SpeedButton34", true);
}

void RecordScreens::openRecordFromList() {
    // Opens only from the start screen, where GroupBox1 is shown, and never while the board is
    // busy.
    if (g_.boardBusy == 1 || busyCursorShown() || !w_.shown("GroupBox1")) return;
    Form3& list = w_.form3();
    list.setPlayMode(g_.playMode);
    // When the list cannot be filled, the dialog is not shown at all.
    if (!list.fillRecordList()) return;
    const int result = list.exec();
    if (result != QDialog::Accepted) return;
    const int i = list.ListBox1->currentRow();
    // Only odd rows are accepted; row 0, even rows and no selection (row -1) all count as no
    // record chosen.
    if (i <= 0 || i % 2 == 0) {
        g_.screen->playClick();
        g_.screen->showNotice("棋譜は選択されていません！");
        return;
    }
    g_.screen->playClick();
    // Odd rows map to entry numbers: row 1 is entry 1, row 3 is entry 2, row 5 is entry 3.
    const int k = i / 2 + 1;
    if (records::readEntryRecord(g_, list.base(), k) == 0) return;
    // The file name comes from the serial stored for the entry, not from the entry number itself.
    const std::filesystem::path path = records::recordPath(list.base(), records::serialOfEntry(list.base(), k));
    // Reading the record may change lookAheadLevel, so the dialog's level line and SpeedButton5
    // are set from it after the read.
    w_.form2().setLevelLine(g_.lookAheadLevel);
    w_.setControlText("SpeedButton5", QString::number(g_.lookAheadLevel));
    w_.setControlText("Label9", "棋譜番号 = " + QString::number(k));
    const std::filesystem::path full = std::filesystem::absolute(path).lexically_normal();
    w_.setWindowTitle(w_.windowTitle() + "  " + QString::fromStdString(full.string()));
    enterReplay();
}

void RecordScreens::enterReplay() {
    w_.setShown("GroupBox1", false);
    w_.setShown("Panel4", true);
    w_.setShown("Panel5", true);
    loadEyeKnowledge();
    // startReplay prepares the replay in g_ and returns the game text that Label15 shows beside
    // the date.
    const std::string gameText = records::startReplay(g_);
    w_.setShown("Image6", false);
    w_.setMenuEnabled("KT0", false);
    w_.setShown("SpeedButton22", false);
    showRecordButtons("再現終了");
    w_.setShown("Panel6", true);
    w_.setShown("GroupBox5", true);
    w_.setControlText("Edit7", q(g_.blackName));
    w_.setControlText("Edit9", q(g_.whiteName));
    w_.setControlText("Label14", QString::number(g_.recordLength) + "手  " + q(g_.resultText));
    w_.setControlText("Label15", q(g_.dateText) + "  " + q(gameText));
    w_.setControlText("Label18", "棋譜再現");
    w_.setControlText("SpeedButton30", "棋譜編集");
    w_.setShown("SpeedButton30", true);
    // A replay always starts with every stepping button usable and automatic replay off.
    g_.autoReplay = 0;
    w_.setControlText("SpeedButton23", "自動前進");
    w_.setControlText("SpeedButton24", "自動後退");
    w_.setEnabledControl("SpeedButton23", true);
    w_.setEnabledControl("SpeedButton24", true);
    for (const char* name : kReplayLocked) w_.setEnabledControl(name, true);
}

bool RecordScreens::editRecordInfo() {
    Form2& dialog = w_.form2();
    dialog.prepareInfoDialog(g_.blackName, g_.whiteName);
    // Only a record begun from the start screen (playMode 0) gets the handicap controls enabled
    // and the names cleared; from a record screen the dialog keeps what prepareInfoDialog put in
    // it.
    if (g_.playMode == 0) {
        for (QWidget* c : {static_cast<QWidget*>(dialog.RadioButton1), static_cast<QWidget*>(dialog.RadioButton2),
                           static_cast<QWidget*>(dialog.ListBox1)})
            c->setEnabled(true);
        dialog.Edit2->clear();
        dialog.Edit3->clear();
        // A new record starts without a result, whatever the last game left in the dialog.
        dialog.selectUnknownResult();
        dialog.setWindowTitle("棋譜入力情報");
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    g_.screen->playClick();
    const QString black = dialog.Edit2->text(), white = dialog.Edit3->text();
    // Empty name fields fall back to fixed default names, while an empty date field keeps the date
    // already in g_.
    g_.blackName = black.isEmpty() ? "太郎" : black.toStdString();
    g_.whiteName = white.isEmpty() ? "花子" : white.toStdString();
    if (!dialog.Edit4->text().isEmpty()) g_.dateText = dialog.Edit4->text().toStdString();
    w_.setControlText("Edit7", q(g_.blackName));
    w_.setControlText("Edit9", q(g_.whiteName));
    w_.setShown("Panel4", true);
    return true;
}

void RecordScreens::startRecordInput() {
    if (g_.boardBusy == 1 || busyCursorShown() || !w_.shown("GroupBox1")) return;
    if (!editRecordInfo()) return;
    Form2& dialog = w_.form2();
    // The handicap is taken only when the dialog's list is visible; otherwise g_.handicap keeps
    // its value.
    if (!dialog.ListBox1->isHidden()) g_.handicap = dialog.chosenHandicap();
    flow_.setHandicapText();
    // The mode changes only after the dialog was accepted, so a cancel leaves the start screen
    // intact.
    g_.playMode = 2;
    w_.setMenuEnabled("KT0", false);
    w_.setShown("SpeedButton22", false);
    w_.setShown("GroupBox1", false);
    w_.setShown("GroupBox5", true);
    w_.setControlText("Label18", "棋譜入力");
    w_.setControlText("Label12", "  棋譜入力をどうぞ");
    w_.setControlText("SpeedButton29", "情報");
    w_.setShown("Panel7", true);
    showRecordButtons("入力終了");
    w_.setControlText("SpeedButton30", "盤クリア");
    w_.setShown("SpeedButton30", true);
    w_.setShown("Panel5", true);
    w_.setShown("Image6", false);
    g_.showMoveNumbers = 1;
    loadEyeKnowledge();
}

void RecordScreens::switchToEditing() {
    // Editing starts only from the replay panel, and never during automatic replay or while the
    // board is busy.
    if (!w_.shown("Panel6") || g_.autoReplay != 0 || g_.boardBusy == 1) return;
    g_.playMode = 2;
    g_.recordLength = 0;  // the moves after the current one are given up
    w_.setShown("Panel7", true);
    w_.setShown("Panel6", false);
    w_.setControlText("Label12", "  棋譜編集をどうぞ");
    w_.setControlText("Label18", "棋譜編集");
    w_.setControlText("Label20", QString());
    w_.setControlText("SpeedButton12", "形勢判断");
    w_.setShown("SpeedButton12", true);
    w_.setControlText("SpeedButton13", "編集終了");
    w_.setShown("SpeedButton13", true);
    w_.setControlText("SpeedButton30", "盤クリア");
    // Input stones carry no last-move marker: the replay's marker goes with a repaint.
    w_.painter().formPaint();
}

void RecordScreens::inputClick() {
    if (g_.playMode != 2 || g_.boardBusy == 1) return;
    if (rules::checkClickedPoint(g_) == 0) return;
    // Handicap stones all go in as black whatever the turn: with handicap 3, the moves at
    // moveCount 0, 1 and 2 are black, and only after that does the turn decide.
    g_.placingHandicap = g_.handicap > 1 && g_.moveCount < g_.handicap ? 1 : 0;
    if (g_.placingHandicap == 1 || rules::isBlackToMove(g_))
        rules::playBlack(g_);
    else
        rules::playWhite(g_);
    // Cleared at once, so the flag holds only while this one stone is played.
    g_.placingHandicap = 0;
}

void RecordScreens::inputPass() {
    if (g_.playMode != 2 || g_.boardBusy == 1 || busyCursorShown()) return;
    // A pass cannot stand in for a handicap stone: the record would lose the stone.
    if (handicapIncomplete()) return;
    rules::humanPass(g_);
}

void RecordScreens::inputTakeBack() {
    if (g_.playMode != 2 || g_.boardBusy == 1 || busyCursorShown()) return;
    rules::takeBack(g_);
}

void RecordScreens::finishInput() {
    if (g_.playMode != 2 || g_.boardBusy == 1 || busyCursorShown()) return;
    // Without moves, or when records cannot be saved, the screen ends without asking.
    if (g_.moveCount > 0 && flow_.canSaveRecords()) {
        g_.screen->playClick();
        const int answer = flow_.askToSave();
        // Answer 0 stays on the input screen; 1 opens the information dialog, where a cancel ends
        // without saving; any other answer ends without saving.
        if (answer == 0) return;
        if (answer == 1) {
            Form2& dialog = w_.form2();
            dialog.prepareInfoDialog(g_.blackName, g_.whiteName);
            dialog.setWindowTitle("棋譜情報確認");
            // A save that failed keeps the typed record on the board.
            if (dialog.exec() == QDialog::Accepted && !flow_.writeRecord(dialog)) return;
        }
    }
    g_.screen->playClick();
    flow_.resetGame();
}

void RecordScreens::clearInputBoard() {
    if (g_.playMode != 2 || g_.moveCount == 0 || g_.boardBusy == 1) return;
    records::clearBoard(g_);
    w_.painter().formPaint();
    // Edit10, Edit8 and Label7 restart at zero with the emptied board.
    w_.setControlText("Edit10", "0");
    w_.setControlText("Edit8", " 0");
    w_.setControlText("Label7", " 0");
}

// Common step of both continue commands: shows the prisoner counts, hides the record controls,
// re-enables the KT0 menu and clears recordLength, after which onRecordScreen is false unless
// playMode is still 2.
void RecordScreens::prepareForContinuing() {
    w_.setControlText("Edit3", "  " + QString::number(g_.blackPrisoners));
    w_.setControlText("Edit6", "  " + QString::number(g_.whitePrisoners));
    w_.setShown("GroupBox5", false);
    w_.setControlText("Label20", QString());
    w_.setControlText("Label23", QString());
    w_.setMenuEnabled("KT0", true);
    // Reads playMode before either caller changes it, so the panel of the screen being left is the
    // one hidden.
    w_.setShown(g_.playMode == 2 ? "Panel7" : "Panel6", false);
    if (g_.playMode != 2) flow_.setHandicapText();
    g_.recordLength = 0;
}

void RecordScreens::stonesPlain() {
    g_.showMoveNumbers = 0;
    w_.painter().drawAllStonesPlain();
    w_.painter().drawMarkerOnLastMove();
}

void RecordScreens::continueAgainstComputer() {
    if (!onRecordScreen() || !w_.shown("SpeedButton11") || !w_.control("SpeedButton11")->isEnabled()) return;
    // A game starts only once every handicap stone is on the board.
    if (g_.boardBusy == 1 || busyCursorShown() || g_.autoReplay != 0 || handicapIncomplete()) return;
    w_.showGameCaption();
    const bool black = rules::isBlackToMove(g_);
    // The computer plays the colour to move; computerIsBlackByte holds the same value in one byte.
    g_.computerIsBlack = black ? 1 : 0;
    g_.computerIsBlackByte = static_cast<std::uint8_t>(g_.computerIsBlack);
    g_.computerColour = black ? rules::BLACK : rules::WHITE;
    g_.humanColour = rules::opponent(g_.computerColour);
    // The computer takes the side to move; the other side is the user's, even when the
    // record gave it the computer's name too.
    std::string& computerName = black ? g_.blackName : g_.whiteName;
    std::string& humanName = black ? g_.whiteName : g_.blackName;
    computerName = std::string(records::kComputerName);
    if (humanName == computerName) humanName = "あなた";
    prepareForContinuing();
    for (const char* name : {"Image5", "SpeedButton11", "SpeedButton12", "SpeedButton13"}) w_.setShown(name, false);
    flow_.startGame();
    if (g_.moveCount > 1 && g_.moveList[g_.moveCount] == 0) {
        // Passes are not processed during replay: the marks of the side to move are made now.
        rules::clearEmptyMarks(g_);
        // The colour of entry moveCount - 1, given the handicap, decides which side afterMove
        // treats as the one that moved.
        if (records::entryColour(g_.moveCount - 1, g_.handicap) == rules::WHITE)
            rules::afterMove(g_, rules::WHITE, rules::BLACK);
        else
            rules::afterMove(g_, rules::BLACK, rules::WHITE);
    }
    stonesPlain();
    // The record may have brought its own level: say which one the computer plays.
    w_.setControlText("Label13", " レベル = " + QString::number(g_.lookAheadLevel));
    g_.clockRunning = 1;
    flow_.computerTurn();
}

void RecordScreens::continueBetweenHumans() {
    // Needs at least two moves on the board, besides the same screen checks as the computer
    // continuation.
    if (!onRecordScreen() || !w_.shown("SpeedButton12") || g_.moveCount <= 1) return;
    if (g_.boardBusy == 1 || busyCursorShown() || g_.autoReplay != 0 || handicapIncomplete()) return;
    g_.screen->playClick();
    w_.showGameCaption();
    w_.setShown("Panel7", false);
    prepareForContinuing();
    w_.setShown("Panel6", false);
    flow_.setHandicapText();
    // playMode 3 is set only after prepareForContinuing, which still needs the old mode to pick
    // its panel.
    g_.playMode = 3;
    flow_.startGame();
    for (const char* name : {"SpeedButton11", "SpeedButton12", "SpeedButton13"}) w_.setShown(name, false);
    // When the last entry is a pass, the stone before it is found: entry moveCount - 1, or
    // moveCount - 2 when that is a pass too and moveCount exceeds 2. Its colour on the board
    // orders afterMove, so a black stone gives afterMove(BLACK, WHITE), while a pass or an empty
    // point skips the call.
    if (g_.moveList[g_.moveCount] == 0) {
        rules::clearEmptyMarks(g_);
        rules::Point p = g_.moveList[g_.moveCount - 1];
        if (p == 0 && g_.moveCount > 2) p = g_.moveList[g_.moveCount - 2];
        const int c = p > 0 ? g_.board[p] : rules::EMPTY;
        if (c == rules::BLACK || c == rules::WHITE) rules::afterMove(g_, c, rules::opponent(c));
    }
    stonesPlain();
}

void RecordScreens::endRecordScreen() {
    // Leaves any record screen for the start screen without saving anything.
    if (!onRecordScreen() || g_.boardBusy == 1 || busyCursorShown()) return;
    g_.screen->playClick();
    flow_.resetGame();
}

void RecordScreens::stepForward() {
    if (stepAllowed()) records::stepForward(g_);
}

void RecordScreens::stepBack() {
    if (stepAllowed()) records::stepBack(g_);
}

void RecordScreens::jumpToEnd() {
    if (stepAllowed()) records::jumpToEnd(g_);
}

void RecordScreens::backToStart() {
    if (stepAllowed()) records::backToStart(g_);
}

void RecordScreens::toggleReplayButtons(bool forward) {
    // Flips the enabled state of each named control that exists, so a second call with the same
    // direction restores the first.
    const auto toggle = [this](const char* name) {
        if (QWidget* c = w_.control(name)) w_.setEnabledControl(name, !c->isEnabled());
    };
    // The opposite automatic button is locked too; the one pressed stays usable as the stop
    // button.
    toggle(forward ? "SpeedButton24" : "SpeedButton23");
    for (const char* name : kReplayLocked) toggle(name);
}

void RecordScreens::stopAutoReplay(bool forward) {
    // Used both by a second press of the running button and by the tick that ends the replay; it
    // restores the caption, flips the locked buttons back and stops Timer2.
    g_.autoReplay = 0;
    w_.setControlText(forward ? "SpeedButton23" : "SpeedButton24", forward ? "自動前進" : "自動後退");
    toggleReplayButtons(forward);
    timer2().stop();
}

void RecordScreens::autoForward() {
    // Ignored while backward replay runs; a second press of the same button stops forward replay.
    if (!stepAllowed() || g_.autoReplay == 2) return;
    if (g_.autoReplay == 1) {
        stopAutoReplay(true);
        return;
    }
    // There is nothing to replay at the last move.
    if (g_.moveCount >= g_.recordLength) return;
    toggleReplayButtons(true);
    g_.autoReplay = 1;
    w_.setControlText("SpeedButton23", " 停 止");
    timer2().start();
}

void RecordScreens::autoBackward() {
    if (!stepAllowed() || g_.autoReplay == 1) return;
    if (g_.autoReplay == 2) {
        stopAutoReplay(false);
        return;
    }
    if (g_.moveCount == 0) return;
    // Leaving the final move clears Label20 before the first step back.
    if (g_.moveCount == g_.recordLength) w_.setControlText("Label20", QString());
    toggleReplayButtons(false);
    g_.autoReplay = 2;
    w_.setControlText("SpeedButton24", " 停 止");
    timer2().start();
}

void RecordScreens::Timer2Timer() {
    const int direction = g_.autoReplay;
    // A tick that arrives with automatic replay already off just stops the timer.
    if (direction == 0) {
        timer2().stop();
        return;
    }
    // direction was read before the step, so the stop restores the buttons of the direction this
    // tick ran; autoReplayStep returning true ends the replay.
    if (records::autoReplayStep(g_)) stopAutoReplay(direction == 1);
}

bool RecordScreens::handleKey(int key) {
    // On the replay screen, PageDown, PageUp, End, Home and F5 step or continue; any other key is
    // left to the caller by returning false.
    if (w_.shown("Panel6") && g_.recordLength != 0) {
        const bool replayKey = key == Qt::Key_PageDown || key == Qt::Key_PageUp || key == Qt::Key_End ||
                               key == Qt::Key_Home || key == Qt::Key_F5;
        // While the record replays by itself its buttons are locked, and so are its keys.
        if (!replayKey || g_.autoReplay != 0) return replayKey;
        if (key == Qt::Key_PageDown) stepForward();
        else if (key == Qt::Key_PageUp) stepBack();
        else if (key == Qt::Key_End) jumpToEnd();
        else if (key == Qt::Key_Home) backToStart();
        else continueAgainstComputer();
        return true;
    }
    if (g_.playMode != 2) return false;
    switch (key) {
    case Qt::Key_Insert: inputPass(); return true;
    case Qt::Key_Backspace: inputTakeBack(); return true;
    case Qt::Key_End: finishInput(); return true;
    case Qt::Key_F5: continueAgainstComputer(); return true;
    default: return false;
    }
}

}  // namespace ui
