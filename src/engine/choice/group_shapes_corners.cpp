// The fixed corner shapes around the 2-2 point, tested for each corner with the colours
// (f, g) given by the caller: set A (score 10) and set B (score 5). Points are written
// for the corner at grid (6, 6) and mirrored onto the other three corners.
#include <utility>

#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"

namespace choice {

namespace {

// Grid point (row, col) written for the corner (6, 6), mirrored onto corner k
// (0: (6, 6), 1: (6, 14), 2: (14, 6), 3: (14, 14)); `transposed` swaps row and column
// first, giving the second shape of a set.
Point cornerPoint(int k, bool transposed, int row, int col) {
    if (transposed) std::swap(row, col);
    if (k & 2) row = 20 - row;
    if (k & 1) col = 20 - col;
    return 21 * row + col;
}

struct Corner {
    const GameState& g;
    int k;
    bool tr;
    Point at(int row, int col) const { return cornerPoint(k, tr, row, col); }
    bool has(int row, int col, int c) const { return holds(g, at(row, col), c); }
    int libsAt(int row, int col) const { return libs(g, at(row, col)); }
    bool free(int row, int col) const { return isFree(g, at(row, col)); }
    bool empty(int row, int col) const { return isEmpty(g, at(row, col)); }
};

// Set A on one corner and one of its two shapes.
void shapeA(ShapeRun& run, const Corner& w, int f, int gc, bool firstPass) {
    if (!w.has(7, 7, gc) || w.libsAt(7, 7) != 3 || !w.empty(6, 6) || !w.empty(8, 8) || !w.free(6, 7) || !w.free(7, 6))
        return;
    if (!w.has(8, 7, f) || w.libsAt(8, 7) != 3 || run.g.pointStatus[w.at(8, 7)] >= 2) return;
    if (!w.has(6, 8, f) || w.libsAt(6, 8) != 3 || !w.has(7, 9, gc) || w.libsAt(7, 9) <= 1 || !w.free(7, 8)) return;
    tactics::propose(run.g, firstPass ? w.at(6, 7) : w.at(7, 8), 10);
}

// Set B on one corner and one of its two shapes.
void shapeB(ShapeRun& run, const Corner& w, int f, int gc, bool firstPass) {
    const GameState& g = run.g;
    if (!w.has(7, 7, gc) || w.libsAt(7, 7) != 3 || !w.empty(6, 6)) return;
    if (!w.free(6, 7) || !w.free(6, 8) || !w.free(7, 6) || !w.free(8, 6)) return;
    if (!w.has(7, 8, gc) || !w.has(6, 9, f) || g.pointStatus[w.at(6, 9)] <= 0) return;
    const Point beside = w.at(7, 8);
    const bool weak = w.libsAt(6, 9) == 2 ||
                      (g.pointStatus[beside] > 2000 && tableOf(g, g.stringGroupDigit, beside) == 4);
    if (weak) tactics::propose(run.g, firstPass ? w.at(6, 8) : w.at(6, 7), 5);
}

}  // namespace

void cornerShapesA(ShapeRun& run, int f, int gc, bool firstPass) {
    for (int k = 0; k < 4; ++k)
        for (bool tr : {false, true}) shapeA(run, Corner{run.g, k, tr}, f, gc, firstPass);
}

void cornerShapesB(ShapeRun& run, int f, int gc, bool firstPass) {
    for (int k = 0; k < 4; ++k)
        for (bool tr : {false, true}) shapeB(run, Corner{run.g, k, tr}, f, gc, firstPass);
}

}  // namespace choice
