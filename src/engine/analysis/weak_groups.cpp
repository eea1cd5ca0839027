#include "engine/analysis/weak_groups.h"

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace analysis {

using rules::BLACK;
using rules::BORDER;
using rules::EMPTY;
using rules::kDiagonal;
using rules::kOrthogonal;

namespace {

// True when the empty point p is an eye point of colour c: every orthogonal neighbour
// is a stone of c or off-board, a neighbour in atari only when it is a ko stone (its
// capture is a ko, so the point holds for now), and the diagonals do not make it a
// false eye: of the opponent's diagonal stones not in atari (those in atari can be
// taken) none may stand there on the edge and at most one in the open.
bool isOnePointEye(const GameState& g, Point p, int c) {
    for (int d : kOrthogonal) {
        const Point n = p + d;
        if (g.board[n] == BORDER) continue;
        if (g.board[n] != c) return false;
        if (g.stringLiberties[n] == 1 && g.atariIsKo[g.stringId[n]] == 0) return false;
    }
    const int opp = rules::opponent(c);
    int spoilers = 0;
    bool edge = false;
    for (int d : kDiagonal) {
        const Point n = p + d;
        if (g.board[n] == BORDER) edge = true;
        else if (g.board[n] == opp && g.stringLiberties[n] > 1) ++spoilers;
    }
    return edge ? spoilers == 0 : spoilers <= 1;
}

// The group code of the first orthogonal neighbour of p whose string has more than
// one liberty; 0 when there is none.
Point firstLivelyNeighbour(const GameState& g, Point p) {
    for (int d : kOrthogonal)
        if (rules::isStone(g.board[p + d]) && g.stringLiberties[p + d] > 1) return p + d;
    return 0;
}

// Whether no opponent of colour c stands next to p.
bool freeOfOpponent(const GameState& g, Point p, int c) {
    const int opp = rules::opponent(c);
    for (int d : kOrthogonal)
        if (g.board[p + d] == opp) return false;
    return true;
}

// A potential eye point of colour c not counted before: empty, no working code,
// unmarked and with no opponent stone next to it.
bool potentialEye(const GameState& g, Point p, int c) {
    return g.board[p] == EMPTY && g.pointStatus[p] < 3800 && g.keyPointMark[p] == 0 && freeOfOpponent(g, p, c);
}

// Potential eye points around stone s: the first-line point in front of a stone on
// the second line and the second-line points beside it, and contested points between
// two stones of the group whose strings have more than two liberties.
int potentialEyesAround(GameState& g, Point s) {
    const int c = g.board[s], code = g.pointStatus[s], mark = c == BLACK ? 22 : 24;
    int count = 0;
    auto take = [&](Point p) {
        if (!potentialEye(g, p, c)) return;
        g.keyPointMark[p] = mark;
        ++count;
    };
    const struct { bool second; int front; int side; } lines[4] = {
        {g.rowOf[s] == 13, 21, 1}, {g.rowOf[s] == 7, -21, 1}, {g.colOf[s] == 13, 1, 21}, {g.colOf[s] == 7, -1, 21}};
    for (const auto& l : lines) {
        if (!l.second) continue;
        take(s + l.front);
        take(s + l.side);
        take(s - l.side);
    }
    auto strongOwn = [&](Point x) { return g.board[x] == c && g.pointStatus[x] == code && g.stringLiberties[x] > 2; };
    for (int d : kOrthogonal) {
        const Point p = s + d;
        if (g.board[p] != EMPTY || g.pointStatus[p] != 3000) continue;
        if (strongOwn(p + d) && strongOwn(s)) take(p);
    }
    return std::min(count, 2);
}

// A single stone counts its likely eye points only while it is not shut in (its code is
// no unsettled one) and stands outside the opponent's area: a lone invader inside the
// other side's corner or framework has no eye space of its own however open the first
// line in front of it looks.
bool singleStoneMayMakeEyes(const GameState& g, Point s) {
    if (isUnsettled(g.pointStatus[s])) return false;
    const int opp = rules::opponent(g.board[s]);
    for (int d : kOrthogonal) {
        const int code = g.pointStatus[s + d];
        if (g.board[s + d] == EMPTY && (code == provisionalCode(opp) || code == enclosedCode(opp))) return false;
    }
    return true;
}

// Strong stones (settled groups, or digit above 3, and no recapture trap) get their
// colour in regionMark; `limit` is the code below which a group counts as settled.
void markStrongStones(GameState& g, int limit) {
    for (Point p = 132; p <= 308; ++p) {
        if (!rules::isStone(g.board[p]) || g.recaptureOf[g.stringId[p]] != 0) continue;
        const int code = g.pointStatus[p];
        if (code < limit || lifeDigit(code) > 3) g.regionMark[p] = g.board[p];
    }
}

// How many orthogonal neighbours of p are strong stones of colour opp.
int strongNeighbours(const GameState& g, Point p, int opp) {
    int n = 0;
    for (int d : kOrthogonal)
        if (g.board[p + d] == opp && g.regionMark[p + d] == opp) ++n;
    return n;
}

constexpr int kOpenSpace = 24;  // empty points beyond an escape point that count as open board
constexpr int kRoomyLiberties = 7;  // a group with this many free liberties is not shut in

// What counts as open space on the board as it stands: while more than 40 points are
// empty, the areas the map calls enclosed are only sketched and a weak group may still
// run through them; on a fuller board an empty space holding two thirds of the empty
// points is open board too.
struct OpenSpace {
    bool openBoard;
    int needed;
};

OpenSpace openSpaceOf(const GameState& g) {
    int empty = 0;
    for (Point p = 132; p <= 308; ++p) empty += g.board[p] == EMPTY ? 1 : 0;
    return {empty > 40, std::min(kOpenSpace, 2 * empty / 3)};
}

// Whether the empty space at p leads out for colour c: it holds the needed number of
// empty points, or it reaches a strong own stone outside the group `code`. Points of
// the opponent's enclosed area count for nothing (half on a board still open), and an
// own stone reached only across them is no way out.
bool leadsOut(const GameState& g, Point p, int c, int code, OpenSpace open) {
    const int theirs = enclosedCode(rules::opponent(c));
    const int theirsWeight = open.openBoard ? 1 : 0;
    bool seen[rules::kGridCells] = {};
    Point stack[rules::kGridCells];
    int top = 0, halves = 0;
    stack[top++] = p;
    seen[p] = true;
    while (top > 0) {
        const Point q = stack[--top];
        const bool inTheirs = g.pointStatus[q] == theirs;
        halves += inTheirs ? theirsWeight : 2;
        if (halves >= 2 * open.needed) return true;
        for (int d : kOrthogonal) {
            const Point n = q + d;
            if (!inTheirs && g.board[n] == c && g.pointStatus[n] != code && g.regionMark[n] == c) return true;
            if (g.board[n] != EMPTY || seen[n]) continue;
            seen[n] = true;
            stack[top++] = n;
        }
    }
    return false;
}

// The value of p as a way out for the stone x of the weak group `code` (colour c),
// or -1 when it is none. A way out is an empty point off the first line, outside the
// opponent's enclosed area and not walled in by two strong opponent stones, where an
// own stone would have three liberties or more and no fewer than the string has now,
// leading into open space. Points higher up, with more liberties and away from strong
// opponent stones and the opponent's provisional area are better.
int wayOutValue(GameState& g, Point x, Point p, int c, int code, OpenSpace open) {
    const int opp = rules::opponent(c);
    if (g.board[p] != EMPTY || g.edgeLine[p] <= 1 || g.pointStatus[p] == enclosedCode(opp)) return -1;
    const int walls = strongNeighbours(g, p, opp);
    if (walls >= 2) return -1;
    const int after = rules::libertiesAfterPlay(g, c, p);
    if (after < 3 || after < g.stringLiberties[x]) return -1;
    if (!leadsOut(g, p, c, code, open)) return -1;
    return 2 * after + g.edgeLine[p] - 3 * walls - (g.pointStatus[p] == provisionalCode(opp) ? 3 : 0);
}

// Whether all the listed offsets from s are empty points.
bool allEmpty(const GameState& g, Point s, std::initializer_list<int> offsets) {
    for (int d : offsets)
        if (g.board[s + d] != EMPTY) return false;
    return true;
}

// A playable empty point.
bool playable(const GameState& g, Point p) { return g.board[p] == EMPTY && g.stringId[p] == 0; }

// The second-line extension point of stone s, or 0.
Point secondLineExtension(const GameState& g, Point s) {
    if (g.colEdgeDist[s] == 2) {
        if (playable(g, s + 42) && allEmpty(g, s, {21, 63, 84, 20, 41, 62, 83, 22, 43, 64, 85})) return s + 42;
        if (playable(g, s - 42) && allEmpty(g, s, {-21, -63, -84, -22, -43, -64, -85, -20, -41, -62, -83})) return s - 42;
    }
    if (g.rowEdgeDist[s] == 2) {
        if (playable(g, s + 2) && allEmpty(g, s, {1, 3, 4, -20, -19, -18, -17, 22, 23, 24, 25})) return s + 2;
        if (playable(g, s - 2) && allEmpty(g, s, {-1, -3, -4, -22, -23, -24, -25, 20, 19, 18, 17})) return s - 2;
    }
    return 0;
}

// Whether a string of the group `code` of colour c is in atari.
bool inAtari(const GameState& g, int code, int c) {
    for (Point x = 132; x <= 308; ++x)
        if (g.board[x] == c && g.pointStatus[x] == code && g.stringLiberties[x] == 1) return true;
    return false;
}

// Marks p as the key point of a weak group of colour c.
void markKeyPoint(GameState& g, Point p, int c) {
    if (g.keyPointMark[p] == 76 - c) g.keyPointMark[p] = 77;
    else if (g.keyPointMark[p] != 77) g.keyPointMark[p] = 70 + c;
}

// A group between strong own stones two points away on both sides, with the points
// between empty, counts as linked to them.
bool linkedToStrong(const GameState& g, Point s) {
    const int c = g.board[s];
    auto strong = [&](Point x) { return g.board[x] == c && g.stringGroupDigit[g.stringId[x]] > 3; };
    if (allEmpty(g, s, {21, -21}) && strong(s + 42) && strong(s - 42)) return true;
    return allEmpty(g, s, {1, -1}) && strong(s + 2) && strong(s - 2);
}

// A group with opponent stones on two opposite diagonals and one open side counts as
// cut apart from its space.
bool cutBetweenOpponents(const GameState& g, Point s) {
    const int opp = rules::opponent(g.board[s]);
    if (g.board[s - 20] == opp && g.board[s + 20] == opp &&
        (allEmpty(g, s, {-21, -1, -22, -43, -23, -44}) || allEmpty(g, s, {21, 1, 22, 43, 23, 44})))
        return true;
    return g.board[s - 22] == opp && g.board[s + 22] == opp &&
           (allEmpty(g, s, {-21, 1, -20, -41, -19, -40}) || allEmpty(g, s, {21, -1, 20, 41, 19, 40}));
}

// The final corrections by neighbours for groups that are not unsettled.
void strengthCorrections(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int code = g.pointStatus[s];
        if (code > 1500 && code < 2000 && lifeDigit(code) <= 3 && linkedToStrong(g, s)) recodeGroup(g, code, code - 500);
    });
    rules::forEachStone(g, [&](Point s) {
        const int code = g.pointStatus[s];
        if (code > 1000 && code < 1500 && lifeDigit(code) <= 3 && cutBetweenOpponents(g, s)) recodeGroup(g, code, code + 500);
    });
}

}  // namespace

