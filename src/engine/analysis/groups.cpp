#include "engine/analysis/groups.h"

#include "engine/analysis/analysis.h"
#include "engine/analysis/frames.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::BLACK;
using rules::EMPTY;
using rules::isStone;
using rules::kOrthogonal;

namespace {

constexpr int kCut = 15;  // keyPointMark of a cutting point

// The view of the board from the colour being filled.
struct Linker {
    GameState& g;
    int own, opp, code;
    int count = 0;

    bool empty(Point p) const { return g.board[p] == EMPTY; }
    bool mine(Point p) const { return g.board[p] == own; }
    bool stone(Point p) const { return isStone(g.board[p]); }
    int libs(Point p) const { return g.stringLiberties[p]; }
    int id(Point p) const { return g.stringId[p]; }
    bool listed(Point p) const { return g.atariIsKo[id(p)] != 0 || g.recaptureOf[id(p)] != 0; }
    // A stone whose string has one liberty and no ko, recapture or escape entry.
    bool simplyCapturable(Point p) const {
        return stone(p) && libs(p) == 1 && g.atariIsKo[id(p)] == 0 && g.recaptureOf[id(p)] == 0 &&
               g.atariEscape[id(p)] == 0;
    }
    bool ownInAtari(Point p) const { return mine(p) && libs(p) == 1; }
    bool cut(Point p) const { return g.keyPointMark[p] == kCut; }
    // A stone of the own colour not yet in any group.
    bool joinable(Point y) const { return mine(y) && g.pointStatus[y] == 0; }
    // A point a link may pass: empty and not a cutting point.
    bool passable(Point p) const { return empty(p) && !cut(p); }
    // An opponent stone that blocks a link (one that can simply be taken does not).
    bool blocking(Point p) const { return g.board[p] == opp && !simplyCapturable(p); }

