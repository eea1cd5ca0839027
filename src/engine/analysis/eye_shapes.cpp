#include "engine/analysis/eye_shapes.h"

#include <utility>

#include "engine/analysis/analysis.h"
#include "engine/analysis/small_groups.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::BLACK;
using rules::EMPTY;
using rules::isStone;
using rules::kDiagonal;
using rules::kOrthogonal;

namespace {

constexpr int kRegion = 3900;  // pointStatus of the region being examined
constexpr int kMaxChainRegion = 6;

// The region being examined and the side it belongs to.
struct EyeSpace {
    GameState& g;
    int own, opp;
    Point s;                 // the start point
    Point pts[kMaxChainRegion]{};
    int size = 0;

    bool R(Point x) const { return g.pointStatus[x] == kRegion && g.board[x] == EMPTY; }
    bool inSpace(Point x) const {
        for (int i = 0; i < size; ++i)
            if (pts[i] == x) return true;
        return false;
    }
    int vitalMark() const { return own == BLACK ? 19 : 20; }
    void markVital(Point x) const { g.keyPointMark[x] = vitalMark(); }

    // Collects the points of a small region (up to six) connected to s.
    void collect(Point x) {
        if (size >= kMaxChainRegion || !R(x) || inSpace(x)) return;
        pts[size++] = x;
        for (int d : kOrthogonal) collect(x + d);
    }
    // True when an own stone next to the region is in atari (the wall can be broken).
    bool wallInAtari() const {
        for (int i = 0; i < size; ++i)
            for (int d : kOrthogonal) {
                const Point n = pts[i] + d;
                if (g.board[n] == own && g.stringLiberties[n] == 1) return true;
            }
        return false;
    }
    bool touchesSpace(Point q) const {
        for (int d : kOrthogonal)
            if (inSpace(q + d)) return true;
        return false;
    }
    // Opponent stones (not already hopeless) on the diagonal corners around point x that
    // touch no point of the region: each one spoils the eye shape there.
    int damageAt(Point x) const {
        int n = 0;
        for (int d : kDiagonal) {
            const Point q = x + d;
            if (inSpace(q) || touchesSpace(q)) continue;
            if (g.board[q] == opp && g.regionMark[q] == 0) ++n;
        }
        return n;
    }
    bool onFirstLine() const {
        for (int i = 0; i < size; ++i)
            if (g.edgeLine[pts[i]] == 1) return true;
        return false;
    }
};

// ---- shape tests of regions of four to six points ----

bool squareFour(const EyeSpace& e, Point s) {
    return (e.R(s + 1) && ((e.R(s + 21) && e.R(s + 22)) || (e.R(s - 21) && e.R(s - 20)))) ||
           (e.R(s - 1) && ((e.R(s - 21) && e.R(s - 22)) || (e.R(s + 21) && e.R(s + 20))));
}

// The centre search of the pyramid four, also used to find the middle of a three.
Point pyramidCentre(const EyeSpace& e, Point s) {
    if (e.R(s + 21) && (e.R(s + 20) || e.R(s + 22) || e.R(s + 42))) return s + 21;
    if (e.R(s - 21) && (e.R(s - 22) || e.R(s - 20) || e.R(s - 42))) return s - 21;
    if (e.R(s + 1) && (e.R(s - 20) || e.R(s + 22) || e.R(s + 2))) return s + 1;
    if (e.R(s - 1) && (e.R(s - 22) || e.R(s + 20) || e.R(s - 2))) return s - 1;
    return s;
}

bool threeRegionNeighbours(const EyeSpace& e, Point c) {
    return (e.R(c + 1) && e.R(c - 1) && (e.R(c + 21) || e.R(c - 21))) ||
           (e.R(c + 21) && e.R(c - 21) && (e.R(c + 1) || e.R(c - 1)));
}

bool allFourInRegion(const EyeSpace& e, Point c) {
    return e.R(c + 21) && e.R(c - 21) && e.R(c + 1) && e.R(c - 1);
}

// Centre of a crossed five, or 0.
Point crossCentre(const EyeSpace& e, Point s) {
    if (allFourInRegion(e, s)) return s;
    if (e.R(s + 22)) {
        if (e.R(s + 21) && e.R(s + 20) && e.R(s + 42)) return s + 21;
        if (e.R(s + 1) && e.R(s - 20) && e.R(s + 2)) return s + 1;
    }
    if (e.R(s - 22)) {
        if (e.R(s - 21) && e.R(s - 20) && e.R(s - 42)) return s - 21;
        if (e.R(s - 1) && e.R(s + 20) && e.R(s - 2)) return s - 1;
    }
    return 0;
}

// s and its eight neighbours in the order of the shape searches.
constexpr int kNineSteps[9] = {0, 21, -21, 1, -1, -22, -20, 20, 22};

bool bulkyCorner(const EyeSpace& e, Point x) {
    return (e.R(x + 1) && ((e.R(x + 21) && e.R(x + 22) && (e.R(x - 21) || e.R(x - 1))) ||
                           (e.R(x - 21) && e.R(x - 20) && (e.R(x + 21) || e.R(x - 1))))) ||
           (e.R(x - 1) && ((e.R(x - 21) && e.R(x - 22) && (e.R(x + 21) || e.R(x + 1))) ||
                           (e.R(x + 21) && e.R(x + 20) && (e.R(x - 21) || e.R(x + 1)))));
}

Point bulkyVital(const EyeSpace& e, Point s) {
    for (int d : kNineSteps)
        if (e.R(s + d) && bulkyCorner(e, s + d)) return s + d;
    return 0;
}

bool thirdFiveAt(const EyeSpace& e, Point x) {
    return (e.R(x + 21) && e.R(x + 42) && ((e.R(x + 1) && e.R(x - 20)) || (e.R(x - 1) && e.R(x - 22)))) ||
           (e.R(x - 21) && e.R(x - 42) && ((e.R(x + 1) && e.R(x + 22)) || (e.R(x - 1) && e.R(x + 20)))) ||
           (e.R(x + 1) && e.R(x + 2) && ((e.R(x + 21) && e.R(x + 20)) || (e.R(x - 21) && e.R(x - 22)))) ||
           (e.R(x - 1) && e.R(x - 2) && ((e.R(x + 21) && e.R(x + 22)) || (e.R(x - 21) && e.R(x - 20))));
}

bool nextToTwoLibertyString(const EyeSpace& e, Point x) {
    for (int d : kOrthogonal)
        if (isStone(e.g.board[x + d]) && e.g.stringLiberties[x + d] == 2) return true;
    return false;
}

// The third five-point shape next to a two-liberty string: its point x, or 0.
Point thirdFive(const EyeSpace& e, Point s) {
    constexpr int kSteps[13] = {0, 21, -21, 1, -1, -22, -20, 20, 22, 42, -42, 2, -2};
    for (int d : kSteps) {
        const Point x = s + d;
        if (e.R(x) && thirdFiveAt(e, x)) return nextToTwoLibertyString(e, x) ? x : 0;
    }
    return 0;
}

Point rabbitCentre(const EyeSpace& e, Point s) {
    for (int d : kNineSteps) {
        const Point x = s + d;
        if (!allFourInRegion(e, x)) continue;
        for (int q : kDiagonal)
            if (e.R(x + q)) return x;
    }
    return 0;
}

// The bent five around a corner point (three points along each edge, sharing the
// corner): its 1-2 point, the vital point, or 0. The group around it is the L group,
// dead however it plays.
Point cornerBentFiveVital(const EyeSpace& e) {
    for (int k = 0; k < 4; ++k) {
        auto at = [&](int r, int c) { return cornerPoint(k, r, c); };
        const Point pts[5] = {at(1, 1), at(1, 2), at(1, 3), at(2, 1), at(3, 1)};
        bool all = true;
        for (Point p : pts) all &= e.inSpace(p);
        if (all) return at(1, 2);
    }
    return 0;
}

// ---- the rule chains of the small regions ----

// A diagonal of a one-point eye that the opponent cannot use.
bool diagonalHeld(const EyeSpace& e, Point s, int d) {
    GameState& g = e.g;
    const Point q = s + d;
    const int vertical = d > 0 ? 21 : -21, horizontal = d - vertical;
    const Point outer1 = q + vertical, outer2 = q + horizontal;  // the neighbours of q away from s
    if (g.board[q] == e.own || g.pointStatus[q] > 3200 || g.regionMark[q] != 0) return true;
    for (Point o : {outer1, outer2})
        if (g.board[o] == e.opp && g.regionMark[o] != 0) return true;
    if (g.board[q] != EMPTY) return false;
    for (Point o : {outer1, outer2})
        if (g.board[o] == e.own && g.stringLiberties[o] == 1) return false;
    return tactics::tryMove(g, e.opp, e.own, g.moveCount, q);
}

// Half an eye: the first empty diagonal that is not held decides it. The point is
// recorded for the string next to the eye (taking it makes the eye real), and that
// string's link through the eye is flagged as breakable.
void recordDecidingPoint(const EyeSpace& e) {
    GameState& g = e.g;
    Point deciding = 0;
    for (int d : kDiagonal)
        if (deciding == 0 && g.board[e.s + d] == EMPTY && g.edgeLine[e.s + d] != 0 && !diagonalHeld(e, e.s, d))
            deciding = e.s + d;
    if (deciding == 0) return;
    for (int d : kOrthogonal) {
        const Point n = e.s + d;
        if (g.board[n] != e.own) continue;
        g.eyeRulePoint[g.stringId[n]] = deciding;
        g.linkBreakFlag[g.stringId[n]] = 2;
        return;
    }
}

int onePointEye(const EyeSpace& e) {
    GameState& g = e.g;
    const Point s = e.s;
    const bool firstLine = g.edgeLine[s] == 1;
    int spoilers = 0;
    for (int d : kDiagonal)
        if (g.board[s + d] == e.opp && g.regionMark[s + d] == 0) ++spoilers;
    if (spoilers >= 2 || (spoilers == 1 && firstLine)) {
        // A false eye, unless a spoiling stone is itself in atari with a ko or an escape.
        for (int d : kDiagonal) {
            const Point q = s + d;
            if (g.board[q] != e.opp || g.regionMark[q] != 0 || g.stringLiberties[q] != 1) continue;
            const int id = g.stringId[q];
            if (g.atariIsKo[id] != 0 || g.atariEscape[id] != 0) {
                g.atariIsKo[id] = 5;
                return 1;
            }
        }
        return 0;
    }
    int held = 0;
    for (int d : kDiagonal) held += diagonalHeld(e, s, d) ? 1 : 0;
    const int potentialMark = e.own == BLACK ? 22 : 24;
    if (firstLine && spoilers == 0) {
        for (int d : kDiagonal) {
            const Point q = s + d;
            if (g.pointStatus[q] != 3000) continue;
            if (g.keyPointMark[q] == potentialMark) {
                g.keyPointMark[q] = 300 + e.own;
                return 0;
            }
            g.keyPointMark[q] = potentialMark;
            break;
        }
        if (held < 4) {
            for (int d : kOrthogonal) {
                const Point n = s + d;
                if (g.board[n] != EMPTY) continue;
                const int side = (d == 21 || d == -21) ? 1 : 21;
                if (g.pointStatus[n + side] > 3800 || g.pointStatus[n - side] > 3800) return 0;
            }
            return 1;
        }
        return 2;
    }
    if (held >= 3 || (held == 2 && spoilers == 0)) return 2;
    if ((held == 2 && spoilers == 1) || (held == 1 && spoilers == 0)) {
        recordDecidingPoint(e);
        return 1;
    }
    for (int d : kDiagonal) {
        const Point q = s + d;
        if (g.pointStatus[q] == 3000 && g.board[q] == EMPTY && tactics::tryMove(g, e.opp, e.own, g.moveCount, q)) {
            g.keyPointMark[q] = potentialMark;
            return 1;
        }
    }
    return 0;
}

// Two points make one eye unless the wall is in atari or the opponent holds two of the
// outer corners (one on the first line). With one corner taken, the other empty corner
// is the point to defend.
int twoPointEye(EyeSpace& e) {
    if (e.pts[1] < e.pts[0]) std::swap(e.pts[0], e.pts[1]);  // the upper or left point first
    if (e.wallInAtari()) return 0;
    const int damage = e.damageAt(e.pts[0]) + e.damageAt(e.pts[1]);
    if (damage >= 2 || (damage == 1 && e.onFirstLine())) return 0;
    if (damage == 1) {
        for (int i = 0; i < 2; ++i)
            for (int d : kDiagonal) {
                const Point q = e.pts[i] + d;
                if (!e.inSpace(q) && !e.touchesSpace(q) && e.g.board[q] == EMPTY && e.g.edgeLine[q] != 0) {
                    e.markVital(q);
                    return 1;
                }
            }
    }
    return 1;
}

// Three points: two eyes when the owner takes the middle point (the vital point),
// unless both ends are spoiled from outside; nothing when the wall is in atari.
int threePointEye(EyeSpace& e) {
    if (e.wallInAtari()) return 0;
    const Point middle = pyramidCentre(e, e.s);
    int spoiledEnds = 0;
    for (int i = 0; i < e.size; ++i)
        if (e.pts[i] != middle && e.damageAt(e.pts[i]) > 0) ++spoiledEnds;
    if (spoiledEnds >= 2) return 1;
    e.markVital(middle);
    return 3;
}

// Straight, bent and zigzag fours: two eyes whatever the opponent does, unless the wall
// is in atari (nothing certain) or the outside spoils two corners (one eye). The bent
// four whose bend is the corner point itself is the exception: the opponent's play
// inside leaves at best a ko, so it counts as one eye.
int fourPointChain(const EyeSpace& e) {
    if (e.wallInAtari()) return 0;
    for (int i = 0; i < e.size; ++i) {
        const Point p = e.pts[i];
        if (e.g.rowEdgeDist[p] != 1 || e.g.colEdgeDist[p] != 1) continue;
        int inside = 0;
        for (int d : kOrthogonal) inside += e.inSpace(p + d) ? 1 : 0;
        if (inside == 2) return 2;
    }
    int damage = 0;
    for (int i = 0; i < e.size; ++i) damage += e.damageAt(e.pts[i]);
    return damage >= 2 ? 2 : 4;
}

// Six points other than the rabbity six: alive, except a wall in atari leaves the
// shape at three (the opponent can reduce it by capturing).
int sixPointChain(const EyeSpace& e) { return e.wallInAtari() ? 3 : 0; }

int valueBySize(EyeSpace& e) {
    GameState& g = e.g;
    const int size = g.analysis.eyeRegionSize;
    if (size > 12) return 5;
    if (size <= 3) {
        e.collect(e.s);
        if (size == 1) return onePointEye(e);
        if (size == 2) return twoPointEye(e);
        return threePointEye(e);
    }
    const int known = matchEyeSpaceKnowledge(g);
    if (known != -1) return known;
    if (size >= 7) return 5;
    e.collect(e.s);
    const Point s = e.s;
    if (size == 4) {
        if (squareFour(e, s)) return 2;
        const Point c = pyramidCentre(e, s);
        if (threeRegionNeighbours(e, c)) {
            e.markVital(c);
            return 3;
        }
        const int v = fourPointChain(e);
        return v < 0 ? 0 : v;
    }
    if (size == 5) {
        if (const Point c = crossCentre(e, s)) {
            e.markVital(c);
            return 3;
        }
        if (const Point v = bulkyVital(e, s)) {
            e.markVital(v);
            return 3;
        }
        if (const Point x = thirdFive(e, s)) {
            g.keyPointMark[x] = 400 + e.own;
            return 3;
        }
        if (const Point v = cornerBentFiveVital(e)) {
            e.markVital(v);
            return 2;
        }
        return 4;
    }
    if (const Point c = rabbitCentre(e, s)) {
        e.markVital(c);
        return 3;
    }
    const int v = sixPointChain(e);
    return v == 0 ? 5 : v;
}

int fillRegion(GameState& g, Point q, int colour) {
    g.pointStatus[q] = kRegion;
    g.engineMark[q] = colour;
    int n = 1;
    for (int d : kOrthogonal)
        if (g.board[q + d] == EMPTY && g.pointStatus[q + d] >= 4000 && g.pointStatus[q + d] != 3300)
            n += fillRegion(g, q + d, colour);
    return n;
}

void codeRegion(GameState& g, Point q, int code) {
    g.eyeRegionCode[q] = code;
    for (int d : kOrthogonal)
        if (g.pointStatus[q + d] == kRegion && g.board[q + d] == EMPTY && g.eyeRegionCode[q + d] != code)
            codeRegion(g, q + d, code);
}

}  // namespace

void setEyeIsComputers(GameState& g) {
    const int c = g.analysis.eyeColour;
    g.analysis.eyeIsComputers = (c == BLACK && g.computerIsBlack == 1) || (c == rules::WHITE && g.computerIsBlack == 0);
}

int evaluateEyeSpace(GameState& g, Point start) {
    auto& a = g.analysis;
    a.eyeRegionSize = fillRegion(g, start, a.eyeColour);
    codeRegion(g, start, a.eyeColour * 1000 + a.eyeRegionSize);
    if (lifeDigit(a.eyeGroupCode) > 5) return 0;
    setEyeIsComputers(g);
    EyeSpace e{g, a.eyeColour, a.eyeOpponent, start};
    const int value = valueBySize(e);
    if (value > 0) raiseLife(g, a.eyeGroupCode, value);
    return value > 0 ? value : 0;
}

}  // namespace analysis
