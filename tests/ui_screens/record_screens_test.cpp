// The record screens on the real main window: a game saved at its end and replayed from
// the record list, automatic replay, editing, record input with handicap stones,
// continuing from a replayed position, the clocks and the time button. Each test runs
// in a folder of its own so that records it saves never meet another test's.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "records/record_file.h"
#include "rules/moves.h"
#include "ui/clocks.h"
#include "ui/form2.h"
#include "ui/records/record_list.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// The game every replay test uses (display column, row): black's stones at (1,2) and
// (2,1) take white's corner stone at (1,1) with move 3.
const int kGame[][2] = {{1, 2}, {1, 1}, {2, 1}, {5, 5}, {7, 7}, {3, 3}};
// Must equal the number of rows in kGame; playTheGame checks it against moveCount after the
// clicks.
constexpr int kGameLength = 6;

// Reads the whole file as raw bytes, so the catalogue files can be compared byte for byte, as in
// "1 1".
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test moves the working directory into a folder of its own, named from the process id and
// the test name, so relative paths such as kifu resolve there and never reach another test's or
// another run's records.
class RecordScreensTest : public WindowTest {
protected:
    void SetUp() override {
        ensureApplication();
        // The run directory is saved before it is left, so TearDown can return to it.
        runDir_ = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("gomaru_screens_" + std::to_string(::getpid()) + "_" + info->name());
        // Anything left over from an earlier run under the same name is removed before the folder
        // is created again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // bmp, myschool and pin.wav are linked in from the run directory when they exist there, so
        // they can still be reached by relative path from the new working directory.
        for (const char* item : {"bmp", "myschool", "pin.wav"})
            if (fs::exists(runDir_ / item)) fs::create_symlink(runDir_ / item, folder_ / item);
        // The directory is changed before WindowTest::SetUp, so the window is built with the test
        // folder as its working directory.
        fs::current_path(folder_);
        WindowTest::SetUp();
    }
    void TearDown() override {
        // The window is torn down first, and the working directory is restored before the test
        // folder is deleted.
        WindowTest::TearDown();
        fs::current_path(runDir_);
        fs::remove_all(folder_);
    }

    QString text(const char* name) { return window->controlText(name); }
    bool shown(const char* name) { return window->shown(name); }
    bool enabled(const char* name) { return window->control(name)->isEnabled(); }
    // Saved records, kifuinfo.dat and kifumenu.dat are expected here.
    fs::path kifu() const { return folder_ / "kifu"; }

    // Two humans play kGame.
    void playTheGame() {
        // RadioButton12 picks a game between two humans; the two names are filled into the dialog
        // before it is accepted.
        startNewGame([](ui::Form2& d) {
            d.RadioButton12->click();
            d.RadioButton1->click();
            d.Edit12->setText("一郎");
            d.Edit13->setText("花子");
        });
        for (const auto& m : kGame) clickIntersection(m[0], m[1]);
        ASSERT_EQ(g().moveCount, kGameLength);
    }
    // Answers the save question with `button`, then (for Yes) closes the record dialog with OK.
    void answerSaveQuestion(QMessageBox::StandardButton button, QString* dialogTitle = nullptr) {
        // Handlers run in queue order, one for each modal window the next action opens: first the
        // save question, then, for Yes, the record dialog.
        answerer->then([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), "          記 録 し ま す か ？");
            box->button(button)->click();
        });
        // Only Yes leads on to the record dialog, so for No or Cancel the second handler is not
        // queued.
        if (button != QMessageBox::Yes) return;
        answerer->then([dialogTitle](QWidget* modal) {
            auto* dialog = qobject_cast<ui::Form2*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (dialogTitle) *dialogTitle = dialog->windowTitle();
            dialog->BitBtn1->click();
        });
    }
    // Plays kGame and saves it through 対局終了 and the save question.
    void saveTheGame() {
        playTheGame();
        answerSaveQuestion(QMessageBox::Yes);
        // SpeedButton18 is 対局終了; it asks the save question that the queued handlers answer.
        clickButton("SpeedButton18");
        ASSERT_TRUE(shown("GroupBox1"));
    }
    // Opens list line `row` of the record list with OK.
    void openListRow(int row) {
        // The handler is queued before the click, because the list opens as a modal window inside
        // clickButton.
        answerer->then([row](QWidget* modal) {
            auto* list = qobject_cast<ui::Form3*>(modal);
            ASSERT_NE(list, nullptr);
            list->ListBox1->setCurrentRow(row);
            list->BitBtn1->click();
        });
        clickButton("SpeedButton19");
    }
    // The separators sit on the even rows, so record 1 is row 1 and record 2 is row 3.
    void openRecord(int k) { openListRow(2 * k - 1); }
    void stepTo(int n) {
        while (g().moveCount < n) clickButton("SpeedButton33");
        ASSERT_EQ(g().moveCount, n);
    }
    int stoneAt(int a, int b) { return g().board[pointOf(a, b)]; }

    fs::path runDir_, folder_;
};

