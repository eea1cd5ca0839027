/*
 * Keeps the string labels, liberty counts and captures of the board, a grid 21 cells wide where
 * the neighbours of a point are ±21 and ±1. Most routines are recursive flood fills over one
 * string. They share the scratch fields of GameState (fillMark, fillColour, fillOther, fillCount,
 * fillTally and libertyA..C) as their context, so each public entry sets those fields before its
 * fill and clears fillMark after it, and two fills must not interleave. labelStrings must run
 * before anything that reads stringId, stringLiberties or stringSize. The whole-board scans reach
 * only stones whose points appear in moveList. Captures pass through captureAroundLastMove,
 * tryCapture, removeString and takeOffStone; while searchDepth is nonzero, takeOffStone stacks the
 * point for the caller instead of logging and displaying it.
 */
#include "rules/strings.h"

namespace rules {

namespace {

// Labelling, first pass: numbers the stones of one string and marks its liberties.
void markString(GameState& g, Point s) {
    // The string number is the labelling counter fillTally; fillStones counts the stones for
    // stringSize.
    g.stringId[s] = g.fillTally;
    ++g.fillStones;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        // A liberty touching several stones is counted once, because the fillMark of 1 stops a
        // second count; storeLiberties clears these marks afterwards.
        if (g.board[n] == EMPTY && g.fillMark[n] == 0) {
            g.fillMark[n] = 1;
            ++g.fillCount;
        }
    }
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        // A stringId of 0 is the not-yet-visited test, which is why labelStrings zeroes the ids of
        // every listed stone first.
        if (g.stringId[n] == 0 && g.board[n] == g.fillColour) markString(g, n);
    }
}

// Labelling, second pass: stores the liberty count and clears the liberty marks.
void storeLiberties(GameState& g, Point s) {
    // Every stone of the string gets the same total. A stringLiberties of 0 doubles as the
    // not-yet-visited test, so this pass may only run when the total is above zero. Clearing
    // around each stone wipes every liberty mark of markString, since every liberty touches some
    // stone.
    g.stringLiberties[s] = g.fillCount;
    for (int d : kNeighbourSteps) g.fillMark[s + d] = 0;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.stringLiberties[n] == 0 && g.board[n] == g.fillColour) storeLiberties(g, n);
    }
}

// Counts the liberties of the string of colour fillColour through s into fillCount;
// liberties are marked 5, stones 1 (cleared afterwards by clearFillMarks).
void countLiberties(GameState& g, Point s) {
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        // Stones are marked 1 and liberties 5, so both are nonzero: a liberty met again from
        // another stone is skipped here and counted only once.
        if (g.fillMark[n] != 0) continue;
        if (g.board[n] == EMPTY) {
            g.fillMark[n] = 5;
            ++g.fillCount;
        } else if (g.board[n] == g.fillColour) {
            countLiberties(g, n);
        }
    }
}

// Liberties a stone of colour c at the empty point p would have (board as it stands).
int countWithTrialStone(GameState& g, int c, Point p) {
    // The trial stone stands only for the count, and adjacent opponent strings are not taken off.
    // clearFillMarks from p reaches every mark because the marked stones and liberties form one
    // connected area around p.
    g.board[p] = c;
    g.fillColour = c;
    g.fillCount = 0;
    countLiberties(g, p);
    clearFillMarks(g, p);
    g.board[p] = EMPTY;
    return g.fillCount;
}

// Search of findOneLiberty: libertyA = the first empty neighbour met.
void searchOneLiberty(GameState& g, Point s) {
    // Depth first from the start stone in neighbour order, so libertyA is the first liberty met on
    // that walk, not a fixed one; a nonzero libertyA after a recursive call ends the whole search.
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps) {
        if (g.board[s + d] == EMPTY) {
            g.libertyA = s + d;
            return;
        }
    }
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.fillMark[n] == 0 && g.board[n] == g.fillColour) {
            searchOneLiberty(g, n);
            if (g.libertyA != 0) return;
        }
    }
}

// Search of findTwoLiberties / findThreeLiberties: fills libertyA.. up to `wanted`,
// marking the found ones with the board value 2; returns true when done.
bool searchLiberties(GameState& g, Point s, int wanted) {
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.board[n] != EMPTY) continue;
        if (g.libertyA == 0) {
            g.libertyA = n;
            // Writing 2 makes the point no longer EMPTY, so the same liberty reached from another
            // stone is not taken again; the find functions write EMPTY back afterwards.
            g.board[n] = 2;
        } else if (wanted == 2 || g.libertyB != 0) {
            (wanted == 2 ? g.libertyB : g.libertyC) = n;
            return true;
        } else {
            g.libertyB = n;
            g.board[n] = 2;
        }
    }
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.fillMark[n] == 0 && g.board[n] == g.fillColour && searchLiberties(g, n, wanted)) return true;
    }
    return false;
}

