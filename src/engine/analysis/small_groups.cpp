#include "engine/analysis/small_groups.h"

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "engine/analysis/frames.h"
#include "engine/analysis/small_group_rules.h"
#include "engine/analysis/wall_front.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace analysis {

using rules::EMPTY;
using rules::kOrthogonal;

namespace {

// Marks the string at p as examined.
void markDone(GameState& g, Point p) { g.smallGroupDone[g.stringId[p]] = 1; }

// An o stone at p whose string has at least `libs` liberties.
bool opponentWith(const GameState& g, Point p, int o, int libs) {
    return g.board[p] == o && g.stringLiberties[p] >= libs;
}

// The intrusion rule of one corner seen from one side: the intruder on (1, 2), the
// point (2, 1) beside 1-1 empty; `flip` swaps rows and columns for the other side.
bool intrusionFromSide(GameState& g, int k, bool flip, int c) {
    auto at = [&](int r, int col) { return flip ? cornerPoint(k, col, r) : cornerPoint(k, r, col); };
    const int o = rules::opponent(c);
    if (g.board[at(2, 1)] != EMPTY || g.board[at(1, 2)] != o) return false;
    const bool open = g.board[at(1, 3)] == EMPTY && !opponentWith(g, at(1, 4), o, 3);
    const bool blocked = g.board[at(1, 4)] == EMPTY && g.board[at(1, 3)] == o && g.board[at(2, 4)] == c &&
                         !opponentWith(g, at(1, 5), o, 3);
    if (!open && !blocked) return false;
    markDone(g, at(1, 2));
    g.keyPointMark[at(1, 1)] = 12;
    raiseLife(g, g.pointStatus[at(2, 2)], 3);
    return true;
}

// Whether the string at s may be counted as dead here: a weak unsettled string not
// examined yet; in atari only when it is no ko, no recapture trap and cannot escape.
bool deadCandidate(const GameState& g, Point s, int id) {
    const int code = g.pointStatus[s];
    if (!isUnsettled(code) || lifeDigit(code) > 2 || g.smallGroupDone[id] != 0 || g.eyeShapeMark[id] != 0) return false;
    if (g.stringLiberties[s] != 1) return true;
    if (g.atariIsKo[id] != 0 || g.recaptureOf[id] != 0) return false;
    return g.atariEscape[id] == 0;
}

}  // namespace

Point cornerPoint(int k, int row, int col) {
    const int a = k < 2 ? 5 + row : 15 - row;
    const int b = k % 2 == 0 ? 5 + col : 15 - col;
    return 21 * a + b;
}

void cornerIntrusionLife(GameState& g) {
    for (int k = 0; k < 4; ++k) {
        const int c = g.board[cornerPoint(k, 2, 2)];
        if (!rules::isStone(c) || g.board[cornerPoint(k, 1, 1)] != EMPTY) continue;
        if (g.board[cornerPoint(k, 2, 3)] != c || g.board[cornerPoint(k, 3, 2)] != c) continue;
        if (!intrusionFromSide(g, k, false, c)) intrusionFromSide(g, k, true, c);
    }
}

void cornerOneOneLife(GameState& g, int a, int b) {
    for (int k = 0; k < 4; ++k) {
        auto at = [&](int r, int c) { return cornerPoint(k, r, c); };
        if (g.board[at(1, 1)] != b || g.board[at(2, 2)] != b || g.board[at(2, 3)] != b || g.board[at(3, 2)] != b) continue;
        Point point = 0, beyond = 0, beside = 0;
        if (g.board[at(2, 1)] == a && g.board[at(1, 3)] == b && g.board[at(3, 1)] == EMPTY) {
            point = at(3, 1), beyond = at(4, 1), beside = at(4, 2);
        } else if (g.board[at(1, 2)] == a && g.board[at(3, 1)] == b && g.board[at(1, 3)] == EMPTY) {
            point = at(1, 3), beyond = at(1, 4), beside = at(2, 4);
        }
        if (point == 0) continue;
        const bool open = g.board[beyond] != a && !(g.board[beyond] == EMPTY && g.board[beside] == a);
        const int life = open && rules::libertiesAfterPlay(g, b, point) > 2 ? 3 : 2;
        raiseLife(g, g.pointStatus[at(2, 2)], life);
    }
}

int enclosingOwnGroup(const GameState& g, Point s) {
    const int c = g.board[s], o = rules::opponent(c), id = g.stringId[s];
    int found = 0;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            if (g.board[n] == c && g.stringId[n] != id) return 0;  // joined to other own stones
            if (g.board[n] == EMPTY && (g.pointStatus[n] == enclosedCode(c) || g.pointStatus[n] == provisionalCode(c)))
                return 0;  // it has space of its own
            if (g.board[n] != o) continue;
            if (found != 0 && g.pointStatus[n] != found) return 0;
            found = g.pointStatus[n];
        }
    }
    if (found == 0) return 0;
    const int own = g.pointStatus[s];
    if (isUnsettled(found) && lifeDigit(found) < lifeDigit(own)) return 0;
    return found;
}

