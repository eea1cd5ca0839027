// The count after a game between two humans, driven through the real window: the game
// ends by two passes, 盤面整理 starts the removal, a dead stone is clicked off and put
// back, the count shows the scores and the result (with komi in an even game, without in
// a handicap game), the save offer shows the counted result, 再 計算 gives the removed
// stones back, and 対局終了 returns to the start screen.

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "rules/game_state.h"
#include "ui/form2.h"
#include "ui/game_flow.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// A move by display column and row; {0, 0} is a pass.
using Move = std::pair<int, int>;
constexpr Move kPass{0, 0};

// Black holds display columns 1-3 behind a wall on column 4, white columns 7-9 behind a
// wall on column 6; column 5 touches both and belongs to nobody. The white stone on
// (2,5) is dead inside black's area.
const std::vector<Move> kEvenGame = {
    {4, 1}, {2, 5}, {4, 2}, {6, 1}, {4, 3}, {6, 2}, {4, 4}, {6, 3}, {4, 5}, {6, 4}, {4, 6},
    {6, 5}, {4, 7}, {6, 6}, {4, 8}, {6, 7}, {4, 9}, {6, 8}, kPass, {6, 9}, kPass, kPass};
// The same position with two handicap stones on (4,1) and (4,2); white moves first.
const std::vector<Move> kHandicapGame = {
    {2, 5}, {4, 3}, {6, 1}, {4, 4}, {6, 2}, {4, 5}, {6, 3}, {4, 6}, {6, 4}, {4, 7}, {6, 5},
    {4, 8}, {6, 6}, {4, 9}, {6, 7}, kPass, {6, 8}, kPass, {6, 9}, kPass, kPass};

struct CountCase {
    const char* name;
    int handicapRow;                 // row of the dialog's handicap list, -1 for an even game
    const std::vector<Move>* moves;
    const char* scores;              // Label11 after removing the dead stone
    const char* result;              // Label13
    const char* resultText;          // the record's result
    bool blackWins;                  // the record dialog's winner
    const char* margin;              // the record dialog's margin field
    const char* resultKeepingStone;  // Label13 when the dead stone is left on the board
};

const CountCase kCases[] = {
    {"EvenGameWithKomi", -1, &kEvenGame, "黒地 =28  白地 =27", "白 4 目半勝ちです", "白4目半勝", false, "4.5",
     "白 32 目半勝ちです"},
    {"TwoStoneHandicapWithoutKomi", 1, &kHandicapGame, "黒地 =28  白地 =27", "黒 1 目勝ちです", "黒1目勝", true, "1",
     "白 27 目勝ちです"},
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountWindow : public WindowTest, public ::testing::WithParamInterface<CountCase> {
protected:
    std::string text(const char* name) { return window->controlText(name).toStdString(); }

    void startTwoHumanGame(int handicapRow) {
        startNewGame([handicapRow](ui::Form2& d) {
            d.RadioButton12->click();
            if (handicapRow >= 0) {
                d.RadioButton2->click();
                d.ListBox1->item(handicapRow)->setSelected(true);
                emit d.ListBox1->itemClicked(d.ListBox1->item(handicapRow));
            }
        });
        ASSERT_EQ(g().playMode, 3);
    }

    void play(const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            if (m == kPass)
                clickButton("SpeedButton15");
            else
                clickIntersection(m.first, m.second);
        }
    }

    // The case's game from the settings dialog to the two passes (the handicap stones on
    // (4,1) and (4,2) first).
    void playToTheEnd(const CountCase& c) {
        startTwoHumanGame(c.handicapRow);
        if (c.handicapRow >= 0) {
            clickIntersection(4, 1);
            clickIntersection(4, 2);
            clickButton("SpeedButton10");  // 完了
        }
        play(*c.moves);
    }

    // Moves the cursor onto display column a, row b without clicking.
    void moveCursorTo(int a, int b) { moveMouse(41 * a + 66 - 5, 41 * b - 2 + 6); }

    // The save question answered with `button`.
    void answerSaveQuestion(QMessageBox::StandardButton button) {
        answerer->then([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), "          記 録 し ま す か ？");
            box->button(button)->click();
        });
    }

    // Installs a record writer that counts the records written.
    void installWriter() {
        window->flow().setRecordWriter([this](rules::GameState&, ui::Form2&) {
            ++recordsWritten;
            return true;
        });
    }

    int recordsWritten = 0;
};