void onePointEyeLife(GameState& g) {
    for (Point p = 22; p <= 418; ++p) {
        if (g.board[p] != EMPTY || g.engineMark[p] != 0 || g.pointStatus[p] >= 3300) continue;
        const Point n = firstLivelyNeighbour(g, p);
        if (n == 0 || lifeDigit(g.pointStatus[n]) > 5) continue;
        if (isOnePointEye(g, p, g.board[n])) raiseLife(g, g.pointStatus[n], 1);
    }
}

void lifeFromSurroundings(GameState& g) {
    onePointEyeLife(g);
    rules::forEachStone(g, [&](Point s) {
        if (g.stringLiberties[s] < 2 || lifeDigit(g.pointStatus[s]) > 5) return;
        if (g.groupSize[g.stringId[s]] < 2 && !singleStoneMayMakeEyes(g, s)) return;
        const int value = potentialEyesAround(g, s);
        if (value > 0) raiseLife(g, g.pointStatus[s], value);
    });
}

Point escapePoint(GameState& g, int code, int c) {
    const OpenSpace open = openSpaceOf(g);
    Point seen[rules::kGridCells / 4];
    int seenCount = 0, ways = 0, bestValue = -1;
    Point best = 0;
    int roomy = 0;  // liberties of the group outside the opponent's enclosed area
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.pointStatus[x] != code) continue;
        for (int d : kOrthogonal) {
            const Point p = x + d;
            if (g.board[p] != EMPTY || std::find(seen, seen + seenCount, p) != seen + seenCount) continue;
            if (seenCount < rules::kGridCells / 4) seen[seenCount++] = p;
            if (g.pointStatus[p] != enclosedCode(rules::opponent(c))) ++roomy;
            const int value = wayOutValue(g, x, p, c, code, open);
            if (value < 0) continue;
            ++ways;
            if (value > bestValue) {
                bestValue = value;
                best = p;
            }
        }
    }
    if (ways >= 2 || roomy >= kRoomyLiberties) return 1;
    return ways == 1 ? best : 0;
}

