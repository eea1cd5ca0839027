/*
 * Handles the count after a game. A click removes the whole string under the cursor and credits
 * each of its stones as a prisoner to the opponent. Each removal pushes string number + 1000 ×
 * colour on stoneStack, and undo pops the newest entry. countAfterRemoval counts each empty region
 * bordered by one colour only, adds prisoners, fills the record dialog fields and shows the result
 * lines. closeCount then puts every removed stone back with the prisoner counts undone and empties
 * the stack. resultLine, resultIntoDialog and estimateText turn margins into half-point result
 * texts under a 5.5 komi in even games.
 */
#include "rules/counting.h"

#include "rules/count_walk.h"
#include "rules/moves.h"

namespace rules {

namespace {

// Shows a prisoner count in its field: two blanks and the number.
void showPrisoners(GameState& g, int colourThatCaptured) {
    if (colourThatCaptured == BLACK)
        g.screen->setText("Edit3", "  " + std::to_string(g.blackPrisoners));
    else
        g.screen->setText("Edit6", "  " + std::to_string(g.whitePrisoners));
}

// Puts a stone of colour c back on p as a removed dead stone; the capturer loses a prisoner.
void putBackDeadStone(GameState& g, Point p, int c) {
    // A removed white stone was one of black's prisoners, so putting it back decrements
    // blackPrisoners.
    g.board[p] = c;
    if (c == WHITE) --g.blackPrisoners;
    else --g.whitePrisoners;
    g.screen->drawStone(p, c, 0);
}

// Region fill of the territory count: counts q and its empty unmarked neighbours;
// false as soon as a stone of colour enemy borders the region.
bool territoryFill(GameState& g, Point q, int enemy, int& count) {
    // q is counted before its neighbours are checked. A failing fill therefore leaves cells marked
    // 1, which the caller's markFailedRegion turns to 2, and its count is discarded.
    ++count;
    g.regionMark[q] = 1;
    for (int d : kOrthogonal)
        if (g.board[q + d] == enemy) return false;
    for (int d : kOrthogonal) {
        const Point n = q + d;
        if (g.board[n] == EMPTY && g.regionMark[n] == 0 && !territoryFill(g, n, enemy, count)) return false;
    }
    return true;
}

// Marks the rest of a region whose fill failed, so that no later fill counts a part
// of it for one side (a region touching both colours belongs to nobody).
void markFailedRegion(GameState& g, Point q) {
    // Cells marked 1 by the failed fill are walked again, so the whole region ends up marked 2.
    g.regionMark[q] = 2;
    for (int d : kOrthogonal)
        if (g.board[q + d] == EMPTY && g.regionMark[q + d] != 2) markFailedRegion(g, q + d);
}

}  // namespace

int removeDeadStringAt(GameState& g, Point p) {
    // Off-grid points, non-stones and a full stack are refused with 0. Undo recovers the string as
    // entry % 1000, which needs string numbers below 1000.
    if (p < 0 || p >= kGridCells || !isStone(g.board[p])) return 0;
    if (g.stackTop >= kStackSlots - 1) return 0;  // the stack is full: refuse rather than overrun
    g.screen->playClick();
    const int k = g.stringId[p], c = g.board[p];
    g.stoneStack[++g.stackTop] = k + 1000 * c;
    // Removal clears board but leaves stringId, and undo and closeCount rely on that to find the
    // points again.
    for (Point i = 132; i <= 308; ++i) {
        if (g.stringId[i] != k || !isStone(g.board[i])) continue;
        if (c == WHITE) ++g.blackPrisoners;
        else ++g.whitePrisoners;
        g.screen->eraseStone(i);
        g.board[i] = EMPTY;
    }
    showPrisoners(g, opponent(c));
    return 1;
}

int removeDeadString(GameState& g) { return removeDeadStringAt(g, cursorPoint(g)); }

void undoDeadString(GameState& g) {
    if (g.stackTop == 0) return;
    g.screen->playClick();
    const int e = g.stoneStack[g.stackTop];
    // The colour comes from the thousands part: entries above 4000 are white strings. Stones
    // return to every empty point that still carries that string number.
    const int colour = e > 4000 ? WHITE : BLACK;
    for (Point i = 22; i <= 418; ++i)
        if (g.stringId[i] == e % 1000 && g.board[i] == EMPTY) putBackDeadStone(g, i, colour);
    g.stoneStack[g.stackTop--] = 0;
    showPrisoners(g, opponent(colour));
}

void countTerritory(GameState& g) {
    g.blackScore = g.whiteScore = 0;
    // From each stone, every empty unvisited neighbour starts a fill against the other colour. A
    // region that touches only this stone's colour adds its size to that side. Once regionMark is
    // set, later stones skip the region, so no region is counted twice.
    forEachStone(g, [&](Point s) {
        const int own = g.board[s], enemy = opponent(own);
        for (int d : kOrthogonal) {
            const Point n = s + d;
            if (g.board[n] != EMPTY || g.regionMark[n] != 0) continue;
            int count = 0;
            if (territoryFill(g, n, enemy, count)) (own == WHITE ? g.whiteScore : g.blackScore) += count;
            else markFailedRegion(g, n);
        }
    });
    std::fill(g.regionMark.begin(), g.regionMark.begin() + kClearCells, 0);
}

RecordResultFields countAfterRemoval(GameState& g) {
    // The margin passed to resultIntoDialog is black minus white, territory plus prisoners, before
    // komi.
    g.endPhase = 3;
    g.playMode = 0;
    g.screen->playClick();
    g.screen->setText("Label19", "");
    g.screen->setText("Label20", "");
    g.blackScore = g.whiteScore = 0;
    countTerritory(g);
    g.blackScore += g.blackPrisoners;
    g.whiteScore += g.whitePrisoners;
    const RecordResultFields fields = resultIntoDialog(g, g.blackScore - g.whiteScore);
    showCount(g);
    return fields;
}

void closeCount(GameState& g, bool againstComputer) {
    g.screen->setText("SpeedButton12", "再 計算");
    g.screen->setText("SpeedButton13", "対局終了");
    for (Point i = 22; i <= 418; ++i) {
        if (g.board[i] != EMPTY) continue;
        // Stack entries are searched newest first. Entries of 4000 or below are black strings.
        for (int k = g.stackTop; k >= 1; --k) {
            const int e = g.stoneStack[k];
            if (e % 1000 != g.stringId[i]) continue;
            putBackDeadStone(g, i, e <= 4000 ? BLACK : WHITE);
            break;  // one entry per string: the point is filled now
        }
    }
    for (int k = 1; k <= g.stackTop; ++k) g.stoneStack[k] = 0;
    g.stackTop = 0;
    g.screen->setText("Edit3", "  " + std::to_string(g.blackPrisoners));
    g.screen->setText("Edit6", "  " + std::to_string(g.whitePrisoners));
    g.screen->setText("Label19", againstComputer ? " 有難うございました" : " ま た  ど う ぞ");
}

void finishCount(GameState& g, bool againstComputer,
                 const std::function<void(const RecordResultFields&)>& offerToSave) {
    const RecordResultFields fields = countAfterRemoval(g);
    if (offerToSave) offerToSave(fields);
    closeCount(g, againstComputer);
}

void showCount(GameState& g) {
    std::string line = "黒地 =" + std::to_string(g.blackScore);
    // A bonus appears in brackets only when it is nonzero. assessedMargin must be set before
    // resultLine, which reads it and, in even games, rewrites it.
    if (g.tactics.blackAssessBonus != 0) line += " [+" + std::to_string(g.tactics.blackAssessBonus) + "]";
    line += "  白地 =" + std::to_string(g.whiteScore);
    if (g.tactics.whiteAssessBonus != 0) line += " [+" + std::to_string(g.tactics.whiteAssessBonus) + "]";
    g.screen->setText("Label11", line);
    g.assessedMargin = g.blackScore - g.whiteScore;
    resultLine(g);
    g.screen->setText("Label13", g.assessmentText + "です");
}

void resultLine(GameState& g) {
    const bool afterGame = g.endPhase != 0;
    std::string result;
    if (g.handicap != 0) {
        const int m = g.assessedMargin;
        if (m > 0) {
            g.assessmentText = "黒 " + std::to_string(m) + " 目勝ち";
            result = "黒" + std::to_string(m) + "目勝";
        } else if (m < 0) {
            g.assessmentText = "白 " + std::to_string(-m) + " 目勝ち";
            result = "白" + std::to_string(-m) + "目勝";
        } else {
            g.assessmentText = "  持碁です ! ";
            result = "持碁";
            if (afterGame) g.screen->setText("Label20", "めでたし めでたし !");
        }
    } else {
        // Even games read the margin minus 5.5 as a half-point result. d = 3 is black by 2.5, d =
        // 1 black by 0.5, d = 0 white by 0.5, and d = -2 white by 2.5.
        const int d = g.assessedMargin - 5;
        g.assessedMargin = d;
        if (d >= 2) {
            g.assessmentText = "黒 " + std::to_string(d - 1) + " 目半勝ち";
            result = "黒" + std::to_string(d - 1) + "目半勝";
        } else if (d == 1) {
            g.assessmentText = "黒半目勝ち";
            result = "黒半目勝";
        } else if (d == 0) {
            g.assessmentText = "白半目勝ち";
            result = "白半目勝";
        } else {
            g.assessmentText = "白 " + std::to_string(-d) + " 目半勝ち";
            result = "白" + std::to_string(-d) + "目半勝";
        }
    }
    if (afterGame) g.resultText = result;
}

RecordResultFields resultIntoDialog(const GameState& g, int m) {
    RecordResultFields f;
    f.detailsShown = true;
    // Handicap games report the plain margin. A zero margin is jigo, with the margin panel hidden.
    if (g.handicap != 0) {
        if (m != 0) {
            f.byMargin = true;
            (m < 1 ? f.whiteWins : f.blackWins) = true;
            f.marginText = std::to_string(m < 0 ? -m : m);
        } else {
            f.detailsShown = false;
            f.jigo = true;
        }
    } else {
        f.byMargin = true;
        // Even game: the result is m - 5.5. For example, m = 8 gives black by 2.5 (m - 6 = 2, then
        // ".5"), and m = 3 gives white by 2.5 (5 - 3 = 2).
        const bool whiteWon = m - 6 < 0;
        (whiteWon ? f.whiteWins : f.blackWins) = true;
        f.marginText = std::to_string(whiteWon ? 5 - m : m - 6) + ".5";
    }
    return f;
}

std::string estimateText(const GameState& g, int a) {
    if (g.computerIsBlack == 1) {  // the value meant is a - 0.5
        if (a >= 2) return std::to_string(a - 1) + " 目半勝ち";
        if (a == 1) return "半 目勝ち";
        if (a == 0) return "半 目負け";
        if (a == -1) return "1 目半負け";
        return std::to_string(-a) + " 目半負け";
    }
    // the computer is white: the value meant is a + 0.5
    if (a >= 2) return std::to_string(a) + " 目半勝ち";
    if (a == 1) return "1 目半勝ち";
    if (a == 0) return "半 目勝ち";
    if (a == -1) return "半 目負け";
    return std::to_string(-a - 1) + " 目半負け";
}

}  // namespace rules
