#include "engine/analysis/area_map.h"

#include <utility>

#include "engine/analysis/analysis.h"
#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace analysis {

using rules::BLACK;
using rules::EMPTY;
using rules::isStone;
using rules::kDiagonal;
using rules::kOrthogonal;
using rules::WHITE;

namespace {

// The view of the board from one stone's side while its rules run.
struct Side {
    GameState& g;
    int own, opp, e;  // e: own provisional code

    bool empty(Point p) const { return g.board[p] == EMPTY; }
    bool mine(Point p) const { return g.board[p] == own; }
    bool theirs(Point p) const { return g.board[p] == opp; }
    int libs(Point p) const { return g.stringLiberties[p]; }
    // A string in atari that is a ko or a recapture trap.
    bool trap(Point p) const {
        if (!isStone(g.board[p]) || libs(p) != 1) return false;
        const int id = g.stringId[p];
        return g.atariIsKo[id] != 0 || g.recaptureOf[id] != 0;
    }
    // Claims an empty point for this side.
    void claim(Point p) const {
        if (empty(p)) g.pointStatus[p] = e;
    }
    void mark(Point p, int value) const {
        if (empty(p)) g.keyPointMark[p] = value;
    }
    int colourMark() const { return own == BLACK ? 1 : 2; }
    // True when an opponent stone at p could be taken at once.
    bool opponentStoneDies(Point p) const { return tactics::tryMove(g, opp, own, g.moveCount, p); }
};

// ---- stage 2 ----

// The point l and test point h of the first variant that fits a two-liberty stone s.
bool twoLibertyShape(const GameState& g, Point s, int e, Point& l, Point& h) {
    constexpr int kVariants[4][2] = {{21, 1}, {-21, 1}, {1, 21}, {-1, 21}};  // (d, p)
    for (const auto& v : kVariants) {
        const int d = v[0], p = v[1];
        if (g.board[s + d] != EMPTY || g.board[s + 2 * d] != e) continue;
        auto fits = [&](int side) {
            return g.board[s + d + side] == EMPTY && g.board[s + d - side] == e && g.board[s + side] == e &&
                   g.stringLiberties[s + 2 * d + side] > 1;
        };
        if (fits(p)) { l = s + d; h = s + d + p; return true; }
        if (fits(-p)) { l = s + d; h = s + d - p; return true; }
    }
    return false;
}

void twoLibertyMarks(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        if (g.stringLiberties[s] != 2) return;
        const int e = g.board[s];
        Point l = 0, h = 0;
        if (!twoLibertyShape(g, s, e, l, h)) return;
        if (rules::libertiesAfterPlay(g, e, h) == 1 && rules::libertiesAfterPlay(g, rules::opponent(e), h) > 2) {
            const bool computers = (e == BLACK) == (g.computerIsBlack == 1);
            g.keyPointMark[l] = computers ? (e == BLACK ? 1 : 2) : 45;
        }
    });
}

// ---- stage 3: the area rules, each for one orientation ----

// Group 1: a stone on the second line claims the edge point in front of it.
void secondLineClaim(const Side& k, Point s, EdgeFrame fr) {
    const GameState& g = k.g;
    if (lineToward(g, s, fr.f) != 2 || lineToward(g, s, fr.r) < 2 || lineToward(g, s, -fr.r) < 2) return;
    const Point front = fr.at(s, 1, 0);
    if (!k.empty(front)) return;
    const Point left = fr.at(s, 1, -1), right = fr.at(s, 1, 1);
    auto spoils = [&](Point p) { return (k.mine(p) && k.libs(p) == 1) || (k.theirs(p) && k.libs(p) > 2); };
    if (!spoils(left) && !spoils(right)) k.claim(front);
    else if (k.empty(left) && k.empty(fr.at(s, 0, -1))) k.claim(left);
    else if (k.empty(right) && k.empty(fr.at(s, 0, 1))) k.claim(right);
}

