#pragma once
// The cell tests shared by the hand-written shape rule lists: what a cell holds, its
// string's liberties, its area code, and the walk over the stones from the last move back.

#include <cstddef>
#include <utility>

#include "engine/analysis/analysis.h"
#include "engine/analysis/frames.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"
#include "rules/game_state.h"
#include "rules/strings.h"

namespace choice::cells {

using rules::GameState;
using rules::Point;

inline constexpr int kSettled = 3900;  // statuses above this are settled territory (4000, 5000)

// An empty point with no ko, suicide or pre-move mark.
inline bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0; }
inline int status(const GameState& g, Point x) { return g.pointStatus[x]; }
inline int libs(const GameState& g, Point x) { return g.stringLiberties[x]; }
inline bool isStone(const GameState& g, Point x) { return g.board[x] == rules::BLACK || g.board[x] == rules::WHITE; }
inline bool settled(const GameState& g, Point x) { return g.pointStatus[x] > kSettled; }
// A stone of c with positive status on x.
inline bool liveStone(const GameState& g, int c, Point x) { return g.board[x] == c && g.pointStatus[x] > 0; }

// The stone just played when it is o's, else 0 (also after a pass or before any move).
inline Point otherStoneJustPlayed(const GameState& g, int o) {
    const Point i = g.moveCount > 0 ? g.moveList[g.moveCount] : 0;
    return i > 0 && g.board[i] == o ? i : 0;
}

// try(c, x): the liberties of the string a stone of c on the empty point x would form.
inline int tryPlay(GameState& g, int c, Point x) { return rules::libertiesAfterPlay(g, c, x); }

// A stone of c at x keeps two liberties or more and e cannot take it.
inline bool standsSafely(GameState& g, int c, int e, Point x) {
    return rules::libertiesAfterPlay(g, c, x) > 1 && !tactics::tryMove(g, c, e, g.moveCount, x);
}

// The perpendicular step of d (d = +-21 or +-1).
constexpr int across(int d) { return d == 21 || d == -21 ? 1 : 21; }

// Calls visit(x) for each stone from the last move back until it returns a point > 0.
template <typename Visit>
Point walkStones(const GameState& g, const Visit& visit) {
    for (int k = g.moveCount; k >= 1; --k) {
        const Point x = g.moveList[k];
        if (x <= 0 || !isStone(g, x)) continue;
        if (Point p = visit(x)) return p;
    }
    return 0;
}

// Calls visit(x) for each stone of colour c from the last move back, until it returns > 0.
template <typename Visit>
Point walkColour(const GameState& g, int c, const Visit& visit) {
    return walkStones(g, [&](Point x) { return g.board[x] == c ? visit(x) : Point{0}; });
}

// Calls visit(f, side) for each edge frame f whose edge lies `line` lines from i and for
// each of the two steps along that edge (f.r first), in frame order, until it returns a
// point > 0; that point, or 0.
template <typename Visit>
Point alongEdges(const GameState& g, Point i, int line, const Visit& visit) {
    for (const analysis::EdgeFrame& f : analysis::kEdgeFrames) {
        if (analysis::lineToward(g, i, f.f) != line) continue;
        for (int side : {f.r, -f.r})
            if (Point x = visit(f, side)) return x;
    }
    return 0;
}

// The two liberties of the two-liberty string at i, the first one found first.
inline std::pair<Point, Point> twoLiberties(GameState& g, Point i) {
    Point a = 0, b = 0;
    rules::findTwoLiberties(g, i, a, b);
    return {a, b};
}

// The liberty x of the other's two-liberty string at i where the mover's stone gets more
// than two liberties and the other's escape at the remaining liberty would get at most two
// (one once the atari stone stands); 0 if neither liberty fits.
inline Point escapelessAtari(GameState& g, int o, int m, Point i) {
    const auto [L1, L2] = twoLiberties(g, i);
    for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}})
        if (isFree(g, x) && rules::libertiesAfterPlay(g, m, x) > 2 && rules::libertiesAfterPlay(g, o, y) <= 2) return x;
    return 0;
}

// One numbered rule of a shape list: its finder gets (state, other colour, mover colour).
struct ShapeRule {
    int number;
    Point (*find)(GameState&, int, int);
};

// Tries the rules in order with `no` set to each rule's number; the first point > 0 wins.
template <std::size_t N>
Point firstRuleThatFires(GameState& g, int& no, const ShapeRule (&rules)[N], int o, int m) {
    for (const ShapeRule& r : rules) {
        no = r.number;
        if (Point p = r.find(g, o, m); p > 0) return p;
    }
    return 0;
}

// The point of the rule numbered `number` alone (0 when it does not fire or is not in the
// list); for probing a single rule on recorded games.
template <std::size_t N>
Point ruleNumbered(GameState& g, const ShapeRule (&rules)[N], int number, int o, int m) {
    for (const ShapeRule& r : rules)
        if (r.number == number) return r.find(g, o, m);
    return 0;
}

}  // namespace choice::cells

namespace choice::cells {

using analysis::enclosedCode;

// x is c's enclosed area or c's provisional claim (3200 black, 3100 white).
inline bool leansTo(const GameState& g, int c, Point x) {
    return g.pointStatus[x] == enclosedCode(c) || g.pointStatus[x] == analysis::provisionalCode(c);
}

}  // namespace choice::cells
