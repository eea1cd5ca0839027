/*
 * Replays a loaded record on the board through the rules module's playBlack, playWhite and
 * takeBack, with moveList and moveCount as the shared cursor. startReplay must run first: it
 * copies recordMoveList (entries 1..recordLength) into moveList and places the handicap stones.
 * stepForward, stepBack, jumpToEnd and autoReplayStep then move along that list, and clearBoard
 * and backToStart wipe the board back to its first position.
 */
#include "records/replay.h"

#include <algorithm>

#include "rules/moves.h"

namespace records {
namespace {

// Puts the handicap stones, moves 1..handicap of moveList, on the board as black.
void placeHandicapStones(rules::GameState& g) {
    if (g.handicap < 2) return;
    // The flag is raised only while the stones are played, so playBlack can tell handicap stones
    // from moves.
    g.placingHandicap = 1;
    for (int i = 1; i <= g.handicap; ++i) {
        g.chosenMove = g.moveList[i];
        rules::playBlack(g);
    }
    g.placingHandicap = 0;
}

}  // namespace

std::string recordGameText(int handicap) {
    if (handicap == 0) return "互先";
    if (handicap == 1) return "定先";
    return std::to_string(handicap) + "子局";
}

std::string startReplay(rules::GameState& g) {
    // Entry 0 is copied as well, so the list stays 1-based.
    std::copy(g.recordMoveList.begin(), g.recordMoveList.begin() + g.recordLength + 1, g.moveList.begin());
    placeHandicapStones(g);
    g.screen->setText("Label7", std::to_string(g.moveCount));
    return recordGameText(g.handicap);
}

void stepForward(rules::GameState& g) {
    if (g.moveCount >= g.recordLength) return;
    g.chosenMove = g.moveList[g.moveCount + 1];
    if (g.chosenMove != 0) {
        g.screen->setText("Label20", "");
        // After h ≥ 2 handicap stones, moveCount is h and white moves next: with h = 3, count 3
        // gives white and count 4 gives black. With no handicap or a handicap of 1, black plays at
        // even counts.
        const bool black = g.handicap > 1 ? (g.moveCount - g.handicap) % 2 != 0 : g.moveCount % 2 == 0;
        if (black) rules::playBlack(g);
        else rules::playWhite(g);
    } else {
        // quietStep = 1 (set by jumpToEnd) silences the click and caption of a pass.
        if (g.quietStep != 1) {
            g.screen->playClick();
            g.screen->setText("Label20", " パス !");
        }
        // A pass places no stone, so the count and its label are advanced here.
        ++g.moveCount;
        g.screen->setText("Label7", std::to_string(g.moveCount));
    }
    if (g.moveCount == g.recordLength) {
        g.screen->playClick();
        g.screen->pause(200);
        g.screen->playClick();
        g.screen->setText("Label20", "手順は終わりました！");
    }
}

void stepBack(rules::GameState& g) {
    g.screen->setText("Label20", "");
    rules::takeBack(g);
}

void jumpToEnd(rules::GameState& g) {
    if (g.moveCount >= g.recordLength) return;
    g.quietStep = 1;
    while (g.moveCount < g.recordLength) {
        const int before = g.moveCount;
        stepForward(g);
        // A full list of n moves ends the loop after n steps.
        if (g.moveCount == before) break;  // a move the board refused: stop rather than spin
    }
    g.quietStep = 0;
}

void clearBoard(rules::GameState& g) {
    rules::clearEmptyMarks(g);
    // Covers the played moves and the record, whichever reaches further, clamped to the array so
    // moveList[i] stays in range.
    const int last = std::min(std::max(g.moveCount, g.recordLength), rules::kMoveSlots - 1);
    for (int i = 1; i <= last; ++i) {
        const int p = g.moveList[i];
        if (p <= 0 || !rules::onBoard(g, p)) continue;
        // Only stones still on the board are erased; captured ones are already gone from the
        // screen.
        if (g.board[p] != rules::EMPTY) g.screen->eraseStone(p);
        g.stringId[p] = g.stringLiberties[p] = g.board[p] = 0;
    }
    g.screen->setText("Label7", "");
    std::fill(g.captureLog.begin() + 1, g.captureLog.begin() + 1 + g.captureCount, 0);
    g.captureCount = 0;
    g.blackPrisoners = g.whitePrisoners = 0;
    g.chosenMove = 0;
    g.moveCount = 0;
    // Any playMode other than 2 is reset to 0.
    if (g.playMode != 2) g.playMode = 0;
    for (const char* label : {"Label11", "Label13", "Label19", "Label20"}) g.screen->setText(label, "");
}

void backToStart(rules::GameState& g) {
    if (g.moveCount == 0) return;
    g.screen->playClick();
    clearBoard(g);
    g.screen->setText("Edit10", " 0");
    g.screen->setText("Edit8", " 0");
    g.screen->setText("Label7", "0");
    placeHandicapStones(g);
}

bool autoReplayStep(rules::GameState& g) {
    if (g.autoReplay == 1) {
        const int before = g.moveCount;
        stepForward(g);
        if (g.moveCount == g.recordLength || g.moveCount == before) {
            g.autoReplay = 0;
            return true;
        }
    } else if (g.autoReplay == 2) {
        const int before = g.moveCount;
        rules::takeBack(g);
        // Backward replay stops at the empty board or, with handicap stones, just after them, so
        // the stones stay in place; it also stops when takeBack changed nothing.
        if (g.moveCount == 0 || (g.handicap >= 2 && g.moveCount == g.handicap) || g.moveCount == before) {
            g.autoReplay = 0;
            return true;
        }
    }
    return false;
}

}  // namespace records
