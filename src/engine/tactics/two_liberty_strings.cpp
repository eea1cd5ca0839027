// The pass over whole strings with two liberties, in string-number order: a dead string
// is attacked (or, when it is the mover's, saved by the capture nearby); a living one
// whose two liberties lie in a line between a dead and a living OPP stone has its key
// point there; and a string beside an OPP string in atari, whose two liberties touch,
// gets the point that its own shape leaves as the only move.

#include <utility>

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_shape_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace tactics::shape {

using namespace rules;

namespace {

// True when an orthogonal neighbour of x holds colour c.
bool holdsBeside(const GameState& g, int c, Point x) { return !noNeighbourOfColour(g, c, x); }

// Beside x, where b is short of liberties, an a string with three liberties whose other
// two liberties each leave b one liberty and a two: the one of them a plays to capture.
Point capturePointNear(GameState& g, int a, int b, Point x) {
    if (g.board[x] != EMPTY || atariBeside(g, x)) return 0;
    if (libertiesAfterPlay(g, a, x) != 2 || libertiesAfterPlay(g, b, x) != 1) return 0;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != a || g.stringLiberties[n] != 3 || g.stringGroupDigit[g.stringId[n]] >= 8) continue;
        Point r1 = 0, r2 = 0;
        g.board[x] = 2;
        const bool two = findTwoLiberties(g, n, r1, r2) != 0;
        g.board[x] = EMPTY;
        if (!two) continue;
        auto shortForBoth = [&](Point r) {
            return libertiesAfterPlay(g, b, r) == 1 && libertiesAfterPlay(g, a, r) == 2 && g.stringId[r] == 0;
        };
        if (shortForBoth(r1) && shortForBoth(r2)) return holdsBeside(g, b, r1) ? r1 : r2;
    }
    return 0;
}

// Dead strings: the mover attacks the opponent's dead string at a liberty; for the
// mover's own dead string the answer is the capture nearby that saves it.
void deadTwoLibertyString(GameState& g, Point s, int v) {
    const int c = g.board[s], o = c ^ 4;
    const bool theirs = c != g.choice.moverColour;
    for (Point L : {g.twoLibertyFirst[v], g.twoLibertySecond[v]}) {
        if (g.stringId[L] > 1497) return;
        const Point t = capturePointNear(g, o, c, L);
        if (t > 0) {
            propose(g, theirs ? L : t, g.stringSize[v]);
            return;
        }
    }
}

// The liberty of the OPP string in atari that string v touches, when that liberty is
// free and still has an empty neighbour; 0 otherwise.
Point openCapturePoint(const GameState& g, int v) {
    const Point t = g.atariNeighbour[v];
    if (t == 0) return 0;
    const Point u = g.atariLiberty[g.stringId[t]];
    if (u <= 0 || g.stringId[u] != 0) return 0;
    for (int d : kNeighbourSteps)
        if (g.board[u + d] == EMPTY) return u;
    return 0;
}

// Living strings whose two liberties touch in a line with an OPP stone at each end, one
// of them dead and one of a group that is not settled: the liberty next to the dead
// stone, where the opponent would connect it out and put the string in atari. The
// mover may first take an OPP string in atari beside its own string instead.
void squeezedBetweenEnds(GameState& g, Point s, int v) {
    Point L1 = g.twoLibertyFirst[v], L2 = g.twoLibertySecond[v];
    if (L1 > L2) std::swap(L1, L2);
    const int step = L2 - L1;
    if (step != 21 && step != 1) return;
    if (g.stringId[L1] != 0 && g.stringId[L2] != 0) return;
    const int o = g.board[s] ^ 4;
    const Point e1 = L1 - step, e2 = L2 + step;
    if (g.board[e1] != o || g.board[e2] != o || g.stringLiberties[e1] < 2 || g.stringLiberties[e2] < 2) return;
    const bool firstDead = g.pointStatus[e1] < 0, secondDead = g.pointStatus[e2] < 0;
    if (firstDead == secondDead) return;
    if (g.stringGroupDigit[g.stringId[e1]] <= 1 && g.stringGroupDigit[g.stringId[e2]] <= 1) return;
    const Point dead = firstDead ? e1 : e2;
    Point target = firstDead ? L1 : L2;
    if (g.board[s] == g.choice.moverColour) {
        const Point capture = openCapturePoint(g, v);
        if (capture != 0) target = capture;
    }
    proposeFree(g, target, g.groupSize[g.stringId[dead]] + 5);
}

