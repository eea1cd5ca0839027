#include <gtest/gtest.h>

#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Plays p for the side to move.
void play(GameState& g, Point p) {
    g.chosenMove = p;
    playColour(g, isBlackToMove(g) ? BLACK : WHITE);
}

// Moves the cursor onto board point p, as the mouse does.
void pointCursorAt(GameState& g, Point p) {
    g.cursorX = (p / 21 - 5) * g.gridSpacing + g.gridOriginX;
    g.cursorY = (p % 21 - 5) * g.gridSpacing + g.gridOriginY;
}

// A ko: white captures the black stone at 3,4 by playing 3,3, where its own stone is
// left with the captured point as its only liberty.
constexpr const char* kKoShape = R"(
    . . . . . . . . .
    . . X O . . . . .
    . X . X O . . . .
    . . X O . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

}  // namespace

TEST(Moves, SingleStoneCaptureIntoAtariMakesKoUntilAnotherMove) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kKoShape, WHITE);
    const Point koCapture = at(3, 3);  // white captures black 3,4 from here
    play(*g, koCapture);
    EXPECT_EQ(g->board[at(3, 4)], EMPTY);
    EXPECT_EQ(g->whitePrisoners, 1);
    EXPECT_EQ(g->blackPrisoners, 0);
    EXPECT_EQ(g->stringId[at(3, 4)], MARK_KO);
    EXPECT_EQ(g->captureLog[g->captureCount] % 10, 1);

    pointCursorAt(*g, at(3, 4));
    EXPECT_EQ(checkClickedPoint(*g), 0);
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_EQ(screen.notices[0], "       反 則 で す ！");

    play(*g, at(8, 8));  // black plays elsewhere (a ko threat)
    play(*g, at(8, 2));  // white answers
    pointCursorAt(*g, at(3, 4));
    EXPECT_EQ(checkClickedPoint(*g), at(3, 4));  // the retake is legal now
}

TEST(Moves, NoKoWhenTheCapturerHasFriendLibertyOrCapturesTwice) {
    struct Case { const char* name; const char* board; };
    const Case cases[] = {
        {"capturer has a friendly neighbour", R"(
            . . . . . . . . .
            . . O O . . . . .
            . X . X O . . . .
            . . X O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
        {"capturer has an empty neighbour", R"(
            . . . . . . . . .
            . . . O . . . . .
            . X . X O . . . .
            . . X O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
        {"two strings captured at once", R"(
            . . . . . . . . .
            . O X O . . . . .
            O X . X O . . . .
            . O X O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board, WHITE);
        play(*g, at(3, 3));
        EXPECT_EQ(g->board[at(3, 4)], EMPTY);
        EXPECT_NE(g->stringId[at(3, 4)], MARK_KO);
        EXPECT_EQ(g->captureLog[g->captureCount] % 10, 0);
    }
}

TEST(Moves, TakeBackRestoresCapturesPrisonersAndTheEarlierKoMark) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kKoShape, WHITE);
    play(*g, at(3, 3));                      // white takes the ko
    ASSERT_EQ(g->stringId[at(3, 4)], MARK_KO);
    play(*g, at(7, 7));                      // black elsewhere
    const auto board = g->board;
    const auto ids = g->stringId;
    const int prisoners = g->whitePrisoners;
    play(*g, at(3, 4));                      // white connects the ko
    takeBack(*g);
    EXPECT_EQ(g->board, board);
    EXPECT_EQ(g->stringId, ids);
    EXPECT_EQ(g->whitePrisoners, prisoners);
    takeBack(*g);                            // black's move back: the ko mark returns
    EXPECT_EQ(g->stringId[at(3, 4)], MARK_KO);
    takeBack(*g);                            // the capture itself
    EXPECT_EQ(g->board[at(3, 4)], BLACK);
    EXPECT_EQ(g->whitePrisoners, 0);
    EXPECT_EQ(g->captureCount, 0);
}

TEST(Moves, SuicideIsRefusedUnlessItCaptures) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . O . . . . . . .
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    EXPECT_EQ(g->stringId[at(1, 1)], MARK_SUICIDE);  // black there has no liberty
    EXPECT_FALSE(isPlayable(*g, at(1, 1)));
    play(*g, at(5, 5));
    EXPECT_EQ(g->stringId[at(1, 1)], 0);  // for white it only fills its own eye
    EXPECT_TRUE(isPlayable(*g, at(1, 1)));

    // White at 1,1 has no liberty of its own but captures both black stones in atari.
    fixture::setupBoard(*g, R"(
        . X O . . . . . .
        X O . . . . . . .
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    EXPECT_TRUE(isPlayable(*g, at(1, 1)));
    play(*g, at(1, 1));
    EXPECT_EQ(g->board[at(1, 2)], EMPTY);
    EXPECT_EQ(g->board[at(2, 1)], EMPTY);
    EXPECT_EQ(g->whitePrisoners, 2);
    EXPECT_EQ(g->stringLiberties[at(1, 1)], 2);
}

