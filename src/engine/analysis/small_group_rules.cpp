#include "engine/analysis/small_group_rules.h"

#include "engine/analysis/analysis.h"
#include "engine/analysis/small_groups.h"
#include "engine/analysis/string_tables.h"
#include "rules/count_estimate.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace analysis {

using rules::BORDER;
using rules::EMPTY;
using rules::isStone;
using rules::kDiagonal;
using rules::kOrthogonal;

namespace {

constexpr int kVitalPoint = 12;

void markDone(GameState& g, Point p) { g.smallGroupDone[g.stringId[p]] = 1; }

// A stone whose string has one liberty.
bool inAtari(const GameState& g, Point p) { return isStone(g.board[p]) && g.stringLiberties[p] == 1; }

// Some orthogonal neighbour of x is a string in atari.
bool atariNext(const GameState& g, Point x) {
    for (int d : kOrthogonal)
        if (inAtari(g, x + d)) return true;
    return false;
}

// The first empty orthogonal neighbour of x, or 0.
Point firstEmptyNeighbour(const GameState& g, Point x) { return neighbourOfColour(g, EMPTY, x); }

// Liberties of a stone of colour c at p, or -1 when p is occupied.
int libertiesAt(GameState& g, int c, Point p) {
    return g.board[p] == EMPTY ? rules::libertiesAfterPlay(g, c, p) : -1;
}

// The first two empty orthogonal neighbours of the stone s (0 when missing).
void twoLiberties(const GameState& g, Point s, Point& x, Point& y) {
    x = y = 0;
    for (int d : kOrthogonal) {
        if (g.board[s + d] != EMPTY) continue;
        if (x == 0) x = s + d;
        else if (y == 0) y = s + d;
    }
}

// The stone of the string at s with the most stones of the string beside it (the
// middle of a three), s itself when none has more.
Point middleStone(const GameState& g, Point s) {
    const int id = g.stringId[s];
    Point best = s;
    int most = 0;
    for (Point x = 132; x <= 308; ++x) {
        if (!isStone(g.board[x]) || g.stringId[x] != id) continue;
        int n = 0;
        for (int d : kOrthogonal) n += isStone(g.board[x + d]) && g.stringId[x + d] == id ? 1 : 0;
        if (n > most) {
            most = n;
            best = x;
        }
    }
    return best;
}

// The life a lone dead stone s gives: its two liberties decide the vital point.
int singleStoneLife(GameState& g, Point s) {
    const int b = g.board[s], a = rules::opponent(b);
    if (g.stringLiberties[s] == 1) return 2;
    if (g.stringLiberties[s] > 2) return 2;
    Point x = 0, y = 0;
    twoLiberties(g, s, x, y);
    if (x == 0 || y == 0) return 2;
    switch (singleStoneVitalPoints(g, a, b, x, y)) {
        case 1: return 3;
        case 2: return 4;
        default: return 2;
    }
}

// A liberty of the string at s where its own stone would be in atari, or 0.
Point selfAtariLiberty(GameState& g, Point s) {
    const int c = g.board[s], id = g.stringId[s];
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal) {
            const Point y = x + d;
            if (g.board[y] == EMPTY && rules::libertiesAfterPlay(g, c, y) <= 1) return y;
        }
    }
    return 0;
}

// Whether a code of the working range 3800..3899 lies on or around p.
bool workingCodeAround(const GameState& g, Point p) {
    auto working = [&](Point q) { return g.pointStatus[q] >= 3800 && g.pointStatus[q] < 3900; };
    if (working(p)) return true;
    for (int d : kOrthogonal)
        if (working(p + d)) return true;
    for (int d : kDiagonal)
        if (working(p + d)) return true;
    return false;
}

// A diagonal stone of the ko stone's colour that backs it: its group lives, or its
// string is not in atari, its group is no unsettled one and, with two liberties in a
// closed group, it could take its other liberty with three liberties or more.
bool safeDiagonal(GameState& g, Point q, Point L) {
    const int code = g.pointStatus[q], id = g.stringId[q];
    if (lifeDigit(code) > 2) return true;
    if (g.stringLiberties[q] == 1 || code > 2000) return false;
    if (code <= 1500 || g.stringLiberties[q] != 2) return true;
    const Point other = g.twoLibertyFirst[id] == L ? g.twoLibertySecond[id] : g.twoLibertyFirst[id];
    return other > 0 && g.board[other] == EMPTY && rules::libertiesAfterPlay(g, g.board[q], other) >= 3;
}

