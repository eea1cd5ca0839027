#pragma once
// The two walks over the position that counting and the analysis share: every stone
// from the last move back, and every string once in string-number order (taken at
// its most recently played stone).

#include "rules/game_state.h"

namespace rules {

// Calls f(p) for every move-list point, last move first, that holds a stone now.
template <class F>
void forEachStone(const GameState& g, F&& f) {
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (p > 0 && (g.board[p] == BLACK || g.board[p] == WHITE)) f(p);
    }
}

// Calls f(p, n) once per string n = 1, 2, ... at its first stone p met walking back.
template <class F>
void forEachString(const GameState& g, F&& f) {
    int next = 1;
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (p > 0 && (g.board[p] == BLACK || g.board[p] == WHITE) && g.stringId[p] == next) {
            f(p, next);
            ++next;
        }
    }
}

// Calls visit(p) for the stones of string s from the last move back; stops at the first
// visit that answers true and returns true then.
template <class F>
bool anyStoneOf(const GameState& g, int s, F&& visit) {
    for (int m = g.moveCount; m >= 1; --m) {
        const Point p = g.moveList[m];
        if (p > 0 && (g.board[p] == BLACK || g.board[p] == WHITE) && g.stringId[p] == s && visit(p)) return true;
    }
    return false;
}

// The four orthogonal steps in fill order, then the four diagonal steps in the
// order north-west, north-east, south-west, south-east.
inline constexpr int kOrthogonal[4] = {21, -21, 1, -1};
inline constexpr int kDiagonal[4] = {-22, -20, 20, 22};

inline bool isStone(int v) { return v == BLACK || v == WHITE; }

}  // namespace rules