// True when a stone of string u has an orthogonal neighbour in string t.
bool stringsTouch(const GameState& g, int u, int t) {
    return anyStoneOf(g, u, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (g.board[q + d] > 0 && g.stringId[q + d] == t) return true;
        return false;
    });
}

// Some orthogonal neighbour of x belongs to another string than v with exactly two
// liberties that does not touch string t.
bool otherTwoLibertyApart(const GameState& g, Point x, int v, int t) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] <= 0 || g.stringId[n] == v || g.stringLiberties[n] != 2) continue;
        if (!stringsTouch(g, g.stringId[n], t)) return true;
    }
    return false;
}

// The number of pairs of touching stones between strings v and t.
int contactsBetween(const GameState& g, int v, int t) {
    int contacts = 0;
    anyStoneOf(g, v, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (g.board[q + d] > 0 && g.stringId[q + d] == t) ++contacts;
        return false;
    });
    return contacts;
}

// Strings v and t touch at one pair of stones only, and after a plays x and y a b
// string of three liberties beside x that does not touch t can be captured.
bool doubleContactCapture(GameState& g, int a, int b, int t, int v, Point y, Point x) {
    if (contactsBetween(g, v, t) > 1) return false;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != b || g.stringLiberties[n] != 3 || stringsTouch(g, g.stringId[n], t)) continue;
        if (stringAfterTwoReplies(g, b, a, x, y, n)) return true;
    }
    return false;
}

// The string of s (colour c, several stones, living) touches an OPP string in atari
// and its two liberties x and y touch each other: x is proposed when OPP cannot live
// there and c's own move at y would only fill its last liberty, provided that x also
// presses another short string, or that OPP playing both points captures a string
// beside x.
bool lastShapePoint(GameState& g, Point s, int v, Point x, Point y) {
    const int c = g.board[s], o = c ^ 4;
    const int t = g.stringId[g.atariNeighbour[v]];
    if (g.stringId[x] != 0 || !noNeighbourOfColour(g, o, x) || libertiesAfterPlay(g, o, x) != 1) return false;
    if (g.stringId[y] != MARK_SELF_ATARI && libertiesAfterPlay(g, c, y) != 1) return false;
    if (!otherTwoLibertyApart(g, x, v, t) &&
        !(libertiesAfterPlay(g, o, y) >= 3 && doubleContactCapture(g, o, c, t, v, y, x)))
        return false;
    propose(g, x, g.groupSize[v] + 2);
    return true;
}

// A living string of several stones beside an OPP string in atari, with two touching
// liberties that no string in atari touches.
void besideAtariString(GameState& g, Point s, int v) {
    if (g.pointStatus[s] < 1 || g.stringSize[v] < 2 || g.atariNeighbour[v] == 0) return;
    const Point x = g.twoLibertyFirst[v], y = g.twoLibertySecond[v];
    const int step = x > y ? x - y : y - x;
    if (step != 21 && step != 1) return;
    if (atariBeside(g, x) || atariBeside(g, y)) return;
    if (!lastShapePoint(g, s, v, x, y)) lastShapePoint(g, s, v, y, x);
}

}  // namespace

void twoLibertyStringRules(GameState& g) {
    forEachString(g, [&](Point s, int v) {
        if (g.stringLiberties[s] != 2) return;
        if (g.pointStatus[s] < 0) deadTwoLibertyString(g, s, v);
        if (g.pointStatus[s] > 0) squeezedBetweenEnds(g, s, v);
        besideAtariString(g, s, v);
    });
}

}  // namespace tactics::shape
