// The whole-board passes of the stone-shape chain that look at strings rather than at
// single stones: races between dead strings, the key points of weak groups, races
// between unsettled strings and strings paired by the analysis.

#include "engine/analysis/string_tables.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/stone_shape_parts.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace tactics::stoneshape {

using namespace rules;
using shape::forEachStoneOf;
using shape::proposeFree;
using shape::touchesString;

namespace {

// The step across a neighbour step d (the line through x perpendicular to d).
int across(int d) { return (d == 21 || d == -21) ? 1 : 21; }

// The first free orthogonal neighbour x of a stone of string t for which test(x, d)
// holds (d the step from the stone to x), or 0.
template <typename Test>
Point firstLibertyOf(const GameState& g, int t, const Test& test) {
    Point found = 0;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (found == 0 && g.stringId[q + d] == 0 && test(q + d, d)) found = q + d;
    });
    return found;
}

// Race step 1: t's extension point (keyPointMark 8 for a black, 9 for a white string),
// or a liberty of t between two of the mover's stones (m) with the point beyond empty,
// when one of those stones is short (two liberties) or the mover would be short beyond.
Point stopExtension(GameState& g, int m, int t, int tColour) {
    const int mark = tColour == BLACK ? 8 : 9;
    return firstLibertyOf(g, t, [&](Point x, int d) {
        if (g.keyPointMark[x] == mark) return true;
        const Point a = x + across(d), b = x - across(d);
        if (g.board[a] != m || g.board[b] != m || g.board[x + d] != EMPTY) return false;
        return g.stringLiberties[a] == 2 || g.stringLiberties[b] == 2 || libertiesAfterPlay(g, m, x + d) < 3;
    });
}

// Race step 4: beside a stone of t whose neighbour the mover must not fill (self-atari
// mark 1497), the first diagonal or two-step point where the mover keeps more than two
// liberties counting captures.
Point pointNearSelfAtari(GameState& g, int m, int t) {
    Point found = 0;
    forEachStoneOf(g, t, [&](Point q) {
        if (found != 0) return;
        bool marked = false;
        for (int d : kNeighbourSteps) marked = marked || g.stringId[q + d] == 1497;
        if (!marked) return;
        for (int d : {20, 22, -20, -22, 42, -42, 2, -2})
            if (found == 0 && g.stringId[q + d] == 0 && libertiesAfterCapture(g, m, m ^ 4, q + d) > 2)
                found = q + d;
    });
    return found;
}

// For the mover's dead string s and the other side's dead string t near it, a point
// that wins the race, the first of: t's extension stopped (step 1); a liberty of t
// pointing into open space between stones of s (step 2); the safe liberty of t where
// t's colour would gain most (step 3); a point near a stone of t beside the mover's
// self-atari point (step 4).
Point deadRacePoint(GameState& g, Point s, int t) {
    const int m = g.board[s], o = m ^ 4, own = g.stringId[s];
    if (const Point x = stopExtension(g, m, t, o)) return x;
    const Point wedge = firstLibertyOf(g, t, [&](Point x, int d) {
        return g.board[x + d] == EMPTY && g.stringId[x + across(d)] == own && g.stringId[x - across(d)] == own;
    });
    if (wedge != 0) return wedge;
    Point best = 0;
    int most = -1;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            if (g.stringId[x] != 0 || tryMove(g, m, o, g.moveCount, x)) continue;
            const int gain = libertiesAfterCapture(g, o, m, x);
            if (gain > most) most = gain, best = x;
        }
    });
    return best != 0 ? best : pointNearSelfAtari(g, m, t);
}

// A stone of string v, or a point next to or near one, carries the danger marks -1 or -2.
bool nearDangerMark(const GameState& g, int v) {
    for (Point q = 132; q <= 308; ++q) {
        if (g.board[q] <= 0 || g.stringId[q] != v) continue;
        for (int d : {21, -21, 1, -1, 20, 22, -20, -22, 42, -42, 2, -2})
            if (g.pointStatus[q + d] == -1 || g.pointStatus[q + d] == -2) return true;
    }
    return false;
}

// An unsettled OPP string beside string v with about as many liberties, or 0.
int racePartnerOf(const GameState& g, Point s) {
    const int v = g.stringId[s], opp = g.board[s] ^ 4, libs = g.stringLiberties[s];
    for (Point q = 132; q <= 308; ++q) {
        if (g.board[q] <= 0 || g.stringId[q] != v) continue;
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != opp || g.pointStatus[n] <= 2000 || g.stringGroupDigit[g.stringId[n]] >= 3) continue;
            const int gap = g.stringLiberties[n] - libs;
            if (gap >= -1 && gap <= 1) return g.stringId[n];
        }
    }
    return 0;
}

