#include "engine/choice/tactical_shapes_captures.h"

#include "engine/choice/rule_cells.h"
#include "engine/choice/tactical_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;

namespace {

// The liberty where the mover takes the other's string in atari at i, when it is urgent:
// the point is free, no recapture (snapback) follows, and the other's extension there
// could not be caught. Stones that die anyway are left for later; 0 otherwise.
Point urgentTakingPoint(GameState& g, int o, int m, Point i) {
    Point x = 0;
    if (libs(g, i) != 1 || findOneLiberty(g, i, x) != 1 || !isFree(g, x)) return 0;
    if (g.recaptureOf[g.stringId[i]] != 0) return 0;
    return tactics::tryMove(g, o, m, g.moveCount, x) ? 0 : x;
}

// True when the string at i touches a stone of the other colour in atari (it could
// capture its way out).
bool touchesAtari(const GameState& g, Point i) { return g.atariNeighbour[g.stringId[i]] != 0; }

// Number of different strings of colour c on the four neighbours of x.
int stringsAround(const GameState& g, int c, Point x) {
    int seen[4] = {}, n = 0;
    for (int d : kNeighbourSteps) {
        const Point y = x + d;
        if (g.board[y] != c) continue;
        const int s = g.stringId[y];
        bool known = false;
        for (int k = 0; k < n; ++k) known = known || seen[k] == s;
        if (!known) seen[n++] = s;
    }
    return n;
}

}  // namespace

// The other's two-liberty string on the second line, one liberty x on the second or third
// line and the other y on the first line under it: the atari at x, in an area (status
// above 3000), when the mover's stone gets three liberties and the escape at y gets at
// most two (one with the atari stone standing). Only once the game has begun (after move
// 10) or when the string belongs to a weak group.
Point ataryOntoTheFirstLine(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.edgeLine[i] != 2 || touchesAtari(g, i)) return 0;
        if (g.moveCount <= 10 && g.weakGroupPriority[g.stringId[i]] == 0) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}}) {
            if (g.edgeLine[y] != 1 || g.edgeLine[x] < 2 || !isFree(g, x) || status(g, x) <= 3000) continue;
            if (libertiesAfterPlay(g, m, x) > 2 && libertiesAfterPlay(g, o, y) <= 2) return x;
        }
        return 0;
    });
}

// The other's roomy stone i (three liberties or more) beside two of the mover's strings
// of three liberties each on i + v and i + h, which hang together only through the
// diagonal D = i + v + h: connect at D when the other's cut there would stand (two
// liberties, not capturable) and catch one of the two strings.
Point defendCuttingPoint(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) < 3) return 0;
        for (int v : {-21, 21})
            for (int h : {-1, 1}) {
                const Point D = i + v + h, a = i + v, b = i + h;
                if (!isFree(g, D) || g.board[a] != m || g.board[b] != m || g.stringId[a] == g.stringId[b]) continue;
                if (libs(g, a) != 3 || libs(g, b) != 3) continue;
                if (libertiesAfterPlay(g, o, D) <= 1 || tactics::tryMove(g, o, m, g.moveCount, D)) continue;
                if (caughtAfter(g, m, o, D, a) || caughtAfter(g, m, o, D, b)) return D;
            }
        return 0;
    });
}

// The other's stone i in atari cutting two of the mover's strings apart: take it before
// it gets out.
Point captureCuttingStone(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (status(g, i) <= 1 || stringsAround(g, m, i) < 2) return 0;
        return urgentTakingPoint(g, o, m, i);
    });
}

namespace {

// The liberty of the other's three-liberty string at i where the mover's stone gets the
// most liberties (two at least) and after which the string, left with two, is captured
// wherever it extends; 0 if none.
Point fillToCatch(GameState& g, int o, int m, Point i) {
    Point l[3] = {};
    if (!findThreeLiberties(g, i, l[0], l[1], l[2])) return 0;
    Point best = 0;
    int most = 1;
    for (Point x : l) {
        const int t = isFree(g, x) ? libertiesAfterPlay(g, m, x) : 0;
        if (t > most && caughtAfter(g, o, m, x, i)) best = x, most = t;
    }
    return best;
}

// True when no neighbour of i holds a stone the analysis counts as dead (status 0 or less).
bool livingSurroundings(const GameState& g, Point i) {
    for (int d : kNeighbourSteps)
        if (isStone(g, i + d) && status(g, i + d) <= 0) return false;
    return true;
}

// True when the last move was a stone of i's string or next to it.
bool justPlayedAt(const GameState& g, Point i) {
    const Point last = g.moveList[g.moveCount];
    if (last <= 0 || !isStone(g, last)) return false;
    return g.stringId[last] == g.stringId[i] || tactics::shape::touchesString(g, last, g.stringId[i]);
}

}  // namespace

// The other's three-liberty string of two stones or more that the other has just played
// on or beside (the last move), its neighbours all alive: fill the liberty after which it
// can be captured. A string the other has left alone for a move is either safe or lost
// anyway, and catching it is no longer urgent.
Point attackThreeLibertyString(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 0 || g.stringSize[g.stringId[i]] < 2) return 0;
        if (touchesAtari(g, i) || !livingSurroundings(g, i) || !justPlayedAt(g, i)) return 0;
        return fillToCatch(g, o, m, i);
    });
}

}  // namespace choice
