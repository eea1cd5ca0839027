/*
 * Drives a game in the main window. showStartScreen resets the controls, and newGame reads the
 * settings dialog and goes either to startGame or to handicap placement. boardClick plays the
 * human's stone and, against the computer, hands over to computerTurn. All game state lives in the
 * shared GameState g_, which the rules, choice and search modules read and write, and Form1
 * reaches its controls by name. The optional record writer enables saving, and savedMoveCount_ and
 * savedLastMove_ remember the last save so that mayClose can skip the save question.
 */
#include "ui/game_flow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "engine/analysis/knowledge.h"
#include "engine/choice/driver.h"
#include "engine/choice/opening.h"
#include "engine/search/game_bridge.h"
#include "engine/search/player.h"
#include "rules/game_state.h"
#include "rules/moves.h"
#include "rules/random_choice.h"
#include "ui/board_painter.h"
#include "ui/count_flow.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/qt_screen.h"
#include "ui/readme_window.h"
#include "ui/record_screens.h"
#include "ui/records/record_list.h"

namespace ui {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so the names and texts stored in GameState are
// kept as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kBoxCaption = "     ご  ま  る";

}  // namespace

GameFlow::GameFlow(Form1& window, rules::GameState& g) : w_(window), g_(g) {}

// An empty writer makes the two save controls unavailable, and a non-empty one makes them
// available again, so the writer can be replaced at any time.
void GameFlow::setRecordWriter(RecordWriter writer) {
    writer_ = std::move(writer);
    for (const char* name : {"SpeedButton34", "KFS"}) {
        if (writer_)
            w_.makeAvailable(name);
        else
            w_.markUnavailable(name);
    }
}

// On success the move count and the move at that index are kept, so that movesSaved can later tell
// whether the board still shows what was written.
bool GameFlow::writeRecord(Form2& dialog) {
    if (!writer_ || !writer_(g_, dialog)) return false;
    savedMoveCount_ = g_.moveCount;
    savedLastMove_ = g_.moveList[g_.moveCount];
    return true;
}

// Either the rules set recordSaved, or both the count and the last move match the save. Example:
// saved at move 40, then two moves taken back and two others played gives a count of 40 again. The
// last move then decides the result: it counts as saved only if it is the same point as before.
bool GameFlow::movesSaved() const {
    return g_.recordSaved == 1 || (savedMoveCount_ == g_.moveCount && savedLastMove_ == g_.moveList[g_.moveCount]);
}

bool GameFlow::inputLocked() const { return busyCursorShown(); }

void GameFlow::clearStatusLabels() {
    for (const char* name : {"Label11", "Label13", "Label19", "Label20"}) w_.setControlText(name, QString());
}

// Handicap 0 is an even game with komi, 1 is 定先, and any larger value names the stone count; for
// example, 3 gives "  置碁 3 子局".
void GameFlow::setHandicapText() {
    if (g_.handicap == 0)
        g_.handicapText = "  互先(コミ5目半)";
    else if (g_.handicap == 1)
        g_.handicapText = "  定 先";
    else
        g_.handicapText = "  置碁 " + std::to_string(g_.handicap) + " 子局";
    w_.setControlText("Label9", q(g_.handicapText));
}

void GameFlow::resetGame() {
    rules::resetGame(g_);
    // -1 marks the game as not saved since the reset, so movesSaved has to rely on recordSaved.
    savedMoveCount_ = -1;
    showStartScreen();
}

