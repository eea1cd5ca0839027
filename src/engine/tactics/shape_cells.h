#pragma once
// Cell tests shared by the whole-board shape rules. A rule is written once around an
// anchor stone p in one orientation, with offsets (f, r): f steps along the frame's first
// direction and r along its second (in the first frame f = +21 and r = +1, so (1, 0) is
// p+21 and (1, -1) is p+20). The rule is then run in every frame of a list: the four
// rotations in the order +21, -21, +1, -1, or those and their mirror images.

#include <array>

#include "engine/analysis/frames.h"
#include "engine/tactics/candidates.h"
#include "rules/count_walk.h"
#include "rules/game_state.h"
#include "rules/strings.h"

namespace tactics::shape {

using analysis::EdgeFrame;
using rules::GameState;
using rules::Point;
using tactics::proposeFree;

// The four rotations, the first step taken as +21, -21, +1, -1 in that order.
inline constexpr EdgeFrame kTurns[4] = {{21, 1}, {-21, -1}, {1, -21}, {-1, 21}};
// Each rotation followed by its mirror image (the second step reversed).
inline constexpr EdgeFrame kTurnsAndMirrors[8] = {{21, 1},  {21, -1},  {-21, -1}, {-21, 1},
                                                  {1, -21}, {1, 21},   {-1, 21},  {-1, -21}};

// The anchor stone p seen through one frame: OWN is p's colour, OPP the other, and
// `mine` tells whether OWN is the side to move.
struct View {
    GameState& g;
    Point p;
    EdgeFrame fr;
    int own, opp;
    bool mine;

    View(GameState& state, Point anchor, EdgeFrame frame)
        : g(state), p(anchor), fr(frame), own(state.board[anchor]), opp(state.board[anchor] ^ 4),
          mine(state.board[anchor] == state.choice.moverColour) {}

