// Per-string tactical facts of the current position: liberties of strings in atari
// and with two liberties, ko shapes, escapes by extension, and recapture traps.

#include <algorithm>

#include "engine/tactics/reading.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using detail::kNeighbourSteps;

namespace {

// Clears the per-string tables this step and the later analysis steps fill.
void clearStringFacts(GameState& g) {
    // Each of these twelve per-string tables is zeroed from slot 0 up to last. The later steps
    // fill only the slots of strings that qualify, so any slot not filled stays 0.
    StringTable* tables[] = {&g.atariLiberty,   &g.atariIsKo,      &g.atariEscape,
                             &g.recaptureOf,    &g.atariNeighbour, &g.stringGroupDigit,
                             &g.linkBreakFlag,  &g.enclosingGroup, &g.eyeShapeMark,
                             &g.stringWork10,   &g.stringWork15,   &g.eyeRulePoint};
    // The cap keeps the loop inside the tables when stringTotal is at or beyond kStringSlots. For
    // example, stringTotal 5 clears slots 0 to 5 inclusive.
    const int last = std::min(g.stringTotal, kStringSlots - 1);
    for (StringTable* t : tables) {
        for (int i = 0; i <= last; ++i) (*t)[i] = 0;
    }
    g.tactics.blackAssessBonus = 0;
    g.tactics.whiteAssessBonus = 0;
    // The code is 1 when the computer plays black and 2 otherwise.
    g.tactics.computerSideCode = g.computerIsBlack == 1 ? 1 : 2;
}

// Facts of one string in atari with its stone s (first met in the walk).
void atariFacts(GameState& g, Point s) {
    const int id = g.stringId[s];
    Point x = 0;
    // findOneLiberty fills x. When it finds no liberty, the string gets no facts and its slots
    // keep the zeros from clearStringFacts.
    if (!findOneLiberty(g, s, x)) return;
    g.atariLiberty[id] = x;
    const int colour = g.board[s];
    // A string of more than one stone is tested for a recapture trap at its liberty. On success
    // the empty point's stringId is overwritten with MARK_RECAPTURE, so later checks for stringId
    // 0 no longer see it as free. A single stone is tested for a ko shape instead.
    if (g.stringSize[id] > 1) {
        if (g.stringId[x] == 0 && recaptureTest(g, x, s)) g.stringId[x] = MARK_RECAPTURE;
    } else if (koShape(g, colour, x, s)) {
        g.atariIsKo[id] = 1;
    }
    // c counts the liberties the string's colour would have after playing at x, counting captures.
    // For example, c = 3 records 3, while c = 2 is recorded only when safeExtension agrees.
    const int c = libertiesAfterCapture(g, colour, opponent(colour), x);
    if (c > 2 || (c == 2 && safeExtension(g, colour, opponent(colour), x))) g.atariEscape[id] = c;
}

// The string of g (one or two stones, colour f) is taken off for the test; true when
// the atari string of s would then be left with one liberty after a plays `play`.
bool recapturedAfterTaking(GameState& g, Point gStone, Point partner, Point x, Point s, bool lone) {
    const int a = g.board[s];
    const int f = opponent(a);
    bool holds = false;
    // The lone opponent stone is lifted and a plays at x. The trap holds when a is left with one
    // liberty. For the computer's own colour, the escape check is skipped. The stone is put back
    // before returning.
    if (lone) {
        g.board[gStone] = EMPTY;
        const bool isComputerColour = a == (g.computerIsBlack == 1 ? BLACK : WHITE);
        holds = libertiesAfterPlay(g, a, x) == 1 &&
                (isComputerColour || captureEscape(g, f, g.stringId[s]) == 0);
        g.board[gStone] = f;
    } else {
        // The two-stone case fills x with a and lifts both opponent stones, then tests a's play at
        // gStone. The three cells are restored afterwards in the reverse roles.
        g.board[x] = a;
        g.board[partner] = EMPTY;
        g.board[gStone] = EMPTY;
        holds = libertiesAfterPlay(g, a, gStone) == 1 && captureEscape(g, f, g.stringId[s]) == 0;
        g.board[x] = EMPTY;
        g.board[partner] = f;
        g.board[gStone] = f;
    }
    return holds;
}

}  // namespace