TEST(Moves, HandicapStonesAreNotTakenBackAndWhiteMovesFirst) {
    auto g = fixture::newGame();
    g->handicap = 3;
    g->playMode = 3;
    for (Point p : {at(3, 3), at(7, 7), at(3, 7)}) {
        g->chosenMove = p;
        playBlack(*g);
    }
    EXPECT_FALSE(isBlackToMove(*g));
    takeBack(*g);
    EXPECT_EQ(g->moveCount, 3);
    play(*g, at(5, 5));
    EXPECT_EQ(g->board[at(5, 5)], WHITE);
    EXPECT_TRUE(isBlackToMove(*g));
}

TEST(Moves, TwoPassesEndTheGameWithoutRecordingTheSecond) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    g->playMode = 3;
    play(*g, at(5, 5));
    play(*g, at(3, 3));
    const int n = g->moveCount;
    humanPass(*g);  // black passes
    EXPECT_EQ(g->moveCount, n + 1);
    EXPECT_EQ(g->moveList[n + 1], 0);
    // White presses pass: the last move is already a pass, so the game ends.
    endByPasses(*g);
    EXPECT_EQ(g->moveCount, n);
    EXPECT_EQ(g->endPhase, 1);
    EXPECT_EQ(g->playMode, 0);
    EXPECT_EQ(screen.text("Label11"), " 終局になりました");
    EXPECT_EQ(screen.text("Label20"), " [盤面整理]を押す");
    EXPECT_EQ(screen.text("Label7"), std::to_string(n));
}

TEST(Moves, ComputerMarksOwnEyesAndSelfAtariPoints) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . X . . . . . . .
        X . X . . . . . .
        . X . . . . . . .
        . . . . O . . . .
        . . . O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    markComputerPoints(*g, WHITE, BLACK);
    EXPECT_EQ(g->stringId[at(1, 1)], MARK_OWN_EYE);
    EXPECT_EQ(g->stringId[at(2, 2)], MARK_OWN_EYE);
    EXPECT_EQ(g->stringId[at(5, 5)], MARK_SELF_ATARI);  // inside white's mouth: one liberty
    EXPECT_EQ(g->stringId[at(6, 5)], 0);
    EXPECT_EQ(g->stringId[at(8, 8)], 0);
    clearEmptyMarks(*g);
    EXPECT_EQ(g->stringId[at(1, 1)], 0);
    EXPECT_EQ(g->stringId[at(5, 5)], 0);
}

TEST(Moves, CapturedLaterAndClockText) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kKoShape, WHITE);
    const int victimMove = moveNumberAt(*g, at(3, 4));
    ASSERT_GT(victimMove, 0);
    EXPECT_EQ(capturedLater(*g, victimMove), 0);
    play(*g, at(3, 3));
    EXPECT_EQ(capturedLater(*g, victimMove), 1);
    EXPECT_EQ(capturedLater(*g, g->moveCount), 0);

    EXPECT_EQ(formatClock(3725000), "  1: 2: 5");
    EXPECT_EQ(formatClock(0), "  0: 0: 0");
}

TEST(Moves, FullListsRefuseTheMoveCleanly) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . X O . . . . . .
        X O . . . . . . .
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", WHITE);
    g->captureCount = kCaptureSlots - 2;  // room for one more logged stone only
    EXPECT_FALSE(isPlayable(*g, at(1, 1)));  // would take two stones
    g->chosenMove = at(1, 1);
    const auto board = g->board;
    EXPECT_FALSE(playColour(*g, WHITE));
    EXPECT_EQ(g->board, board);
    EXPECT_TRUE(isPlayable(*g, at(5, 5)));  // captures nothing

    g->captureCount = 0;
    g->moveCount = kMaxMoves;
    EXPECT_FALSE(isPlayable(*g, at(5, 5)));
    g->chosenMove = at(5, 5);
    EXPECT_FALSE(playColour(*g, WHITE));
    EXPECT_EQ(g->moveCount, kMaxMoves);
}

// The ko mark is read from the board, not from the string labels: after a look-ahead the
// labels can still say that a neighbour of the capturing stone is in atari, as here, where
// the black stone at 3,2 beside the capturer is labelled with one liberty though it has more.
TEST(Moves, KoMarkDoesNotDependOnStaleLabels) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kKoShape, WHITE);
    g->stringLiberties[at(3, 2)] = 1;
    play(*g, at(3, 3));
    EXPECT_EQ(g->board[at(3, 4)], EMPTY);
    EXPECT_EQ(g->stringId[at(3, 4)], MARK_KO);
    EXPECT_EQ(g->captureLog[g->captureCount] % 10, 1);
}