void weakGroupKeyPoints(GameState& g, bool final) {
    markStrongStones(g, final ? 1500 : 2000);
    int handled[rules::kStringSlots];  // groups already examined in this walk
    int handledCount = 0;
    rules::forEachStone(g, [&](Point s) {
        const int code = g.pointStatus[s];
        if (!isUnsettled(code) || lifeDigit(code) > 3) return;
        if (g.stringLiberties[s] < 2 && g.atariEscape[g.stringId[s]] == 0) return;
        if (std::find(handled, handled + handledCount, code) != handled + handledCount) return;
        if (handledCount < rules::kStringSlots) handled[handledCount++] = code;
        const int c = g.board[s];
        Point p = escapePoint(g, code, c);
        if (p > 1) markKeyPoint(g, p, c);
        if (p == 0) {
            for (Point x = 132; x <= 308 && p == 0; ++x)
                if (g.board[x] == c && g.pointStatus[x] == code) p = secondLineExtension(g, x);
            if (p != 0) g.keyPointMark[p] = 10;
        }
        // A group with a way out is taken out of the unsettled codes, so it is not
        // taken again in this walk; a string in atari keeps its code above 2000.
        if (p != 0 && !inAtari(g, code, c)) recodeGroup(g, code, code - 500);
    });
    if (final) {
        rules::forEachString(g, [&](Point s, int id) { g.stringGroupDigit[id] = std::max(0, lifeDigit(g.pointStatus[s])); });
        strengthCorrections(g);
    }
    std::fill(g.regionMark.begin(), g.regionMark.begin() + rules::kClearCells, 0);
}

}  // namespace analysis
