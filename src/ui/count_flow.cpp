/*
 * Drives the end-of-game and assessment states of the window from button and key commands. It
 * works on the shared GameState and calls the rules and analysis functions for removal, counting
 * and estimates. button13 and button12 act by endPhase: 1 moves to the removal (2); 2 counts or
 * undoes a removal; 3 resets the game or recounts back to 1. A boardBusy of 1 marks the board as
 * locked while the assessment is displayed. Saving goes through GameFlow, which asks, prepares the
 * Form2 record dialog and writes the record.
 */
#include "ui/count_flow.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "engine/analysis/analysis.h"
#include "rules/count_assessment.h"
#include "rules/count_estimate.h"
#include "rules/counting.h"
#include "rules/game_state.h"
#include "ui/board_painter.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/game_flow.h"

namespace ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The commands of a game that would change the position under the assessment.
const char* const kGameCommands[] = {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton18"};
// The commands of the other screens that the assessment locks besides their panel.
const char* const kScreenCommands[] = {"SpeedButton30", "SpeedButton11", "SpeedButton13"};

}  // namespace

void showResultInDialog(Form2& dialog, const rules::RecordResultFields& fields) {
    dialog.Panel6->setVisible(fields.detailsShown);
    if (fields.jigo) dialog.RadioButton7->setChecked(true);
    if (fields.blackWins) dialog.RadioButton5->setChecked(true);
    if (fields.whiteWins) dialog.RadioButton6->setChecked(true);
    // The margin text is written only with the by-margin option; other results leave Edit10 as it
    // was.
    if (fields.byMargin) {
        dialog.RadioButton10->setChecked(true);
        dialog.Edit10->setText(q(fields.marginText));
    }
}

CountFlow::CountFlow(Form1& window, rules::GameState& g, GameFlow& flow) : w_(window), g_(g), flow_(flow) {}

bool CountFlow::inputLocked() const { return busyCursorShown(); }

void CountFlow::button13() {
    // Ignored while the assessment locks the board or while the busy cursor shows that the
    // computer is thinking.
    if (g_.boardBusy == 1 || inputLocked()) return;
    if (g_.endPhase == 1) {
        g_.screen->playClick();
        startRemoval();
    } else if (g_.endPhase == 2) {
        g_.screen->playClick();
        finishRemoval();
    } else if (g_.endPhase == 3) {
        // 対局終了 after the count (the record screens' captions are theirs).
        g_.screen->playClick();
        flow_.resetGame();
    }
}

void CountFlow::button12() {
    if (inputLocked()) return;
    if (g_.endPhase == 2) {
        undoRemoval();
    } else if (g_.endPhase == 3) {
        // Recounting happens only when the assessment is not on the board (boardBusy 0).
        if (g_.boardBusy == 0) recount();
    } else if (g_.endPhase == 1 || g_.playMode == 2 || g_.recordLength != 0) {
        toggleAssessment();
        // The analysis lists its trial moves after the last move, where the replay keeps
        // the record's later moves: they are copied back from the record.
        if (g_.recordLength != 0)
            std::copy(g_.recordMoveList.begin(), g_.recordMoveList.begin() + g_.recordLength + 1, g_.moveList.begin());
    }
}

void CountFlow::startRemoval() {
    g_.endPhase = 2;
    // The removal runs in play mode 1, so Form1::actOnCursorPoint (modes 1 or 3 with endPhase 2)
    // sends board clicks to removeDeadStone.
    g_.playMode = 1;
    w_.setControlText("Label11", " 盤面整理に移ります");
    w_.setControlText("Label13", " 左ボタンで死石除去");
    w_.setControlText("Label19", " 死石を取り除いたら");
    w_.setControlText("Label20", " [整理終了]を押す");
    w_.setControlText("SpeedButton12", "訂  正");
    w_.setControlText("SpeedButton13", "整理終了");
}

void CountFlow::removeDeadStone() {
    if (g_.endPhase == 2 && g_.boardBusy == 0) rules::removeDeadString(g_);
}

void CountFlow::undoRemoval() {
    if (g_.endPhase == 2 && g_.boardBusy == 0) rules::undoDeadString(g_);
}

void CountFlow::finishRemoval() {
    if (g_.endPhase != 2 || g_.boardBusy == 1) return;
    // Only games against the computer set the computer's colour (a reset clears it);
    // playMode no longer tells, since the removal ran in mode 1 and the count sets 0.
    const bool againstComputer = g_.computerColour != 0;
    // finishCount calls back offerToSaveCount with the counted result fields, so the save offer
    // takes place inside the count.
    rules::finishCount(g_, againstComputer,
                       [this](const rules::RecordResultFields& fields) { offerToSaveCount(fields); });
    w_.painter().eraseCursor();
}

void CountFlow::offerToSaveCount(const rules::RecordResultFields& fields) {
    // Only an answer of 1 from askToSave opens the dialog; the record counts as saved only when
    // the dialog is accepted and writeRecord succeeds.
    if (!flow_.canSaveRecords() || flow_.askToSave() != 1) return;
    flow_.prepareRecordDialog();
    Form2& dialog = w_.form2();
    showResultInDialog(dialog, fields);
    if (dialog.exec() == QDialog::Accepted && flow_.writeRecord(dialog)) g_.recordSaved = 1;
}