TEST_F(RecordScreensTest, GameSavedAtItsEndIsWrittenCataloguedAndReplaysToTheEnd) {
    saveTheGame();
    // One save writes kifu1.sgf, sets both counters in kifuinfo.dat to 1 and writes exactly one
    // catalogue line starting with "1 1 ".
    EXPECT_TRUE(fs::exists(kifu() / "kifu1.sgf"));
    EXPECT_EQ(fileText(kifu() / "kifuinfo.dat"), "1 1");
    const std::string menu = fileText(kifu() / "kifumenu.dat");
    EXPECT_EQ(menu.rfind("1 1 ", 0), 0u) << menu;
    EXPECT_EQ(std::count(menu.begin(), menu.end(), '\n'), 1);

    openRecord(1);
    EXPECT_EQ(text("Label18").toStdString(), "棋譜再現");
    EXPECT_EQ(text("Label9").toStdString(), "棋譜番号 = 1");
    // Six moves with no result, since the game was saved without a count.
    EXPECT_EQ(text("Label14").toStdString(), "6手  勝負不明");
    EXPECT_EQ(text("Edit7").toStdString(), "一郎");
    EXPECT_TRUE(window->windowTitle().endsWith("kifu1.sgf"));
    EXPECT_TRUE(shown("Panel6"));
    EXPECT_FALSE(shown("GroupBox1"));
    EXPECT_EQ(text("SpeedButton30").toStdString(), "棋譜編集");
    EXPECT_EQ(text("SpeedButton13").toStdString(), "再現終了");
    EXPECT_EQ(g().recordLength, kGameLength);
    // Replay opens on the empty board, with the six moves held in the record.
    EXPECT_EQ(g().moveCount, 0);

    stepTo(3);
    EXPECT_EQ(stoneAt(1, 1), rules::EMPTY) << "move 3 takes the corner stone";
    // The corner stone taken at move 3 shows as one prisoner.
    EXPECT_EQ(text("Edit8").toStdString(), " 1");
    clickButton("SpeedButton27");  // 後 退: the corner stone comes back
    EXPECT_EQ(stoneAt(1, 1), rules::WHITE);
    clickButton("SpeedButton25");  // 最終局面
    EXPECT_EQ(g().moveCount, kGameLength);
    EXPECT_EQ(text("Label20").toStdString(), "手順は終わりました！");
    for (const auto& m : kGame) {
        const bool captured = m[0] == 1 && m[1] == 1;
        EXPECT_EQ(stoneAt(m[0], m[1]) != rules::EMPTY, !captured) << m[0] << "," << m[1];
    }
    // Clear keeps the record, so End goes straight back to move 6.
    clickButton("SpeedButton26");  // クリア: back to the empty board, the record kept
    EXPECT_EQ(g().moveCount, 0);
    EXPECT_EQ(stoneAt(3, 3), rules::EMPTY);
    pressKey(Qt::Key_End);
    EXPECT_EQ(g().moveCount, kGameLength);

    clickButton("SpeedButton13");  // 再現終了
    EXPECT_TRUE(shown("GroupBox1"));
    // Ending the replay empties the record and hides SpeedButton13 again.
    EXPECT_EQ(g().recordLength, 0);
    EXPECT_FALSE(shown("SpeedButton13"));
}