TEST_P(CountWindow, RemovalUndoCountSaveAndRecount) {
    const CountCase& c = GetParam();
    installWriter();
    playToTheEnd(c);
    ASSERT_EQ(g().endPhase, 1);
    EXPECT_EQ(text("SpeedButton12"), "形勢判断");
    EXPECT_EQ(text("SpeedButton13"), "盤面整理");

    clickButton("SpeedButton13");  // 盤面整理
    EXPECT_EQ(g().endPhase, 2);
    EXPECT_EQ(g().playMode, 1);
    EXPECT_EQ(text("SpeedButton12"), "訂  正");
    EXPECT_EQ(text("SpeedButton13"), "整理終了");
    EXPECT_EQ(text("Label11"), " 盤面整理に移ります");
    EXPECT_EQ(text("Label20"), " [整理終了]を押す");

    const int dead = pointOf(2, 5);
    clickIntersection(2, 5);
    EXPECT_EQ(g().board[dead], rules::EMPTY);
    EXPECT_EQ(text("Edit3"), "  1");
    clickIntersection(5, 5);  // an empty point: nothing to take off
    EXPECT_EQ(g().stackTop, 1);
    clickButton("SpeedButton12");  // 訂  正
    EXPECT_EQ(g().board[dead], rules::WHITE);
    EXPECT_EQ(text("Edit3"), "  0");
    moveCursorTo(2, 5);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(g().board[dead], rules::EMPTY);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(g().board[dead], rules::WHITE);
    EXPECT_EQ(g().blackPrisoners, 0);
    clickIntersection(2, 5);
    ASSERT_EQ(g().board[dead], rules::EMPTY);
    ASSERT_EQ(g().blackPrisoners, 1);

    answerSaveQuestion(QMessageBox::Yes);
    answerer->then([&c](QWidget* modal) {
        auto* dialog = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "棋譜情報確認");
        EXPECT_FALSE(dialog->Panel6->isHidden());
        EXPECT_TRUE(dialog->RadioButton10->isChecked());
        EXPECT_TRUE((c.blackWins ? dialog->RadioButton5 : dialog->RadioButton6)->isChecked());
        EXPECT_EQ(dialog->Edit10->text().toStdString(), c.margin);
        dialog->BitBtn1->click();
    });
    clickButton("SpeedButton13");  // 整理終了
    EXPECT_EQ(recordsWritten, 1);
    EXPECT_EQ(g().recordSaved, 1);
    EXPECT_EQ(g().endPhase, 3);
    EXPECT_EQ(text("Label11"), c.scores);
    EXPECT_EQ(text("Label13"), c.result);
    EXPECT_EQ(g().resultText, c.resultText);
    EXPECT_EQ(text("Label19"), " ま た  ど う ぞ");
    EXPECT_EQ(text("SpeedButton12"), "再 計算");
    EXPECT_EQ(text("SpeedButton13"), "対局終了");
    // The removed stone is back with the prisoners as before the removal.
    EXPECT_EQ(g().board[dead], rules::WHITE);
    EXPECT_EQ(g().blackPrisoners, 0);
    EXPECT_EQ(text("Edit3"), "  0");
    EXPECT_EQ(g().stackTop, 0);

    clickButton("SpeedButton12");  // 再 計算
    EXPECT_EQ(g().endPhase, 1);
    EXPECT_EQ(g().playMode, 0);
    EXPECT_EQ(text("SpeedButton12"), "形勢判断");
    EXPECT_EQ(text("SpeedButton13"), "盤面整理");
    EXPECT_EQ(text("Label11"), " 再計算 を します");
    EXPECT_EQ(text("Label19"), "地の計算をするには");
    EXPECT_EQ(text("Label20"), " [盤面整理]を押す");

    clickButton("SpeedButton13");  // 盤面整理
    answerSaveQuestion(QMessageBox::No);
    clickButton("SpeedButton13");  // 整理終了 with the dead stone left: its area counts for nobody
    EXPECT_EQ(text("Label13"), c.resultKeepingStone);
    EXPECT_EQ(recordsWritten, 1);

    clickButton("SpeedButton13");  // 対局終了
    EXPECT_EQ(g().endPhase, 0);
    EXPECT_TRUE(window->shown("GroupBox1"));
}