void GameFlow::showStartScreen() {
    w_.showGameCaption();
    for (const char* name : {"Edit3", "Edit6"}) w_.setControlText(name, "  0");
    for (const char* name : {"Edit2", "Edit5"}) w_.setControlText(name, "  0: 0: 0");
    for (const char* name : {"Edit8", "Edit10"}) w_.setControlText(name, " 0");
    for (const char* name : {"Memo1", "GroupBox2", "GroupBox5", "Panel1", "Panel2", "Panel4", "Panel5", "Panel6",
                             "Panel7", "SpeedButton5", "SpeedButton7", "SpeedButton11", "SpeedButton12",
                             "SpeedButton13", "SpeedButton34"})
        w_.setShown(name, false);
    for (const char* name : {"GroupBox1", "SpeedButton22", "SpeedButton28", "SpeedButton29", "SpeedButton30",
                             "Image5", "Image6", "Image4"})
        w_.setShown(name, true);
    w_.setControlText("SpeedButton29", "日付");
    w_.control("SpeedButton29")->setToolTip(QString());
    w_.setControlText("SpeedButton30", "碁丸説明");
    w_.control("Image4")->setGeometry(3, 103, 64, 154);
    for (const char* name : {"Label7", "Label9", "Label18", "Label23"}) w_.setControlText(name, QString());
    w_.control("Label18")->setToolTip(QString());
    const QDateTime now = QDateTime::currentDateTime();
    w_.setControlText("Label8", now.toString("HH:mm:ss"));
    w_.setControlText("Label10", now.toString("yyyy/MM/dd"));
    for (const char* name : {"KTB", "KTP", "KTR", "KTK", "KTZ"}) w_.setMenuEnabled(name, false);
    for (const char* name : {"KT0", "KTT"}) w_.setMenuEnabled(name, true);
    // findChild returns null when there is no Timer2, so only an existing timer is stopped.
    if (auto* timer2 = w_.findChild<QTimer*>("Timer2")) timer2->stop();
    g_.autoReplay = 0;
    clearStatusLabels();
    w_.painter().formPaint();
}

// Refused while the computer thinks, during a game (playMode nonzero) or in the end phase. A
// cancelled settings dialog leaves everything unchanged.
void GameFlow::newGame() {
    if (inputLocked() || g_.playMode != 0 || g_.endPhase != 0) return;
    Form2& dialog = w_.form2();
    dialog.prepareSettingsDialog();
    if (dialog.exec() != QDialog::Accepted) return;
    g_.screen->playClick();
    w_.setControlText("Label9", QString());
    for (const char* name : {"Image6", "SpeedButton22", "GroupBox1"}) w_.setShown(name, false);
    for (const char* name : {"Panel4", "Panel5"}) w_.setShown(name, true);
    // The handicap is read only when the dialog's handicap list is visible; otherwise the previous
    // g_.handicap stays.
    if (!dialog.ListBox1->isHidden()) g_.handicap = dialog.chosenHandicap();
    setHandicapText();
    // RadioButton12 selects a game between two people (mode 3). Empty name fields get default
    // names, and the other choice is mode 1 against the computer.
    if (dialog.RadioButton12->isChecked()) {
        g_.playMode = 3;
        const QString black = dialog.Edit12->text(), white = dialog.Edit13->text();
        g_.blackName = black.isEmpty() ? "太郎" : black.toStdString();
        g_.whiteName = white.isEmpty() ? "花子" : white.toStdString();
    } else {
        g_.playMode = 1;
        g_.computerIsBlack = dialog.RadioButton3->isChecked() ? 1 : 0;
        // Both the int flag and its byte copy are written from the same value.
        g_.computerIsBlackByte = static_cast<std::uint8_t>(g_.computerIsBlack);
        g_.computerColour = g_.computerIsBlack ? rules::BLACK : rules::WHITE;
        g_.humanColour = rules::opponent(g_.computerColour);
        const QString name = dialog.Edit1->text();
        (g_.computerIsBlack ? g_.whiteName : g_.blackName) = name.isEmpty() ? "あなた" : name.toStdString();
        // With handicap 0 or 1 and the computer black, its first stone is placed before the game
        // screen. With two or more stones, black's handicap stones are placed first by clicks.
        if (g_.computerIsBlack && g_.handicap < 2) enterComputerOpening();
    }
    dialog.Edit2->setText(q(g_.blackName));
    dialog.Edit3->setText(q(g_.whiteName));
    if (g_.handicap < 2)
        startGame();
    else
        startHandicapPlacement();
    w_.painter().formPaint();
}

void GameFlow::enterComputerOpening() {
    // The computer's first stone as black is on the board before the game screen shows.
    if (choice::chooseOpeningMove(g_) == 0) rules::randomChoice(g_);
    // When chooseOpeningMove returns 0 the random choice picks. If chosenMove is still 0, nothing
    // is placed and the board stays empty.
    if (g_.chosenMove == 0) return;
    // The stone is written straight into moveList and board as move 1, without playBlack, and
    // rules::afterMove then finishes the move.
    g_.moveCount = 1;
    g_.moveList[1] = g_.chosenMove;
    g_.board[g_.chosenMove] = rules::BLACK;
    w_.setControlText("Label7", "1");
    rules::afterMove(g_, rules::WHITE, rules::BLACK);
}