TEST_F(RecordScreensTest, SaveNowKeepsTheGameAndTheSavedRecordSurvivesTheEnd) {
    playTheGame();
    // SpeedButton34 opens the game information dialog; setting a white win by 3.5 makes the saved
    // result 白3目半勝.
    answerer->then([](QWidget* modal) {
        auto* dialog = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "対局情報確認");
        dialog->RadioButton6->click();  // 白勝ち
        dialog->RadioButton10->click();
        dialog->Edit10->setText("3.5");
        dialog->BitBtn1->click();
    });
    clickButton("SpeedButton34");  // 保: save now, the game goes on
    EXPECT_EQ(g().playMode, 3);
    EXPECT_EQ(g().moveCount, kGameLength);
    // Answering No at the end keeps the save-now record as the only one, which the kifu2.sgf check
    // below confirms.
    answerSaveQuestion(QMessageBox::No);
    clickButton("SpeedButton18");
    ASSERT_TRUE(shown("GroupBox1"));

    records::ParsedRecord r;
    ASSERT_EQ(records::parseRecordFile(kifu() / "kifu1.sgf", r), records::ReadStatus::Ok);
    ASSERT_EQ(r.entries.size(), static_cast<std::size_t>(kGameLength));
    // Each saved entry is the board point of the matching kGame move, in order.
    for (int i = 0; i < kGameLength; ++i) EXPECT_EQ(r.entries[i], pointOf(kGame[i][0], kGame[i][1])) << i;
    EXPECT_EQ(r.resultText, "白3目半勝");
    EXPECT_FALSE(fs::exists(kifu() / "kifu2.sgf"));
}

TEST_F(RecordScreensTest, FailedSaveLeavesTheGameOnTheBoard) {
    playTheGame();
    // A catalogue counter file that cannot be opened as a file: the save must fail.
    fs::remove(kifu() / "kifuinfo.dat");
    fs::create_directory(kifu() / "kifuinfo.dat");
    answerSaveQuestion(QMessageBox::Yes);
    clickButton("SpeedButton18");
    ASSERT_FALSE(answerer->notices.isEmpty());
    EXPECT_EQ(answerer->notices.last().toStdString(), "[kifuinfo.dat]が開けません");
    EXPECT_EQ(g().playMode, 3) << "the game stays so that it can still be saved";
    EXPECT_EQ(g().moveCount, kGameLength);
    EXPECT_FALSE(fs::exists(kifu() / "kifu1.sgf"));
}

TEST_F(RecordScreensTest, RecordListWithoutRecordsOrSelectionLeavesTheStartScreen) {
    // With nothing saved, the list never opens and only the notice is shown.
    clickButton("SpeedButton19");
    ASSERT_EQ(answerer->notices.size(), 1);
    EXPECT_EQ(answerer->notices[0].toStdString(), "未だ棋譜が記録されていません！");
    saveTheGame();
    // Row 0 is the separator above record 1.
    openListRow(0);  // a separator line
    ASSERT_EQ(answerer->notices.size(), 2);
    EXPECT_EQ(answerer->notices[1].toStdString(), "棋譜は選択されていません！");
    EXPECT_TRUE(shown("GroupBox1"));
    EXPECT_EQ(g().recordLength, 0);
}

TEST_F(RecordScreensTest, AutomaticForwardStopsByItselfAtTheEnd) {
    saveTheGame();
    openRecord(1);
    // 自動前進 starts the automatic replay; while it runs, its own caption turns to 停 止, the stepping,
    // editing and continue buttons are disabled and the End key is ignored.
    clickButton("SpeedButton23");
    EXPECT_EQ(text("SpeedButton23").toStdString(), " 停 止");
    EXPECT_EQ(g().autoReplay, 1);
    for (const char* name : {"SpeedButton24", "SpeedButton33", "SpeedButton25", "SpeedButton30", "SpeedButton11"})
        EXPECT_FALSE(enabled(name)) << name;
    pressKey(Qt::Key_End);  // locked with the buttons
    EXPECT_LT(g().moveCount, kGameLength);
    // The replay stops by itself; the wait allows up to 10 seconds for six moves.
    EXPECT_TRUE(QTest::qWaitFor([this] { return g().autoReplay == 0; }, 10000));
    EXPECT_EQ(g().moveCount, kGameLength);
    EXPECT_EQ(text("SpeedButton23").toStdString(), "自動前進");
    EXPECT_EQ(text("Label20").toStdString(), "手順は終わりました！");
    for (const char* name : {"SpeedButton24", "SpeedButton33", "SpeedButton25", "SpeedButton30", "SpeedButton11"})
        EXPECT_TRUE(enabled(name)) << name;
    // Started again at the end it does nothing.
    clickButton("SpeedButton23");
    EXPECT_EQ(g().autoReplay, 0);
}

