// The screens of a game driven through the real widgets: two humans to the end by
// passes, a refused click, handicap placement against the computer, the computer's
// answer and the take-back, the start-screen commands.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include "rules/moves.h"
#include "support/board_fixture.h"
#include "ui/board_canvas.h"
#include "ui/board_painter.h"
#include "ui/pixels.h"
#include "ui/qt_screen.h"
#include "ui/form2.h"
#include "ui/game_flow.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class GameFlowTest : public WindowTest {
protected:
    QString text(const char* name) { return window->controlText(name); }
    bool shown(const char* name) { return window->shown(name); }
    int stonesOnBoard() {
        int n = 0;
        for (int p = 132; p <= 308; ++p) n += g().board[p] > 0;
        return n;
    }
    void startAgainstComputer(int handicapRow, bool computerBlack) {
        startNewGame([=](ui::Form2& d) {
            d.RadioButton11->click();
            (computerBlack ? d.RadioButton3 : d.RadioButton4)->click();
            if (handicapRow >= 0) {
                d.RadioButton2->click();
                d.ListBox1->item(handicapRow)->setSelected(true);
                emit d.ListBox1->itemClicked(d.ListBox1->item(handicapRow));
            }
        });
    }
};

TEST_F(GameFlowTest, CaptionsFollowTheScreens) {
    struct Expect { const char* control; const char* caption; bool visible; };
    const auto check = [this](const char* screen, std::initializer_list<Expect> expected) {
        for (const Expect& e : expected) {
            EXPECT_EQ(shown(e.control), e.visible) << screen << ": " << e.control;
            if (e.caption) {
                EXPECT_EQ(text(e.control).toStdString(), e.caption) << screen << ": " << e.control;
            }
        }
    };
    check("start", {{"SpeedButton30", "碁丸説明", true}, {"SpeedButton29", "日付", true},
                    {"SpeedButton22", "新規対局", true}, {"GroupBox1", nullptr, true},
                    {"GroupBox2", nullptr, false}, {"Panel1", nullptr, false}, {"Image5", nullptr, true}});
    EXPECT_FALSE(window->menuItem("KTB")->isEnabled());
    EXPECT_TRUE(window->menuItem("KTT")->isEnabled());
    startNewGame([](ui::Form2& d) { d.RadioButton12->click(); });
    check("two humans", {{"SpeedButton30", "手合時計", true}, {"Label18", "人々対局", true},
                         {"Label11", " 黒 番 の 方 か ら", true}, {"GroupBox2", nullptr, true},
                         {"GroupBox1", nullptr, false}, {"SpeedButton5", nullptr, false},
                         {"Edit1", "太郎", true}, {"Edit4", "花子", true}, {"Label9", "  互先(コミ5目半)", true}});
    EXPECT_TRUE(window->menuItem("KTB")->isEnabled());
    EXPECT_FALSE(window->menuItem("KTT")->isEnabled());
    clickIntersection(5, 5);
    clickButton("SpeedButton15");
    clickButton("SpeedButton15");
    check("game over", {{"SpeedButton30", "対局終了", true}, {"SpeedButton12", "形勢判断", true},
                        {"SpeedButton13", "盤面整理", true}, {"GroupBox2", nullptr, false},
                        {"Label11", " 終局になりました", true}});
    EXPECT_FALSE(window->menuItem("KTP")->isEnabled());
    answerer->then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "          記 録 し ま す か ？");
        box->button(QMessageBox::No)->click();
    });
    clickButton("SpeedButton30");  // 対局終了: the save question, then back to the start screen
    check("start again", {{"SpeedButton30", "碁丸説明", true}, {"GroupBox1", nullptr, true}});
    EXPECT_EQ(g().endPhase, 0);
    EXPECT_EQ(g().moveCount, 0);
}

