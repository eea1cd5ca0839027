// Mouse and keyboard on the board: the cursor bands with their one-pixel gaps, the
// buttons that play, the drawing the canvas receives.

#include <QListWidget>
#include <QRadioButton>

#include "rules/moves.h"
#include "ui/board_canvas.h"
#include "ui/form2.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

class BoardInput : public WindowTest {
protected:
    void startTwoHumanGame() {
        startNewGame([](ui::Form2& d) { d.RadioButton12->click(); });
        ASSERT_EQ(g().playMode, 3);
    }
};

TEST_F(BoardInput, CursorFollowsTheBandsAndKeepsItsLineInTheGaps) {
    startTwoHumanGame();
    struct Step { int x, y, cursorX, cursorY; };
    const Step steps[] = {
        {127, 59, 107, 39},   // last pixels of the first bands
        {129, 61, 148, 80},   // first pixels of the second bands
        {128, 61, 148, 80},   // the gap column keeps the second column
        {127, 60, 107, 80},   // the gap row keeps the second row
        {455, 387, 435, 367}, // the far corner of the board area
        {456, 100, 435, 367}, // outside: nothing moves
        {300, 300, 312, 285}, // middle of the board
    };
    for (const Step& s : steps) {
        moveMouse(s.x, s.y);
        EXPECT_EQ(g().cursorX, s.cursorX) << "at " << s.x << "," << s.y;
        EXPECT_EQ(g().cursorY, s.cursorY) << "at " << s.x << "," << s.y;
    }
}

TEST_F(BoardInput, OnlyTheLeftButtonPlaysAndTheClickActsOnTheCursorPoint) {
    startTwoHumanGame();
    moveMouse(150, 82);                      // cursor on display column 2, row 2
    pressMouse(150, 82, Qt::RightButton);
    pressMouse(150, 82, Qt::MiddleButton);
    EXPECT_EQ(g().moveCount, 0);
    pressMouse(260, 260, Qt::LeftButton);    // no movement since: still column 2, row 2
    ASSERT_EQ(g().moveCount, 1);
    EXPECT_EQ(g().moveList[1], pointOf(2, 2));
    EXPECT_EQ(g().board[pointOf(2, 2)], rules::BLACK);
}

TEST_F(BoardInput, CanvasShowsStonesMarkerAndCursor) {
    startTwoHumanGame();
    clickIntersection(1, 9);  // black's first stone (it carries no marker)
    clickIntersection(5, 5);  // white at x 271, y 203, with a black marker
    ui::BoardCanvas& canvas = window->canvas();
    EXPECT_LT(qGray(canvas.pixelAt(271, 203)), 60);
    EXPECT_GT(qGray(canvas.pixelAt(271 + 12, 203 + 8)), 150);  // the white stone's body
    clickIntersection(3, 3);  // black at 189, 121: a white marker; the white stone loses its own
    EXPECT_GT(qGray(canvas.pixelAt(189, 121)), 200);
    EXPECT_LT(qGray(canvas.pixelAt(189 + 12, 121 + 8)), 90);
    EXPECT_GT(qGray(canvas.pixelAt(271, 203)), 150);
    // The cursor on an empty point is a red square of 20 pixels.
    moveMouse(41 * 7 + 66, 41 * 2 - 2);
    const QRgb corner = canvas.pixelAt(41 * 7 + 66 - 10, 41 * 2 - 2 - 10);
    EXPECT_EQ(qRed(corner), 255);
    EXPECT_LT(qGreen(corner), 40);
    // Moving away restores the board there.
    moveMouse(41 * 8 + 66, 41 * 2 - 2);
    EXPECT_NE(canvas.pixelAt(41 * 7 + 66 - 10, 41 * 2 - 2 - 10), corner);
}

TEST_F(BoardInput, ArrowKeysMoveTheCursorAndEnterPlays) {
    startTwoHumanGame();
    moveMouse(107, 39);
    pressKey(Qt::Key_Left);  // already on the first line: no move
    pressKey(Qt::Key_Up);
    EXPECT_EQ(g().cursorX, 107);
    EXPECT_EQ(g().cursorY, 39);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(g().cursorX, 189);
    EXPECT_EQ(g().cursorY, 80);
    pressKey(Qt::Key_Return);
    ASSERT_EQ(g().moveCount, 1);
    EXPECT_EQ(g().moveList[1], pointOf(3, 2));
}

TEST_F(BoardInput, MoveNumbersToggleFromTheMoveCounter) {
    startTwoHumanGame();
    clickIntersection(1, 1);
    clickIntersection(9, 9);
    clickIntersection(2, 1);
    EXPECT_EQ(g().showMoveNumbers, 0);
    auto* counter = qobject_cast<ui::ClickLabel*>(window->control("Label7"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), "3");
    emit counter->clicked();
    EXPECT_EQ(g().showMoveNumbers, 1);
    // Move 1 (black at 107,39) now carries an aqua number: some pixel near the centre is cyan.
    bool cyan = false;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -8; dy <= 8; ++dy) {
            const QRgb c = window->canvas().pixelAt(107 + dx, 39 + dy);
            cyan |= qBlue(c) > 150 && qGreen(c) > 150 && qRed(c) < 100;
        }
    EXPECT_TRUE(cyan);
    emit counter->clicked();
    EXPECT_EQ(g().showMoveNumbers, 0);
}

}  // namespace
}  // namespace uitest