// In a race between p's unsettled string and a like OPP string beside it, the first
// free liberty of the OPP string, or next to a boxed-in stone of it a nearby point
// where p's colour keeps more than two liberties.
Point raceAttackPoint(GameState& g, Point s) {
    const int own = g.board[s];
    const int t = racePartnerOf(g, s);
    if (t == 0 || nearDangerMark(g, g.stringId[s]) || nearDangerMark(g, t)) return 0;
    if (const Point x = firstLibertyOf(g, t, [](Point, int) { return true; })) return x;
    Point found = 0;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : {20, 22, -20, -22, 42, -42, 2, -2})
            if (found == 0 && g.stringId[q + d] == 0 && libertiesAfterCapture(g, own, own ^ 4, q + d) > 2)
                found = q + d;
    });
    return found;
}

// A liberty that strings s and t share (the first met walking the stones of s), or 0.
Point sharedLibertyPoint(const GameState& g, int s, int t) {
    return firstLibertyOf(g, s, [&](Point x, int) { return touchesString(g, x, t); });
}

// A liberty of string s away from string t where b's stone would be safe from a; the
// liberties found unsafe are marked 1 in regionMark and not read again.
Point safeLibertyAway(GameState& g, int a, int b, int t, int s) {
    return firstLibertyOf(g, s, [&](Point x, int) {
        if (touchesString(g, x, t) || g.regionMark[x] != 0) return false;
        if (!tryMove(g, b, a, g.moveCount, x)) return true;
        g.regionMark[x] = 1;
        return false;
    });
}

}  // namespace

void deadAgainstDead(GameState& g) {
    forEachString(g, [&](Point s, int v) {
        if (g.board[s] != g.choice.moverColour || g.pointStatus[s] >= -15 || g.stringLiberties[s] <= 1) return;
        forEachString(g, [&](Point q, int t) {
            if (g.board[q] != g.choice.otherColour || g.pointStatus[q] >= -15 || !isNearString(g, v, q)) return;
            proposeFree(g, deadRacePoint(g, s, t), g.stringSize[v] + g.stringSize[t]);
        });
    });
}

void weakGroupKeyPoints(GameState& g, Point p) {
    const int v = g.stringId[p];
    if (g.weakGroupPriority[v] < 1 || g.weakGroupPriority[v] > 12) return;
    const int own = g.board[p], opp = own ^ 4;
    auto deadOppDiagonal = [&](Point x) {
        for (int d : kDiagonal)
            if (g.board[x + d] == opp && g.pointStatus[x + d] < -12) return true;
        return false;
    };
    for (int d : kNeighbourSteps) {
        const Point x = p + d;
        if (g.stringId[x] != 0 || g.keyPointMark[x] != 31 || deadOppDiagonal(x)) continue;
        propose(g, x, g.stringSize[v]);
        break;
    }
    for (int d : {-22, -20, 20, 22}) {
        const Point q = p + d;
        if (g.board[q] != own || g.pointStatus[q] >= -12 || g.pointStatus[q] == g.pointStatus[p]) continue;
        const int row = d < 0 ? -21 : 21, col = (d == -22 || d == 20) ? -1 : 1;
        for (Point x : {p + row, p + col})
            if (g.stringId[x] == 0) {
                propose(g, x, g.stringSize[v] + g.stringSize[g.stringId[q]]);
                break;
            }
    }
}

void raceAttacks(GameState& g) {
    forEachString(g, [&](Point s, int v) {
        if (g.board[s] != g.choice.moverColour || g.stringLiberties[s] <= 2) return;
        if (g.pointStatus[s] <= 2000 || g.stringGroupDigit[v] >= 3) return;
        proposeFree(g, raceAttackPoint(g, s), 3);
    });
}

void partnerStrings(GameState& g) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    bool paired = false;
    forEachString(g, [&](Point s, int v) {
        const int t = analysis::racePartner(g)[v];
        if (g.board[s] != m || t == 0) return;
        paired = true;
        const Point x = g.stringGroupDigit[v] == 0 ? sharedLibertyPoint(g, v, t) : safeLibertyAway(g, o, m, t, v);
        proposeFree(g, x, g.stringSize[v] + g.stringSize[t]);
    });
    if (paired) g.regionMark.fill(0);
}

}  // namespace tactics::stoneshape