    Point at(int f, int r) const { return fr.at(p, f, r); }
    int cell(int f, int r) const { return g.board[at(f, r)]; }
    bool empty(int f, int r) const { return cell(f, r) == rules::EMPTY; }
    // An empty point without any move mark (suicide, ko, pre-move or recapture marks).
    bool free(int f, int r) const { return g.stringId[at(f, r)] == 0; }
    bool ownAt(int f, int r) const { return cell(f, r) == own; }
    bool oppAt(int f, int r) const { return cell(f, r) == opp; }
    int libs(int f, int r) const { return g.stringLiberties[at(f, r)]; }
    int status(int f, int r) const { return g.pointStatus[at(f, r)]; }
    int id(int f, int r) const { return g.stringId[at(f, r)]; }
    // An OPP stone whose group is living or unsettled (pointStatus > 0).
    bool oppLiving(int f, int r) const { return oppAt(f, r) && status(f, r) > 0; }
    bool ownLiving(int f, int r) const { return ownAt(f, r) && status(f, r) > 0; }
    // Liberties a stone of colour c on the point would have (no captures).
    int after(int c, int f, int r) const { return rules::libertiesAfterPlay(g, c, at(f, r)); }
    // The line of p counted from the edge the first step points to (1 = that edge).
    int lineForward() const { return analysis::lineToward(g, p, fr.f); }
    // The line of p counted from the edge the second step points to.
    int lineRight() const { return analysis::lineToward(g, p, fr.r); }
    // Per-string values of p's own string.
    int size() const { return g.stringSize[g.stringId[p]]; }
    int group() const { return g.groupSize[g.stringId[p]]; }
    // The point chosen by the side: x for the mover's anchor, y otherwise.
    Point pick(Point x, Point y) const { return mine ? x : y; }
};

// Calls rule(p) for each listed stone, walking moveList from the last move back (a point
// listed twice is visited twice; captured points are skipped).
template <typename Rule>
void forEachListedStone(GameState& g, const Rule& rule) {
    for (int i = g.moveCount; i >= 1; --i) {
        const Point p = g.moveList[i];
        if (p > 0 && g.board[p] > 0) rule(p);
    }
}

// Strings once each in string-number order: rules::forEachString (rules/count_walk.h).

// Calls visit(stone) for every stone of string v (the board scanned point by point).
template <typename Visit>
void forEachStoneOf(const GameState& g, int v, const Visit& visit) {
    for (Point q = 132; q <= 308; ++q)
        if (g.board[q] > 0 && g.stringId[q] == v) visit(q);
}

// Runs rule(view) in every frame of the list; rule returns true when it matched and
// the remaining frames are to be skipped. Returns whether any frame matched.
template <std::size_t N, typename Rule>
bool firstFrame(GameState& g, Point p, const EdgeFrame (&frames)[N], const Rule& rule) {
    for (const EdgeFrame& fr : frames)
        if (rule(View(g, p, fr))) return true;
    return false;
}

// Runs rule(view) in every frame of the list.
template <std::size_t N, typename Rule>
void everyFrame(GameState& g, Point p, const EdgeFrame (&frames)[N], const Rule& rule) {
    for (const EdgeFrame& fr : frames) rule(View(g, p, fr));
}

// No orthogonal neighbour of x holds colour a.
inline bool noNeighbourOfColour(const GameState& g, int a, Point x) {
    for (int d : rules::kNeighbourSteps)
        if (g.board[x + d] == a) return false;
    return true;
}

// An orthogonal neighbour of x holds a stone of string t.
inline bool touchesString(const GameState& g, Point x, int t) {
    for (int d : rules::kNeighbourSteps)
        if ((g.board[x + d] == rules::BLACK || g.board[x + d] == rules::WHITE) && g.stringId[x + d] == t) return true;
    return false;
}

// An orthogonal neighbour of x holds a living or unsettled a stone (pointStatus > 0).
inline bool livingNeighbour(const GameState& g, int a, Point x) {
    for (int d : rules::kNeighbourSteps)
        if (g.board[x + d] == a && g.pointStatus[x + d] > 0) return true;
    return false;
}

// A free orthogonal neighbour of p lies beside an a stone whose string has two liberties.
inline bool twoLibertyNeighbour(const GameState& g, int a, Point p) {
    for (int d : rules::kNeighbourSteps) {
        const Point x = p + d;
        if (g.stringId[x] != 0) continue;
        for (int e : rules::kNeighbourSteps)
            if (g.board[x + e] == a && g.stringLiberties[x + e] == 2) return true;
    }
    return false;
}

// Points x stays blocked (board value 2) while `body` runs; the board is restored after.
template <std::size_t N, typename Body>
auto withBlocked(GameState& g, const std::array<Point, N>& xs, const Body& body) {
    for (Point x : xs) g.board[x] = 2;
    auto result = body();
    for (Point x : xs) g.board[x] = rules::EMPTY;
    return result;
}

// With x and y blocked, the one liberty of the string of s, or 0 when it has none or
// more than one (x and y must be empty).
inline Point lastLibertyWithBlocked(GameState& g, Point s, Point x, Point y) {
    if (g.board[x] != rules::EMPTY || g.board[y] != rules::EMPTY) return 0;
    return withBlocked(g, std::array<Point, 2>{x, y}, [&]() -> Point {
        Point u = 0, v = 0;
        if (rules::findTwoLiberties(g, s, u, v)) return 0;
        return rules::findOneLiberty(g, s, u) ? u : 0;
    });
}

// A stone of string v touches an enclosed area (pointStatus > 3900) of more than six
// points (eyeRegionCode mod 1000).
inline bool nearBigArea(const GameState& g, int v) {
    bool near = false;
    forEachStoneOf(g, v, [&](Point q) {
        for (int d : rules::kNeighbourSteps)
            near = near || (g.pointStatus[q + d] > 3900 && g.eyeRegionCode[q + d] % 1000 > 6);
    });
    return near;
}

// No stone of string v touches a big enclosed area.
inline bool notNearBigArea(const GameState& g, int v) { return !nearBigArea(g, v); }

// False when two different strings s and t both touch a big enclosed area.
inline bool notBothNearBigArea(const GameState& g, int s, int t) {
    return s == t || !nearBigArea(g, s) || !nearBigArea(g, t);
}

// ---- guard readings shared by the chains (shape_cells.cpp) ----

// With x, y, z blocked (all empty first, and string s touching pointStatus 3), string
// s keeps one unmarked liberty u where its colour would have at most 5 liberties; true
// when a can then play u with two or more liberties, or u touches a lone stone in atari
// that forms a ko.
bool lastLibertyTest(GameState& g, int a, Point s, Point x, Point y, Point z);

// p stands on the third line with the two points toward the edge empty and a wall of
// three a stones beside it along the third line over an empty second line, which the
// opponent cannot close off at the fourth point along.
bool thirdLineSupport(GameState& g, int a, Point p);

// The connection at x (a neighbour of p) is needed: p's string bends round the point
// beyond x, a would have exactly three liberties there, and b could cut the string
// down to a last liberty on the right (then the left) side of x.
bool connectionHolds(GameState& g, int a, int b, Point x, Point p);

// With b on x (empty) as the next move, a's string at s can be captured. A full point x
// whose a stones all belong to s's string is not read; an occupied x is a check error
// ("point11") and the answer is false.
bool stringCapturableAfterReply(GameState& g, int a, int b, Point x, Point s);

}  // namespace tactics::shape
