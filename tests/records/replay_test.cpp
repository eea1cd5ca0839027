/*
 * Tests replay of a saved record. The fixture writes SGF text to a file, reads it with readRecord
 * and starts the replay. Each test then drives stepForward, stepBack, jumpToEnd, autoReplayStep or
 * backToStart and checks the board, the move counters and what the RecordingScreen shows or
 * counts.
 */
#include <gtest/gtest.h>

#include "platform/recording_screen.h"
#include "records/cp932.h"
#include "records/record_file.h"
#include "records/replay.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;
using fixture::at;

namespace {

struct ReplayTest : ::testing::Test {
    recordtest::TempFolder dir;
    std::unique_ptr<rules::GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    // Points the game at the recording screen so label texts and clicks can be read back.
    void SetUp() override { g->screen = &screen; }

    // Reads `sgf` as a record file and starts its replay.
    void load(const std::string& sgf) {
        // The file holds cp932 bytes rather than the source text's own encoding.
        recordtest::writeRaw(dir.path() / "r.sgf", toCp932(sgf));
        // A fatal failure here leaves only this helper, so startReplay is skipped while the
        // calling test keeps running.
        ASSERT_EQ(readRecord(*g, dir.path() / "r.sgf"), 1);
        startReplay(*g);
    }
};

// Black takes the white corner stone at move 3, passes at move 5.
const char* kCaptureRecord = "(;\nSZ[9]\n;B[ba];W[aa];B[ab];W[ee];B[tt];W[gg])";
// Final position of kCaptureRecord: B[ba] and B[ab] surround the white corner stone at W[aa]; the
// pass adds no stone; W[ee] and W[gg] stand at 5,5 and 7,7.
const char* kCaptureFinal =
    ". X . . . . . . .\n"
    "X . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . O . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n";

}  // namespace

// The four setup stones are counted as moves right after loading, so only the two real moves
// remain to step through.
TEST_F(ReplayTest, HandicapRecordOpensWithItsStonesAndWhitePlaysNext) {
    load("(;\nSZ[9]HA[4]\nAB[cc][gc][cg][gg]\n;W[ee];B[ec])");
    EXPECT_EQ(recordGameText(g->handicap), "4子局");
    EXPECT_EQ(g->moveCount, 4);
    EXPECT_EQ(screen.text("Label7"), "4");
    for (rules::Point p : {at(3, 3), at(3, 7), at(7, 3), at(7, 7)}) EXPECT_EQ(g->board[p], rules::BLACK);
    stepForward(*g);
    EXPECT_EQ(g->board[at(5, 5)], rules::WHITE);
    stepForward(*g);
    EXPECT_EQ(g->board[at(5, 3)], rules::BLACK);  // the first letter names the grid row
    EXPECT_EQ(screen.text("Label20"), "手順は終わりました！");
}

// Steps 1 to 4 play ba, aa, ab (the capture) and ee. Step 5 is the pass and step 6 the last move.
// Four steps back from 6 reach 2, undoing the capture made at move 3.
TEST_F(ReplayTest, SteppingToTheEndShowsCapturesPassAndTheEndMessage) {
    load(kCaptureRecord);
    for (int i = 0; i < 4; ++i) stepForward(*g);
    EXPECT_EQ(g->whitePrisoners + g->blackPrisoners, 1);
    stepForward(*g);
    EXPECT_EQ(screen.text("Label20"), " パス !");
    EXPECT_EQ(g->moveCount, 5);
    stepForward(*g);
    EXPECT_EQ(fixture::boardText(*g), kCaptureFinal);
    EXPECT_EQ(screen.text("Label20"), "手順は終わりました！");
    stepForward(*g);  // at the end nothing more happens
    EXPECT_EQ(g->moveCount, 6);

    stepBack(*g);
    stepBack(*g);
    stepBack(*g);
    stepBack(*g);  // back over the capture: the white stone returns
    EXPECT_EQ(g->board[at(1, 1)], rules::WHITE);
    EXPECT_EQ(g->moveCount, 2);
}

// The jump must leave quietStep at 0 once it is done.
TEST_F(ReplayTest, JumpToEndClicksOnlyForTheEnd) {
    load(kCaptureRecord);
    const int before = screen.clicks;
    jumpToEnd(*g);
    EXPECT_EQ(screen.clicks - before, 2);
    EXPECT_EQ(g->moveCount, 6);
    EXPECT_EQ(fixture::boardText(*g), kCaptureFinal);
    EXPECT_EQ(g->quietStep, 0);
}

// Mode 1 steps forward and mode 2 backward until autoReplayStep reports the end and sets the mode
// to 0. The 50-tick cap keeps the loop from running forever. Two setup stones plus three moves
// give 5, and going back stops at the setup stones.
TEST_F(ReplayTest, AutomaticReplayStopsByItselfBothWays) {
    load("(;\nSZ[9]HA[2]\nAB[cc][gg]\n;W[ee];B[ec];W[ce])");
    g->autoReplay = 1;
    int ticks = 0;
    while (!autoReplayStep(*g) && ticks < 50) ++ticks;
    EXPECT_EQ(g->autoReplay, 0);
    EXPECT_EQ(g->moveCount, 5);
    EXPECT_EQ(screen.text("Label20"), "手順は終わりました！");

    g->autoReplay = 2;
    ticks = 0;
    while (!autoReplayStep(*g) && ticks < 50) ++ticks;
    EXPECT_EQ(g->autoReplay, 0);
    EXPECT_EQ(g->moveCount, 2);  // only the handicap stones are left
    EXPECT_EQ(g->board[at(3, 3)], rules::BLACK);
    EXPECT_EQ(g->board[at(5, 5)], rules::EMPTY);
}

// recordLength keeps all 5 entries after the rewind, so stepping forward replays the record again.
TEST_F(ReplayTest, BackToStartKeepsTheRecordAndPutsTheHandicapBack) {
    load("(;\nSZ[9]HA[2]\nAB[cc][gg]\n;W[ee];B[ec];W[ce])");
    jumpToEnd(*g);
    backToStart(*g);
    EXPECT_EQ(g->moveCount, 2);
    EXPECT_EQ(g->board[at(5, 5)], rules::EMPTY);
    EXPECT_EQ(g->board[at(3, 3)], rules::BLACK);
    EXPECT_EQ(g->captureCount, 0);
    stepForward(*g);
    EXPECT_EQ(g->board[at(5, 5)], rules::WHITE);
    EXPECT_EQ(g->recordLength, 5);
}