TEST_F(RecordScreensTest, AutomaticBackwardCanBeStoppedAndStopsAtTheStart) {
    saveTheGame();
    openRecord(1);
    pressKey(Qt::Key_End);
    // 自動後退 from the last move clears Label20 and disables the forward button while it runs.
    clickButton("SpeedButton24");
    EXPECT_EQ(text("Label20").toStdString(), "");
    EXPECT_FALSE(enabled("SpeedButton23"));
    // Once at most move 4 is reached the replay is stopped; the 400 ms wait then checks that no
    // further step follows.
    EXPECT_TRUE(QTest::qWaitFor([this] { return g().moveCount <= 4; }, 5000));
    clickButton("SpeedButton24");  // 停 止
    EXPECT_EQ(g().autoReplay, 0);
    const int stoppedAt = g().moveCount;
    QTest::qWait(400);
    EXPECT_EQ(g().moveCount, stoppedAt);
    EXPECT_EQ(text("SpeedButton24").toStdString(), "自動後退");
    EXPECT_TRUE(enabled("SpeedButton23"));
    // Started again, it runs down to move 0 and stops there.
    clickButton("SpeedButton24");
    EXPECT_TRUE(QTest::qWaitFor([this] { return g().autoReplay == 0; }, 10000));
    EXPECT_EQ(g().moveCount, 0);
}

