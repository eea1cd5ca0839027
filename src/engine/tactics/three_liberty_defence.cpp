// The defence of the mover's strings with three liberties: when an approach by the
// attacker would really hurt, extend where the string gains more than three liberties,
// take the guard point of a liberty the attacker cannot use, or make the extension that
// reading proves.

#include <array>

#include "engine/analysis/frames.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// A stone q of s runs out in direction d to a strong b string two points away.
bool runsOut(const GameState& g, int b, Point q, int d) {
    const Point x = q + d, far = q + 2 * d;
    const int side = across(d);
    if (g.board[x] != EMPTY || g.board[x + side] != EMPTY || g.board[x - side] != EMPTY) return false;
    return g.board[far] == b && g.stringId[far] != g.stringId[q] && g.stringLiberties[far] > 2;
}

// Step 3: the string can connect out, or a neighbour is already lost.
bool canConnectOut(const GameState& g, int a, int b, int s) {
    return anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const int side = across(d);
            const bool pinched = g.board[q + side] == a && g.board[q - side] == a;
            if (!pinched && runsOut(g, b, q, d)) return true;
        }
        return anyNeighbour(q, [&](Point n) { return g.pointStatus[n] == -12; });
    });
}

// The second-line point x with both its neighbours along that line empty.
bool openSecondLine(const GameState& g, Point x) {
    for (const analysis::EdgeFrame& fr : analysis::kEdgeFrames)
        if (analysis::lineToward(g, x, fr.f) == 2 && g.board[x + fr.r] == EMPTY && g.board[x - fr.r] == EMPTY)
            return true;
    return false;
}

struct Reading { int i, p, q; };  // liberty index and the two others, in reading order
constexpr Reading kReadings[] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};

}  // namespace

void threeLibertyDefence(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone], v = g.pointStatus[stone];
    if (v > 0 && g.moveCount < 5 && g.stringSize[s] < 3 && g.edgeLine[stone] == 1) return;
    if (v > 1500 && g.stringGroupDigit[s] < 3) return;
    if (v < 0 && noWeakNeighbour(g, a, stone, 4) == 1) return;
    if (twoMoveCapture(g, a, stone, 3)) return;
    std::array<Point, 3> X{};
    if (!findThreeLiberties(g, stone, X[0], X[1], X[2])) return;
    const int base = baseScore(g, s);
    const Point middle = middlePointDefence(g, a, b, X[1], X[2], X[0]);
    if (middle > 0) {
        propose(g, middle, base);
        return;
    }
    if (canConnectOut(g, a, b, s)) return;
    std::array<int, 3> m{}, e{};
    for (int i = 0; i < 3; ++i) m[i] = libertiesAfterPlay(g, a, X[i]);
    for (int i = 0; i < 3; ++i)
        if (m[i] < 2 && connectableLiberty(g, X[i], b, s)) return;
    // Liberties closed to the attacker, and the guard point of a liberty with one.
    std::array<bool, 3> closed{};
    std::array<Point, 3> guard{};
    for (int i = 0; i < 3; ++i) closed[i] = m[i] < 2;
    for (int i : {0, 2, 1}) {
        if (m[i] != 1) continue;
        for (int j : {0, 2, 1})
            if (j != i && m[j] >= 2 && detail::adjacent(X[i], X[j])) {
                closed[i] = false;
                guard[i] = X[j];
                break;
            }
    }
    for (int i = 0; i < 3; ++i) {
        int othersClosed = 0;
        for (int j = 0; j < 3; ++j) othersClosed += j != i && closed[j];
        if (othersClosed != 1) guard[i] = 0;
    }
    if (closed[0] + closed[1] + closed[2] > 1) return;
    for (int i = 0; i < 3; ++i) e[i] = libertiesAfterPlay(g, b, X[i]);
    if ((e[0] > 3) + (e[1] > 3) + (e[2] > 3) > 1) return;
    const bool nearEdge = g.edgeLine[X[0]] <= 2 && g.edgeLine[X[1]] <= 2 && g.edgeLine[X[2]] <= 2;
    if (nearEdge && e[0] <= 3 && e[2] <= 3 && e[1] < 4) return;
    const int k = g.moveCount;
    bool danger = false;
    for (const Reading& r : kReadings) {
        const Point x = X[r.i], p = X[r.p], q = X[r.q];
        if (openSecondLine(g, x) || tryMove(g, a, b, k, x)) continue;
        if (approachHolds(g, b, a, e[r.p], e[r.q], p, q, x) ||
            (netHolds(g, b, a, k, p, q, x) && netHolds(g, b, a, k, q, p, x))) {
            danger = true;
            break;
        }
    }
    if (!danger) return;
    Point f = 0;
    for (int i : {0, 2, 1})
        if (f == 0 && e[i] > 3) {
            f = X[i];
            const Point shape = defenceShapePoint(g, a, b, stone, f);
            if (shape > 0) f = shape;
        }
    for (int i : {0, 2, 1})
        if (f == 0 && guard[i] > 0 && surroundedByOwn(g, b, X[i])) f = guard[i];
    Point fallback = 0;
    for (const Reading& r : kReadings) {
        if (f != 0 || e[r.i] != 3) continue;
        const int held = extensionHolds(g, a, b, X[r.p], X[r.q], X[r.i]);
        if (held == 1) f = X[r.i];
        if (held == -1 && fallback == 0) fallback = X[r.i];
    }
    if (f == 0) f = fallback;
    if (f > 0) propose(g, f, base);
}

}  // namespace tactics
