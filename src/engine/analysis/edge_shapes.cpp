#include "engine/analysis/edge_shapes.h"

#include "engine/analysis/analysis.h"
#include "engine/analysis/frames.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::EMPTY;
using rules::GameState;
using rules::kOrthogonal;
using rules::Point;

namespace {

constexpr int kEdgeShapeMark = 4;

// The life the eye space at x loses: minus the own enclosed points next to it, one
// less when three of them meet at x and the opponent holds both diagonals behind it,
// one more for each such point backed on its far side by another enclosed point, an
// own stone or the edge (that part of the space survives the intrusion).
int lossAt(const GameState& g, Point x, int h, int opp, EdgeFrame fr) {
    int c = 0;
    for (int d : kOrthogonal) c -= g.pointStatus[x + d] == h && g.board[x + d] == EMPTY ? 1 : 0;
    if (c >= -1) return 0;
    if (c == -3 && g.board[fr.at(x, -1, -1)] == opp && g.board[fr.at(x, -1, 1)] == opp) --c;
    const int own = rules::opponent(opp);
    for (int d : kOrthogonal) {
        const Point n = x + d, beyond = n + d;
        if (g.pointStatus[n] != h || g.board[n] != EMPTY) continue;
        const bool backed = (g.board[beyond] == EMPTY && g.pointStatus[beyond] == h) || g.board[beyond] == own ||
                            g.board[beyond] == rules::BORDER;
        c += backed ? 1 : 0;
    }
    return c < -1 ? c + 1 : c;
}

}  // namespace

void edgeDiagonalShapes(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int code = g.pointStatus[s];
        if (code <= 1000 || lifeDigit(code) >= 5) return;
        const int own = g.board[s], opp = rules::opponent(own);
        const int e = provisionalCode(own), h = enclosedCode(own);
        for (const EdgeFrame& fr : kEightFrames) {
            // Facing the edge f, on the side r: the point diagonally in front on the
            // other side hangs on the empty point in front.
            if (g.board[fr.at(s, 1, 0)] != EMPTY) continue;
            if (lineToward(g, s, fr.f) != 2 && g.board[fr.at(s, 2, 0)] != own) continue;
            const Point x = fr.at(s, 1, -1);
            if (g.board[fr.at(s, 0, -1)] != EMPTY || g.pointStatus[x] != e || g.board[x] != EMPTY) continue;
            if (g.board[fr.at(s, 1, 1)] != opp || g.board[fr.at(s, 0, -2)] != own) continue;
            const int loss = lossAt(g, x, h, opp, fr);
            if (loss == 0) continue;
            g.keyPointMark[x] = kEdgeShapeMark;
            raiseLife(g, g.pointStatus[s], loss);
            return;
        }
    });
}

}  // namespace analysis
