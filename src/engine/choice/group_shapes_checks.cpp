/*
 * Board tests and point finders that the shape rules use. Most of them read holds, isEmpty,
 * pointStatus and keyPointMark around a point or a group, and none writes to the board.
 * selfAtariUseful and diagonalsDenied call libertiesAfterPlay, so they take a non-const state.
 * Group-wide tests walk the move list and match stones by pointStatus equal to the group code.
 */
#include "engine/choice/group_shapes_checks.h"

#include "engine/choice/group_shapes_walk.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

namespace {

// A stone of c on y whose group is strong: status below 1000 or more than three life points.
bool strongStone(const GameState& g, int c, Point y) {
    return holds(g, y, c) && (g.pointStatus[y] < 1000 || tableOf(g, g.stringGroupDigit, y) > 3);
}

// A listed stone of group code.
template <typename Test>
bool anyGroupStone(const GameState& g, int code, const Test& test) {
    // Only listed stones are checked, and a group is matched by its pointStatus code. The walk
    // stops at the first stone that passes the test.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point a = g.moveList[i];
        if (a > 0 && isStone(g, a) && g.pointStatus[a] == code && test(a)) return true;
    }
    return false;
}

}  // namespace

bool strongNear(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps) {
        const Point n = x + d, p = across(d);
        // Reaches the neighbours, the points diagonal to them, and, through an empty neighbour,
        // the point two steps away and the points beside that point when the step between them is
        // empty.
        if (strongStone(g, c, n) || strongStone(g, c, n + p) || strongStone(g, c, n - p)) return true;
        if (!isEmpty(g, n)) continue;
        if (strongStone(g, c, n + d)) return true;
        for (int side : {p, -p})
            if (isEmpty(g, n + side) && strongStone(g, c, n + d + side)) return true;
    }
    return false;
}

bool touchesColour(const GameState& g, int c, Point x) {
    for (int dg : kDiagonalSteps) {
        const Point y = x + dg;
        // A diagonal stone of c with status from -14 to -1 whose atariIsKo entry is 0 rules out a
        // touch, even if other stones of c are adjacent.
        if (holds(g, y, c) && g.pointStatus[y] >= -14 && g.pointStatus[y] <= -1 && tableOf(g, g.atariIsKo, y) == 0)
            return false;
    }
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, c)) return true;
    for (int dg : kDiagonalSteps)
        if (holds(g, x + dg, c)) return true;
    return false;
}

bool touchesOtherGroup(const GameState& g, int c, Point x, int code) {
    auto other = [&](Point y) { return holds(g, y, c) && g.pointStatus[y] > 0 && g.pointStatus[y] != code; };
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        // An adjacent stone counts only if its group has more than one stone. A stone two steps
        // away through an empty point, or a diagonal stone, counts at any size.
        if (other(n) && tableOf(g, g.groupSize, n) > 1) return true;
        if (isEmpty(g, n) && other(n + d)) return true;
    }
    for (int dg : kDiagonalSteps)
        if (other(x + dg)) return true;
    return false;
}

bool nearColour(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, c) || (isEmpty(g, x + d) && holds(g, x + 2 * d, c))) return true;
    for (int dg : kDiagonalSteps)
        if (holds(g, x + dg, c)) return true;
    return false;
}

bool noDangerNeighbour(const GameState& g, int code) {
    return !anyGroupStone(g, code, [&](Point a) {
        for (int d : kNeighbourSteps)
            if (isStone(g, a + d) && g.pointStatus[a + d] == -2) return true;
        return false;
    });
}

bool openPoint(const GameState& g, Point x) {
    for (int d : kNeighbourSteps)
        if (!isEmpty(g, x + d)) return false;
    return true;
}

bool noLargeNeighbour(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, c) && tableOf(g, g.stringSize, x + d) > 5) return false;
    return true;
}

bool selfAtariUseful(GameState& g, int c, Point x) {
    bool twoLiberties = false;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (holds(g, n, c) && tableOf(g, g.stringSize, n) < 4) return true;
        if (isStone(g, n) && libs(g, n) == 2) twoLiberties = true;
    }
    int k = 0;
    for (int dg : kDiagonalSteps)
        if (holds(g, x + dg, c) && g.pointStatus[x + dg] > 0) ++k;
    return k >= 2 || (k == 1 && (g.edgeLine[x] == 1 || twoLiberties));
}

bool diagonalsDenied(GameState& g, int c, int e, Point x) {
    for (int d : kNeighbourSteps) {
        if (!holds(g, x + d, c)) continue;
        const Point d1 = x + d + across(d), d2 = x + d - across(d);
        if (isEmpty(g, d1) && isEmpty(g, d2) && rules::libertiesAfterPlay(g, e, d1) <= 1 &&
            rules::libertiesAfterPlay(g, e, d2) <= 1)
            return true;
    }
    return false;
}

bool enclosedBeside(const GameState& g, int c, Point x) {
    auto closed = [&](Point y) { return g.pointStatus[y] > 3900 || g.keyPointMark[y] == 25; };
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, c) && closed(x + d + across(d)) && closed(x + d - across(d))) return true;
    return false;
}

Point groupNeighbourMark(const GameState& g, int code, int mark) {
    Point found = 0;
    anyGroupStone(g, code, [&](Point a) {
        for (int d : kNeighbourSteps)
            if (g.keyPointMark[a + d] == mark) {
                found = a + d;
                return true;
            }
        return false;
    });
    return found;
}

Point otherLibertyOfNeighbour(const GameState& g, int e, Point x) {
    for (int d : kNeighbourSteps) {
        const Point y = x + d;
        if (!holds(g, y, e) || libs(g, y) != 2) continue;
        const int s = g.stringId[y];
        const Point other = g.twoLibertyFirst[s] != x ? g.twoLibertyFirst[s] : g.twoLibertySecond[s];
        // Only the first adjacent two-liberty string of e is used. If its other liberty is not
        // free, the result is 0 even if another such string exists.
        return isFree(g, other) ? other : 0;
    }
    return 0;
}

Point diagonalEyePoint(const GameState& g, int code, int k) {
    // For each diagonal (a-22, a-20, a+20, a+22): its vertical and horizontal neighbour of a
    // and the status the horizontal one must exceed.
    struct Side {
        int dg, v, h, hLimit;
    };
    static constexpr Side kSides[4] = {{-22, -21, -1, 3000}, {-20, -21, 1, 3900}, {20, 21, -1, 3900}, {22, 21, 1, 3900}};
    Point found = 0;
    anyGroupStone(g, code, [&](Point a) {
        for (const Side& sd : kSides) {
            const Point D = a + sd.dg;
            if (!isFree(g, D) || g.keyPointMark[D] != k || g.pointStatus[D] >= 3900) continue;
            // The upper-left diagonal needs status above 3000 on its horizontal neighbour, while
            // the other three diagonals need above 3900; the vertical neighbour always needs above
            // 3000.
            const bool settled = (isEmpty(g, a + sd.v) && g.pointStatus[a + sd.v] > 3000) ||
                                 (isEmpty(g, a + sd.h) && g.pointStatus[a + sd.h] > sd.hLimit);
            if (settled) {
                found = D;
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace choice