TEST_F(RecordScreensTest, ContinuingAgainstTheComputerGivesItTheSideToMove) {
    saveTheGame();
    // After 4 moves black is to move, after 5 white; the computer takes that side and moves at
    // once, so the count rises by one and the human is left to move.
    const struct { int at; bool computerBlack; } cases[] = {{4, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        openRecord(1);
        stepTo(c.at);
        ASSERT_EQ(rules::isBlackToMove(g()), c.computerBlack);
        clickButton("SpeedButton11");
        EXPECT_EQ(g().playMode, 1);
        EXPECT_EQ(g().computerIsBlack, c.computerBlack ? 1 : 0);
        EXPECT_EQ(g().computerColour, c.computerBlack ? rules::BLACK : rules::WHITE);
        EXPECT_EQ(c.computerBlack ? g().blackName : g().whiteName, "碁丸");
        EXPECT_EQ(g().moveCount, c.at + 1) << "the computer has moved";
        EXPECT_NE(rules::isBlackToMove(g()), c.computerBlack) << "the human is to move";
        EXPECT_EQ(g().recordLength, 0);
        EXPECT_EQ(g().clockRunning, 1);
        EXPECT_FALSE(shown("Panel6"));
        EXPECT_FALSE(shown("SpeedButton11"));
        EXPECT_TRUE(shown("GroupBox2"));
        EXPECT_EQ(window->windowTitle().toStdString(), " 囲碁対局 碁丸  [ 九路盤 ]");
        // After a continue, SpeedButton7 switches on the assessment display instead of continuing
        // again, and the mode stays 1.
        clickButton("SpeedButton7");  // the game's assessment line now, no longer a continue
        EXPECT_EQ(g().showAssessment, 1);
        EXPECT_EQ(g().playMode, 1);
        // Each pass ends the game without saving, so kifu1 stays the only record and record 1 can
        // be opened again.
        answerSaveQuestion(QMessageBox::No);
        clickButton("SpeedButton18");
        ASSERT_TRUE(shown("GroupBox1"));
    }
}

// A record of the computer against itself at level 3: continuing gives the computer the
// side to move and the user the other, and says at which level the computer plays.
TEST_F(RecordScreensTest, ContinuingFromTheComputersOwnRecordNamesTheUserAndShowsTheLevel) {
    startNewGame([](ui::Form2& d) {
        d.RadioButton12->click();
        d.RadioButton1->click();
        d.Edit12->setText("碁丸");
        d.Edit13->setText("碁丸");
    });
    for (const auto& m : kGame) clickIntersection(m[0], m[1]);
    g().lookAheadLevel = 3;  // written as the level of both players
    answerSaveQuestion(QMessageBox::Yes);
    clickButton("SpeedButton18");
    // Resetting the level shows that the 3 seen after opening is read back from the record.
    g().lookAheadLevel = 1;
    openRecord(1);
    EXPECT_EQ(g().lookAheadLevel, 3);
    EXPECT_EQ(text("SpeedButton5").toStdString(), "3");
    stepTo(4);
    clickButton("SpeedButton11");
    // At move 4 black is to move, so the computer takes black and the user becomes white, named
    // あなた.
    EXPECT_EQ(g().blackName, "碁丸");
    EXPECT_EQ(g().whiteName, "あなた");
    EXPECT_EQ(text("Edit4").toStdString(), "あなた");
    EXPECT_EQ(text("Label13").toStdString(), " レベル = 3");
    EXPECT_EQ(text("SpeedButton5").toStdString(), "3");
    answerSaveQuestion(QMessageBox::No);
    clickButton("SpeedButton18");
}

TEST_F(RecordScreensTest, ContinuingBetweenHumansAnnouncesTheSideToMove) {
    saveTheGame();
    openRecord(1);
    ASSERT_TRUE(window->windowTitle().contains("kifu1.sgf"));
    stepTo(5);
    // On a replay of a game between humans, SpeedButton7 continues it as a two-human game in mode
    // 3; after 5 moves white is to move.
    clickButton("SpeedButton7");
    EXPECT_EQ(window->windowTitle().toStdString(), " 囲碁対局 碁丸  [ 九路盤 ]") << "no record path in a game";
    EXPECT_EQ(g().playMode, 3);
    EXPECT_EQ(text("Label11").toStdString(), " 白 番 の 方 か ら");
    EXPECT_FALSE(shown("GroupBox5"));
    EXPECT_FALSE(shown("SpeedButton12"));
    // White's first move lands at once, with no computer reply.
    clickIntersection(9, 9);
    EXPECT_EQ(stoneAt(9, 9), rules::WHITE);
}

TEST_F(RecordScreensTest, EditingGivesUpTheLaterMovesAndTakesClicks) {
    saveTheGame();
    openRecord(1);
    stepTo(3);
    // Editing at move 3 drops moves 4 to 6 from the record, so PageDown has nothing to step to.
    clickButton("SpeedButton30");  // 棋譜編集
    EXPECT_EQ(g().playMode, 2);
    EXPECT_EQ(g().recordLength, 0);
    EXPECT_TRUE(shown("Panel7"));
    EXPECT_FALSE(shown("Panel6"));
    EXPECT_EQ(text("Label18").toStdString(), "棋譜編集");
    EXPECT_EQ(text("SpeedButton13").toStdString(), "編集終了");
    EXPECT_EQ(text("SpeedButton30").toStdString(), "盤クリア");
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(g().moveCount, 3) << "move 4 of the record can no longer be stepped to";
    // After three moves white is to move, so (9,9) is white; Insert then records black's pass as 0
    // in moveList[5], the fifth move.
    clickIntersection(9, 9);
    EXPECT_EQ(stoneAt(9, 9), rules::WHITE);
    pressKey(Qt::Key_Insert);  // a pass by black
    EXPECT_EQ(g().moveCount, 5);
    EXPECT_EQ(g().moveList[5], 0);
    // Two Backspaces take back the pass and the white stone.
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(g().moveCount, 3);
    EXPECT_EQ(stoneAt(9, 9), rules::EMPTY);
    // 盤クリア goes back to move 0 but stays in editing mode 2.
    clickButton("SpeedButton30");  // 盤クリア
    EXPECT_EQ(g().moveCount, 0);
    EXPECT_EQ(stoneAt(1, 2), rules::EMPTY);
    EXPECT_EQ(text("Label7").toStdString(), " 0");
    EXPECT_EQ(g().playMode, 2);
    // 編集終了 returns to the start screen without the save question.
    clickButton("SpeedButton13");  // 編集終了: no question, no save
    EXPECT_TRUE(shown("GroupBox1"));
    EXPECT_FALSE(fs::exists(kifu() / "kifu2.sgf"));
}

TEST_F(RecordScreensTest, RecordInputWithTwoHandicapStonesIsSavedAndReplayed) {
    // The last game's result is still in the dialog; a new record starts without one.
    window->form2().RadioButton6->setChecked(true);
    window->form2().Panel6->show();
    answerer->then([](QWidget* modal) {
        auto* d = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle().toStdString(), "棋譜入力情報");
        EXPECT_TRUE(d->RadioButton8->isChecked()) << "勝負不明";
        EXPECT_TRUE(d->Panel6->isHidden());
        EXPECT_TRUE(d->RadioButton2->isEnabled());
        d->RadioButton2->click();
        // List row 1 is the two-stone handicap.
        d->ListBox1->item(1)->setSelected(true);  // ２子
        emit d->ListBox1->itemClicked(d->ListBox1->item(1));
        d->Edit2->setText("黒田");
        d->BitBtn1->click();
    });
    clickButton("SpeedButton20");
    EXPECT_EQ(g().playMode, 2);
    EXPECT_EQ(g().handicap, 2);
    EXPECT_EQ(g().blackName, "黒田");
    EXPECT_EQ(g().whiteName, "花子");
    EXPECT_EQ(text("Label18").toStdString(), "棋譜入力");
    EXPECT_EQ(text("SpeedButton29").toStdString(), "情報");
    EXPECT_EQ(text("SpeedButton13").toStdString(), "入力終了");
    EXPECT_EQ(text("Label9").toStdString(), "  置碁 2 子局");
    // While handicap stones are still to be placed a pass is refused, and F5 after the first stone
    // leaves the mode unchanged.
    pressKey(Qt::Key_Insert);
    EXPECT_EQ(g().moveCount, 0) << "a pass cannot take a handicap stone's place";
    clickIntersection(3, 3);
    pressKey(Qt::Key_F5);
    EXPECT_EQ(g().playMode, 2) << "no game before both handicap stones are placed";
    // (3,3) and (7,7) are the two black handicap stones; (5,5) is white's first move.
    clickIntersection(7, 7);
    clickIntersection(5, 5);
    EXPECT_EQ(stoneAt(3, 3), rules::BLACK);
    EXPECT_EQ(stoneAt(7, 7), rules::BLACK);
    EXPECT_EQ(stoneAt(5, 5), rules::WHITE);

    QString title;
    answerSaveQuestion(QMessageBox::Yes, &title);
    // 完了 asks the save question; the record dialog title is captured by the queued handler.
    clickButton("SpeedButton10");  // 完了
    EXPECT_EQ(title.toStdString(), "棋譜情報確認");
    ASSERT_TRUE(shown("GroupBox1"));
    const std::string sgf = fileText(kifu() / "kifu1.sgf");
    // In SGF letters, column and row 3 are c, 7 is g and 5 is e: handicap stones at cc and gg,
    // then white at ee.
    EXPECT_NE(sgf.find("HA[2]"), std::string::npos) << sgf;
    EXPECT_NE(sgf.find("AB[cc][gg]"), std::string::npos) << sgf;
    EXPECT_NE(sgf.find(";W[ee])"), std::string::npos) << sgf;

    openRecord(1);
    // The replay opens with both handicap stones on the board, counted as move 2.
    EXPECT_EQ(g().moveCount, 2);
    EXPECT_EQ(text("Label7").toStdString(), "2");
    EXPECT_EQ(text("Label15").toStdString().substr(text("Label15").toStdString().size() - 7), "2子局");
    clickButton("SpeedButton33");
    EXPECT_EQ(stoneAt(5, 5), rules::WHITE);
    // Automatic backward stops at move 2, never removing a handicap stone.
    clickButton("SpeedButton24");  // 自動後退 stops with the handicap stones left
    EXPECT_TRUE(QTest::qWaitFor([this] { return g().autoReplay == 0; }, 5000));
    EXPECT_EQ(g().moveCount, 2);
    EXPECT_EQ(stoneAt(3, 3), rules::BLACK);
}

