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

// The other's stone i, just played on the line `line` from the edge, stands diagonally
// under the mover's living stone T one line higher: block it at x under T, beside i on
// the line, so that it cannot slide on into the mover's area behind x. The block must
// stand safely. On the first line i has three liberties, alone or as the descent from the
// other's second-line stone beside T; on the second line it is a single stone with all
// its neighbours empty; on the third line (four liberties) the second line under it must
// be the mover's area too, else the stone extends the other's own side and the block is
// not urgent.
Point blockStoneUnder(GameState& g, int o, int m, int line) {
    const Point i = otherStoneJustPlayed(g, o);
    if (i == 0 || status(g, i) <= 0) return 0;
    if (line == 1 ? libs(g, i) != 3 : libs(g, i) != 4 || (line == 2 && g.stringSize[g.stringId[i]] != 1)) return 0;
    return alongEdges(g, i, line, [&](const EdgeFrame& f, int side) -> Point {
        const Point x = i + side, T = x - f.f;
        if (!liveStone(g, m, T) || libs(g, T) <= 1 || !isFree(g, x)) return 0;
        if (g.board[x + side] != m && !leansTo(g, m, x + side)) return 0;
        if (line == 3 && g.board[i + f.f] != m && !leansTo(g, m, i + f.f)) return 0;
        return standsSafely(g, m, o, x) ? x : 0;
    });
}

// The late second-line block belongs to the whole board's endgame: up to this move
// larger points remain.
constexpr int kSecondLineBlockFrom = 9;

// The hane under a third-line attachment is a move of the middle game on: up to this move
// larger points remain.
constexpr int kThirdLineHaneFrom = 10;

}  // namespace

Point blockLoneSecondLineStone(GameState& g, int o, int m) { return blockStoneUnder(g, o, m, 2); }

Point blockLoneThirdLineStone(GameState& g, int o, int m) { return blockStoneUnder(g, o, m, 3); }

Point blockFirstLineStone(GameState& g, int o, int m) { return blockStoneUnder(g, o, m, 1); }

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

// The other's stone O2, just played, makes a string of two with O1 behind it, and the
// mover's living stones stand side by side with both: hane at the head H, in front of O2
// and diagonal to the mover's stone beside it, which keeps the pair from getting out. The
// head must lie off the first two lines (there it would only be a block at the edge) and,
// on the third line, point away from the edge: a pair crawling along the third line under
// the mover's stones is met by the wall rules. The point beside the head in front of the
// mover's stone must be open (else the mover just blocks) and the hane must stand safely.
Point haneAtTheHeadOfTwo(GameState& g, int o, int m) {
    const Point O2 = otherStoneJustPlayed(g, o);
    if (O2 == 0 || status(g, O2) <= 0 || libs(g, O2) >= 5 || g.stringSize[g.stringId[O2]] != 2) return 0;
    for (int d : kNeighbourSteps) {
        const Point O1 = O2 - d, H = O2 + d;
        if (g.stringId[O1] != g.stringId[O2] || !isFree(g, H) || g.edgeLine[H] < 3) continue;
        if (g.edgeLine[H] == 3 && g.edgeLine[O2] == 3) continue;
        for (int a : {across(d), -across(d)}) {
            const Point X2 = O2 + a, X1 = O1 + a;
            if (!liveStone(g, m, X2) || !liveStone(g, m, X1) || libs(g, X2) <= 2 || libs(g, X1) <= 2) continue;
            if (g.board[X2 + d] == EMPTY && standsSafely(g, m, o, H)) return H;
        }
    }
    return 0;
}

// After the opening the other's single stone A, just played on the third line, attaches
// beside the mover's living third-line stone i, and the mover's area lies under A: hane
// under it at D on the second line, diagonal to i, which takes A's base. The hane must
// stand safely. A stone nearer another edge (by a corner) has no base there to take.
Point haneUnderThirdLineAttach(GameState& g, int o, int m) {
    if (g.moveCount <= kThirdLineHaneFrom) return 0;
    const Point A = otherStoneJustPlayed(g, o);
    if (A == 0 || status(g, A) <= 0 || g.stringSize[g.stringId[A]] != 1 || g.edgeLine[A] != 3) return 0;
    return alongEdges(g, A, 3, [&](const EdgeFrame& f, int side) -> Point {
        const Point i = A - side, D = A + f.f;
        if (!liveStone(g, m, i) || libs(g, i) != 3 || !isFree(g, D) || !leansTo(g, m, D)) return 0;
        return standsSafely(g, m, o, D) ? D : 0;
    });
}

// The other's stone H, just played on the first line, hanes under the mover's second-line
// two-liberty stone i from the other's stone beside i: block it at D on the first line,
// beside H and diagonal to i, in the mover's area, which puts H in atari. The block must
// stand safely.
Point blockFirstLineHane(GameState& g, int o, int m) {
    const Point H = otherStoneJustPlayed(g, o);
    if (H == 0 || status(g, H) <= 0) return 0;
    return alongEdges(g, H, 1, [&](const EdgeFrame& f, int side) -> Point {
        const Point i = H - f.f, D = H - side;
        if (!liveStone(g, m, i) || libs(g, i) != 2 || g.board[i + side] != o) return 0;
        if (!isFree(g, D) || !leansTo(g, m, D)) return 0;
        return standsSafely(g, m, o, D) ? D : 0;
    });
}

// The other's single stone A, just played on the third line, presses on top of the
// mover's living second-line stone S: hane at x beside A on the third line, on the side
// where the mover's area lies behind, so that A cannot push along the line into it. The
// hane must stand safely and the point under it, beside S, must be open or the mover's. A
// stone next to a string in atari is a fight, not a press, and a stone nearer another
// edge is in a corner.
Point haneAgainstThePress(GameState& g, int o, int m) {
    const Point A = otherStoneJustPlayed(g, o);
    if (A == 0 || status(g, A) <= 0 || libs(g, A) != 3 || g.stringSize[g.stringId[A]] != 1) return 0;
    if (g.atariNeighbour[g.stringId[A]] != 0 || g.edgeLine[A] != 3) return 0;
    return alongEdges(g, A, 3, [&](const EdgeFrame& f, int side) -> Point {
        const Point S = A + f.f, x = A + side;
        if (!liveStone(g, m, S) || libs(g, S) <= 2 || !isFree(g, x) || g.board[x + f.f] == o) return 0;
        if (!leansTo(g, m, x + side) && !leansTo(g, m, x + f.f)) return 0;
        return standsSafely(g, m, o, x) ? x : 0;
    });
}

}  // namespace choice