// Group 2: a stone on the third line claims toward the edge on its safer side.
void thirdLineClaim(const Side& k, Point s, EdgeFrame fr) {
    const GameState& g = k.g;
    if (lineToward(g, s, fr.f) != 3 || !k.empty(fr.at(s, 1, 0))) return;
    auto at = [&](int fw, int rt) { return fr.at(s, fw, rt); };
    const bool anyStone = !k.empty(at(1, -1)) || !k.empty(at(1, 1)) || !k.empty(at(2, 0)) ||
                          !k.empty(at(2, -1)) || !k.empty(at(2, 1));
    const int across = lineToward(g, s, -fr.r);  // the column counted from the left of the frame
    if (anyStone) {
        if (across < 7 && k.empty(at(1, 1)) && k.empty(at(1, 2)) && (k.theirs(at(1, -1)) || k.theirs(at(2, -1)))) {
            k.claim(at(1, 1));
            k.claim(at(2, 1));
        } else if (across > 3 && k.empty(at(1, -1)) && k.empty(at(1, -2)) &&
                   (k.theirs(at(1, 1)) || k.theirs(at(2, 1)))) {
            k.claim(at(1, -1));
            k.claim(at(2, -1));
        }
        return;
    }
    const bool straight = !k.theirs(at(1, 2)) || k.theirs(at(0, -1));
    if (k.theirs(at(1, -2)) && !k.theirs(at(0, 1))) {
        k.claim(at(2, 1));
        k.claim(at(1, 1));
    } else if (straight) {
        k.claim(at(2, 0));
        k.claim(at(1, 0));
    } else {
        k.claim(at(2, -1));
        k.claim(at(1, -1));
    }
}

// Group 3: a stone on the fourth line with free space in front claims down to the edge.
void fourthLineClaim(const Side& k, Point s, EdgeFrame fr) {
    if (lineToward(k.g, s, fr.f) != 4) return;
    auto at = [&](int fw, int rt) { return fr.at(s, fw, rt); };
    for (Point p : {at(1, 0), at(2, 0), at(3, 0), at(1, -1), at(1, 1), at(2, -1), at(2, 1)})
        if (!k.empty(p)) return;
    for (Point p : {at(1, -2), at(1, 2), at(2, -2), at(2, 2)})
        if (k.theirs(p)) return;
    k.claim(at(1, 0));
    k.claim(at(2, 0));
    k.claim(at(3, 0));
}

// Group 4, one shared point x of s and its own diagonal stone (side: the other shared
// point; t1, t2: the strings that could make x a ko or recapture point).
void protectSharedPoint(const Side& k, Point x, Point t1, Point t2, Point side) {
    if (!k.empty(x)) return;
    if (k.trap(t1) || k.trap(t2)) {
        if (k.theirs(side) && k.libs(side) > 1) k.mark(x, k.colourMark());
        return;
    }
    if (k.opponentStoneDies(x)) {
        k.claim(x);
    } else if (k.theirs(side) && (k.libs(side) > 1 || k.trap(side))) {
        k.mark(x, k.colourMark());
    }
}

// Group 4: the empty points shared with an own diagonal stone that has liberties.
void protectedNeighbours(const Side& k, Point s, int a, int b) {
    const Point d = s + a + b;
    if (!k.mine(d) || k.libs(d) <= 1 || k.mine(s + a) || k.mine(s + b)) return;
    protectSharedPoint(k, s + a, s + a - b, s + 2 * a, s + b);
    protectSharedPoint(k, s + b, s + b - a, s + 2 * b, s + a);
}

// Group 5: a one-point jump. The point between is ours when a wedge there dies at
// once; when the wedge would have three liberties it is a cutting point.
void oneSpaceJump(const Side& k, Point s, int d) {
    const Point m = s + d, y = s + 2 * d;
    if (!k.mine(y) || k.libs(y) <= 1 || !k.empty(m)) return;
    if (k.opponentStoneDies(m)) k.claim(m);
    else if (rules::libertiesAfterPlay(k.g, k.opp, m) >= 3) k.mark(m, 15);
}

// Group 5, diagonal links: with both points between s and its own diagonal stone empty,
// a point x of them is a cutting point when an opponent stone there could not be taken
// and the own stone that would then have to connect at the other point could be.
void diagonalCut(const Side& k, Point s, int a, int b) {
    const Point d = s + a + b;
    if (!k.mine(d) || k.libs(d) <= 1 || !k.empty(s + a) || !k.empty(s + b)) return;
    for (const auto& [x, other] : {std::pair{s + a, s + b}, std::pair{s + b, s + a}}) {
        if (k.g.keyPointMark[x] != 0 || k.opponentStoneDies(x)) continue;
        if (tactics::tryAfterReply(k.g, k.own, k.opp, x, other)) k.mark(x, 15);
    }
}