TEST_F(RecordScreensTest, CancelledFinishStaysOnTheInputScreen) {
    // RadioButton1 is clicked and the record input is started with one stone at (4,4); Cancel on
    // the save question must keep the input screen, its move and no file.
    answerer->then([](QWidget* modal) {
        auto* d = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(d, nullptr);
        d->RadioButton1->click();
        d->BitBtn1->click();
    });
    clickButton("SpeedButton20");
    clickIntersection(4, 4);
    answerSaveQuestion(QMessageBox::Cancel);
    pressKey(Qt::Key_End);  // 完了 by key
    EXPECT_EQ(g().playMode, 2);
    EXPECT_EQ(g().moveCount, 1);
    EXPECT_FALSE(fs::exists(kifu() / "kifu1.sgf"));
}

TEST_F(RecordScreensTest, ClockTicksForTheSideWhoseTimeRuns) {
    playTheGame();  // black to move
    // Timer1Timer is called directly for each tick; before 手合時計 starts the clock, a tick leaves
    // the display at zero.
    ui::Timer1Timer(*window, g());
    EXPECT_EQ(text("Edit2").toStdString(), "  0: 0: 0") << "the clock waits for 手合時計";
    clickButton("SpeedButton30");  // 手合時計
    EXPECT_EQ(g().clockRunning, 1);
    // Each tick adds 1000 to the running clock: two ticks give 2000, shown as "  0: 0: 2".
    ui::Timer1Timer(*window, g());
    ui::Timer1Timer(*window, g());
    EXPECT_EQ(g().blackClock, 2000);
    EXPECT_EQ(text("Edit2").toStdString(), "  0: 0: 2");
    // Black's move at (9,9) hands the clock to white; black's display stays at 2 seconds.
    clickIntersection(9, 9);
    ui::Timer1Timer(*window, g());
    EXPECT_EQ(g().whiteClock, 1000);
    EXPECT_EQ(text("Edit5").toStdString(), "  0: 0: 1");
    EXPECT_EQ(text("Edit2").toStdString(), "  0: 0: 2");
}

