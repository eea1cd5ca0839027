// The position assessment in the window: 局 面 marks dead stones, unsettled stones and
// areas on the board as the analysis judged them, locks the board and the game commands,
// leaves the position alone, and takes every mark off again; 形勢判断 after the game;
// the assessment line of SpeedButton7 follows every move.

#include <QAction>
#include <QImage>
#include <QRadioButton>
#include <array>
#include <string_view>

#include "rules/game_state.h"
#include "ui/board_canvas.h"
#include "ui/board_painter.h"
#include "ui/form2.h"
#include "ui/pixels.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// A fight in the middle: white's lone stone on the left is in atari, black's invader on
// the right has no room, and the centre strings of both sides are short of liberties;
// both sides have settled areas along the edges. Lines are display columns (as the
// fixture pictures are grid rows), cells display rows.
constexpr std::string_view kMidGame =
    ". . . . . . . . ."
    ". . X . . . O . ."
    ". X O X . O . X ."
    ". . . X X O O . ."
    ". . X O O X O . ."
    ". . X O . X . O ."
    ". X O O X X O . ."
    ". . X O . X O . ."
    ". . X . . . . . .";

class Assessment : public WindowTest {
protected:
    std::string text(const char* name) { return window->controlText(name).toStdString(); }

    void startGame(bool againstComputer) {
        startNewGame([againstComputer](ui::Form2& d) {
            (againstComputer ? d.RadioButton11 : d.RadioButton12)->click();
            if (againstComputer) d.RadioButton4->click();  // the human plays black
        });
    }

    // Plays the picture's stones by clicks, black and white in turn (black has one more,
    // and no stone of the finished picture lacks a liberty, so none is captured on the way).
    void playPicture(std::string_view picture) {
        std::vector<std::pair<int, int>> black, white;
        int cell = 0;
        for (char ch : picture) {
            if (ch != 'X' && ch != 'O' && ch != '.') continue;
            const int a = cell / 9 + 1, b = cell % 9 + 1;
            if (ch == 'X') black.push_back({a, b});
            if (ch == 'O') white.push_back({a, b});
            ++cell;
        }
        ASSERT_EQ(black.size(), white.size() + 1);
        for (size_t i = 0; i < black.size(); ++i) {
            clickIntersection(black[i].first, black[i].second);
            if (i < white.size()) clickIntersection(white[i].first, white[i].second);
        }
        ASSERT_EQ(g().moveCount, static_cast<int>(black.size() + white.size()));
    }

    // True when some pixel of the 41x41 cell around (x, y) is close to `ink`.
    bool cellHasInk(int x, int y, QRgb ink) {
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -20; dx <= 20; ++dx) {
                const QRgb c = window->canvas().pixelAt(x + dx, y + dy);
                if (std::abs(qRed(c) - qRed(ink)) < 40 && std::abs(qGreen(c) - qGreen(ink)) < 40 &&
                    std::abs(qBlue(c) - qBlue(ink)) < 40)
                    return true;
            }
        return false;
    }

    struct MarkCount { int dead = 0, unsettled = 0, areas = 0, provisional = 0; };

    // Checks that every point carries the mark its assessment status asks for.
    MarkCount checkMarksFollowTheStatus() {
        MarkCount n;
        const ui::BoardCanvas& canvas = window->canvas();
        for (int p = 132; p <= 308; ++p) {
            if (g().edgeLine[p] == 0) continue;
            const int x = ui::pointX(p), y = ui::pointY(p), v = g().pointStatus[p], stone = g().board[p];
            if (stone == rules::BLACK || stone == rules::WHITE) {
                if (v < -10) {
                    ++n.dead;
                    const int gray = qGray(canvas.pixelAt(x + 3, y + 3));  // on the X's falling line
                    if (stone == rules::BLACK) EXPECT_GT(gray, 200) << "dead black stone " << p;
                    else EXPECT_LT(gray, 60) << "dead white stone " << p;
                } else if (v > 2000 && v % 10 < 3) {
                    ++n.unsettled;
                    EXPECT_TRUE(cellHasInk(x, y, stone == rules::BLACK ? qRgb(0, 255, 255) : qRgb(255, 0, 0)))
                        << "unsettled stone " << p;
                }
            } else if (v == 4000 || v == 5000) {
                ++n.areas;
                EXPECT_EQ(canvas.pixelAt(x, y), v == 5000 ? qRgb(0, 255, 0) : qRgb(255, 0, 255)) << p;
            } else if (v == 3100 || v == 3200) {
                ++n.provisional;
                const QRgb c = canvas.pixelAt(x + 8, y);  // on the circle's rim
                if (v == 3100) EXPECT_TRUE(qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110) << p;
                else EXPECT_TRUE(qBlue(c) > 150 && qRed(c) < 110) << p;
            }
        }
        return n;
    }
};

