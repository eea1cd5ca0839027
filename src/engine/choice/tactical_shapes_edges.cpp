#include "engine/choice/tactical_shapes_edges.h"

#include "engine/analysis/frames.h"
#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;
using analysis::EdgeFrame;

namespace {

// The stone just played when it is the other's, else 0.
Point otherStoneJustPlayed(const GameState& g, int o) {
    if (g.moveCount < 1) return 0;
    const Point i = g.moveList[g.moveCount];
    return i > 0 && g.board[i] == o ? i : 0;
}

// The other's lone stone i, just played on the line `line` from the edge (four liberties,
// three on the first line), stands diagonally under the mover's living stone T one line higher: block it at x
// under T, beside i on the line, so that it cannot slide on into the mover's area behind
// x. The block must stand safely.
Point blockLoneStoneUnder(GameState& g, int o, int m, int line) {
    const Point i = otherStoneJustPlayed(g, o);
    if (i == 0 || libs(g, i) != (line == 1 ? 3 : 4) || status(g, i) <= 0) return 0;
    return alongEdges(g, i, line, [&](const EdgeFrame& f, int side) -> Point {
        const Point x = i + side, T = x - f.f;
        if (!liveStone(g, m, T) || libs(g, T) <= 1 || !isFree(g, x)) return 0;
        if (g.board[x + side] != m && !leansTo(g, m, x + side)) return 0;
        return standsSafely(g, m, o, x) ? x : 0;
    });
}

// The second-line blocks belong to the whole board's endgame: up to this move larger points remain.
constexpr int kSecondLineBlockFrom = 9;

}  // namespace

Point blockLoneSecondLineStone(GameState& g, int o, int m) { return blockLoneStoneUnder(g, o, m, 2); }

Point blockLoneThirdLineStone(GameState& g, int o, int m) { return blockLoneStoneUnder(g, o, m, 3); }

Point blockLoneFirstLineStone(GameState& g, int o, int m) { return blockLoneStoneUnder(g, o, m, 1); }

// The other's stone i, just played, crawls along the third line (its stone behind it on
// the line) under the mover's living fourth-line stone T over i, and the point over the
// next point x is open, so the block at x would stand alone: extend the wall at D, ahead
// of the crawl on the fourth line, which keeps the other low. D must stand safely with the
// points ahead of it and under it open.
Point extendAheadOfThirdLineCrawl(GameState& g, int o, int m) {
    const Point i = otherStoneJustPlayed(g, o);
    if (i == 0 || status(g, i) <= 0) return 0;
    return alongEdges(g, i, 3, [&](const EdgeFrame& f, int side) -> Point {
        const Point T = i - f.f, D = T + side;
        if (g.board[i - side] != o || !liveStone(g, m, T) || libs(g, T) <= 1 || !isFree(g, D)) return 0;
        if (g.board[i + side] != EMPTY || g.board[D + side] != EMPTY) return 0;
        return standsSafely(g, m, o, D) ? D : 0;
    });
}

// The other's single stone A, just played on the second line, attaches under the mover's
// living third-line stone i: block it at D beside it on the second line, diagonal to i, on
// the side of the mover's area, so that it cannot crawl in. The block must stand safely. A
// stone joined to others is a crawl, for which the wall rules answer.
Point blockAttachUnderThirdLine(GameState& g, int o, int m) {
    const Point A = otherStoneJustPlayed(g, o);
    if (A == 0 || status(g, A) <= 0 || g.stringSize[g.stringId[A]] != 1) return 0;
    return alongEdges(g, A, 2, [&](const EdgeFrame& f, int side) -> Point {
        const Point i = A - f.f, D = A + side;
        if (!liveStone(g, m, i) || libs(g, i) != 3 || !isFree(g, D) || !leansTo(g, m, D + side)) return 0;
        return standsSafely(g, m, o, D) ? D : 0;
    });
}

// Late in the game the other's stone H, just played on the second line under the mover's
// living third-line stone, hanes from the other's third-line stone diagonally behind it:
// block it at B beside it on the second line, in front of the mover's area, before it
// pushes on. At the root only, as it is a move of the whole board's endgame.
Point blockSecondLineHane(GameState& g, int o, int m) {
    if (g.searchDepth != 0 || g.moveCount <= kSecondLineBlockFrom) return 0;
    const Point H = otherStoneJustPlayed(g, o);
    if (H == 0 || status(g, H) <= 0) return 0;
    return alongEdges(g, H, 2, [&](const EdgeFrame& f, int side) -> Point {
        const Point B = H - side;
        if (!liveStone(g, m, H - f.f) || !liveStone(g, o, H - f.f + side) || !isFree(g, B)) return 0;
        if (!leansTo(g, m, B) && !leansTo(g, m, B - side)) return 0;
        return standsSafely(g, m, o, B) ? B : 0;
    });
}

}  // namespace choice
