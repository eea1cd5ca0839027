// The window as a user meets it around the game: Qt's standard buttons in Japanese, the
// explanation window, the trace memo beside the board during a reading game, the save
// question when leaving with an unsaved game, and texts that must fit their controls.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "rules/moves.h"
#include "ui/form2.h"
#include "ui/game_flow.h"
#include "ui/readme_window.h"
#include "ui/translations.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class WindowSessionTest : public WindowTest {
protected:
    bool shown(const char* name) { return window->shown(name); }
    void startAgainstComputer() {
        startNewGame([](ui::Form2& d) {
            d.RadioButton11->click();
            d.RadioButton4->click();
            d.RadioButton1->click();
        });
    }
    void startTwoHumans() {
        startNewGame([](ui::Form2& d) {
            d.RadioButton12->click();
            d.RadioButton1->click();
        });
    }
    // Queues the answer `button` to the save question.
    void answerSaveQuestion(QMessageBox::StandardButton button) {
        answerer->then([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text().toStdString(), "          記 録 し ま す か ？");
            box->button(button)->click();
        });
    }
    // The geometry of a control in client pixels.
    QRect clientRect(const char* name) {
        QWidget* w = window->control(name);
        return QRect(w->mapTo(window->client(), QPoint(0, 0)), w->size());
    }
};

// With Qt's Japanese texts installed the standard buttons of the question boxes and the
// print dialog are Japanese.
TEST_F(WindowSessionTest, StandardButtonsSpeakJapanese) {
    ASSERT_TRUE(ui::installJapaneseQtTexts(*qApp)) << "qtbase_ja is installed with qt6-translations-l10n";
    QMessageBox box(QMessageBox::Question, "     ご  ま  る", "          記 録 し ま す か ？",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const struct { QMessageBox::StandardButton button; const char* english; } buttons[] = {
        {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}, {QMessageBox::Cancel, "Cancel"}};
    for (const auto& b : buttons) {
        const QString caption = box.button(b.button)->text();
        EXPECT_NE(caption, QString(b.english));
        EXPECT_FALSE(caption.contains(QRegularExpression("[A-Za-z]{2}"))) << caption.toStdString();
    }
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList captions;
    for (auto* button : dialog.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_FALSE(captions.join(' ').contains("Print")) << captions.join(" | ").toStdString();
}

TEST_F(WindowSessionTest, ExplanationOpensReadmeInTheProgramsOwnWindow) {
    QFile readme("Readme.txt");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString firstLine = QString::fromUtf8(readme.readLine()).trimmed();
    ASSERT_EQ(window->controlText("SpeedButton30").toStdString(), "碁丸説明");
    clickButton("SpeedButton30");
    ui::ReadmeWindow& shownWindow = window->readmeWindow();
    EXPECT_TRUE(shownWindow.isVisible());
    EXPECT_TRUE(shownWindow.Memo1->isReadOnly());
    EXPECT_EQ(shownWindow.Memo1->toPlainText().section('\n', 0, 0), firstLine);
    shownWindow.close();

    // Without the file the user is told so, after the click sound.
    QTemporaryDir empty;
    const QString runDir = QDir::currentPath();
    QDir::setCurrent(empty.path());
    clickButton("SpeedButton30");
    QDir::setCurrent(runDir);
    ASSERT_EQ(answerer->notices.size(), 1);
    EXPECT_EQ(answerer->notices[0].toStdString(), "Readme.txt を開けません！");
    EXPECT_FALSE(shownWindow.isVisible());
}

// The trace memo is on view against the computer only while the search display is on,
// to the left of the board below the game buttons, covering neither.
TEST_F(WindowSessionTest, TraceMemoShowsDuringAReadingGameBesideTheBoard) {
    startAgainstComputer();
    EXPECT_FALSE(shown("Memo1"));
    clickButton("SpeedButton5");  // level 2: the search display can be switched on
    auto* title = qobject_cast<ui::ClickLabel*>(window->control("Label18"));
    emit title->clicked();
    ASSERT_EQ(g().showSearch, 1);
    EXPECT_TRUE(shown("Memo1"));
    EXPECT_FALSE(shown("Image4")) << "the picture it stands on is put away";
    EXPECT_EQ(clientRect("Memo1"), QRect(1, 265, 74, 126));
    const QRect board(81, 14, 383, 383);
    EXPECT_FALSE(clientRect("Memo1").intersects(board));
    for (auto* button : window->client()->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window->client())) continue;
        const QRect r(button->mapTo(window->client(), QPoint(0, 0)), button->size());
        EXPECT_FALSE(clientRect("Memo1").intersects(r)) << button->objectName().toStdString();
    }
    clickIntersection(3, 3);
    auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
    EXPECT_FALSE(memo->toPlainText().isEmpty()) << "the computer's reasoning is on view";
    emit title->clicked();
    EXPECT_FALSE(shown("Memo1"));
    emit title->clicked();
    EXPECT_TRUE(shown("Memo1"));
    // The game's end puts the end-of-game buttons where the memo was.
    clickButton("SpeedButton15");
    rules::computerPass(g());
    clickButton("SpeedButton15");
    ASSERT_EQ(g().endPhase, 1);
    EXPECT_FALSE(shown("Memo1"));
    EXPECT_TRUE(shown("Image4"));
}