TEST_F(Assessment, MarksFollowTheAnalysisAndTheBoardComesBackUnchanged) {
    startGame(false);
    playPicture(kMidGame);
    g().showMoveNumbers = 1;  // numbers are taken off for the display and come back after
    window->painter().drawMoveNumbers();
    window->painter().eraseCursor();
    const QImage before = window->canvas().image().copy();
    const auto board = g().board;
    const int moves = g().moveCount;

    clickButton("SpeedButton17");  // 局 面
    EXPECT_EQ(g().boardBusy, 1);
    EXPECT_EQ(g().showMoveNumbers, 0);
    const MarkCount n = checkMarksFollowTheStatus();
    EXPECT_GT(n.dead, 0);
    // The fight in the centre is no longer left unsettled: both groups there can run
    // out into the open board, so this position shows no unsettled marks.
    EXPECT_GT(n.areas, 10);
    EXPECT_EQ(text("Label11"), "黒地 =" + std::to_string(g().blackScore) + "  白地 =" + std::to_string(g().whiteScore));
    EXPECT_EQ(text("Label13"), g().assessmentText + "です");
    EXPECT_EQ(text("Label19"), "形勢判断ボタンを");
    EXPECT_EQ(text("Label20"), "もう一回 クリック！");
    for (const char* name : {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton18"})
        EXPECT_FALSE(window->control(name)->isEnabled()) << name;
    // The board is locked: neither a click nor a pass changes the game.
    clickIntersection(9, 9);
    window->menuItem("KTP")->trigger();
    EXPECT_EQ(g().moveCount, moves);
    EXPECT_EQ(g().board, board);

    window->menuItem("KTK")->trigger();  // 局 面 from the menu takes it off
    EXPECT_EQ(g().boardBusy, 0);
    EXPECT_EQ(g().showMoveNumbers, 1);
    EXPECT_EQ(g().board, board);
    EXPECT_EQ(text("Label11"), "");
    for (const char* name : {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton18"})
        EXPECT_TRUE(window->control(name)->isEnabled()) << name;
    EXPECT_TRUE(window->canvas().image() == before) << "marks left on the board";
    clickIntersection(9, 9);
    EXPECT_EQ(g().moveCount, moves + 1);
}

TEST_F(Assessment, TellsWhichButtonEndsItAgainstTheComputer) {
    startGame(true);
    clickIntersection(3, 3);  // the computer answers at once
    ASSERT_GE(g().moveCount, 2);
    clickButton("SpeedButton17");
    EXPECT_EQ(text("Label20"), "[局 面]をもう一回！");
    clickButton("SpeedButton17");
    EXPECT_EQ(g().boardBusy, 0);
}

TEST_F(Assessment, NeedsTwoMoves) {
    startGame(false);
    clickIntersection(5, 5);
    clickButton("SpeedButton17");
    EXPECT_EQ(g().boardBusy, 0);
    ASSERT_EQ(answerer->notices.size(), 1);
    EXPECT_EQ(answerer->notices.front().toStdString(), "着手が二手以上から判断できます");
}

TEST_F(Assessment, AfterTheGameItHoldsBackTheRemovalUntilSwitchedOff) {
    startGame(false);
    playPicture(kMidGame);
    clickButton("SpeedButton15");
    clickButton("SpeedButton15");
    ASSERT_EQ(g().endPhase, 1);
    clickButton("SpeedButton12");  // 形勢判断
    EXPECT_EQ(g().boardBusy, 1);
    EXPECT_EQ(text("Label19"), "形勢判断ボタンを");
    EXPECT_GT(checkMarksFollowTheStatus().areas, 10);
    clickButton("SpeedButton13");  // 盤面整理 waits for the assessment to go
    EXPECT_EQ(g().endPhase, 1);
    clickButton("SpeedButton12");
    EXPECT_EQ(g().boardBusy, 0);
    EXPECT_EQ(text("Label19"), "地の計算をするには");
    EXPECT_EQ(text("Label20"), " [盤面整理]を押す");
    clickButton("SpeedButton13");
    EXPECT_EQ(g().endPhase, 2);
}

TEST_F(Assessment, LineFollowsEveryMoveWhileSwitchedOn) {
    startGame(false);
    playPicture(kMidGame);
    const auto board = g().board;
    clickButton("SpeedButton7");
    EXPECT_EQ(g().showAssessment, 1);
    const std::string first = text("Label23");
    EXPECT_EQ(first, g().assessmentText);
    EXPECT_NE(first.find("勝ち"), std::string::npos) << first;
    EXPECT_EQ(g().board, board);
    EXPECT_EQ(g().boardBusy, 0);
    // Three more moves: the line shown is the one made after each move, and the
    // estimate follows the position.
    clickIntersection(9, 5);
    EXPECT_EQ(text("Label23"), g().assessmentText);
    const int marginAfterWhite = g().assessedMargin;
    clickIntersection(2, 9);
    EXPECT_EQ(text("Label23"), g().assessmentText);
    clickIntersection(5, 9);
    EXPECT_NE(g().assessedMargin, marginAfterWhite);
    clickButton("SpeedButton7");
    EXPECT_EQ(g().showAssessment, 0);
    EXPECT_EQ(text("Label23"), "");
    clickIntersection(8, 9);
    EXPECT_EQ(text("Label23"), "");
}

}  // namespace
}  // namespace uitest