// Group 6: a knight's move with both points between empty and no opponent stone
// touching them cannot be cut; both points are ours.
void knightsMove(const Side& k, Point s, EdgeFrame fr) {
    auto at = [&](int fw, int rt) { return fr.at(s, fw, rt); };
    const Point y = at(1, 2);
    if (!k.mine(y) || k.libs(y) <= 1 || !k.empty(at(0, 1)) || !k.empty(at(1, 1))) return;
    for (Point p : {at(0, 2), at(-1, 1), at(1, 0), at(2, 1)})
        if (k.theirs(p)) return;
    k.claim(at(0, 1));
    k.claim(at(1, 1));
}

// Group 7: a fourth-line stone with an opponent stone two columns to its side (so the
// fourth-line claim does not apply) still owns the two points straight in front of it
// when they and the points beside them are empty.
void centreClaim(const Side& k, Point s, EdgeFrame fr) {
    if (lineToward(k.g, s, fr.f) != 4) return;
    auto at = [&](int fw, int rt) { return fr.at(s, fw, rt); };
    const bool opponentNear = k.theirs(at(1, -2)) || k.theirs(at(1, 2)) || k.theirs(at(2, -2)) || k.theirs(at(2, 2));
    if (!opponentNear) return;
    for (Point p : {at(1, 0), at(2, 0), at(1, -1), at(1, 1), at(2, -1), at(2, 1)})
        if (!k.empty(p)) return;
    k.claim(at(1, 0));
    k.claim(at(2, 0));
}

// Group 8: a centre stone facing a wide empty area (three rows of three points) claims
// the two points straight in front of it.
void openAreaClaim(const Side& k, Point s, EdgeFrame fr) {
    if (lineToward(k.g, s, fr.f) < 5) return;
    for (int fw = 1; fw <= 3; ++fw)
        for (int rt = -1; rt <= 1; ++rt)
            if (!k.empty(fr.at(s, fw, rt))) return;
    k.claim(fr.at(s, 1, 0));
    k.claim(fr.at(s, 2, 0));
}

// The diagonal frames of the protected-neighbour rule: (south, east) and its rotations.
constexpr int kDiagonalFrames[4][2] = {{21, 1}, {-1, 21}, {-21, -1}, {1, -21}};

// Flags a string in atari between s and another own stone when it can escape.
void linkBreakFlags(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        if (g.stringLiberties[s] < 2) return;
        const int own = g.board[s], opp = rules::opponent(own), e = provisionalCode(own);
        auto free = [&](Point p) { return g.board[p] == EMPTY && g.pointStatus[p] != e; };
        auto flag = [&](Point x) {
            const int id = g.stringId[x];
            if (g.atariEscape[id] != 0) g.linkBreakFlag[id] = 1;
        };
        auto between = [&](Point x) { return g.board[x] == opp && g.stringLiberties[x] == 1; };
        if (between(s + 21) && g.board[s + 42] == own &&
            ((g.board[s + 22] == own && free(s + 1) && free(s + 43)) ||
             (g.board[s + 20] == own && free(s - 1) && free(s + 41))))
            flag(s + 21);
        if (between(s + 1) && g.board[s + 2] == own &&
            ((g.board[s + 22] == own && free(s + 21) && free(s + 23)) ||
             (g.board[s - 20] == own && free(s - 21) && free(s - 19))))
            flag(s + 1);
    });
}

// ---- stage 4 ----

struct RegionExplorer {
    GameState& g;
    int opp, oppProvisional;
    bool failed = false;

    void explore(Point q) {
        g.pointStatus[q] = 2900;
        for (int d : kOrthogonal) {
            const Point x = q + d;
            const int v = g.board[x];
            if (v == opp || (isStone(v) && g.stringLiberties[x] == 1) || g.pointStatus[x] == 3000 ||
                g.pointStatus[x] == oppProvisional) {
                failed = true;
                return;
            }
            if (v == EMPTY && g.pointStatus[x] == 0) {
                explore(x);
                if (failed) return;
            }
        }
    }
};

