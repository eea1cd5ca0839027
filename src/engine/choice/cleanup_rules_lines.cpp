// The first-line boundary rule of the cleanup list: where the two sides' second-line
// stones meet before the mover's settled edge, the hane under the other's stone or the
// descent.

#include "engine/analysis/frames.h"
#include "engine/choice/cleanup_walks.h"
#include "engine/tactics/reading.h"

namespace choice::cleanup {

using namespace rules;
using namespace cells;

namespace {

// The mover's stone on x can neither be taken at once nor read into capture.
bool safeStone(GameState& g, int o, int m, Point x) {
    return tryPlay(g, m, x) > 1 && !tactics::tryMove(g, m, o, g.moveCount, x);
}

// The stone on x belongs to a group the analysis left unsettled (code above 2000 with a
// life digit below 3): its boundary is not worth closing yet.
bool unsettledGroup(const GameState& g, Point x) { return status(g, x) > 2000 && status(g, x) % 10 < 3; }

}  // namespace

Point firstLineBoundary(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) < 1 || unsettledGroup(g, i) || libs(g, i) < 2) return 0;
        for (const analysis::EdgeFrame& f : analysis::kEdgeFrames) {
            const Point x = i + f.f;  // the descent
            if (analysis::lineToward(g, i, f.f) != 2 || !isFree(g, x) || settled(g, x)) continue;
            for (int side : {f.r, -f.r}) {
                const Point h = x + side;  // the hane under the other's stone
                if (!liveStone(g, o, i + side) || libs(g, i + side) < 2 || g.board[h] != EMPTY || status(g, h) == areaOf(m)) continue;
                if (status(g, x - side) != areaOf(m)) continue;
                if (isFree(g, h) && safeStone(g, o, m, h)) return h;
                if (safeStone(g, o, m, x)) return x;
            }
        }
        return 0;
    });
}

}  // namespace choice::cleanup