namespace {

// The stone next to p that belongs to the group coded `code`, or 0.
Point stoneOfGroupBeside(const GameState& g, Point p, int code) {
    for (int d : kOrthogonal)
        if (rules::isStone(g.board[p + d]) && g.pointStatus[p + d] == code) return p + d;
    return 0;
}

// Four stones with two liberties shut in by one group: at the liberty where they would
// push against that group their own stone would be in atari, so they cannot make room
// and the group gains 2.
void shutInFours(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        if (g.pointStatus[s] <= 1999 || g.smallGroupDone[id] != 0 || g.stringLiberties[s] != 2) return;
        const int around = g.enclosingGroup[id];
        if (g.stringSize[id] != 4 || around == 0) return;
        for (Point v : {Point(g.twoLibertyFirst[id]), Point(g.twoLibertySecond[id])}) {
            if (v <= 0 || g.board[v] != EMPTY || stoneOfGroupBeside(g, v, around) == 0) continue;
            if (rules::libertiesAfterPlay(g, g.board[s], v) != 1) return;
            raiseLife(g, around, 2);
            markDone(g, s);
            return;
        }
    });
}

// A weak stone under an opponent wedge: the wedge at s+d stands between two stones of
// the weak side (one of them a two-liberty string) and is backed by its own stone at
// s+2d, with the point behind s open. The wedge cuts the weak side apart and its group
// gains 2. Returns whether the rule applied in the orientation (d, r).
bool wedgeAbove(GameState& g, Point s, int d, int r) {
    const int c = g.board[s], o = rules::opponent(c);
    const Point wedge = s + d, back = s + 2 * d;
    if (g.board[wedge] != o || g.stringLiberties[wedge] <= 1 || g.board[s - d] != EMPTY) return false;
    const Point left = wedge - r, right = wedge + r;
    if (g.board[left] != c || g.board[right] != c) return false;
    if (g.stringLiberties[left] != 2 && g.stringLiberties[right] != 2) return false;
    if (g.board[back] != o || lifeDigit(g.pointStatus[back]) >= 4) return false;
    raiseLife(g, g.pointStatus[back], 2);
    markDone(g, s);
    return true;
}

// Small weak strings with three liberties beside a wedge (wedgeAbove, every direction).
void stonesUnderWedges(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int id = g.stringId[s], code = g.pointStatus[s];
        if (g.stringLiberties[s] != 3 || g.stringSize[id] >= 4 || !isUnsettled(code) || lifeDigit(code) != 0) return;
        if (g.smallGroupDone[id] != 0 || g.eyeShapeMark[id] != 0) return;
        for (const EdgeFrame& f : kEdgeFrames)
            if (wedgeAbove(g, s, f.f, f.r)) return;
    });
}

// Races of weak strings with more than one stone against nearby weak strings.
void raceComparisons(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        const int code = g.pointStatus[s];
        if (!isUnsettled(code) || lifeDigit(code) != 0 || g.stringLiberties[s] < 2) return;
        if (g.stringSize[id] < 2 || g.eyeShapeMark[id] != 0 || g.smallGroupDone[id] != 0) return;
        raceComparison(g, rules::opponent(g.board[s]), s, g.stringLiberties[s]);
    });
}

// Lone stones in atari that cannot escape.
void loneAtariStones(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        if (g.stringSize[id] != 1 || g.stringLiberties[s] != 1 || g.atariEscape[id] != 0) return;
        if (g.smallGroupDone[id] != 0) return;
        loneAtariStoneLife(g, rules::opponent(g.board[s]), g.board[s], s);
    });
}

// Weak stones (digit at most 3, negative codes too) get the marks in front of walls.
void wallFronts(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        if (g.pointStatus[s] % 10 <= 3) wallFrontMarks(g, s);
    });
}

}  // namespace

void smallGroupStep(GameState& g) {
    std::fill(g.smallGroupDone.begin(), g.smallGroupDone.end(), 0);
    cornerEyeLife(g);
    cornerIntrusionLife(g);
    koStoneLife(g);
    shutInFours(g);
    stonesUnderWedges(g);
    raceComparisons(g);
    loneAtariStones(g);
    rules::forEachString(g, [&](Point s, int id) {
        if (!deadCandidate(g, s, id)) return;
        const int o = enclosingOwnGroup(g, s);
        if (o == 0) return;
        g.smallGroupDone[id] = 1;
        raiseLife(g, o, lifeFromDeadString(g, s));
    });
    wallFronts(g);
}

}  // namespace analysis