// The proximity test of isNearString at stone s (string number fillCount, colour fillOther).
int nearTest(GameState& g, Point s) {
    // Here fillCount holds the target string number, not a count.
    const int v = g.fillCount;
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps)
        if (g.stringId[s + d] == v) return 1;
    // A one-point jump: an empty point between, in a horizontal line.
    if (g.board[s + 1] == EMPTY && g.stringId[s + 2] == v) return 1;
    if (g.board[s - 1] == EMPTY && g.stringId[s - 2] == v) return 1;
    // Vertical jump through s+21, or a diagonal through two empty points. Example: string v at
    // s+22 counts when s+21 and s+1 are both empty.
    if (g.board[s + 21] == EMPTY &&
        (g.stringId[s + 42] == v || (g.board[s + 1] == EMPTY && g.stringId[s + 22] == v) ||
         (g.board[s - 1] == EMPTY && g.stringId[s + 20] == v)))
        return 1;
    if (g.board[s - 21] == EMPTY &&
        (g.stringId[s - 42] == v || (g.board[s + 1] == EMPTY && g.stringId[s - 20] == v) ||
         (g.board[s - 1] == EMPTY && g.stringId[s - 22] == v)))
        return 1;
    // The test spreads over the stones of colour fillOther joined to s, so every stone of the
    // start string is tried.
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.fillMark[n] == 0 && g.board[n] == g.fillOther && nearTest(g, n) == 1) return 1;
    }
    return 0;
}

// The weak-neighbour test at the stones of one string (fillColour), marking visited stones.
// Returns 0 as soon as a stone of colour v next to it has fewer than t liberties and a
// status in -14..-1.
int weakNeighbourTest(GameState& g, int v, Point s, int t) {
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.board[n] == v && g.stringLiberties[n] < t && g.pointStatus[n] >= -14 && g.pointStatus[n] <= -1)
            return 0;
    }
    for (int d : kNeighbourSteps) {
        const Point n = s + d;
        if (g.fillMark[n] == 0 && g.board[n] == g.fillColour && weakNeighbourTest(g, v, n, t) == 0) return 0;
    }
    return 1;
}

}  // namespace

// Strings are numbered in the order their most recent listed stone is met walking back from the
// last move, so the string of the last move is number 1 when that stone is on the board.
void labelStrings(GameState& g) {
    // Clears the labels of every listed point still holding a stone, because markString and
    // storeLiberties treat 0 as not yet visited.
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (g.board[p] > 0) {
            g.stringLiberties[p] = 0;
            g.stringId[p] = 0;
        }
    }
    g.fillTally = 0;
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        // Points already labelled through an earlier stone of their string, and points now empty,
        // are skipped; a point listed twice is labelled once.
        if (g.stringId[p] != 0 || g.board[p] <= 0) continue;
        ++g.fillTally;
        g.fillColour = g.board[p];
        g.fillStones = 0;
        g.fillCount = 0;
        markString(g, p);
        // With no liberties, storeLiberties would find stringLiberties still 0 on every stone and
        // recurse without end; skipping it leaves the 0 set above.
        if (g.fillCount > 0) storeLiberties(g, p);
        // stringTotal still counts strings numbered kStringSlots and beyond, but their sizes are
        // not stored.
        if (g.fillTally < kStringSlots) g.stringSize[g.fillTally] = g.fillStones;
    }
    g.stringTotal = g.fillTally;
}

int libertiesAfterPlay(GameState& g, int c, Point p) {
    if (g.board[p] != EMPTY) return 0;
    return countWithTrialStone(g, c, p);
}