TEST_F(RecordScreensTest, AgainstTheComputerTheHumansClockShowsInItsColour) {
    startNewGame([](ui::Form2& d) {
        // RadioButton11 plays against the computer and RadioButton4 gives it white; the human's
        // clock ticks and is shown in Edit2.
        d.RadioButton11->click();
        d.RadioButton4->click();  // the computer is white, the human black
        d.RadioButton1->click();
    });
    clickButton("SpeedButton30");
    ui::Timer1Timer(*window, g());
    EXPECT_EQ(g().humanClock, 1000);
    EXPECT_EQ(g().computerClock, 0);
    EXPECT_EQ(text("Edit2").toStdString(), "  0: 0: 1");
}

TEST_F(RecordScreensTest, TimeButtonUncoversTheLiveTime) {
    // The time button hides itself; Label8, cleared first, is then filled by one tick with the
    // time as HH:MM:SS.
    clickButton("SpeedButton28");
    EXPECT_FALSE(shown("SpeedButton28"));
    window->setControlText("Label8", QString());
    ui::Timer1Timer(*window, g());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(text("Label8")).hasMatch()) << text("Label8").toStdString();
    // Clicking the time label shows the button again; the date button and Label10 work the same
    // way.
    emit qobject_cast<ui::ClickLabel*>(window->control("Label8"))->clicked();
    EXPECT_TRUE(shown("SpeedButton28"));
    clickButton("SpeedButton29");  // 日付
    EXPECT_FALSE(shown("SpeedButton29"));
    emit qobject_cast<ui::ClickLabel*>(window->control("Label10"))->clicked();
    EXPECT_TRUE(shown("SpeedButton29"));
}

TEST_F(RecordScreensTest, PrintCommandAsksThePrintDialogAndACancelPrintsNothing) {
    saveTheGame();
    openRecord(1);
    // The print button and the KFP menu item each open the print dialog; it is rejected, so
    // nothing is printed and the replay screen stays.
    for (const char* command : {"button", "menu"}) {
        bool asked = false;
        answerer->then([&asked](QWidget* modal) {
            asked = qobject_cast<QPrintDialog*>(modal) != nullptr;
            qobject_cast<QDialog*>(modal)->reject();
        });
        if (std::string(command) == "button")
            clickButton("SpeedButton31");
        else
            window->menuItem("KFP")->trigger();
        EXPECT_TRUE(asked) << command;
    }
    EXPECT_TRUE(shown("Panel6"));
}

}  // namespace
}  // namespace uitest