// The ko stone's value for the group around it: 4 when a dead group of its own
// colour stands next to its liberty, 3 when its liberty is a vital point (an own
// stone there would be in atari, or the opponent walls it in on the edge), else 0.
int koStoneValue(GameState& g, Point L, int own) {
    for (int d : kOrthogonal) {
        const Point n = L + d;
        if (g.board[n] != own) continue;
        const int code = g.pointStatus[n], size = g.stringSize[g.stringId[n]];
        if (isUnsettled(code) && lifeDigit(code) == 0 && (size == 2 || size > 3)) return 4;
    }
    const int opp = rules::opponent(own);
    bool walled = g.edgeLine[L] == 1;
    for (int d : kOrthogonal)
        if (g.board[L + d] == EMPTY) walled = false;
    if (rules::libertiesAfterPlay(g, own, L) == 1 || (walled && neighbourOfColour(g, opp, L) != 0)) {
        g.keyPointMark[L] = kVitalPoint;
        return 3;
    }
    return 0;
}

}  // namespace

bool settledStone(const GameState& g, Point p) {
    const int code = g.pointStatus[p];
    return code < 2000 || lifeDigit(code) > 2;
}

Point neighbourOfColour(const GameState& g, int c, Point x) {
    for (int d : kOrthogonal)
        if (g.board[x + d] == c) return x + d;
    return 0;
}

bool koAtariNext(const GameState& g, Point x) {
    for (int d : kOrthogonal)
        if (inAtari(g, x + d) && g.atariIsKo[g.stringId[x + d]] != 0) return true;
    return false;
}

bool selfAtariBeside(GameState& g, int c, Point x) {
    if (atariNext(g, x)) return false;
    const Point y = firstEmptyNeighbour(g, x);
    if (y == 0 || atariNext(g, y) || neighbourOfColour(g, c, y) != 0) return false;
    return rules::libertiesAfterPlay(g, c, y) == 1;
}

bool threeStoneVitalPoint(GameState& g, int c, Point x) {
    if (atariNext(g, x)) return false;
    const Point y = firstEmptyNeighbour(g, x);
    if (y == 0 || atariNext(g, y)) return false;
    // y lies next to x, so the string's own stone is the one c stone allowed beside it.
    for (int d : kOrthogonal)
        if (y + d != x && g.board[y + d] == c) return false;
    if (rules::libertiesAfterPlay(g, c, y) != 1) return false;
    int support = g.edgeLine[y] == 1 ? 1 : 0;
    for (int d : kDiagonal)
        if (g.board[y + d] == c && settledStone(g, y + d)) ++support;
    if (support == 0) return true;
    if (support > 1) return false;
    for (int d : kDiagonal)
        if (g.board[y + d] == EMPTY && g.pointStatus[y + d] < 3100) return false;
    return true;
}

int singleStoneVitalPoints(GameState& g, int a, int b, Point x, Point y) {
    const int cy = libertiesAt(g, a, y), cx = libertiesAt(g, a, x);
    auto choose = [&](Point p) {
        g.keyPointMark[p] = kVitalPoint;
        return 1;
    };
    if (cy == 0) return koAtariNext(g, y) ? choose(y) : 2;
    if (cx == 0) return koAtariNext(g, x) ? choose(x) : 2;
    if (cy == 1 && selfAtariBeside(g, b, y)) return choose(y);
    if (cx == 1 && selfAtariBeside(g, b, x)) return choose(x);
    if (cy == 1 || cx == 1) return 0;
    if (cx == -1 && g.board[y] == EMPTY) return choose(y);
    if (cy == -1 && g.board[x] == EMPTY) return choose(x);
    if (g.board[x] == EMPTY && g.board[y] == EMPTY && rules::libertiesAfterPlay(g, b, x) == 1 &&
        rules::libertiesAfterPlay(g, b, y) == 1)
        return choose(y);
    return 2;
}

bool roomAround(GameState& g, Point p) { return rules::stringHasRoom(g, p, g.board[p]); }

bool loneAtariStoneLife(GameState& g, int a, int b, Point stone) {
    int c = g.edgeLine[stone] == 1 ? 1 : 0;
    bool contested = false;
    for (int d : kDiagonal) {
        const Point q = stone + d;
        if (g.board[q] == b && settledStone(g, q)) ++c;
        if (g.board[q] == EMPTY && g.pointStatus[q] == 3000) contested = true;
    }
    if (c > 1 || (c == 1 && contested)) return false;
    Point f = 0;
    for (int d : kOrthogonal)
        if (f == 0 && g.board[stone + d] == EMPTY && g.board[stone + 2 * d] == a && inAtari(g, stone + 2 * d)) f = stone + d;
    if (f == 0) return false;
    const Point n = neighbourOfColour(g, a, stone);
    if (n == 0) return false;
    raiseLife(g, g.pointStatus[n], 1);
    markDone(g, stone);
    g.keyPointMark[f] = kVitalPoint;
    return true;
}

void pairInRace(GameState& g, int a, int b) {
    g.smallGroupDone[a] = g.smallGroupDone[b] = 1;
    racePartner(g)[a] = b;
    racePartner(g)[b] = a;
}

