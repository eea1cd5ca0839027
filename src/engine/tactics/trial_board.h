#pragma once
// Internal helpers of the tactical reader: placing and taking back trial stones,
// the guard on moveList and stoneStack, and neighbour walks.

#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace tactics::detail {

using rules::kNeighbourSteps;

// Most stones one trial relabelling can take off (the whole board).
inline constexpr int kMostCapturedAtOnce = 81;

// True when trial moves up to index `lastIndex` fit in moveList and one more trial
// capture of any size fits on stoneStack.
inline bool roomToRead(const GameState& g, int lastIndex) {
    return lastIndex >= 1 && lastIndex < rules::kMoveSlots &&
           g.stackTop + kMostCapturedAtOnce < rules::kStackSlots;
}

// Pops n stones from stoneStack, giving each colour c (the stack slot is cleared).
inline void popStones(GameState& g, int n, int c) {
    for (int i = 0; i < n; ++i) {
        const Point p = g.stoneStack[g.stackTop];
        g.stoneStack[g.stackTop] = 0;
        --g.stackTop;
        g.board[p] = c;
    }
}

// Pushes the stone at p on stoneStack and empties the point.
inline void pushStone(GameState& g, Point p) {
    g.stoneStack[++g.stackTop] = p;
    g.board[p] = rules::EMPTY;
    g.trialStringId[p] = 0;
    g.trialLiberties[p] = 0;
}

// Puts a trial stone of colour c on p as moveList[index].
inline void placeTrial(GameState& g, int c, Point p, int index) {
    g.board[p] = c;
    g.moveList[index] = p;
}

// Takes a trial stone (or a blocked mark) off p and clears its trial labels.
inline void clearTrial(GameState& g, Point p) {
    g.board[p] = rules::EMPTY;
    g.trialStringId[p] = 0;
    g.trialLiberties[p] = 0;
}

// True when p and q are orthogonal neighbours.
inline bool adjacent(Point p, Point q) {
    const int d = p > q ? p - q : q - p;
    return d == 1 || d == 21;
}

}  // namespace tactics::detail