TEST_F(GameFlowTest, TwoHumansPlayByClicksUntilTwoPasses) {
    startNewGame([](ui::Form2& d) {
        d.RadioButton12->click();
        d.Edit12->setText("一郎");
        d.Edit13->setText("次郎");
    });
    EXPECT_EQ(g().blackName, "一郎");
    EXPECT_EQ(g().whiteName, "次郎");
    const int moves[][2] = {{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}};
    for (const auto& m : moves) clickIntersection(m[0], m[1]);
    ASSERT_EQ(g().moveCount, 5);
    for (int i = 0; i < 5; ++i) {
        const int p = pointOf(moves[i][0], moves[i][1]);
        EXPECT_EQ(g().moveList[i + 1], p);
        EXPECT_EQ(g().board[p], i % 2 == 0 ? rules::BLACK : rules::WHITE);
    }
    clickButton("SpeedButton15");  // white passes
    EXPECT_EQ(g().moveCount, 6);
    EXPECT_EQ(g().moveList[6], 0);
    EXPECT_EQ(g().endPhase, 0);
    clickButton("SpeedButton15");  // black passes too: the game is over
    EXPECT_EQ(g().endPhase, 1);
    EXPECT_EQ(g().playMode, 0);
    EXPECT_EQ(g().moveCount, 5);  // the final pass is not recorded
    EXPECT_EQ(text("Label7"), "5");
    // The board no longer takes clicks.
    clickIntersection(1, 1);
    EXPECT_EQ(g().board[pointOf(1, 1)], rules::EMPTY);
}

TEST_F(GameFlowTest, ClickOnAnOccupiedPointIsRefusedWithTheNotice) {
    startNewGame([](ui::Form2& d) { d.RadioButton12->click(); });
    clickIntersection(4, 4);
    clickIntersection(4, 4);
    ASSERT_EQ(answerer->notices.size(), 1);
    EXPECT_EQ(answerer->notices[0].toStdString(), "       反 則 で す ！");
    EXPECT_EQ(g().moveCount, 1);
    clickIntersection(4, 5);  // white can still play elsewhere
    EXPECT_EQ(g().board[pointOf(4, 5)], rules::WHITE);
}

TEST_F(GameFlowTest, HandicapThreeAgainstTheComputerAsWhite) {
    startAgainstComputer(2, false);  // " ３  子"
    EXPECT_EQ(g().handicap, 3);
    EXPECT_EQ(g().placingHandicap, 1);
    EXPECT_TRUE(shown("Panel7"));
    EXPECT_EQ(text("SpeedButton29"), "中止");
    EXPECT_EQ(text("Label13"), "置き石 残り数 = 3");
    clickIntersection(3, 3);
    clickIntersection(7, 7);
    clickIntersection(3, 7);
    EXPECT_EQ(g().moveCount, 3);
    EXPECT_EQ(text("Label13"), "置き石 残り数 = 0");
    EXPECT_EQ(text("Label11"), "[完了] -> 対局開始");
    clickButton("SpeedButton10");  // 完了: the computer (white) answers at once
    EXPECT_EQ(g().placingHandicap, 0);
    EXPECT_FALSE(shown("Panel7"));
    EXPECT_TRUE(shown("GroupBox2"));
    EXPECT_EQ(text("Label9"), "  置碁 3 子局");
    ASSERT_EQ(g().moveCount, 4);
    const int reply = g().moveList[4];
    ASSERT_GT(reply, 0);
    EXPECT_EQ(g().board[reply], rules::WHITE);
    EXPECT_TRUE(rules::isBlackToMove(g()));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(g().boardBusy, 0);
}

TEST_F(GameFlowTest, HandicapStoneCanBeCorrectedDuringPlacement) {
    startAgainstComputer(1, false);  // " ２  子"
    clickIntersection(3, 3);
    clickIntersection(7, 7);
    clickButton("SpeedButton9");  // 訂正
    EXPECT_EQ(g().moveCount, 1);
    EXPECT_EQ(g().board[pointOf(7, 7)], rules::EMPTY);
    EXPECT_EQ(text("Label13"), "置き石 残り数 = 1");
    EXPECT_EQ(text("Label11"), "置き石をご自由に");
    clickButton("SpeedButton10");  // 完了 before all stones are placed: nothing happens
    EXPECT_EQ(g().placingHandicap, 1);
}

TEST_F(GameFlowTest, AbandoningHandicapPlacementReturnsToTheStartScreen) {
    startAgainstComputer(3, false);
    clickIntersection(5, 5);
    answerer->then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), " 置き石対局を取りやめて、メイン画面に戻りますか？");
        box->button(QMessageBox::Yes)->click();
    });
    clickButton("SpeedButton29");
    EXPECT_EQ(g().playMode, 0);
    EXPECT_EQ(g().moveCount, 0);
    EXPECT_TRUE(shown("GroupBox1"));
}

