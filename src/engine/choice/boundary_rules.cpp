#include "engine/choice/boundary_rules.h"

#include "engine/analysis/frames.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using analysis::EdgeFrame;

namespace {

bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0; }
int status(const GameState& g, Point x) { return g.pointStatus[x]; }
bool settled(const GameState& g, Point x) { return g.pointStatus[x] > 3900; }

// The four edges of the third-line slide, in the order tried: the top and bottom edges
// (step toward the edge -21, +21, along +1), then the left and right (-1, +1, along +21).
constexpr EdgeFrame kSlideFrames[4] = {{-21, 1}, {21, 1}, {-1, 21}, {1, 21}};

// Rule 1 on one edge and side: the mover's third-line stone i slides diagonally to the
// second line towards an other's stone two points along, between settled points.
Point thirdLineSlide(const GameState& g, int o, Point i, const EdgeFrame& f, int side) {
    auto at = [&](int fw, int along) { return f.at(i, fw, along * side); };
    if (g.board[at(0, 1)] != EMPTY || !isFree(g, at(1, 1)) || !settled(g, at(1, -1))) return 0;
    if (g.board[at(0, 2)] != o || status(g, at(0, 2)) <= 0) return 0;
    if (!settled(g, at(1, 3)) || g.board[at(1, 4)] != EMPTY) return 0;
    return at(1, 1);
}

// Rule 1: slide into the other's area from the third line.
Point slideFromThirdLine(GameState& g, int o, int m) {
    for (int k = g.moveCount; k >= 1; --k) {
        const Point i = g.moveList[k];
        if (i <= 0 || g.board[i] != m || status(g, i) <= 0) continue;
        for (const EdgeFrame& f : kSlideFrames) {
            if (analysis::lineToward(g, i, f.f) != 3) continue;
            if (g.board[f.at(i, 1, 0)] != EMPTY || g.board[f.at(i, 2, 0)] != EMPTY ||
                g.board[f.at(i, 1, -2)] != EMPTY || g.board[f.at(i, 1, 2)] != EMPTY)
                continue;
            for (int side : {1, -1})
                if (Point p = thirdLineSlide(g, o, i, f, side)) return p;
        }
    }
    return 0;
}

}  // namespace

bool noWeakTouch(const GameState& g, int c, int s) {
    for (int k = g.moveCount; k >= 1; --k) {
        const Point x = g.moveList[k];
        if (x <= 0 || g.board[x] <= 0 || g.stringId[x] != s) continue;
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (g.board[n] == c && status(g, n) >= -14 && status(g, n) <= -1) return false;
        }
    }
    return true;
}

Point proposeBoundaryMove(GameState& g, int o, int m) {
    g.choice.traceRuleNo = 1;
    return slideFromThirdLine(g, o, m);
}

}  // namespace choice