TEST_F(WindowSessionTest, TraceMemoStaysHiddenBetweenHumans) {
    startTwoHumans();
    clickButton("SpeedButton5");
    window->flow().cycleLevel();
    emit qobject_cast<ui::ClickLabel*>(window->control("Label18"))->clicked();
    EXPECT_FALSE(shown("Memo1"));
}

// Leaving asks the save question only for a game in progress with unsaved moves; Cancel
// keeps the window and the game.
TEST_F(WindowSessionTest, LeavingWithAnUnsavedGameAsksToSaveFirst) {
    EXPECT_TRUE(window->close()) << "the start screen closes at once";
    window->show();

    startAgainstComputer();
    clickIntersection(3, 3);
    answerSaveQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(g().moveCount, 2);
    EXPECT_EQ(g().playMode, 1);

    // The assessment on view locks the board, not the window.
    clickButton("SpeedButton17");
    ASSERT_EQ(g().boardBusy, 1);
    answerSaveQuestion(QMessageBox::No);
    EXPECT_TRUE(window->close());
}

TEST_F(WindowSessionTest, LeavingWithTheMenuItemAsksToo) {
    startTwoHumans();
    clickIntersection(3, 3);
    answerSaveQuestion(QMessageBox::Cancel);
    window->menuItem("KFZ")->trigger();
    EXPECT_TRUE(window->isVisible());
    answerSaveQuestion(QMessageBox::No);
    window->menuItem("KFZ")->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowSessionTest, FinishedOrSavedGameClosesAtOnce) {
    startTwoHumans();
    clickIntersection(3, 3);
    clickButton("SpeedButton15");
    clickButton("SpeedButton15");
    ASSERT_EQ(g().endPhase, 1);
    EXPECT_TRUE(window->close()) << "a finished game: no question";
    window->show();
    window->flow().resetGame();

    int saves = 0;
    window->flow().setRecordWriter([&saves](rules::GameState&, ui::Form2&) { return ++saves > 0; });
    startTwoHumans();
    clickIntersection(3, 3);
    answerer->then([](QWidget* modal) { qobject_cast<ui::Form2*>(modal)->BitBtn1->click(); });
    clickButton("SpeedButton34");  // save now
    ASSERT_EQ(saves, 1);
    EXPECT_TRUE(window->close()) << "saved moves: no question";
    window->show();
    clickIntersection(4, 4);  // a move after the save is unsaved again
    answerSaveQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());
}

// Long names show their beginning; "対局終了" keeps clear of its button's edges.
TEST_F(WindowSessionTest, TextsFitTheirControls) {
    const QString longName = "寿限無寿限無五劫の擦り切れ海砂利水魚";
    startNewGame([&](ui::Form2& d) {
        d.RadioButton12->click();
        d.Edit12->setText(longName);
    });
    auto* edit = qobject_cast<QLineEdit*>(window->control("Edit1"));
    ASSERT_EQ(edit->text(), longName);
    EXPECT_EQ(edit->cursorPosition(), 0);
    auto* end = qobject_cast<QAbstractButton*>(window->control("SpeedButton18"));
    EXPECT_LE(end->fontMetrics().horizontalAdvance(end->text()) + 8, end->width());
}

}  // namespace
}  // namespace uitest