int libertiesAfterCapture(GameState& g, int c, int a, Point p) {
    if (g.board[p] != EMPTY) return 0;
    g.fillOther = a;
    // The lifted stones are counted by how far the stack grew.
    const int stackBefore = g.stackTop;
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        // Reads the stored labelling: a string with stringLiberties 1 is lifted without checking
        // that its last liberty is p. A second stone of a string already lifted reads EMPTY and is
        // skipped.
        if (g.stringLiberties[n] == 1 && g.board[n] == a) liftString(g, n);
    }
    g.fillTally = g.stackTop - stackBefore;
    const int liberties = countWithTrialStone(g, c, p);
    // Pops exactly the stones this call pushed and puts colour a back, leaving the board and the
    // stack as they were.
    for (; g.fillTally > 0; --g.fillTally) g.board[g.stoneStack[g.stackTop--]] = a;
    return liberties;
}

int stringHasNoLiberty(GameState& g, Point s) {
    // Returns 0 at the first empty neighbour and leaves the marks made so far. On a 1 the marks
    // cover exactly the stones of the string, which removeString then follows.
    g.fillMark[s] = 1;
    for (int d : kNeighbourSteps)
        if (g.board[s + d] == EMPTY) return 0;
    for (int d : kNeighbourSteps) {
        const Point t = s + d;
        if (g.fillMark[t] == 0 && g.board[t] == g.board[s] && stringHasNoLiberty(g, t) == 0) return 0;
    }
    return 1;
}

void removeString(GameState& g, Point s) {
    // takeOffStone runs first because it reads board[s] to credit the prisoner to the right side.
    // fillMark[s] is cleared before the recursion, so the fill cannot come back to s.
    takeOffStone(g, s);
    g.board[s] = EMPTY;
    g.stringId[s] = 0;
    g.stringLiberties[s] = 0;
    g.fillMark[s] = 0;
    g.trialStringId[s] = 0;
    g.trialLiberties[s] = 0;
    for (int d : kNeighbourSteps)
        if (g.fillMark[s + d] != 0) removeString(g, s + d);
}

void takeOffStone(GameState& g, Point s) {
    // A black stone taken off adds a prisoner for white; any other stone adds one for black.
    if (g.board[s] == BLACK)
        ++g.whitePrisoners;
    else
        ++g.blackPrisoners;
    if (g.searchDepth != 0) {
        // A trial move: the caller puts the stone back from the stack.
        if (g.stackTop + 1 < kStackSlots) g.stoneStack[++g.stackTop] = s;
        return;
    }
    g.screen->eraseStone(s);
    // Packs the move number and the point with a last digit of 0: move 37 taking point 100 gives
    // 371000, and captureLoneStone adds 1 to that digit for a ko.
    if (g.captureCount + 1 < kCaptureSlots) g.captureLog[++g.captureCount] = g.moveCount * 10000 + s * 10;
    if (g.playMode == 1 || g.playMode == 3) {
        if (g.board[s] == BLACK)
            g.screen->setText("Edit6", "  " + std::to_string(g.whitePrisoners));
        else
            g.screen->setText("Edit3", "  " + std::to_string(g.blackPrisoners));
    }
    g.screen->setText("Edit10", " " + std::to_string(g.whitePrisoners));
    g.screen->setText("Edit8", " " + std::to_string(g.blackPrisoners));
}

namespace {

// True when the opponent string at x has no liberty left with the new stone on the board,
// so the same move captures it as well.
bool capturedToo(GameState& g, Point x) {
    const bool none = stringHasNoLiberty(g, x) != 0;
    clearFillMarks(g, x);
    return none;
}

}  // namespace

void captureLoneStone(GameState& g, int b, Point n) {
    takeOffStone(g, n);
    g.trialStringId[n] = 0;
    g.trialLiberties[n] = 0;
    g.stringId[n] = 0;
    g.stringLiberties[n] = 0;
    // Ko: the capturing stone m stands alone and its only liberty is the captured point,
    // so every other neighbour is an opponent string that this move does not capture too.
    // That is read from the board: the labels may still be those of the look-ahead.
    const Point m = g.moveList[g.moveCount];
    // ko starts false when the last move entry is not positive.
    bool ko = m > 0;
    for (int d : kNeighbourSteps) {
        const Point x = m + d;
        if (x == n) continue;  // the captured stone's point, about to be emptied
        // Every other neighbour must be occupied, not of colour b, and keep a liberty. If a second
        // string dies as well, the move takes more than one stone and is not marked as a ko.
        ko = ko && g.board[x] != EMPTY && g.board[x] != b && !capturedToo(g, x);
    }
    if (ko) {
        g.stringId[n] = MARK_KO;
        // The ko digit goes on the entry takeOffStone has just written, which exists only outside
        // the look-ahead.
        if (g.searchDepth == 0) g.captureLog[g.captureCount] += 1;
    }
    g.board[n] = EMPTY;
}