    void fill(Point x);
    bool diagonalLink(Point x, int up, int left) const;
    bool jumpLink(Point x, int d, int p) const;
    bool knightLink(Point x, EdgeFrame fr) const;
    bool twoSpaceLink(Point x, int d, int p) const;
    bool largeDiagonalLink(Point x, int a, int b) const;
    bool largeKnightLink(Point x, EdgeFrame fr) const;
    bool boxClear(Point x, EdgeFrame fr, int forward, int right) const;
    bool sideLink(Point x, EdgeFrame fr, int forward, int right) const;
    bool wideDiagonalLink(Point x, EdgeFrame fr) const;
    bool threeSpaceLink(Point x, int d, int p) const;
};

// Link toward x + up + left across the shared points N = x + up and W = x + left.
bool Linker::diagonalLink(Point x, int up, int left) const {
    const Point n = x + up, w = x + left, y = x + up + left;
    auto notAtari = [&](Point p) { return !(stone(p) && libs(p) == 1) || listed(p); };
    auto nBlocked = [&] {
        if (stone(n)) return true;
        if (g.keyPointMark[n] == 0 || !notAtari(w)) return false;
        return g.pointStatus[n] <= 3900 || (libs(y) == 2 && lineToward(g, n, up) == 2) ||
               (libs(x) == 2 && lineToward(g, n, -left) == 2);
    };
    auto wBlocked = [&] {
        if (stone(w)) return true;
        if (g.keyPointMark[w] == 0 || !notAtari(n)) return false;
        return g.pointStatus[w] <= 3900 || (libs(x) == 2 && lineToward(g, w, -up) == 2) ||
               (libs(y) == 2 && lineToward(g, w, left) == 2);
    };
    if (!simplyCapturable(n) && !simplyCapturable(w) && nBlocked() && wBlocked()) return false;
    if (cut(n) && (mine(x + up - left) || mine(x + 2 * up))) return false;
    if (cut(w) && (mine(x - up + left) || mine(x + 2 * left))) return false;
    if (stone(n)) {
        if (g.pointStatus[w] <= 3899 && g.linkBreakFlag[id(n)] != 0) return false;
        if (ownInAtari(x - up + left) || ownInAtari(x + 2 * left)) return false;
    }
    if (stone(w)) {
        if (g.pointStatus[n] <= 3899 && g.linkBreakFlag[id(w)] != 0) return false;
        if (ownInAtari(x + up - left) || ownInAtari(x + 2 * up)) return false;
    }
    return true;
}

// One-point jump toward x + 2d (p: the step to the side).
bool Linker::jumpLink(Point x, int d, int p) const {
    const Point m = x + d;
    if (!empty(m) || cut(m)) return false;
    if (g.keyPointMark[m] != 0) {
        const bool a = g.pointStatus[x + p] <= 3900 || stone(x + 2 * d + p) || stone(x + 2 * d + 2 * p);
        const bool b = g.pointStatus[x - p] <= 3900 || stone(x + 2 * d - p) || stone(x + 2 * d - 2 * p) ||
                       stone(x + 3 * d - p) || stone(x + 3 * d - 2 * p) || ownInAtari(x + d + p);
        const bool c = stone(x + 3 * d + p) || stone(x + 3 * d + 2 * p) || ownInAtari(x + d - p);
        if (b && (a || c)) return false;
    }
    if (mine(x + d - p) && (cut(x - p) || cut(x + 2 * d - p))) return false;
    if (mine(x + d + p) && (cut(x + p) || cut(x + 2 * d + p))) return false;
    return true;
}

// Knight's move toward x + fr.f + 2 fr.r: both points between free, no blocking
// opponent stone on the two points that would cut through, no own string in atari beside.
bool Linker::knightLink(Point x, EdgeFrame fr) const {
    auto at = [&](int fw, int rt) { return fr.at(x, fw, rt); };
    if (!passable(at(0, 1)) || !passable(at(1, 1))) return false;
    if (blocking(at(1, 0)) || blocking(at(0, 2))) return false;
    for (Point p : {at(1, 0), at(0, 2), at(-1, 1), at(2, 1)})
        if (ownInAtari(p)) return false;
    return true;
}

// Two-point jump toward x + 3d along a side: both points between and the four points
// beside them hold no blocking stone, so the opponent cannot wedge in safely.
bool Linker::twoSpaceLink(Point x, int d, int p) const {
    if (!passable(x + d) || !passable(x + 2 * d)) return false;
    for (Point q : {x + d + p, x + d - p, x + 2 * d + p, x + 2 * d - p})
        if (blocking(q) || ownInAtari(q)) return false;
    return true;
}

// Two-point diagonal toward x + 2a + 2b: thin, so linked only when the whole box
// between (the centre and the four points around it) is empty and uncut.
bool Linker::largeDiagonalLink(Point x, int a, int b) const {
    const Point y = x + 2 * a + 2 * b;
    if (!passable(x + a + b)) return false;
    for (Point q : {x + a, x + b, y - a, y - b})
        if (!empty(q) || cut(q)) return false;
    return true;
}

// Large knight's move toward x + fr.f + 3 fr.r, a side extension: only between stones
// on the second and third lines, with the four points between empty and uncut and no
// blocking opponent stone on the two other corners of the box.
bool Linker::largeKnightLink(Point x, EdgeFrame fr) const {
    auto at = [&](int fw, int rt) { return fr.at(x, fw, rt); };
    const Point y = at(1, 3);
    const int lx = g.edgeLine[x], ly = g.edgeLine[y];
    if (lx < 2 || lx > 3 || ly < 2 || ly > 3) return false;
    for (Point q : {at(0, 1), at(0, 2), at(1, 1), at(1, 2)})
        if (!passable(q)) return false;
    for (Point q : {at(1, 0), at(0, 3)})
        if (blocking(q) || ownInAtari(q)) return false;
    return true;
}

// Every point of the box from x to fr.at(x, forward, right) other than its two ends
// is passable and touches no own string in atari.
bool Linker::boxClear(Point x, EdgeFrame fr, int forward, int right) const {
    for (int a = 0; a <= forward; ++a)
        for (int b = 0; b <= right; ++b) {
            if ((a == 0 && b == 0) || (a == forward && b == right)) continue;
            const Point q = fr.at(x, a, b);
            if (!passable(q)) return false;
            for (int d : kOrthogonal)
                if (ownInAtari(q + d)) return false;
        }
    return true;
}

// The loose side links (2,3) and (1,4): only between stones on the second and third
// lines, over an empty box, with no blocking stone just outside its two open corners.
bool Linker::sideLink(Point x, EdgeFrame fr, int forward, int right) const {
    const Point y = fr.at(x, forward, right);
    const int lx = g.edgeLine[x], ly = g.edgeLine[y];
    if (lx < 2 || lx > 3 || ly < 2 || ly > 3) return false;
    if (!boxClear(x, fr, forward, right)) return false;
    return !blocking(fr.at(x, forward + 1, 0)) && !blocking(fr.at(x, -1, right));
}

// The (3,3) diagonal between stones on the third and fourth lines: the box between
// empty, and no opponent stone next to its centre.
bool Linker::wideDiagonalLink(Point x, EdgeFrame fr) const {
    const Point y = fr.at(x, 3, 3);
    const int lx = g.edgeLine[x], ly = g.edgeLine[y];
    if (lx < 3 || lx > 4 || ly < 3 || ly > 4) return false;
    if (!boxClear(x, fr, 3, 3)) return false;
    for (Point q : {fr.at(x, 0, 4), fr.at(x, 4, 0), fr.at(x, 3, -1), fr.at(x, -1, 3)})
        if (blocking(q)) return false;
    return true;
}

// Three-point jump toward x + 4d along the second or third line: the points between and
// beside them free of blocking stones, and no opponent stone just beyond y.
bool Linker::threeSpaceLink(Point x, int d, int p) const {
    const Point y = x + 4 * d;
    const int lx = g.edgeLine[x], ly = g.edgeLine[y];
    if (lx < 2 || lx > 3 || ly != lx) return false;
    for (int k = 1; k <= 3; ++k) {
        if (!passable(x + k * d)) return false;
        for (Point q : {x + k * d + p, x + k * d - p})
            if (blocking(q) || ownInAtari(q)) return false;
    }
    return g.board[y + d] != opp;
}

// Diagonal frames (up, left) in the order north-west, north-east, south-west, south-east.
constexpr int kDiagonalLinks[4][2] = {{-21, -1}, {1, -21}, {-1, 21}, {21, 1}};
// One-point and two-point jumps (d, side step) in the order south, north, east, west.
constexpr int kJumps[4][2] = {{21, 1}, {-21, -1}, {1, -21}, {-1, 21}};

void Linker::fill(Point x) {
    g.pointStatus[x] = code;
    ++count;
    for (int d : kOrthogonal)
        if (joinable(x + d)) fill(x + d);
    for (const auto& ul : kDiagonalLinks) {
        const Point y = x + ul[0] + ul[1];
        if (joinable(y) && diagonalLink(x, ul[0], ul[1])) fill(y);
    }
    for (const auto& dp : kJumps) {
        const Point y = x + 2 * dp[0];
        if (joinable(y) && jumpLink(x, dp[0], dp[1])) fill(y);
    }
    for (const EdgeFrame& fr : kEightFrames) {
        const Point y = fr.at(x, 1, 2);
        if (joinable(y) && knightLink(x, fr)) fill(y);
    }
    for (const auto& dp : kJumps) {
        const Point y = x + 3 * dp[0];
        if (joinable(y) && twoSpaceLink(x, dp[0], dp[1])) fill(y);
    }
    for (const auto& ul : kDiagonalLinks) {
        const Point y = x + 2 * ul[0] + 2 * ul[1];
        if (joinable(y) && largeDiagonalLink(x, ul[0], ul[1])) fill(y);
    }
    for (const EdgeFrame& fr : kEightFrames) {
        const Point y = fr.at(x, 1, 3);
        if (joinable(y) && largeKnightLink(x, fr)) fill(y);
    }
    for (const EdgeFrame& fr : kEightFrames) {
        const Point y = fr.at(x, 2, 3);
        if (joinable(y) && sideLink(x, fr, 2, 3)) fill(y);
    }
    for (const EdgeFrame& fr : kEdgeFrames) {
        const Point y = fr.at(x, 3, 3);
        if (joinable(y) && wideDiagonalLink(x, fr)) fill(y);
    }
    for (const auto& dp : kJumps) {
        const Point y = x + 4 * dp[0];
        if (joinable(y) && threeSpaceLink(x, dp[0], dp[1])) fill(y);
    }
    for (const EdgeFrame& fr : kEightFrames) {
        const Point y = fr.at(x, 1, 4);
        if (joinable(y) && sideLink(x, fr, 1, 4)) fill(y);
    }
}

// ---- closure ----

struct Closure {
    GameState& g;
    int code, own, opp;

