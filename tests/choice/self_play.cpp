/*
 * Plays whole engine-against-itself games for tests and counts what went wrong. playGame resets
 * the game, optionally loads knowledge files, plays a scripted opening, then lets the driver
 * choose each move for whichever side is to move. Each choice is checked for a restore error
 * message, board integrity and legality against the marks taken before the search. Bad or missing
 * choices are replaced by a simple fallback, and two passes in a row end the game. expectCleanGame
 * turns the report into test expectations, and openingNumber supplies a cycle of scripted
 * openings.
 */
#include "self_play.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/analysis/knowledge.h"
#include "engine/choice/driver.h"
#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

namespace selfplay {

using namespace rules;

namespace {

// The colour to move.
int toMove(const GameState& g) { return isBlackToMove(g) ? BLACK : WHITE; }

// The game flow's own choice when the driver found nothing: the first playable point
// that is not an own eye, else a pass.
Point fallbackChoice(GameState& g) {
    // Scans the range in order and takes the first point that passes all three tests; onBoard
    // skips grid cells outside the board, and 0 stands for a pass.
    for (Point p = 132; p <= 308; ++p)
        if (onBoard(g, p) && isPlayable(g, p) && g.stringId[p] != MARK_OWN_EYE) return p;
    return 0;
}

void note(GameReport& r, const std::string& what) {
    // Only the first problem's text is kept; later problems only raise the counters.
    if (r.firstProblem.empty()) r.firstProblem = what;
}

// isPlayable judged with the empty-point marks `marks` in place of the current ones.
bool playableWithMarks(GameState& g, Grid marks, Point p) {
    // marks is a by-value copy, so swapping it in and back leaves the caller's grid untouched and
    // restores the game's own marks.
    std::swap(g.stringId, marks);
    const bool playable = isPlayable(g, p);
    std::swap(g.stringId, marks);
    return playable;
}

}  // namespace

void loadRunKnowledge(GameState& g) {
    const char* dir = std::getenv("GOMARU_RUN_DIR");
    // Without the environment variable no knowledge is loaded and the game runs without it.
    if (dir == nullptr) return;
    const int mode = g.playMode;
    // Loading runs with playMode set to 1, and the caller's mode is restored afterwards; the
    // directory gets a trailing slash.
    g.playMode = 1;
    analysis::loadKnowledge(g, std::string(dir) + "/");
    g.playMode = mode;
}

GameReport playGame(GameState& g, int level, const std::vector<int>& opening, int maxMoves,
                    const std::function<void(GameState&)>& afterMove) {
    GameReport report;
    platform::RecordingScreen screen;
    // The recording screen lives on this stack frame, so the saved screen must be put back before
    // returning or g.screen would point at a destroyed object.
    platform::Screen* saved = g.screen;
    g.screen = &screen;
    resetGame(g);
    loadRunKnowledge(g);
    g.playMode = 1;
    g.lookAheadLevel = level;
    // Opening entries are played for the side to move, and a 0 entry is a pass.
    for (Point p : opening) {
        g.chosenMove = p;
        if (p == 0) {
            computerPass(g);
        } else {
            playColour(g, toMove(g));
        }
    }
    while (g.endPhase == 0 && g.moveCount < maxMoves) {
        const int colour = toMove(g);
        g.computerIsBlack = colour == BLACK ? 1 : 0;
        g.computerColour = colour;
        g.humanColour = colour ^ 4;
        // Clears the label so an error text left by an earlier move is not counted again.
        screen.texts.erase("Label20");
        // The legality marks of the position as the computer found it: a pass probe at the
        // root leaves the marks of the position after a pass (for the other side) behind.
        const Grid marks = g.stringId;
        const int chosen = choice::computerMove(g);
        if (screen.text("Label20") == "tansaku err !") {
            ++report.restoreReports;
            note(report, "restore check failed at move " + std::to_string(g.moveCount));
        }
        if (g.endPhase != 0) {
            report.endedByPasses = true;
            break;
        }
        Point p = chosen;
        // A negative result means the driver chose nothing, so the fallback point is used and
        // counted.
        if (chosen < 0) {
            ++report.randomFallbacks;
            p = fallbackChoice(g);
        }
        if (checkIntegrity(g) != 0) {
            ++report.integrityProblems;
            note(report, "integrity at move " + std::to_string(g.moveCount) + ": " + screen.text("Label19") + " " +
                             screen.text("Label20") + " " + screen.text("Label11"));
        }
        // Legality is judged against the snapshot marks, not the ones left after the search; an
        // illegal point is replaced by the fallback.
        if (p > 0 && !playableWithMarks(g, marks, p)) {
            ++report.illegalMoves;
            note(report, "illegal point " + std::to_string(p) + " at move " + std::to_string(g.moveCount));
            p = fallbackChoice(g);
        }
        g.chosenMove = p;
        if (p == 0) {
            // Read before computerPass records this pass; a zero last entry means the previous
            // move was also a pass, so the game ends.
            const bool secondPass = g.moveCount > 0 && g.moveList[g.moveCount] == 0;
            computerPass(g);
            if (secondPass) {
                endByPasses(g);
                report.endedByPasses = true;
            }
        } else {
            playColour(g, colour);
        }
        ++report.moves;
        if (afterMove) afterMove(g);
    }
    g.screen = saved;
    return report;
}

void expectCleanGame(GameState& g, int level, const std::vector<int>& opening) {
    // The 400-move cap keeps a game that never ends by passes finite; such a game then fails the
    // last expectation.
    const GameReport r = playGame(g, level, opening, 400);
    EXPECT_EQ(r.illegalMoves, 0) << r.firstProblem;
    EXPECT_EQ(r.integrityProblems, 0) << r.firstProblem;
    EXPECT_EQ(r.restoreReports, 0) << r.firstProblem;
    EXPECT_TRUE(r.endedByPasses) << "level " << level << " after " << r.moves << " moves";
}

std::vector<int> openingNumber(int i) {
    using fixture::at;
    const std::vector<std::vector<int>> openings{
        {},
        {at(5, 5)},
        {at(3, 3), at(7, 7)},
        {at(3, 7), at(7, 3), at(5, 5)},
        {at(4, 4), at(4, 6), at(6, 4), at(6, 6)},
        {at(3, 4), at(7, 6), at(5, 3), at(5, 7), 0},
        {at(2, 2), at(8, 8), at(2, 8), at(8, 2)},
        {at(5, 3), at(5, 4), at(4, 4), at(6, 4), at(4, 5)},
    };
    // The index wraps around the list, for example 9 % 8 = 1 gives {at(5,5)}; opening 5 ends with
    // a pass.
    return openings[static_cast<std::size_t>(i) % openings.size()];
}

}  // namespace selfplay