void GameFlow::startHandicapPlacement() {
    // placingHandicap diverts boardClick to stone placement and makes pass, take-back and resign
    // refuse.
    g_.placingHandicap = 1;
    w_.setControlText("Label12", "    置 石 入 力");
    w_.setControlText("Label11", "置き石をご自由に");
    w_.setControlText("Label13", "置き石 残り数 = " + QString::number(g_.handicap));
    w_.setControlText("Label19", "  好きな着点に");
    w_.setControlText("Label20", " クリックしてね");
    w_.setShown("Panel7", true);
    // SpeedButton8 stays disabled until finishHandicapPlacement enables it again.
    w_.setEnabledControl("SpeedButton8", false);
    // With this caption, multiButton29 abandons the placement.
    w_.setControlText("SpeedButton29", "中止");
    w_.setControlText("Label18", "置石入力");
}

void GameFlow::startGame() {
    w_.setMenuEnabled("KTT", false);
    for (const char* name : {"KTB", "KTP", "KTR", "KTK", "KTZ"}) w_.setMenuEnabled(name, true);
    w_.setControlText("Edit1", q(g_.blackName));
    w_.setControlText("Edit4", q(g_.whiteName));
    w_.control("SpeedButton7")->setToolTip("形勢判断の結果表示(ON/OFF)");
    for (const char* name : {"GroupBox2", "SpeedButton7", "SpeedButton34", "Panel1", "Panel2"}) w_.setShown(name, true);
    w_.setControlText("SpeedButton29", "日付");
    w_.setControlText("SpeedButton30", "手合時計");
    clearStatusLabels();
    setHandicapText();
    w_.setShown("Image5", false);
    w_.control("Image4")->setGeometry(3, 268, 58, 128);
    // Each game starts with move numbers off and the stones redrawn plain.
    if (g_.showMoveNumbers == 1) {
        g_.showMoveNumbers = 0;
        w_.painter().drawAllStonesPlain();
    }
    if (g_.playMode == 3) {
        w_.setControlText("Label18", "人々対局");
        // A shown SpeedButton12 is taken as a continued game, and then the side to move follows
        // the board. Otherwise black opens unless there are handicap stones; for example, handicap
        // 3 gives " 白 番 の 方 か ら".
        const bool continuing = w_.shown("SpeedButton12");
        const bool blackFirst = (continuing && rules::isBlackToMove(g_)) || (!continuing && g_.handicap < 2);
        w_.setControlText("Label11", QString(blackFirst ? " 黒" : " 白") + " 番 の 方 か ら");
        w_.setControlText("Label13", " お 打 ち 下 さ い");
    } else {
        // Any mode other than 3 is set to 1 here.
        g_.playMode = 1;
        w_.form3().showRecordListControls();
        w_.setControlText("Label11", " お 願 い し ま す");
        w_.setControlText("SpeedButton5", QString::number(g_.lookAheadLevel));
        w_.setShown("SpeedButton5", true);
        w_.setControlText("Label18", "囲碁対局");
        // The tooltip appears only from level 2, the same limit that toggleSearchDisplay enforces.
        w_.control("Label18")->setToolTip(g_.lookAheadLevel > 1 ? "読み表示(ON/OFF)" : QString());
    }
    showTraceMemo();
    // The analysis behind the assessment (and the computer's choice) needs the knowledge.
    analysis::loadKnowledge(g_);
}

void GameFlow::showTraceMemo() {
    const bool shown = g_.playMode == 1 && g_.endPhase == 0 && g_.placingHandicap == 0 && g_.showSearch == 1;
    w_.setShown("Memo1", shown);
    w_.setShown("Image4", !shown);  // the picture below the game buttons would peek out under it
}