void tryCapture(GameState& g, int a, int b, Point n) {
    // A stone with no neighbour of its own colour is a string of one. It is captured exactly when
    // all four neighbours are filled, and only that case runs the ko test.
    bool hasFriend = false, allFull = true;
    for (int d : kNeighbourSteps) {
        hasFriend |= g.board[n + d] == a;
        allFull &= g.board[n + d] != EMPTY;
    }
    if (!hasFriend) {
        if (allFull) captureLoneStone(g, b, n);
        return;
    }
    // The marks left by the liberty test either guide removeString or are cleared here.
    if (stringHasNoLiberty(g, n))
        removeString(g, n);
    else
        clearFillMarks(g, n);
}

void captureAroundLastMove(GameState& g) {
    // Only opponent stones touching the last move can lose their last liberty through it; b is the
    // colour of that stone.
    const Point p = g.moveList[g.moveCount];
    if (p <= 0) return;
    const int b = g.board[p];
    const int a = opponent(b);
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == a) tryCapture(g, a, b, p + d);
}

void clearFillMarks(GameState& g, Point p) {
    // Spreads over every nonzero mark connected to p, whatever its value, so the liberty marks of
    // 5 are cleared as well.
    g.fillMark[p] = 0;
    for (int d : kNeighbourSteps)
        if (g.fillMark[p + d] != 0) clearFillMarks(g, p + d);
}

void clearRegionMarks(GameState& g, Point p) {
    g.regionMark[p] = 0;
    for (int d : kNeighbourSteps)
        if (g.regionMark[p + d] != 0) clearRegionMarks(g, p + d);
}

void liftString(GameState& g, Point p) {
    // Each stone is emptied before the recursion, so it cannot be reached twice.
    g.board[p] = EMPTY;
    if (g.stackTop + 1 < kStackSlots) g.stoneStack[++g.stackTop] = p;
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == g.fillOther) liftString(g, p + d);
}

int findOneLiberty(GameState& g, Point p, Point& out) {
    g.libertyA = 0;
    g.fillColour = g.board[p];
    searchOneLiberty(g, p);
    clearFillMarks(g, p);
    out = g.libertyA;
    return g.board[g.libertyA] == EMPTY ? 1 : 0;
}

int findTwoLiberties(GameState& g, Point p, Point& out1, Point& out2) {
    g.libertyA = g.libertyB = 0;
    g.fillColour = g.board[p];
    searchLiberties(g, p, 2);
    clearFillMarks(g, p);
    // Only libertyA carries the board mark 2 at this point, because libertyB was taken without
    // marking.
    if (g.libertyA > 0) g.board[g.libertyA] = EMPTY;
    out1 = g.libertyA;
    out2 = g.libertyB;
    return g.libertyA > 0 && g.libertyB > 0 && g.board[g.libertyA] == EMPTY && g.board[g.libertyB] == EMPTY;
}

int findThreeLiberties(GameState& g, Point p, Point& out1, Point& out2, Point& out3) {
    g.libertyA = g.libertyB = g.libertyC = 0;
    g.fillColour = g.board[p];
    searchLiberties(g, p, 3);
    clearFillMarks(g, p);
    // libertyA and libertyB carry the mark 2; libertyC was never marked.
    if (g.libertyA > 0) g.board[g.libertyA] = EMPTY;
    if (g.libertyB > 0) g.board[g.libertyB] = EMPTY;
    out1 = g.libertyA;
    out2 = g.libertyB;
    out3 = g.libertyC;
    return g.libertyA > 0 && g.libertyB > 0 && g.libertyC > 0;
}

int isNearString(GameState& g, int v, Point p) {
    // fillCount is borrowed for the target string number and fillOther for the colour of p's
    // string, and nearTest reads both.
    g.fillCount = v;
    g.fillOther = g.board[p];
    const int result = nearTest(g, p);
    clearFillMarks(g, p);
    return result;
}

int addNearStrings(GameState& g) {
    // The caller sets fillCount (target string), fillOther (colour tested) and fillTally (amount
    // added). Walking back in labelStrings' order, the first listed stone of string j is met
    // before any stone of string j+1, so the stringId == j test picks one stone per string.
    int j = 1;
    for (int m = g.moveCount; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (s <= 0 || g.board[s] <= 0 || g.stringId[s] != j) continue;
        ++j;
        if (g.board[s] == g.fillOther && nearTest(g, s) == 1 && j - 1 < kStringSlots)
            g.weakNeighbourSize[j - 1] += g.fillTally;
    }
    // The marks of each nearTest stay until here. They lie on different strings, which are never
    // joined, so they do not disturb later tests, and one sweep over all cells also clears what
    // early returns left.
    for (int c = 0; c < kClearCells; ++c) g.fillMark[c] = 0;
    return j;
}