    bool inGroup(Point p) const { return isStone(g.board[p]) && g.pointStatus[p] == code; }
    bool empty(Point p) const { return g.board[p] == EMPTY; }
    int extensionMark() const { return own == BLACK ? 8 : 9; }

    // Whether stone x can extend two points in direction d (p: the side step).
    bool opensToward(Point x, int d, int p) const {
        if (!empty(x + d) || !empty(x + 2 * d)) return false;
        for (Point q : {x + 2 * d - p, x + 2 * d + p, x + 3 * d - p, x + 3 * d, x + 3 * d + p, x + 4 * d})
            if (inGroup(q)) return false;
        if (inGroup(x + d - p) && lineToward(g, x, p) != 3) return false;
        if (inGroup(x + d + p) && lineToward(g, x, -p) != 3) return false;
        const int theirs = provisionalCode(opp);
        for (Point q : {x + 3 * d, x + 4 * d}) {
            if (g.pointStatus[q] == theirs) return false;
            if (g.board[q] == opp && g.stringLiberties[q] >= 3) return false;
        }
        // A strong opponent stone right beside the extension closes it off.
        for (Point q : {x + 2 * d - p, x + 2 * d + p})
            if (g.board[q] == opp && g.stringLiberties[q] >= 3) return false;
        // An own two-liberty string beside the first step is cut off by the extension.
        for (Point q : {x + d - p, x + d + p})
            if (g.board[q] == own && g.stringLiberties[q] == 2 && !inGroup(q)) return false;
        return true;
    }
    void markExtension(Point x, int d, int p) const {
        const Point near = x + d;
        if (g.keyPointMark[near] == 0 && !inGroup(near - p) && !inGroup(near + p)) {
            g.keyPointMark[near] = extensionMark();
        } else {
            const Point far = x + 2 * d;
            g.keyPointMark[far] = g.keyPointMark[far] == 0 ? extensionMark() : 10;
        }
    }
    // A second-line stone sliding along its line in direction d (p toward the centre).
    bool slides(Point x, int d, int p) const {
        for (Point q : {x + d, x + 2 * d, x + d - p, x + 2 * d - p, x + d + p, x + 2 * d + p})
            if (!empty(q)) return false;
        return true;
    }
};

// The direction tests: (step d, side step p) for south, north, east, west.
constexpr int kClosureDirs[4][2] = {{21, 1}, {-21, -1}, {1, 21}, {-1, -21}};

}  // namespace