void GameFlow::boardClick() {
    // While stones are placed against the computer, the status lines hold the placement prompts,
    // so they are kept.
    if (!(g_.placingHandicap == 1 && g_.playMode == 1)) clearStatusLabels();
    // A return of 0 from checkClickedPoint rejects the click and nothing is played.
    if (rules::checkClickedPoint(g_) == 0) return;
    if (g_.placingHandicap == 1) {
        // Clicks after the last handicap stone play nothing, but the remaining count is still
        // refreshed. Example: with handicap 4 after three stones, a click plays the fourth, shows
        // 0 and the 完了 prompt.
        if (g_.moveCount < g_.handicap) {
            g_.screen->playClick();
            rules::playBlack(g_);
        }
        w_.setControlText("Label13", "置き石 残り数 = " + QString::number(g_.handicap - g_.moveCount));
        if (g_.moveCount == g_.handicap) {
            w_.setControlText("Label11", "[完了] -> 対局開始");
            w_.setControlText("Label19", QString());
            w_.setControlText("Label20", QString());
        }
        return;
    }
    // Against the computer, the human always plays the colour opposite computerIsBlack, and
    // computerTurn answers at once.
    if (g_.playMode == 1) {
        if (g_.computerIsBlack == 1)
            rules::playWhite(g_);
        else
            rules::playBlack(g_);
        computerTurn();
    } else {
        // Between two people, the colour follows the side to move, and the assessment line is
        // refreshed after each stone.
        if (rules::isBlackToMove(g_))
            rules::playBlack(g_);
        else
            rules::playWhite(g_);
        w_.countFlow().refreshAssessmentLine();
    }
}

void GameFlow::computerTurn() {
    // The human's clock is stored at the index of the human's move. The computer's clock goes to
    // its own move's index after it is played, at the end of this method.
    g_.moveClock[g_.moveCount] = g_.humanClock;
    // The wait cursor is what inputLocked reports, so commands arriving during the search take
    // their locked paths. Each return below restores the cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g_.thinkStartTick = g_.screen->tickCount();
    g_.thinkMoveCount = g_.moveCount;
    g_.boardBusy = 1;
    // The move driver (it sets the computer's pre-move marks) or, at levels 8 and 9, the
    // tree search; when it finds no move the random choice plays.
    const int answer = search::computerMove(g_, searchPlayer_, true, search::gameKomi(g_));
    // A negative answer other than resign means no move was found.
    if (answer < 0 && answer != search::kResign) rules::randomChoice(g_);
    g_.boardBusy = 0;
    // A resignation counts only when no take-back arrived during the search; otherwise the abort
    // path below runs.
    if (answer == search::kResign && g_.abortSearch == 0) {
        QApplication::restoreOverrideCursor();
        computerResigns();
        return;
    }
    // abortSearch is set by takeBackCommand while the wait cursor is up. The computer's move was
    // never played, so a single takeBack removes the human's move.
    if (g_.abortSearch == 1) {
        // Take-back pressed while the computer was thinking: its choice is dropped and
        // the human's move is taken back.
        g_.abortSearch = 0;
        rules::takeBack(g_);
        QApplication::restoreOverrideCursor();
        return;
    }
    if (g_.endPhase == 1) {
        // The computer ended the game itself.
        QApplication::restoreOverrideCursor();
        showEndOfGame();
        w_.painter().eraseCursor();
        return;
    }
    rules::checkIntegrity(g_);
    // A chosenMove of 0 is played as the computer's pass.
    if (g_.chosenMove == 0)
        rules::computerPass(g_);
    else if (g_.computerIsBlack == 1)
        rules::playBlack(g_);
    else
        rules::playWhite(g_);
    w_.countFlow().refreshAssessmentLine();
    QApplication::restoreOverrideCursor();
    g_.moveClock[g_.moveCount] = g_.computerClock;
}

void GameFlow::finishHandicapPlacement() {
    if (inputLocked()) return;
    // Allowed only when exactly handicap stones are down, in mode 1 or 3, during placement.
    if (g_.moveCount != g_.handicap || !(g_.playMode == 1 || g_.playMode == 3) || g_.placingHandicap != 1) return;
    g_.screen->playClick();
    w_.setEnabledControl("SpeedButton8", true);
    w_.setControlText("SpeedButton29", "日付");
    w_.setShown("Panel7", false);
    g_.placingHandicap = 0;
    startGame();
    w_.painter().drawMarkerOnLastMove();
    // Only a computer playing white answers the stones at once; with the human white, play
    // continues by click.
    if (g_.playMode == 1 && g_.computerIsBlack == 0) computerOpensAfterHandicap();
}