TEST_F(GameFlowTest, ComputerAnswersEveryMoveAndTakeBackRemovesBoth) {
    startAgainstComputer(-1, false);
    EXPECT_EQ(g().playMode, 1);
    EXPECT_EQ(g().blackName, "あなた");
    EXPECT_EQ(g().whiteName, "碁丸");
    clickIntersection(3, 3);
    ASSERT_EQ(g().moveCount, 2);
    EXPECT_EQ(g().board[g().moveList[2]], rules::WHITE);  // the computer's answer
    clickIntersection(4, 3);
    ASSERT_EQ(g().moveCount, 4);
    const int human = g().moveList[3], computer = g().moveList[4];
    EXPECT_EQ(g().board[human], rules::BLACK);
    EXPECT_EQ(g().board[computer], rules::WHITE);
    EXPECT_EQ(stonesOnBoard(), 4);
    clickButton("SpeedButton14");  // バック
    EXPECT_EQ(g().moveCount, 2);
    EXPECT_EQ(g().board[human], rules::EMPTY);
    EXPECT_EQ(g().board[computer], rules::EMPTY);
    EXPECT_EQ(stonesOnBoard(), 2);
    EXPECT_TRUE(rules::isBlackToMove(g()));
}

TEST_F(GameFlowTest, ComputerAsBlackHasItsFirstStoneOnTheBoardAtOnce) {
    startAgainstComputer(-1, true);
    EXPECT_EQ(g().computerColour, rules::BLACK);
    EXPECT_EQ(g().whiteName, "あなた");
    ASSERT_EQ(g().moveCount, 1);
    EXPECT_EQ(g().board[g().moveList[1]], rules::BLACK);
    EXPECT_EQ(text("Label7"), "1");
    const int free = g().moveList[1] == pointOf(5, 5) ? pointOf(4, 4) : pointOf(5, 5);
    clickIntersection(free / 21 - 5, free % 21 - 5);
    EXPECT_EQ(g().board[free], rules::WHITE);
    EXPECT_EQ(g().moveCount, 3);
}

TEST_F(GameFlowTest, HumanPassIsAnsweredAndASecondPassEndsTheGame) {
    startAgainstComputer(-1, false);
    clickIntersection(5, 5);
    // The pass line stands during the pause after the pass; real pauses let us read it.
    window->screen().setInstantPauses(false);
    QString duringPause;
    QTimer::singleShot(700, [&] { duringPause = text("Label20"); });  // after 200 + 200 ms, within 800
    clickButton("SpeedButton15");  // the human passes; the computer plays a stone
    window->screen().setInstantPauses(true);
    EXPECT_EQ(duringPause.toStdString(), " 黒がパスしました");
    ASSERT_EQ(g().moveCount, 4);
    EXPECT_EQ(g().moveList[3], 0);
    EXPECT_GT(g().moveList[4], 0);
    EXPECT_EQ(g().endPhase, 0);
    EXPECT_EQ(text("Label20"), "");

    // The computer's pass (as its turn makes it), then the human's pass ends the game.
    rules::computerPass(g());
    EXPECT_EQ(text("Label20").toStdString(), "碁丸がパスしました！");
    EXPECT_EQ(text("Label7"), "5");
    clickButton("SpeedButton15");
    EXPECT_EQ(g().endPhase, 1);
    EXPECT_EQ(g().playMode, 0);
    EXPECT_EQ(g().moveCount, 4) << "the two final passes are not recorded";
    EXPECT_EQ(text("Label11").toStdString(), " 終局になりました");
    EXPECT_EQ(text("SpeedButton13").toStdString(), "盤面整理");
    EXPECT_FALSE(shown("GroupBox2"));
}

// 投了: the texts, the save question, the record dialog preset with the resignation, the
// result text, and the start screen afterwards; Cancel at the question keeps the game.
TEST_F(GameFlowTest, ResignationAsksToSaveWithTheResultPresetAndResets) {
    startAgainstComputer(-1, false);
    clickIntersection(3, 3);
    ASSERT_EQ(g().moveCount, 2);
    QString label11, label13;
    answerer->then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        label11 = text("Label11");
        label13 = text("Label13");
        box->button(QMessageBox::Cancel)->click();
    });
    clickButton("SpeedButton16");
    EXPECT_EQ(label11.toStdString(), "私(碁丸)の中押勝ち");
    EXPECT_EQ(label13.toStdString(), "   になります よ---");
    EXPECT_EQ(text("Label11"), "") << "a cancelled resignation takes its texts back";
    EXPECT_EQ(g().playMode, 1);
    EXPECT_EQ(g().moveCount, 2);

    answerer->then([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    std::string resultText;
    answerer->then([&](QWidget* modal) {
        auto* d = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle().toStdString(), "対局情報確認");
        EXPECT_FALSE(d->Panel6->isHidden());
        EXPECT_TRUE(d->RadioButton9->isChecked()) << "中押勝";
        EXPECT_TRUE(d->RadioButton6->isChecked()) << "black resigns: white wins";
        EXPECT_EQ(d->Edit2->text().toStdString(), "あなた");
        EXPECT_EQ(d->Edit3->text().toStdString(), "碁丸");
        resultText = g().resultText;
        d->BitBtn2->click();
    });
    clickButton("SpeedButton16");
    EXPECT_EQ(resultText, "白中押勝");
    EXPECT_EQ(g().playMode, 0);
    EXPECT_EQ(g().moveCount, 0);
    EXPECT_TRUE(shown("GroupBox1"));
}