bool CountFlow::offerToSaveAfterGame() {
    if (!flow_.canSaveRecords() || g_.recordSaved == 1) return true;
    // Answer 0 cancels leaving (false), 2 leaves without saving (true), and any other answer goes
    // on to the dialog.
    const int answer = flow_.askToSave();
    if (answer == 0) return false;
    if (answer == 2) return true;
    flow_.prepareRecordDialog();
    // The record gets the assessment's result of the position left on the board.
    analysis::analysePosition(g_);
    rules::estimateArea(g_);
    rules::scoreEstimate(g_);
    Form2& dialog = w_.form2();
    // The margin is black minus white, so a positive value favours black; for example, scores of
    // 45 and 40 give 5.
    showResultInDialog(dialog, rules::resultIntoDialog(g_, g_.blackScore - g_.whiteScore));
    // A save that failed keeps the game on the board, like a cancel.
    return dialog.exec() != QDialog::Accepted || flow_.writeRecord(dialog);
}

void CountFlow::recount() {
    g_.screen->playClick();
    w_.setControlText("SpeedButton12", "形勢判断");
    w_.setControlText("SpeedButton13", "盤面整理");
    g_.playMode = 0;
    g_.endPhase = 1;
    flow_.clearStatusLabels();
    w_.setControlText("Label11", " 再計算 を します");
    w_.setControlText("Label19", "地の計算をするには");
    w_.setControlText("Label20", " [盤面整理]を押す");
}

void CountFlow::lockCommandsForAssessment(bool locked) {
    // In a running game only the four position-changing commands are locked; the panels and screen
    // commands matter only on the input and replay screens.
    if ((g_.playMode == 1 || g_.playMode == 3) && g_.endPhase == 0) {
        for (const char* name : kGameCommands) w_.setEnabledControl(name, !locked);
        return;
    }
    const bool inputScreen = g_.playMode == 2;
    // The replay screen is recognised by Panel6 being shown.
    const bool replayScreen = !inputScreen && w_.shown("Panel6");
    if (inputScreen) {
        w_.setEnabledControl("Panel7", !locked);
        w_.setEnabledControl("SpeedButton29", !locked);
    } else if (replayScreen) {
        w_.setEnabledControl("Panel6", !locked);
    }
    if (inputScreen || replayScreen)
        for (const char* name : kScreenCommands) w_.setEnabledControl(name, !locked);
}

void CountFlow::toggleAssessment() {
    if (inputLocked()) return;
    g_.screen->playClick();
    if (g_.moveCount <= 1) {
        g_.screen->playClick();
        g_.screen->showNotice("着手が二手以上から判断できます");
        return;
    }
    // A boardBusy of 1 means the assessment is on the board now, so this call takes it off and
    // unlocks the commands; otherwise it shows it and locks them.
    const bool shown = g_.boardBusy == 1;
    lockCommandsForAssessment(!shown);
    if (shown) {
        rules::hideAssessment(g_);
        // Numbers are restored only when this display hid them, so numbers that were off before
        // stay off.
        if (numbersHiddenByAssessment_) {
            numbersHiddenByAssessment_ = false;
            g_.showMoveNumbers = 1;
            w_.painter().drawMoveNumbers();
        }
        if (g_.endPhase == 1) {
            w_.setControlText("Label19", "地の計算をするには");
            w_.setControlText("Label20", " [盤面整理]を押す");
        }
        if (g_.playMode == 1 || g_.playMode == 3) w_.painter().drawMarkerOnLastMove();
        g_.boardBusy = 0;
    } else {
        // Outside mode 0 the cursor is erased first, so it is not left drawn among the marks.
        if (g_.playMode != 0) w_.painter().eraseCursor();
        if (g_.showMoveNumbers == 1) {
            numbersHiddenByAssessment_ = true;
            // Numbers are switched off and every stone redrawn plain before the marks are drawn
            // over them.
            g_.showMoveNumbers = 0;
            w_.painter().drawAllStonesPlain();
        }
        rules::showAssessment(g_);
        g_.boardBusy = 1;
    }
}

void CountFlow::toggleAssessmentEachMove() {
    if (inputLocked() || g_.boardBusy == 1) return;
    if (!(g_.playMode == 1 || g_.playMode == 3) || g_.endPhase != 0) return;
    // XOR flips the flag between 0 and 1.
    g_.showAssessment ^= 1;
    if (g_.showAssessment == 1)
        refreshAssessmentLine();
    else
        w_.setControlText("Label23", QString());
}

void CountFlow::refreshAssessmentLine() {
    if (g_.showAssessment != 1 || g_.moveCount <= 0) return;
    // The analysis, the area estimate and the score run in the same order as in
    // offerToSaveAfterGame.
    analysis::analysePosition(g_);
    rules::estimateArea(g_);
    rules::scoreEstimate(g_);
    // The margin is stored before resultLine is called, and assessmentText is read after it.
    g_.assessedMargin = g_.blackScore - g_.whiteScore;
    rules::resultLine(g_);
    w_.setControlText("Label23", q(g_.assessmentText));
}

}  // namespace ui