void writeRegion(GameState& g, Point q, int code) {
    g.pointStatus[q] = code;
    for (int d : kOrthogonal)
        if (g.pointStatus[q + d] == 2900) writeRegion(g, q + d, code);
}

bool qualifiesForRegion(const GameState& g, Point s, int d) {
    const Point n = s + d;
    if (g.board[n] != EMPTY || g.pointStatus[n] != 0) return false;
    if (d == 21 || d == -21 || d == 1 || d == -1) return true;
    const int vertical = d > 0 ? 21 : -21;
    return g.board[s + vertical] == EMPTY && g.board[s + d - vertical] == EMPTY;
}

void regionFills(GameState& g) {
    // South, north, east, west, then north-west, north-east, south-west, south-east.
    constexpr int kOrder[8] = {21, -21, 1, -1, -22, -20, 20, 22};
    rules::forEachStone(g, [&](Point s) {
        if (g.stringLiberties[s] < 2) return;
        for (int d : kOrder)
            if (qualifiesForRegion(g, s, d)) regionFill(g, s + d, g.board[s]);
    });
}

// ---- stage 5 ----

bool allNeighboursIn(const GameState& g, Point p, int a, int b) {
    for (int d : kOrthogonal)
        if (g.pointStatus[p + d] != a && g.pointStatus[p + d] != b) return false;
    return true;
}

bool firmAround(const GameState& g, Point p, int provisional, int area, int colour) {
    for (int d : kOrthogonal) {
        const Point n = p + d;
        const int v = g.pointStatus[n];
        const bool ok = v == provisional || v == 3300 || v == area ||
                        (g.board[n] == colour && g.stringLiberties[n] >= 2);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

void sweepAreaCodes(GameState& g) {
    for (Point p = 22; p <= 418; ++p) {
        if (g.board[p] != EMPTY || g.pointStatus[p] != 0) continue;
        if (allNeighboursIn(g, p, 3100, 3300)) g.pointStatus[p] = 4000;
        else if (allNeighboursIn(g, p, 3200, 3300)) g.pointStatus[p] = 5000;
    }
    for (Point p = 22; p <= 418; ++p) {
        if (g.pointStatus[p] == 3100 && firmAround(g, p, 3100, 4000, WHITE)) g.pointStatus[p] = 4000;
        else if (g.pointStatus[p] == 3200 && firmAround(g, p, 3200, 5000, BLACK)) g.pointStatus[p] = 5000;
    }
}

void applyAreaRules(GameState& g, Point s) {
    const int own = g.board[s];
    const Side k{g, own, rules::opponent(own), provisionalCode(own)};
    for (const EdgeFrame& fr : kEdgeFrames) secondLineClaim(k, s, fr);
    for (const EdgeFrame& fr : kEdgeFrames) thirdLineClaim(k, s, fr);
    for (const EdgeFrame& fr : kEdgeFrames) fourthLineClaim(k, s, fr);
    for (const auto& ab : kDiagonalFrames) protectedNeighbours(k, s, ab[0], ab[1]);
    for (int d : kOrthogonal) oneSpaceJump(k, s, d);
    for (const auto& ab : kDiagonalFrames) diagonalCut(k, s, ab[0], ab[1]);
    for (const EdgeFrame& fr : kEightFrames) knightsMove(k, s, fr);
    for (const EdgeFrame& fr : kEdgeFrames) centreClaim(k, s, fr);
    for (const EdgeFrame& fr : kEdgeFrames) openAreaClaim(k, s, fr);
}

bool regionFill(GameState& g, Point start, int own) {
    const int opp = rules::opponent(own);
    RegionExplorer explorer{g, opp, provisionalCode(opp)};
    explorer.explore(start);
    writeRegion(g, start, explorer.failed ? 3000 : enclosedCode(own));
    return !explorer.failed;
}

void buildAreaMap(GameState& g) {
    g.keyPointMark.fill(0);
    g.eyeRegionCode.fill(0);
    for (Point p = 22; p <= 418; ++p)
        if (g.board[p] != rules::BORDER) g.pointStatus[p] = 0;
    twoLibertyMarks(g);
    rules::forEachStone(g, [&](Point s) {
        if (g.stringLiberties[s] > 1) applyAreaRules(g, s);
    });
    linkBreakFlags(g);
    regionFills(g);
    sweepAreaCodes(g);
}

}  // namespace analysis