int sharedLiberties(const GameState& g, int a, int b) {
    int shared = 0;
    for (Point p = 132; p <= 308; ++p) {
        if (g.board[p] != EMPTY) continue;
        bool byA = false, byB = false;
        for (int d : kOrthogonal) {
            byA |= isStone(g.board[p + d]) && g.stringId[p + d] == a;
            byB |= isStone(g.board[p + d]) && g.stringId[p + d] == b;
        }
        shared += byA && byB ? 1 : 0;
    }
    return shared;
}

bool raceComparison(GameState& g, int a, Point v, int L) {
    const int vid = g.stringId[v];
    Point w = 0;
    rules::forEachString(g, [&](Point s, int id) {
        if (w != 0 || g.board[s] != a || g.stringLiberties[s] > L || g.smallGroupDone[id] != 0) return;
        const int code = g.pointStatus[s];
        if (!isUnsettled(code) || lifeDigit(code) != 2) return;
        if (rules::isNearString(g, vid, s) == 1) w = s;
    });
    if (w == 0) return false;
    const int wid = g.stringId[w];
    const int k = g.stringLiberties[w] + sharedLiberties(g, wid, vid);
    if (L < k) {
        recodeGroup(g, g.pointStatus[w], 5);
        g.smallGroupDone[wid] = 1;
    } else if (L == k) {
        pairInRace(g, vid, wid);
    }
    return true;
}

void cornerEyeLife(GameState& g) {
    for (int k = 0; k < 4; ++k) {
        auto at = [&](int r, int c) { return cornerPoint(k, r, c); };
        const int c = g.board[at(2, 2)];
        if (!isStone(c)) continue;
        auto libs = [&](Point p) { return g.board[p] == c && g.stringLiberties[p] > 1; };
        auto wingOk = [&](Point p) { return g.board[p] == c || (g.board[p] == EMPTY && g.pointStatus[p] > 3000); };
        if (g.board[at(1, 1)] != EMPTY || g.board[at(1, 3)] != EMPTY || g.board[at(3, 1)] != EMPTY) continue;
        if (g.board[at(2, 3)] != c || g.board[at(3, 2)] != c || !libs(at(1, 4)) || !libs(at(4, 1))) continue;
        if (!wingOk(at(2, 4)) || !wingOk(at(4, 2))) continue;
        const int o = rules::opponent(c), m = c == rules::BLACK ? 22 : 24;
        const int group = g.pointStatus[at(2, 2)];
        const bool onTop = g.board[at(1, 2)] == o, onSide = g.board[at(2, 1)] == o;
        if (onTop && onSide) {
            markDone(g, at(1, 2));
            markDone(g, at(2, 1));
            raiseLife(g, group, 2);
        } else if (onTop && g.board[at(2, 1)] == EMPTY) {
            markDone(g, at(1, 2));
            g.keyPointMark[at(2, 1)] = m;
            raiseLife(g, group, 1);
        } else if (onSide && g.board[at(1, 2)] == EMPTY) {
            markDone(g, at(2, 1));
            g.keyPointMark[at(1, 2)] = m;
            raiseLife(g, group, 1);
        }
        return;
    }
}

void koStoneLife(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        if (g.stringLiberties[s] != 1 || g.atariIsKo[id] == 0 || atariNext(g, s)) return;
        const int own = g.board[s], opp = rules::opponent(own);
        const Point L = g.atariLiberty[id];
        if (L <= 0 || g.board[L] != EMPTY) return;
        int backing = g.edgeLine[s] == 1 ? 1 : 0;
        for (int d : kDiagonal)
            if (g.board[s + d] == own && safeDiagonal(g, s + d, L)) ++backing;
        if (backing >= 2) return;
        const int value = koStoneValue(g, L, own);
        if (value == 0) return;
        for (int d : kOrthogonal)
            if (g.board[L + d] == own && !inAtari(g, L + d)) markDone(g, L + d);
        const Point n = neighbourOfColour(g, opp, s);
        if (n != 0) raiseLife(g, g.pointStatus[n], value);
    });
}

int lifeFromDeadString(GameState& g, Point s) {
    const int c = g.board[s], size = g.stringSize[g.stringId[s]], libs = g.stringLiberties[s];
    if (size < 3 && libs > 1 && !roomAround(g, s)) return 4;
    switch (size) {
        case 1: return singleStoneLife(g, s);
        case 2: return libs == 1 ? 4 : 2;
        case 3: {
            const Point x = middleStone(g, s);
            if (!threeStoneVitalPoint(g, c, x)) return 2;
            g.keyPointMark[firstEmptyNeighbour(g, x)] = kVitalPoint;
            return 3;
        }
        case 4: {
            if (rules::smallStringShape(g, s, c, 4)) return 2;
            if (libs >= 3) return 4;
            const Point v = selfAtariLiberty(g, s);
            if (v == 0) return 2;
            g.keyPointMark[v] = kVitalPoint;
            return workingCodeAround(g, v) ? 2 : 3;
        }
        case 5:
        case 6: return rules::smallStringShape(g, s, c, size) ? 2 : 4;
        default: return 4;
    }
}

}  // namespace analysis