// Any empty or opponent neighbour of x rejects the shape. So does a neighbouring a stone in atari
// other than the stone s itself.
bool koShape(const GameState& g, int a, Point x, Point s) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != a && g.board[n] != BORDER) return false;
        if (g.board[n] == a && g.stringLiberties[n] == 1 && n != s) return false;
    }
    return true;
}

// The first loop rejects x on any empty neighbour or any a neighbour with more than one liberty.
// Of the opponent neighbours, exactly one must be in atari, and that stone becomes gStone.
bool recaptureTest(GameState& g, Point x, Point s) {
    const int a = g.board[s];
    const int f = opponent(a);
    Point gStone = 0;
    int atariOpponents = 0;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] == EMPTY) return false;
        if (g.board[n] == a && g.stringLiberties[n] != 1) return false;
        if (g.board[n] == f && g.stringLiberties[n] == 1) {
            gStone = n;
            ++atariOpponents;
        }
    }
    if (atariOpponents != 1) return false;
    bool touches = false;
    for (int d : kNeighbourSteps) {
        if (g.board[gStone + d] == a && g.stringId[gStone + d] == g.stringId[s]) touches = true;
    }
    if (!touches) return false;
    const int gId = g.stringId[gStone];
    bool holds = false;
    // Only opponent strings of one or two stones are tested. Larger strings leave holds false.
    if (g.stringSize[gId] == 1) {
        holds = recapturedAfterTaking(g, gStone, 0, x, s, true);
    } else if (g.stringSize[gId] == 2) {
        Point partner = 0;
        // The partner is the first opponent-coloured neighbour of gStone in step order.
        for (int d : kNeighbourSteps) {
            if (partner == 0 && g.board[gStone + d] == f) partner = gStone + d;
        }
        if (g.board[x] != EMPTY || partner == 0) return false;
        holds = recapturedAfterTaking(g, gStone, partner, x, s, false);
    }
    if (holds) g.recaptureOf[gId] = g.stringId[s];
    return holds;
}

int captureEscape(GameState& g, int a, int v) {
    // The walk goes newest move first, so the result is the atari string met first that is neither
    // a recapture trap nor in ko.
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (p <= 0 || g.board[p] <= 0 || g.stringId[p] != v) continue;
        for (int d : kNeighbourSteps) {
            const Point y = p + d;
            if (g.board[y] != a || g.stringLiberties[y] != 1) continue;
            const int w = g.stringId[y];
            if (g.recaptureOf[w] == 0 && g.stringId[g.atariLiberty[w]] != MARK_KO) return w;
        }
    }
    return 0;
}

void perStringFacts(GameState& g) {
    clearStringFacts(g);
    // A string is handled only when its newest stone's id equals next. Each id is therefore
    // visited at most once, in ascending order.
    int next = 1;
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (p <= 0 || g.board[p] <= 0 || g.stringId[p] != next) continue;
        ++next;
        const int id = g.stringId[p];
        if (g.stringLiberties[p] == 2) {
            Point L1 = 0, L2 = 0;
            if (findTwoLiberties(g, p, L1, L2)) {
                g.twoLibertyFirst[id] = L1;
                g.twoLibertySecond[id] = L2;
            } else {
                // On failure the liberty tables stay unset and only an error text is shown.
                g.screen->setText("Label20", "teinfo err!");
            }
        } else if (g.stringLiberties[p] == 1) {
            atariFacts(g, p);
        }
    }
    // The walk runs newest to oldest and each hit overwrites the last. So an opponent string ends
    // up recording its oldest neighbouring stone in atari that is not a recapture trap.
    for (int m = g.moveCount; m >= 1; --m) {
        const Point z = g.moveList[m];
        if (z <= 0 || g.board[z] <= 0 || g.stringLiberties[z] != 1) continue;
        if (g.recaptureOf[g.stringId[z]] != 0) continue;
        for (int d : kNeighbourSteps) {
            const Point y = z + d;
            if (g.board[y] == opponent(g.board[z])) g.atariNeighbour[g.stringId[y]] = z;
        }
    }
}

}  // namespace tactics