// The computer's resignation (levels 8 and 9): the human wins by resignation; the save
// question has only Yes and No, the record dialog is preset with the human's win, then
// the start screen.
TEST_F(GameFlowTest, ComputerResignationGivesTheHumanTheWinAndResets) {
    startAgainstComputer(-1, false);
    clickIntersection(3, 3);
    ASSERT_EQ(g().moveCount, 2);
    rules::humanPass(g());  // white, the computer, is to move
    QString label11, label13;
    bool hasCancel = true;
    answerer->then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        label11 = text("Label11");
        label13 = text("Label13");
        hasCancel = box->button(QMessageBox::Cancel) != nullptr;
        box->button(QMessageBox::Yes)->click();
    });
    std::string resultText;
    answerer->then([&](QWidget* modal) {
        auto* d = qobject_cast<ui::Form2*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->RadioButton9->isChecked()) << "中押勝";
        EXPECT_TRUE(d->RadioButton5->isChecked()) << "white resigns: black, the human, wins";
        resultText = g().resultText;
        d->BitBtn2->click();
    });
    window->flow().computerResigns();
    EXPECT_EQ(label11.toStdString(), "碁丸の投了です");
    EXPECT_EQ(label13.toStdString(), "   あなたの中押勝ち !");
    EXPECT_FALSE(hasCancel);
    EXPECT_EQ(resultText, "黒中押勝");
    EXPECT_EQ(g().playMode, 0);
    EXPECT_TRUE(shown("GroupBox1"));
}

// バック against the computer takes two moves back and puts both clocks back to their
// readings at the position it returns to.
TEST_F(GameFlowTest, TakeBackRestoresTheClocksOfThatPosition) {
    window->findChild<QTimer*>("Timer1")->stop();
    startAgainstComputer(-1, false);
    clickButton("SpeedButton30");  // 手合時計: the clock runs
    ASSERT_EQ(g().clockRunning, 1);
    g().humanClock = 5000;
    clickIntersection(3, 3);  // the human's reading is kept with move 1
    g().computerClock = 9000;
    g().humanClock = 61000;
    clickIntersection(7, 7);
    ASSERT_EQ(g().moveCount, 4);
    clickButton("SpeedButton14");
    ASSERT_EQ(g().moveCount, 2);
    EXPECT_EQ(g().humanClock, 5000);
    EXPECT_EQ(text("Edit2").toStdString(), "  0: 0: 5");
    EXPECT_EQ(g().computerClock, 0);
}

// A scratch mark left behind is reported by the check after the computer's move, in the
// status line, and play goes on.
TEST_F(GameFlowTest, IntegrityFailureIsShownAndPlayGoesOn) {
    startAgainstComputer(-1, false);
    g().engineMark[0] = 1;  // a mark outside the board that nothing clears
    clickIntersection(3, 3);
    EXPECT_EQ(text("Label11").toStdString(), "shan error !0");
    EXPECT_EQ(g().moveCount, 2);
    EXPECT_EQ(g().board[g().moveList[2]], rules::WHITE);
}

// Black (the computer, level 3) can take white's two stones at 3,3-3,4 at 3,5; its turn
// reaches the look-ahead.
constexpr const char* kReadingPosition = R"(
    . . . . . . . . .
    . . X X . . . . .
    . X O O . . . . .
    . . X X . . . . .
    . . . . . . O . .
    . . . . . . . . .
    . . . . . O . . .
    . . . . . . . . .
    . . . . . . . . .)";

