/*
 * Plays moves on a GameState and keeps the marks on empty points in step with the board.
 * playColour and the two pass functions append to moveList and then call afterMove. afterMove
 * removes the neighbouring strings of the side now to move through tryCapture, relabels the
 * strings and marks that side's suicide points in stringId. clearEmptyMarks must run before each
 * board change, because the marking passes only write points whose stringId is 0. takeBack undoes
 * a move from the captureLog entries keyed by its move number, restores a ko mark and the clocks,
 * then relabels through afterMove.
 */
#include "rules/moves.h"

#include "rules/strings.h"

namespace rules {

namespace {

// p > 0 skips pass entries (0) in moveList; empty points (0) and the border (-50) are not stones.
bool isStone(const GameState& g, Point p) { return p > 0 && g.board[p] > 0; }

void showMoveCount(GameState& g) { g.screen->setText("Label7", std::to_string(g.moveCount)); }

// True when moveList has room for one more move (the clock table is the tighter limit).
bool roomForMove(const GameState& g) { return g.moveCount < kMaxMoves; }

// Number the window draws on a stone at p (0 when numbers are hidden).
int shownNumber(const GameState& g, Point p) { return g.showMoveNumbers == 1 ? moveNumberAt(g, p) : 0; }

// Calls f(n) for every unmarked empty point n next to a stone of the move list, walking
// the list from the last move back and each stone's neighbours in the fill order.
template <class F>
void forEachUnmarkedNeighbour(GameState& g, F f) {
    // A point next to several stones is visited once per stone, unless f has marked it in the
    // meantime.
    for (int m = g.moveCount; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (!isStone(g, s)) continue;
        for (int d : kNeighbourSteps)
            if (g.stringId[s + d] == 0 && g.board[s + d] == EMPTY) f(s + d);
    }
}

// Marks the empty points next to stones where colour a, to move, would commit suicide.
void markSuicidePoints(GameState& g, int a, int b) {
    forEachUnmarkedNeighbour(g, [&](Point n) {
        for (int e : kNeighbourSteps) {
            const Point x = n + e;
            const int v = g.board[x];
            // The point is left unmarked if any neighbour is empty, is an opponent string in atari
            // (the move would capture) or is an own string with more than one liberty. Border
            // cells match none of these tests, so they count against the move.
            if (v == EMPTY || (v == b && g.stringLiberties[x] == 1) || (v == a && g.stringLiberties[x] > 1)) return;
        }
        g.stringId[n] = MARK_SUICIDE;
    });
}

// Takes the last-move marker off the previous move before a stone is added.
void unmarkPreviousMove(GameState& g, bool whiteMover) {
    // After a pass the marker sits on the move before it, so that stone is redrawn instead.
    // moveList[0] is 0, so for black at move 1 nothing is drawn.
    const Point last = g.moveList[g.moveCount];
    if (last > 0) {
        redrawPlain(g, last);
    } else if (g.moveCount > (whiteMover ? 1 : 0) && g.moveCount >= 1) {
        const Point before = g.moveList[g.moveCount - 1];
        if (isStone(g, before)) redrawPlain(g, before);
    }
}

}  // namespace

// Minutes and seconds are not padded: 65,000 ms gives "  0: 1: 5".
std::string formatClock(int ms) {
    return "  " + std::to_string(ms / 3600000) + ": " + std::to_string(ms % 3600000 / 60000) + ": " +
           std::to_string(ms % 60000 / 1000);
}

bool isBlackToMove(const GameState& g) {
    // With h ≥ 2 handicap stones, white moves when moveCount equals h, and the sides then
    // alternate. For example, with h = 4, a count of 4 gives white and a count of 5 gives black.
    if (g.handicap < 2) return g.moveCount % 2 == 0;
    return (g.moveCount - g.handicap) % 2 != 0;
}

Point cursorPoint(const GameState& g) {
    // The +5 maps a cursor one spacing past the origin to the first board line. The default cursor
    // gives (107-66)/41+5 = 6 and (39+2)/41+5 = 6, so 21*6+6 = 132, the first board point.
    const int a = (g.cursorX - g.gridOriginX) / g.gridSpacing + 5;
    const int b = (g.cursorY - g.gridOriginY) / g.gridSpacing + 5;
    return 21 * a + b;
}

bool isPlayable(const GameState& g, Point p) {
    if (p <= 0 || p >= kGridCells || g.board[p] != EMPTY) return false;
    // Only the suicide and ko marks refuse a move; own-eye and self-atari marks do not.
    if (g.stringId[p] == MARK_SUICIDE || g.stringId[p] == MARK_KO || !roomForMove(g)) return false;
    // The capture log must hold every stone the move takes off, or take-back would lose them.
    const int mover = isBlackToMove(g) ? BLACK : WHITE;
    return g.captureCount + stonesCapturedAt(g, mover, p) < kCaptureSlots;
}

Point checkClickedPoint(GameState& g) {
    const Point p = cursorPoint(g);
    if (isPlayable(g, p)) {
        g.chosenMove = p;
        return p;
    }
    // A refused click leaves chosenMove unchanged.
    g.screen->playClick();
    g.screen->pause(200);
    g.screen->playClick();
    g.screen->showNotice("       反 則 で す ！");
    return 0;
}

int moveNumberAt(const GameState& g, Point p) {
    for (int m = g.moveCount; m >= 1; --m)
        if (g.moveList[m] == p) return m;
    return 0;
}

void redrawPlain(GameState& g, Point p) {
    if (isStone(g, p)) g.screen->drawStone(p, g.board[p], shownNumber(g, p));
}

bool playColour(GameState& g, int c) {
    // Only the two capacity limits are checked here; emptiness and the marks are left to
    // isPlayable.
    if (!roomForMove(g) || g.captureCount + stonesCapturedAt(g, c, g.chosenMove) >= kCaptureSlots) return false;
    const bool black = c == BLACK;
    if (g.quietStep != 1 && !(black && g.placingHandicap == 1)) g.screen->playClick();
    const Point p = g.chosenMove;
    // No last-move marker is drawn while handicap stones are placed, in record editing, or for
    // black's very first move. When a marker is drawn, the stone gets no number.
    const bool marker = g.placingHandicap == 0 && g.playMode != 2 && (!black || g.moveCount > 0);
    g.screen->drawStone(p, c, marker || g.showMoveNumbers != 1 ? 0 : g.moveCount + 1);
    if (marker) {
        g.screen->drawLastMoveMarker(p, c);
        unmarkPreviousMove(g, !black);
    }
    // This runs before moveCount grows and before the stone is set, so the old marks go. Left in
    // place, they would stop markSuicidePoints from revisiting those points.
    clearEmptyMarks(g);
    g.board[p] = c;
    ++g.moveCount;
    g.moveList[g.moveCount] = p;
    showMoveCount(g);
    // a is the side to move next and b is the mover, so the mover's stone captures a-strings and
    // the suicide marks are made for a.
    afterMove(g, opponent(c), c);
    return true;
}

void playBlack(GameState& g) { playColour(g, BLACK); }

void playWhite(GameState& g) { playColour(g, WHITE); }

void afterMove(GameState& g, int a, int b) {
    const Point p = g.moveList[g.moveCount];
    if (p > 0) {
        for (int d : kNeighbourSteps)
            if (g.board[p + d] == a) tryCapture(g, a, b, p + d);
    }
    labelStrings(g);
    markSuicidePoints(g, a, b);
}

void clearEmptyMarks(GameState& g) {
    for (int m = g.moveCount; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (!isStone(g, s)) continue;
        for (int d : kNeighbourSteps)
            if (g.board[s + d] == EMPTY) g.stringId[s + d] = 0;
    }
}

void markComputerPoints(GameState& g, int a, int b) {
    forEachUnmarkedNeighbour(g, [&](Point n) {
        // Border cells count as occupied in the full test.
        bool full = true, touchesA = false, ownAtari = false, capturesA = false;
        for (int e : kNeighbourSteps) {
            const Point x = n + e;
            full &= g.board[x] != EMPTY;
            touchesA |= g.board[x] == a;
            ownAtari |= g.board[x] == b && g.stringLiberties[x] == 1;
            capturesA |= g.board[x] == a && g.stringLiberties[x] == 1;
        }
        // This is an own eye when all four neighbours are occupied, none is an a stone and no own
        // string beside it is in atari. Otherwise the point is self-atari when the move would
        // capture nothing in atari and would leave b's string with one liberty.
        if (full && !touchesA && !ownAtari)
            g.stringId[n] = MARK_OWN_EYE;
        else if (!capturesA && libertiesAfterPlay(g, b, n) == 1)
            g.stringId[n] = MARK_SELF_ATARI;
    });
}

void humanPass(GameState& g) {
    if (!roomForMove(g)) return;
    if (g.playMode == 2) g.screen->playClick();
    g.screen->pause(200);
    g.screen->playClick();
    clearEmptyMarks(g);
    const bool black = isBlackToMove(g);
    g.screen->setText("Label20", black ? " 黒がパスしました" : " 白がパスしました");
    g.screen->repaintNow("Label20");
    // This removes the last-move marker from the previous stone, except in record editing.
    if (g.playMode != 2) redrawPlain(g, g.moveList[g.moveCount]);
    ++g.moveCount;
    g.moveList[g.moveCount] = 0;
    g.chosenMove = 0;
    if (black)
        afterMove(g, WHITE, BLACK);
    else
        afterMove(g, BLACK, WHITE);
    g.screen->pause(800);
    g.screen->playClick();
    // The next move's thinking time is counted from here, after the pass pauses.
    g.thinkStartTick = g.screen->tickCount();
    showMoveCount(g);
    g.screen->setText("Label20", "");
}

void computerPass(GameState& g) {
    if (!roomForMove(g)) return;
    g.screen->playClick();
    g.screen->pause(150);
    g.screen->playClick();
    g.screen->pause(400);
    g.screen->playClick();
    g.screen->setText("Label20", "碁丸がパスしました！");
    redrawPlain(g, g.moveList[g.moveCount]);
    clearEmptyMarks(g);
    ++g.moveCount;
    g.moveList[g.moveCount] = 0;
    g.chosenMove = 0;
    showMoveCount(g);
    if (g.computerIsBlack == 1)
        afterMove(g, WHITE, BLACK);
    else
        afterMove(g, BLACK, WHITE);
}

void endByPasses(GameState& g) {
    g.screen->setText("SpeedButton30", "対局終了");
    g.screen->setText("SpeedButton12", "形勢判断");
    g.screen->setText("SpeedButton13", "盤面整理");
    g.screen->setText("Label11", " 終局になりました");
    g.screen->setText("Label19", "地の計算をするには");
    g.screen->setText("Label20", " [盤面整理]を押す");
    g.screen->pause(300);
    g.screen->playClick();
    // The pass that ends the game is never recorded.
    if (g.moveCount > 0 && g.moveList[g.moveCount] == 0) --g.moveCount;
    showMoveCount(g);
    g.endPhase = 1;
    g.playMode = 0;
    g.clockRunning = 0;
    g.screen->setText("Label23", "");
}

void restoreCapturedStone(GameState& g, Point p) {
    // The move being taken back is still on the board when this is called, so its colour names the
    // taker. The restored stone gets the other colour.
    const bool takerBlack = g.board[g.moveList[g.moveCount]] == BLACK;
    if (takerBlack) {
        g.board[p] = WHITE;
        --g.blackPrisoners;
        g.screen->setText("Edit3", "  " + std::to_string(g.blackPrisoners));
    } else {
        g.board[p] = BLACK;
        --g.whitePrisoners;
        g.screen->setText("Edit6", "  " + std::to_string(g.whitePrisoners));
    }
    if (g.playMode != 1) {
        g.screen->setText("Edit10", " " + std::to_string(g.whitePrisoners));
        g.screen->setText("Edit8", " " + std::to_string(g.blackPrisoners));
    }
    int number = 0;
    // The search starts below moveCount, because that entry is the capturing move itself.
    if (g.showMoveNumbers == 1)
        for (int m = g.moveCount - 1; m >= 1 && number == 0; --m)
            if (g.moveList[m] == p) number = m;
    g.screen->drawStone(p, g.board[p], number);
    // takeBack's loop uses its saved count, because this decrement shrinks captureCount during the
    // loop.
    --g.captureCount;
}

void takeBack(GameState& g) {
    const bool placingAgainstComputer = g.playMode == 1 && g.placingHandicap == 1;
    if (g.moveCount == 0) return;
    // Once all handicap stones are down they cannot be taken back, except while they are being
    // placed against the computer.
    if (g.handicap >= 2 && g.moveCount == g.handicap && !placingAgainstComputer) return;
    g.screen->playClick();
    const Point q = g.moveList[g.moveCount];
    clearEmptyMarks(g);
    if (q > 0) {
        // Example: move 37 capturing point 200 with ko flag 1 is logged as 372001. Dividing by
        // 10000 gives 37, taking %10000 and then /10 gives 200, and %10 gives 1.
        if (g.captureCount > 0 && g.captureLog[g.captureCount] / 10000 == g.moveCount) {
            const int entries = g.captureCount;
            for (int i = 1; i <= entries; ++i)
                if (g.captureLog[i] / 10000 == g.moveCount) restoreCapturedStone(g, g.captureLog[i] % 10000 / 10);
        }
        // These string tables are cleared at q so that the emptied point does not keep its old
        // stone's label and liberty count.
        g.trialStringId[q] = g.trialLiberties[q] = g.stringId[q] = g.stringLiberties[q] = 0;
        g.board[q] = EMPTY;
        g.screen->eraseStone(q);
        if (!placingAgainstComputer) g.screen->setText("Label20", "");
    } else if (g.recordLength != 0 && g.playMode != 1) {
        g.screen->setText("Label20", "  パ ス");
    }
    --g.moveCount;  // the list keeps the move: a replayed record steps forward onto it again
    g.chosenMove = 0;
    const Point r = g.moveList[g.moveCount];

    // If the move now last made a ko capture, its point gets MARK_KO again, so the immediate
    // retake stays refused. markSuicidePoints skips the point because its stringId is no longer 0.
    if (g.captureCount > 0) {
        const int entry = g.captureLog[g.captureCount];
        const Point p = entry % 10000 / 10;
        if (entry / 10000 == g.moveCount && entry % 10 == 1 && g.board[p] == EMPTY) g.stringId[p] = MARK_KO;
    }

    // The colour that made the last move (for a pass, the colour of the stone before it).
    const bool pass = r == 0;
    // This guard keeps the index at 1 or more.
    const int before = g.moveCount > 1 ? g.board[g.moveList[g.moveCount - 1]] : EMPTY;
    if ((!pass && g.board[r] == BLACK) || (pass && before == WHITE))
        afterMove(g, WHITE, BLACK);
    else if ((!pass && g.board[r] == WHITE) || (pass && before == BLACK))
        afterMove(g, BLACK, WHITE);
    else if (isBlackToMove(g))  // two passes in a row or the empty board: relabel for the side to move
        afterMove(g, BLACK, WHITE);
    else
        afterMove(g, WHITE, BLACK);

    // The last-move marker moves back to the move that is now last.
    if (g.placingHandicap != 1 && g.playMode != 2 && isStone(g, r)) {
        if (g.showMoveNumbers == 1) g.screen->drawStone(r, g.board[r], 0);
        g.screen->drawLastMoveMarker(r, g.board[r]);
    }
    showMoveCount(g);

    if (g.playMode == 1 && g.clockRunning == 1 && g.moveCount >= 1) {
        // The reading stored at index moveCount-1 goes to the clock of the side now to move. It is
        // shown in Edit2 for black and in Edit5 for white.
        const int value = g.moveClock[g.moveCount - 1];
        const bool blackToMove = isBlackToMove(g);
        if (blackToMove == (g.computerIsBlack == 1))
            g.computerClock = value;
        else
            g.humanClock = value;
        g.clockText = formatClock(value);
        g.screen->setText(blackToMove ? "Edit2" : "Edit5", g.clockText);
    }
}

// The whole log is scanned for any entry of a later move at the same point.
int capturedLater(const GameState& g, int i) {
    const Point p = g.moveList[i];
    if (p == 0) return 1;
    for (int e = 1; e <= g.captureCount; ++e)
        if (g.captureLog[e] / 10000 > i && g.captureLog[e] % 10000 / 10 == p) return 1;
    return 0;
}

// The side to move is the one resigning, so the other colour wins.
std::string resignationResult(const GameState& g) { return isBlackToMove(g) ? "白中押勝" : "黒中押勝"; }

void resignTexts(GameState& g) {
    g.screen->playClick();
    if (g.playMode == 1) {
        g.screen->setText("Label11", "私(碁丸)の中押勝ち");
        g.screen->setText("Label13", "   になります よ---");
    } else {
        g.screen->setText("Label11", isBlackToMove(g) ? "  白の中押勝です !" : "  黒の中押勝です !");
    }
}

}  // namespace rules