int touchesStatus(GameState& g, int n, int v) {
    for (int m = g.moveCount; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (s <= 0 || g.board[s] <= 0 || g.stringId[s] != n) continue;
        for (int d : kNeighbourSteps) {
            if (g.pointStatus[s + d] == v) return 1;
            // An empty point between, with the status two steps straight out, also counts.
            if (g.board[s + d] == EMPTY && g.pointStatus[s + 2 * d] == v) return 1;
        }
    }
    return 0;
}

int noWeakNeighbour(GameState& g, int v, Point p, int t) {
    g.fillColour = g.board[p];
    const int result = weakNeighbourTest(g, v, p, t);
    clearFillMarks(g, p);
    return result;
}

int noWeakNeighbourOfString(GameState& g, int a, int n, Point p) {
    if (g.board[p] != a) return 0;
    g.board[p] = 2;
    int result = 1;
    for (int m = g.moveCount; m >= 1 && result == 1; --m) {
        const Point s = g.moveList[m];
        if (s <= 0 || s == p || g.board[s] != a || g.stringId[s] != n) continue;
        for (int d : kNeighbourSteps) {
            const Point x = s + d;
            const int v = opponent(a);
            if (g.board[x] == v && g.stringLiberties[x] < 3 && g.pointStatus[x] >= -14 && g.pointStatus[x] <= -1) {
                result = 0;
                break;
            }
        }
    }
    g.board[p] = a;
    return result;
}

int sameStatusAround(GameState& g, int a, Point p) {
    int k = 0;
    // Eight neighbours: the four orthogonal ones, then the diagonals.
    for (int d : {21, -21, 1, -1, -22, -20, 20, 22}) {
        const Point n = p + d;
        if (g.board[n] != a) continue;
        if (k != 0 && g.pointStatus[n] != k) return 0;
        k = g.pointStatus[n];
    }
    // Example: neighbours all with status 1503 give 0, and all with 1505 give 1; no stone of
    // colour a around p also gives 0.
    if (k == 0 || (k > 1500 && k % 10 < 4)) return 0;
    return 1;
}

int fewLowNeighbours(GameState& g, int a, int b, int k, int c) {
    int counted = 0;
    // k may exceed moveCount: entries moveCount+1..k are moves of the look-ahead, and this check
    // reads the trial labels.
    for (int m = k; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (s <= 0 || g.trialStringId[s] != b) continue;
        for (int d : kNeighbourSteps) {
            const Point t = s + d;
            if (g.board[t] != a || g.trialLiberties[t] >= c) continue;
            // A weak neighbour with a negative status, or one played in the look-ahead, ends the
            // test with 0. Each contact is counted, so one stone touching two stones of b counts
            // twice.
            if (g.pointStatus[t] < 0) return 0;
            for (int i = g.moveCount + 1; i <= k; ++i)
                if (g.moveList[i] == t) return 0;
            ++counted;
        }
    }
    return counted < 2 ? 1 : 0;
}

int stonesCapturedAt(const GameState& g, int c, Point p) {
    int stones = 0;
    int counted[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Strings are counted once by stringId among the four neighbours: a 3-stone string
        // touching p on two sides adds 3, not 6.
        const Point n = p + kNeighbourSteps[i];
        if (g.board[n] != opponent(c) || g.stringLiberties[n] != 1) continue;
        const int id = g.stringId[n];
        bool seen = false;
        for (int j = 0; j < i; ++j) seen |= counted[j] == id;
        counted[i] = id;
        if (!seen && id > 0 && id < kStringSlots) stones += g.stringSize[id];
    }
    return stones;
}

void setStringStatus(GameState& g, int n, int v) {
    // Only stones whose points appear in moveList are reached.
    for (int m = g.moveCount; m >= 1; --m) {
        const Point s = g.moveList[m];
        if (s > 0 && g.board[s] > 0 && g.stringId[s] == n) g.pointStatus[s] = v;
    }
    if (n > 0 && n < kStringSlots) g.weakGroupPriority[n] = 0;
}

}  // namespace rules