// While the computer reads the window keeps working: a repaint then shows the position
// before its move, not a trial stone of the look-ahead, and バック makes it give up:
// neither its move nor the human's stays.
TEST_F(GameFlowTest, WhileTheComputerReadsARepaintHidesTrialStonesAndBackCancelsBoth) {
    startAgainstComputer(-1, true);
    fixture::setupBoard(g(), kReadingPosition, rules::WHITE);
    g().playMode = 1;
    g().computerIsBlack = 1;
    g().computerColour = rules::BLACK;
    g().humanColour = rules::WHITE;
    g().lookAheadLevel = 3;
    window->painter().formPaint();

    bool reading = false;
    int trialPoint = 0;
    QRgb trialShown = 0, trialEmpty = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!ui::busyCursorShown() || g().boardBusy != 1 || reading) return;
        reading = true;
        probe.stop();
        // A trial stone as the look-ahead lays it: on the board and listed after the last move.
        for (trialPoint = 132; g().board[trialPoint] != rules::EMPTY; ++trialPoint) {}
        const int x = ui::pointX(trialPoint), y = ui::pointY(trialPoint);
        window->painter().formPaint();
        trialEmpty = window->canvas().pixelAt(x, y);
        g().board[trialPoint] = rules::WHITE;
        g().moveList[++g().moveCount] = trialPoint;
        window->painter().formPaint();
        trialShown = window->canvas().pixelAt(x, y);
        g().moveList[g().moveCount--] = 0;
        g().board[trialPoint] = rules::EMPTY;
        clickButton("SpeedButton14");  // バック while it thinks
    });
    const int before = g().moveCount;
    const int human = pointOf(9, 9);
    probe.start();
    clickIntersection(9, 9);
    probe.stop();
    ASSERT_TRUE(reading) << "a computer turn let the window work while it read";
    EXPECT_EQ(trialShown, trialEmpty) << "the repaint during the reading drew no trial stone";
    EXPECT_EQ(g().moveCount, before) << "the human's move is taken back";
    EXPECT_EQ(g().board[human], rules::EMPTY);
    EXPECT_EQ(g().abortSearch, 0);
    EXPECT_EQ(g().boardBusy, 0);
    EXPECT_FALSE(ui::busyCursorShown());
}

TEST_F(GameFlowTest, LevelCyclesAndSearchDisplayNeedsLevelTwo) {
    startAgainstComputer(-1, false);
    EXPECT_EQ(text("SpeedButton5"), "1");
    emit qobject_cast<ui::ClickLabel*>(window->control("Label18"))->clicked();
    EXPECT_EQ(g().showSearch, 0);  // level 1: no search display
    clickButton("SpeedButton5");
    EXPECT_EQ(g().lookAheadLevel, 2);
    EXPECT_EQ(text("SpeedButton5"), "2");
    EXPECT_EQ(window->form2().Label6->text().toStdString(), "レベル = 2 (クリックで変更) ");
    emit qobject_cast<ui::ClickLabel*>(window->control("Label18"))->clicked();
    EXPECT_EQ(g().showSearch, 1);
    EXPECT_EQ(text("Label18"), "* 対 局");
    for (int i = 0; i < 7; ++i) clickButton("SpeedButton5");
    EXPECT_EQ(g().lookAheadLevel, 9);  // after 7 the tree search's levels 8 and 9
    EXPECT_EQ(text("SpeedButton5"), "9");
    EXPECT_EQ(window->form2().Label6->text().toStdString(), "レベル = 9 (クリックで変更) ");
    clickButton("SpeedButton5");
    EXPECT_EQ(g().lookAheadLevel, 1);  // 9 wraps to 1
}

// The computer's answer leaves its stage trace in the memo; a click on the memo switches
// both scroll bars on (no wrapping then) and the next click switches them off.
TEST_F(GameFlowTest, TraceMemoHoldsTheStageAndAClickTogglesItsScrollBars) {
    startAgainstComputer(-1, false);
    clickIntersection(3, 3);
    auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.last().toStdString(), "------------");
    const auto click = [memo] {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), memo->viewport()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &e);
    };
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    click();
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    click();
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(GameFlowTest, CancelledSettingsDialogStartsNothing) {
    answerer->then([](QWidget* modal) { qobject_cast<ui::Form2*>(modal)->BitBtn2->click(); });
    clickButton("SpeedButton22");
    EXPECT_EQ(g().playMode, 0);
    EXPECT_TRUE(shown("GroupBox1"));
}

}  // namespace
}  // namespace uitest