INSTANTIATE_TEST_SUITE_P(Games, CountWindow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Both walls and nothing between: black's side and white's side are 27 points each.
const std::vector<Move> kEvenWalls = {
    {4, 1}, {6, 1}, {4, 2}, {6, 2}, {4, 3}, {6, 3}, {4, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {6, 6},
    {4, 7}, {6, 7}, {4, 8}, {6, 8}, {4, 9}, {6, 9}, kPass, kPass};
const std::vector<Move> kHandicapWalls = {
    {6, 1}, {4, 3}, {6, 2}, {4, 4}, {6, 3}, {4, 5}, {6, 4}, {4, 6}, {6, 5}, {4, 7}, {6, 6},
    {4, 8}, {6, 7}, {4, 9}, {6, 8}, kPass, {6, 9}, kPass, kPass};

// 対局終了 after a game without its count: the record dialog shows the result of the
// assessment of the position left on the board, and the record is written before the
// reset. Equal areas: white wins by the komi's half point in an even game, and a
// handicap game is a jigo (no margin shown).
TEST_F(CountWindow, EndingWithoutCountSavesTheEstimatedResult) {
    installWriter();
    struct Row { int handicapRow; const std::vector<Move>* moves; bool jigo; const char* margin; };
    const Row rows[] = {{-1, &kEvenWalls, false, "5.5"}, {1, &kHandicapWalls, true, nullptr}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handicapRow);
        playToTheEnd({"", row.handicapRow, row.moves, "", "", "", false, "", ""});
        ASSERT_EQ(g().endPhase, 1);
        answerSaveQuestion(QMessageBox::Yes);
        answerer->then([this, &row](QWidget* modal) {
            auto* dialog = qobject_cast<ui::Form2*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(g().blackScore, 27);
            EXPECT_EQ(g().whiteScore, 27);
            EXPECT_EQ(dialog->Panel6->isHidden(), row.jigo);
            EXPECT_EQ(dialog->RadioButton7->isChecked(), row.jigo);
            if (!row.jigo) {
                EXPECT_TRUE(dialog->RadioButton6->isChecked());
                EXPECT_TRUE(dialog->RadioButton10->isChecked());
                EXPECT_EQ(dialog->Edit10->text().toStdString(), row.margin);
            }
            dialog->BitBtn1->click();
        });
        clickButton("SpeedButton30");  // 対局終了
        EXPECT_TRUE(window->shown("GroupBox1"));
    }
    EXPECT_EQ(recordsWritten, 2);
}

// Without a record writer the count offers no save and still restores the board.
TEST_F(WindowTest, CountWithoutRecordWriterAsksNothing) {
    window->flow().setRecordWriter({});
    startNewGame([](ui::Form2& d) { d.RadioButton12->click(); });
    clickIntersection(3, 3);
    clickIntersection(7, 7);
    clickButton("SpeedButton15");
    clickButton("SpeedButton15");
    ASSERT_EQ(g().endPhase, 1);
    clickButton("SpeedButton13");
    clickIntersection(7, 7);
    EXPECT_EQ(window->controlText("Edit3").toStdString(), "  1");
    pressKey(Qt::Key_End);  // 整理終了 by key
    EXPECT_EQ(g().endPhase, 3);
    EXPECT_EQ(g().recordSaved, 0);
    EXPECT_EQ(g().board[pointOf(7, 7)], rules::WHITE);
    // Black's lone stone: its region touches no white stone once white's is off.
    EXPECT_EQ(window->controlText("Label11").toStdString(), "黒地 =81  白地 =0");
    EXPECT_EQ(window->controlText("Label13").toStdString(), "黒 75 目半勝ちです");
}

}  // namespace
}  // namespace uitest
