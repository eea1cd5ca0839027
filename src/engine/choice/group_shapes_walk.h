#pragma once
// What every rule group of the group shape generator shares: the walk over the stones
// from the last move back with the facts of each stone's string, the run's own state
// (the set of points already proposed by the key-point groups, the handled marks) and
// the small cell tests the rules are written with.

#include <array>
#include <source_location>

#include "engine/analysis/frames.h"
#include "rules/game_state.h"
#include "rules/strings.h"

namespace choice {

using rules::GameState;
using rules::Point;

// The handled mark in regionMark: every stone of a group some rule group has served.
inline constexpr int kHandledMark = 99;

// One run of the generator: the colours of the choice and the proposed set.
struct ShapeRun {
    GameState& g;
    int o;  // otherColour
    int m;  // moverColour
    std::array<Point, 15> proposed{};
    int proposedCount = 0;
};

// A stone of the walk with the facts of its string.
struct ShapeStone {
    Point a;
    int c, e;   // its colour and the opponent's
    int s;      // string number
    int gs;     // groupSize
    int wn;     // weakNeighbourSize
    int prio;   // weakGroupPriority
    int digit;  // stringGroupDigit
};

// The facts of the stone on a (which must hold a stone).
ShapeStone stoneAt(const GameState& g, Point a);

// Calls visit(stone) for every stone listed in moveList, from the last entry back.
template <typename Visit>
void forEachListedStone(const GameState& g, const Visit& visit) {
    for (int i = g.moveCount; i >= 1; --i) {
        const Point a = g.moveList[i];
        if (a <= 0 || (g.board[a] != rules::BLACK && g.board[a] != rules::WHITE)) continue;
        visit(stoneAt(g, a));
    }
}

// Calls visit(stone) for each string once, in increasing string number (each at the
// first of its stones met from the last move back).
template <typename Visit>
void forEachStringOnce(const GameState& g, const Visit& visit) {
    int next = 1;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point a = g.moveList[i];
        if (a <= 0 || g.board[a] <= 0 || g.stringId[a] != next) continue;
        ++next;
        visit(stoneAt(g, a));
    }
}

// The group of stone a was served by an earlier rule group of this run.
inline bool isHandled(const GameState& g, Point a) { return g.regionMark[a] == kHandledMark; }

// Marks handled every listed stone whose pointStatus is code.
void markGroupHandled(GameState& g, int code);

// Clears the handled marks over the whole grid.
void clearHandled(GameState& g);

// True when x was already proposed in this run; otherwise records it (while there is
// room) and returns false.
bool seenBefore(ShapeRun& run, Point x);

// Proposes x with score and, when the rule group serves the whole group, marks a's group handled.
void proposeFor(ShapeRun& run, const ShapeStone& st, Point x, int score, bool handles,
                std::source_location from = std::source_location::current());

// ---- cell tests ----

inline bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0; }
inline bool isEmpty(const GameState& g, Point x) { return g.board[x] == rules::EMPTY; }
inline bool holds(const GameState& g, Point x, int c) { return g.board[x] == c; }
inline bool isStone(const GameState& g, Point x) { return g.board[x] == rules::BLACK || g.board[x] == rules::WHITE; }
inline bool offBoard(const GameState& g, Point x) { return g.board[x] == rules::BORDER; }
inline int libs(const GameState& g, Point x) { return g.stringLiberties[x]; }
// The liberties of the string on x, 0 for an empty point.
inline int stoneLibs(const GameState& g, Point x) { return isStone(g, x) ? g.stringLiberties[x] : 0; }
// The string table entry of the stone on x (x must hold a stone).
inline int tableOf(const GameState& g, const rules::StringTable& t, Point x) { return t[g.stringId[x]]; }
// Free, or carrying the self-atari mark of the computer.
inline bool freeOrSelfAtari(const GameState& g, Point x) {
    return g.stringId[x] == 0 || g.stringId[x] == rules::MARK_SELF_ATARI;
}

// The farther points of a (a jump through each empty neighbour, then its knight's points
// through an empty side cell), in the rule groups' order: a + 42, a + 41, a + 43 below,
// a - 42, a - 43, a - 41 above, a + 2, a - 19, a + 23 right, a - 2, a - 23, a + 19 left.
// visit(direction, point) returns true to end that direction.
template <typename Visit>
void forFartherPoints(const GameState& g, Point a, const Visit& visit) {
    for (int d : {21, -21, 1, -1}) {
        if (g.board[a + d] != rules::EMPTY) continue;
        const int p = d == 21 || d == -21 ? 1 : 21;
        if (visit(d, a + 2 * d)) continue;
        if (g.board[a + d - p] == rules::EMPTY && visit(d, a + 2 * d - p)) continue;
        if (g.board[a + d + p] == rules::EMPTY) visit(d, a + 2 * d + p);
    }
}

// A stone of colour c with a positive status stands on x.
inline bool positiveStone(const GameState& g, Point x, int c) { return holds(g, x, c) && g.pointStatus[x] > 0; }
// The group has one or two life points short of settled (weakGroupPriority 12 or 13).
inline bool prio12or13(const ShapeStone& st) { return st.prio == 12 || st.prio == 13; }
// The eye-point mark of colour c's groups (22 black, 24 white).
inline int eyeMark(int c) { return c == rules::BLACK ? 22 : 24; }
// The vital-point mark of colour c's four-point eye spaces (19 black, 20 white).
inline int fourPointMark(int c) { return c == rules::BLACK ? 19 : 20; }

// The diagonal neighbours in the order the rule groups try them.
inline constexpr std::array<int, 4> kDiagonalSteps{-22, -20, 20, 22};

// The step across the line of direction d (1 for d = +-21, 21 for d = +-1).
inline int across(int d) { return d == 21 || d == -21 ? 1 : 21; }

// The two orthogonal neighbours of a next to its diagonal a + dg (vertical one first).
inline std::array<Point, 2> cellsBeside(Point a, int dg) {
    const int v = dg < -1 ? -21 : 21;
    return {a + v, a + (dg - v)};
}

// The line cases of a stone on line `line` (2 or 3): frames with f = t (towards the
// nearer edge) and r = u (along the line), in the order rowOf low, rowOf high, colOf
// low, colOf high. Returns how many apply (0..2).
int lineCases(const GameState& g, Point a, int line, std::array<analysis::EdgeFrame, 2>& out);

// Calls visit(t, u) for each line case of a on line `line`, in the standard order, until
// a call answers true (a rule that proposed, or one that is done); true then.
template <typename Visit>
bool anyLineCase(const GameState& g, Point a, int line, const Visit& visit) {
    std::array<analysis::EdgeFrame, 2> cases;
    const int n = lineCases(g, a, line, cases);
    for (int i = 0; i < n; ++i)
        if (visit(cases[i].f, cases[i].r)) return true;
    return false;
}

// Calls visit(t, u) for every line case of a on line `line`, in the standard order.
template <typename Visit>
void forLineCases(const GameState& g, Point a, int line, const Visit& visit) {
    anyLineCase(g, a, line, [&](int t, int u) {
        visit(t, u);
        return false;
    });
}

// Calls visit(t, d) for each line case of a on line `line` and both steps d = u, -u
// along the line, until a call answers true (a rule that proposed); true then.
template <typename Visit>
bool anyStepAlongLine(const GameState& g, Point a, int line, const Visit& visit) {
    return anyLineCase(g, a, line, [&](int t, int u) { return visit(t, u) || visit(t, -u); });
}

}  // namespace choice