void GameFlow::computerOpensAfterHandicap() {
    // The computer (white) answers the handicap stones at once: the driver straight away,
    // without the pre-move marks and the check of a normal turn. The board stays locked
    // while it thinks, as in every computer move.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    g_.boardBusy = 1;
    // takeBackCommand never sets abortSearch while moveCount equals handicap, so unlike
    // computerTurn this path needs no abort check.
    if (choice::chooseComputerMove(g_, rules::BLACK, rules::WHITE) == 0) rules::randomChoice(g_);
    g_.boardBusy = 0;
    if (g_.chosenMove == 0)
        rules::computerPass(g_);
    else
        rules::playWhite(g_);
    QApplication::restoreOverrideCursor();
}

// Takes back the last placed stone. The remaining count is refreshed only in mode 1.
void GameFlow::correctHandicapStone() {
    if (inputLocked() || g_.placingHandicap != 1) return;
    rules::takeBack(g_);
    if (g_.playMode == 1) {
        w_.setControlText("Label13", "置き石 残り数 = " + QString::number(g_.handicap - g_.moveCount));
        // When exactly one stone remains to place again (for example, handicap 4, going back from
        // 4 stones to 3), the prompts cleared on completion are restored.
        if (g_.handicap - g_.moveCount == 1) {
            w_.setControlText("Label11", "置き石をご自由に");
            w_.setControlText("Label19", "  好きな着点に");
            w_.setControlText("Label20", " クリックしてね");
        }
    }
}

void GameFlow::abandonHandicapPlacement() {
    const auto answer = QMessageBox::question(&w_, kBoxCaption, " 置き石対局を取りやめて、メイン画面に戻りますか？",
                                              QMessageBox::Yes | QMessageBox::No);
    // Answering No leaves the placement running as it was.
    if (answer == QMessageBox::Yes) resetGame();
}

void GameFlow::passCommand() {
    if (g_.moveCount == 0 || g_.boardBusy == 1 || inputLocked()) return;
    if (!(g_.playMode == 1 || g_.playMode == 3) || g_.endPhase != 0 || g_.placingHandicap == 1) return;
    g_.screen->playClick();
    // Two clicks 200 ms apart mark the pass.
    g_.screen->pause(200);
    g_.screen->playClick();
    // moveList holds 0 for a pass. If the previous move was a stone, the human passes and, against
    // the computer, the computer answers. Two passes in a row end the game.
    if (g_.moveList[g_.moveCount] != 0) {
        rules::humanPass(g_);
        if (g_.playMode == 1) computerTurn();
    } else {
        clearStatusLabels();
        rules::endByPasses(g_);
        showEndOfGame();
    }
}

void GameFlow::showEndOfGame() {
    // KTZ stays enabled after the game.
    for (const char* name : {"KTB", "KTP", "KTR", "KTK"}) w_.setMenuEnabled(name, false);
    for (const char* name : {"GroupBox2", "SpeedButton5", "SpeedButton7"}) w_.setShown(name, false);
    // Once endPhase is set, showTraceMemo hides the memo.
    showTraceMemo();
    w_.control("Image4")->setGeometry(3, 38, 64, 154);
    w_.setControlText("SpeedButton30", "対局終了");
    w_.setControlText("SpeedButton12", "形勢判断");
    w_.setControlText("SpeedButton13", "盤面整理");
    w_.setShown("SpeedButton12", true);
    w_.setShown("SpeedButton13", true);
}

void GameFlow::takeBackCommand() {
    if (inputLocked()) {
        // The computer is thinking: it gives up its search and the human's move is taken back.
        // Its answer to the handicap stones follows no move of the human: nothing to take back.
        if (!(g_.handicap >= 2 && g_.moveCount == g_.handicap)) g_.abortSearch = 1;
        return;
    }
    // Right after the computer's answer to the handicap stones (moveCount == handicap + 1), no
    // human move exists to take back.
    if (g_.boardBusy == 1 || (g_.handicap >= 2 && g_.moveCount == g_.handicap + 1)) return;
    if (!(g_.playMode == 1 || g_.playMode == 3) || g_.endPhase != 0 || g_.placingHandicap == 1) return;
    // Against the computer, two moves go, first its reply and then the human's move before it. The
    // 300 ms pause lets the window repaint between them.
    rules::takeBack(g_);
    if (g_.playMode == 1) {
        g_.screen->pause(300);
        rules::takeBack(g_);
    }
}

