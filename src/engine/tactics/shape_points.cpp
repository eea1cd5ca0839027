// Fixed-offset shapes of three liberties in a row: the placement at the middle point,
// its defence, and the middle of a straight three on the edge.

#include <algorithm>

#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// The middle of three liberties lying in one line (step `along`), or 0.
Point middleOf(Point P, Point Q, Point R, int along) {
    const Point lo = std::min({P, Q, R}), hi = std::max({P, Q, R});
    if (hi - lo != 2 * along) return 0;
    for (Point x : {P, Q, R})
        if (x == lo + along) return x;
    return 0;
}

// The step along which P, Q, R lie in one row (1) or one column (21) with a middle, else 0.
int lineStep(const GameState& g, Point P, Point Q, Point R) {
    if (g.rowOf[P] == g.rowOf[Q] && g.rowOf[Q] == g.rowOf[R] && middleOf(P, Q, R, 1)) return 1;
    if (g.colOf[P] == g.colOf[Q] && g.colOf[Q] == g.colOf[R] && middleOf(P, Q, R, 21)) return 21;
    return 0;
}

// Stones of colour c with more than one liberty at both ends m +- 2 * step.
bool cappedBy(const GameState& g, int c, Point m, int step) {
    for (Point end : {m + 2 * step, m - 2 * step})
        if (g.board[end] != c || g.stringLiberties[end] <= 1) return false;
    return true;
}

// Every orthogonal neighbour of x is a b stone, the edge, or one of the liberties P, Q, R.
bool enclosedBy(const GameState& g, int b, Point x, Point P, Point Q, Point R) {
    return !anyNeighbour(x, [&](Point n) {
        return !(g.board[n] == b || g.board[n] == BORDER || n == P || n == Q || n == R);
    });
}

// The straight three on the first line: three enclosed liberties in a row along the
// edge, whose middle point makes two eyes for b (or kills when a takes it).
Point straightThreeMiddle(const GameState& g, int b, Point P, Point Q, Point R, int step) {
    const Point m = middleOf(P, Q, R, step);
    for (Point x : {P, Q, R})
        if (g.edgeLine[x] != 1 || !isFree(g, x) || !enclosedBy(g, b, x, P, Q, R)) return 0;
    const int cross = step == 1 ? 21 : 1;
    const bool alongEdge = g.board[m + cross] == BORDER || g.board[m - cross] == BORDER;
    return alongEdge ? m : 0;
}

}  // namespace

Point middlePointAttack(GameState& g, int a, int b, Point P, Point Q, Point R) {
    const int step = lineStep(g, P, Q, R);
    if (step == 0) return 0;
    const Point m = middleOf(P, Q, R, step);
    if (!cappedBy(g, b, m, step)) return 0;
    const int cross = step == 1 ? 21 : 1;
    const int s = stringOf(g, m + cross) ? stringOf(g, m + cross) : stringOf(g, m - cross);
    if (s == 0 || g.board[m + cross] == b || g.board[m - cross] == b) return 0;
    for (Point side : {m + step, m - step})
        if (!isFree(g, side) || libertiesAfterPlay(g, b, side) <= 2) return 0;
    return tryAfterReply(g, a, b, m, m + step) ? m : 0;
}

Point middlePointDefence(GameState& g, int a, int b, Point P, Point Q, Point R) {
    const int step = lineStep(g, P, Q, R);
    if (step == 0) return 0;
    const Point m = middleOf(P, Q, R, step);
    if (!cappedBy(g, a, m, step)) return straightThreeMiddle(g, b, P, Q, R, step);
    const int cross = step == 1 ? 21 : 1;
    for (int sgn : {1, -1}) {
        const Point q = m + sgn * cross;
        if (g.board[q] != b) continue;
        const Point near = q - step, far = q + step;
        if (!isFree(g, near) || !isFree(g, far)) continue;
        if (libertiesAfterPlay(g, a, near) <= 2 || libertiesAfterPlay(g, a, far) <= 2) continue;
        if (!tryAfterReply(g, b, a, m, m + step)) continue;
        // The hane toward the side where b has no stone one line further out.
        return g.board[q + sgn * cross - step] == b ? far : near;
    }
    return straightThreeMiddle(g, b, P, Q, R, step);
}

}  // namespace tactics