void fillString(GameState& g, Point p, int code) {
    g.pointStatus[p] = code;
    for (int d : kOrthogonal)
        if (g.board[p + d] == g.board[p] && g.pointStatus[p + d] == 0) fillString(g, p + d, code);
}

int fillGroup(GameState& g, Point x, int code) {
    Linker linker{g, g.board[x], rules::opponent(g.board[x]), code};
    linker.fill(x);
    return linker.count;
}

int closureCount(GameState& g, Point s) {
    const Closure c{g, g.pointStatus[s], g.board[s], rules::opponent(g.board[s])};
    bool open[4] = {false, false, false, false};
    rules::forEachStone(g, [&](Point x) {
        if (!c.inGroup(x)) return;
        for (int i = 0; i < 4; ++i) {
            if (open[i]) continue;
            const int d = kClosureDirs[i][0], p = kClosureDirs[i][1];
            const int fromBack = lineToward(g, x, -d);  // 2..4: rows 7-9 for south
            const bool band = fromBack >= 2 && fromBack <= 4 && lineToward(g, x, p) >= 3 && lineToward(g, x, -p) >= 3;
            if (band && c.opensToward(x, d, p)) {
                open[i] = true;
                c.markExtension(x, d, p);
                continue;
            }
            // Second-line slides: a stone on the second line of the side edge opens along it.
            const bool onSecondLine = lineToward(g, x, p) == 2 || lineToward(g, x, -p) == 2;
            const int toCentre = lineToward(g, x, p) == 2 ? -p : p;
            if (onSecondLine && lineToward(g, x, d) >= 4 && c.slides(x, d, toCentre)) open[i] = true;
        }
    });
    int closed = 0;
    for (bool o : open) closed += o ? 0 : 1;
    return closed;
}

void formGroups(GameState& g) {
    int& counter = g.analysis.groupCounter;
    counter = 0;
    rules::forEachStone(g, [&](Point s) {  // strings in atari
        if (g.stringLiberties[s] != 1 || g.pointStatus[s] != 0) return;
        counter += 10;
        fillString(g, s, 2000 + counter);
        g.groupSize[g.stringId[s]] = g.stringSize[g.stringId[s]];
    });
    const int firstGroup = counter;
    rules::forEachStone(g, [&](Point s) {  // groups
        if (g.pointStatus[s] != 0) return;
        counter += 10;
        const int stones = fillGroup(g, s, counter);
        rules::forEachString(g, [&](Point t, int id) {
            if (g.pointStatus[t] == counter) g.groupSize[id] = stones;
        });
    });
    int last = firstGroup;
    rules::forEachStone(g, [&](Point s) {  // closure, in numbering order
        const int code = g.pointStatus[s];
        if (code <= last || code > 500) return;
        last = code;
        const int closed = closureCount(g, s);
        if (closed > 0) recodeGroup(g, code, code + 500 * closed);
    });
}

}  // namespace analysis