void GameFlow::resignCommand() {
    if (g_.boardBusy == 1 || g_.moveCount == 0 || inputLocked()) return;
    if (!(g_.playMode == 1 || g_.playMode == 3) || g_.endPhase != 0 || g_.placingHandicap == 1) return;
    // The resignation texts are set before the save question.
    rules::resignTexts(g_);
    if (writer_ && g_.recordSaved == 0) {
        const int answer = askToSave();
        // Cancel empties the two status lines and the game goes on; No resets without saving.
        if (answer == 0) {
            w_.setControlText("Label11", QString());
            w_.setControlText("Label13", QString());
            return;
        }
        // A save that failed keeps the game, so that it is not lost with the reset.
        if (answer == 1 && !saveResignedGame()) return;
    }
    g_.screen->playClick();
    resetGame();
}

void GameFlow::computerResigns() {
    g_.screen->playClick();
    w_.setControlText("Label11", "碁丸の投了です");
    w_.setControlText("Label13", "   あなたの中押勝ち !");
    if (writer_ && g_.recordSaved == 0) {
        // The computer has given up, so the game cannot go on: the question has no Cancel.
        const auto answer = QMessageBox::question(&w_, kBoxCaption, "          記 録 し ま す か ？",
                                                  QMessageBox::Yes | QMessageBox::No);
        // No, or a successful save, leads to the reset; only a failed save keeps the board.
        if (answer == QMessageBox::Yes && !saveResignedGame()) return;
    }
    g_.screen->playClick();
    resetGame();
}

bool GameFlow::saveResignedGame() {
    Form2& dialog = w_.form2();
    dialog.prepareInfoDialog(g_.blackName, g_.whiteName);
    dialog.setWindowTitle("対局情報確認");
    dialog.Panel6->show();
    dialog.RadioButton9->setChecked(true);
    dialog.Edit10->clear();
    // The side to move is the one resigning, so black wins when white is to move.
    const bool blackWins = !rules::isBlackToMove(g_);
    (blackWins ? dialog.RadioButton5 : dialog.RadioButton6)->setChecked(true);
    g_.resultText = rules::resignationResult(g_);
    // Cancelling the dialog counts as success, since nothing is to be kept; only OK followed by a
    // failed write returns false.
    return dialog.exec() != QDialog::Accepted || writeRecord(dialog);
}

