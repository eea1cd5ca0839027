// The guard readings that several shape-rule chains share.

#include "engine/tactics/shape_cells.h"

#include "engine/tactics/reading.h"

namespace tactics::shape {

using namespace rules;

namespace {

// A neighbour of u is a one-stone string in atari that forms a ko shape.
bool koStoneBeside(const GameState& g, Point u) {
    for (int d : kNeighbourSteps) {
        const Point n = u + d;
        // Only a one-stone string in atari next to u is tested with koShape.
        if (g.board[n] > 0 && g.stringLiberties[n] == 1 && g.stringSize[g.stringId[n]] == 1 &&
            koShape(g, g.board[n], u, n))
            return true;
    }
    return false;
}

}  // namespace

bool lastLibertyTest(GameState& g, int a, Point s, Point x, Point y, Point z) {
    if (g.board[x] != EMPTY || g.board[y] != EMPTY || g.board[z] != EMPTY) return false;
    // Nothing is read unless s's string touches a point with pointStatus 3.
    if (!touchesStatus(g, g.stringId[s], 3)) return false;
    const int colour = g.board[s];
    return withBlocked(g, std::array<Point, 3>{x, y, z}, [&] {
        Point u = 0, w = 0;
        if (findTwoLiberties(g, s, u, w) || !findOneLiberty(g, s, u)) return false;
        // u must carry no move mark (stringId 0), and s's own colour at u must have at most 5
        // liberties.
        if (g.stringId[u] != 0 || libertiesAfterPlay(g, colour, u) > 5) return false;
        return libertiesAfterPlay(g, a, u) >= 2 || koStoneBeside(g, u);
    });
}

bool thirdLineSupport(GameState& g, int a, Point p) {
    for (const EdgeFrame& fr : kTurnsAndMirrors) {
        const View v(g, p, fr);
        // Only frames in which p is on the third line counted forward, with the two points toward
        // that edge empty, are tested.
        if (v.lineForward() != 3 || !v.empty(1, 0) || !v.empty(2, 0)) continue;
        bool wall = true;
        // The wall needs a at (0,1), (0,2) and (0,3), each with an empty point at (1,r) on its
        // edge side.
        for (int r = 1; r <= 3 && wall; ++r) wall = v.cell(0, r) == a && v.empty(1, r);
        if (!wall) continue;
        const Point end = v.at(0, 4);
        if (g.board[end] == a || g.board[end] == BORDER) return true;
        // An empty end point still counts when the opponent's stone there would have fewer than 3
        // liberties.
        if (g.board[end] == EMPTY && libertiesAfterPlay(g, a ^ 4, end) < 3) return true;
    }
    return false;
}

bool connectionHolds(GameState& g, int a, int b, Point x, Point p) {
    const int d = x - p;
    // The frame's first step points from p to x; any step other than +21, -21 or +1 takes the last
    // rotation, which is the -1 step.
    const EdgeFrame fr = d == 21 ? kTurns[0] : d == -21 ? kTurns[1] : d == 1 ? kTurns[2] : kTurns[3];
    const View v(g, p, fr);
    if (!v.empty(2, 0) || v.after(a, 2, 0) != 3) return false;
    for (int side : {1, -1}) {
        if (!v.empty(1, side) || !v.empty(2, side)) continue;
        // On that side, the points at (1, 2·side) and (2, 2·side) must both belong to p's own
        // string.
        if (v.id(1, 2 * side) != v.id(0, 0) || v.id(2, 2 * side) != v.id(0, 0)) continue;
        if (lastLibertyTest(g, b, p, v.at(2, side), v.at(1, side), x)) return true;
    }
    return false;
}

bool stringCapturableAfterReply(GameState& g, int a, int b, Point x, Point s) {
    if (g.board[x] != EMPTY) {
        g.screen->setText("Label20", "point11  確認エラー");
        return false;
    }
    int occupied = 0;
    bool onlyS = true;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        // Counts x's occupied neighbours and notes whether any a stone beside x belongs to a
        // string other than s's.
        if (g.board[n] != EMPTY) ++occupied;
        if (g.board[n] == a && g.stringId[n] != g.stringId[s]) onlyS = false;
    }
    // Two or more occupied neighbours whose a stones are all in s's string give false without
    // reading.
    if (occupied >= 2 && onlyS) return false;
    return stringAfterReply(g, a, b, x, s);
}

}  // namespace tactics::shape
