#pragma once
// Small board helpers shared by the generators for strings with two and three
// liberties: cell predicates on the current labelling and walks over a string's stones.

#include <array>

#include "engine/tactics/trial_board.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace tactics::walk {

using rules::GameState;
using rules::Point;
using rules::kNeighbourSteps;

inline constexpr std::array<int, 4> kDiagonalSteps{-22, -20, 20, 22};

// True for a black or white stone.
inline bool isStone(const GameState& g, Point x) { return g.board[x] == rules::BLACK || g.board[x] == rules::WHITE; }
// An empty point without any mark.
inline bool isFree(const GameState& g, Point x) { return g.board[x] == rules::EMPTY && g.stringId[x] == 0; }
// An empty point that carries mark m.
inline bool carries(const GameState& g, Point x, int m) { return g.board[x] == rules::EMPTY && g.stringId[x] == m; }
// An empty point that carries some mark.
inline bool marked(const GameState& g, Point x) { return g.board[x] == rules::EMPTY && g.stringId[x] != 0; }
// The string id of stone x (0 for anything else).
inline int stringOf(const GameState& g, Point x) { return isStone(g, x) ? g.stringId[x] : 0; }
// The step across the line of d (the two sides of a step along d).
inline int across(int d) { return (d == 21 || d == -21) ? 1 : 21; }
// The step from a first-line point towards the centre (a corner point takes its row's
// edge first); 0 for a point off the first line.
inline int inwardStep(const GameState& g, Point p) {
    if (g.rowOf[p] == g.coord1) return 21;
    if (g.rowOf[p] == g.coord9) return -21;
    if (g.colOf[p] == g.coord1) return 1;
    if (g.colOf[p] == g.coord9) return -1;
    return 0;
}
// The scores of these generators start from the string's size and its weak neighbours.
inline int baseScore(const GameState& g, int s) { return g.stringSize[s] + g.weakNeighbourSize[s]; }

// Some orthogonal neighbour of p satisfies pred.
template <typename Pred>
bool anyNeighbour(Point p, const Pred& pred) {
    for (int d : kNeighbourSteps)
        if (pred(p + d)) return true;
    return false;
}

using rules::anyStoneOf;

// First orthogonal neighbour of p (order +21, -21, +1, -1) whose board is empty, or 0.
inline Point firstEmptyNeighbour(const GameState& g, Point p) {
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == rules::EMPTY) return p + d;
    return 0;
}

// Some c stone next to p has fewer than `liberties` liberties.
inline bool colourNextWithFewer(const GameState& g, int c, Point p, int liberties) {
    return anyNeighbour(p, [&](Point n) { return g.board[n] == c && g.stringLiberties[n] < liberties; });
}

// Some stone next to p (either colour) is in atari.
inline bool atariNext(const GameState& g, Point p) {
    return anyNeighbour(p, [&](Point n) { return isStone(g, n) && g.stringLiberties[n] == 1; });
}

// Runs body with board[x] set to 2 (blocked) for the moment; x must be empty.
template <typename Body>
auto withBlocked(GameState& g, Point x, const Body& body) {
    g.board[x] = 2;
    auto result = body();
    g.board[x] = rules::EMPTY;
    return result;
}

// Runs body with a stone of c on the empty point x for the moment (no capture, no labels).
template <typename Body>
auto withStone(GameState& g, int c, Point x, const Body& body) {
    g.board[x] = c;
    auto result = body();
    g.board[x] = rules::EMPTY;
    return result;
}

}  // namespace tactics::walk