int GameFlow::askToSave() {
    const auto answer = QMessageBox::question(&w_, kBoxCaption, "          記 録 し ま す か ？",
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Any answer other than Yes or No, such as closing the box, maps to 0 (cancel).
    return answer == QMessageBox::Yes ? 1 : answer == QMessageBox::No ? 2 : 0;
}

void GameFlow::prepareRecordDialog() {
    Form2& dialog = w_.form2();
    dialog.prepareInfoDialog(g_.blackName, g_.whiteName);
    // A game (mode 1 or 3) gets the game title, and any other mode gets the record title.
    dialog.setWindowTitle(g_.playMode == 1 || g_.playMode == 3 ? "対局情報確認" : "棋譜情報確認");
    // While the game is still running, the result is preset to unknown.
    if (g_.endPhase == 0) dialog.selectUnknownResult();
}

bool GameFlow::offerToSave() {
    // Without a writer, or once the record is saved, the caller goes on without a question.
    if (!writer_ || g_.recordSaved == 1) return true;
    const int answer = askToSave();
    if (answer == 0) return false;
    if (answer == 1) {
        prepareRecordDialog();
        // A save that failed is treated like a cancel: the game stays on the board.
        if (w_.form2().exec() == QDialog::Accepted && !writeRecord(w_.form2())) return false;
    }
    return true;
}

void GameFlow::endGameCommand() {
    if (g_.boardBusy == 1 || inputLocked()) return;
    g_.screen->playClick();
    // With no moves on the board, the reset comes without a question.
    if (g_.moveCount > 0 && !offerToSave()) return;
    resetGame();
}

bool GameFlow::mayClose() {
    // While the computer thinks the window cannot go: its move is still being made on it.
    // (A locked board alone only means the assessment is on view.)
    if (inputLocked()) return false;
    const bool gameInProgress = (g_.playMode == 1 || g_.playMode == 3) && g_.endPhase == 0 &&
                                g_.placingHandicap == 0 && g_.moveCount > 0;
    // Outside a running game, or with the board unchanged since the last save, the window may
    // close without asking.
    if (!gameInProgress || movesSaved()) return true;
    g_.screen->playClick();
    return offerToSave();
}

void GameFlow::saveCommand() {
    if (!writer_ || g_.boardBusy == 1 || inputLocked()) return;
    if (g_.moveCount < 1) {
        g_.screen->playClick();
        g_.screen->showNotice("記録すべき着手はありません！");
        return;
    }
    prepareRecordDialog();
    // The result is not checked, because the writer has already told the user of a failure.
    if (w_.form2().exec() == QDialog::Accepted) writeRecord(w_.form2());
}

void GameFlow::toggleMoveNumbers() {
    if (g_.moveCount <= 0 || g_.boardBusy == 1 || inputLocked()) return;
    g_.screen->playClick();
    // The XOR flips the flag between 0 and 1.
    g_.showMoveNumbers ^= 1;
    w_.painter().drawMoveNumbers();
}

void GameFlow::levelButton() {
    if (g_.boardBusy == 0 && !inputLocked()) cycleLevel();
}

void GameFlow::cycleLevel() {
    g_.screen->playClick();
    // At kTopLevel or above the level wraps to 1; otherwise it goes up by one. The dialog line,
    // the button text and the tooltip are updated together.
    g_.lookAheadLevel = g_.lookAheadLevel >= search::kTopLevel ? 1 : g_.lookAheadLevel + 1;
    w_.form2().setLevelLine(g_.lookAheadLevel);
    w_.setControlText("SpeedButton5", QString::number(g_.lookAheadLevel));
    w_.control("Label18")->setToolTip(g_.lookAheadLevel > 1 ? "読み表示(ON/OFF)" : QString());
}

void GameFlow::toggleSearchDisplay() {
    // The search display is used only from level 2.
    if (g_.lookAheadLevel < 2 || inputLocked()) return;
    g_.screen->playClick();
    g_.showSearch ^= 1;
    w_.setControlText("Label18", g_.showSearch == 1 ? "* 対 局" : "囲碁対局");
    showTraceMemo();
}

void GameFlow::openReadme() {
    // Readme.txt lies in the run folder (the working directory), or beside the program.
    QString path = QDir::current().filePath("Readme.txt");
    if (!QFileInfo::exists(path)) path = QDir(q(g_.programDir)).filePath("Readme.txt");
    if (!w_.readmeWindow().showFile(path)) {
        g_.screen->playClick();
        g_.screen->showNotice("Readme.txt を開けません！");
    }
}

// The button's meaning follows the screen on view, checked in this order. The start screen opens
// the readme, Panel6 switches the record screens to editing, and mode 2 clears the input board.
// After a game it offers a save and resets, and during a game it toggles the clock.
void GameFlow::multiButton30() {
    if (g_.boardBusy == 1 || inputLocked()) return;
    if (w_.shown("GroupBox1")) {
        openReadme();
    } else if (w_.shown("Panel6")) {
        w_.recordScreens().switchToEditing();
    } else if (g_.playMode == 2) {
        // 盤クリア; with no moves on the input board there is nothing to clear.
        w_.recordScreens().clearInputBoard();
    } else if (g_.endPhase != 0) {
        // A cancelled or failed save keeps the end-of-game screen.
        if (!w_.countFlow().offerToSaveAfterGame()) return;
        resetGame();
    } else {
        g_.clockRunning ^= 1;
    }
}

void GameFlow::multiButton29() {
    if (inputLocked()) return;
    // The action is chosen by the caption, which the start screen, the handicap placement and the
    // game screen set. Any other caption, or 情報 outside mode 2, does nothing.
    const QString caption = w_.controlText("SpeedButton29");
    if (caption == "日付")
        w_.setShown("SpeedButton29", false);
    else if (caption == "中止")
        abandonHandicapPlacement();
    else if (caption == "情報" && g_.playMode == 2)
        w_.recordScreens().editRecordInfo();
}

}  // namespace ui
