/*
 * Edge territory rules, each walking the stones of one colour (or, for the corner rule, the eight
 * corner frames) and returning the first point whose shape fits and whose reading passes, 0
 * otherwise. Shapes are read in an EdgeFrame, where i + f.f is one line nearer the edge and f.r
 * runs along it. Status values, liberty counts after a trial play and tactics::tryMove decide
 * whether a stone there stands. Several rules hand the per-frame, per-side shape match to helpers
 * and take the first non-zero answer.
 */
#include "engine/choice/territory_rules_edge.h"

#include "engine/analysis/frames.h"
#include "engine/choice/corner_view.h"
#include "engine/choice/edge_blocks.h"
#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice::territory {

using namespace rules;
using namespace cells;
using analysis::EdgeFrame;
using analysis::lineToward;

Point cutOffTheInvader(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        const int s = g.stringId[i];
        // Only the other's living four-liberty strings whose stringId has no atariNeighbour entry.
        if (libs(g, i) != 4 || status(g, i) <= 0 || g.atariNeighbour[s] != 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames) {
            // The string must stand on the second line toward this frame's edge.
            if (lineToward(g, i, f.f) != 2) continue;
            // a third-line stone of c with another of c above it
            auto wallAt = [&](int c, Point y) { return g.board[y] == c && g.board[y - f.f] == c; };
            for (int side : {f.r, -f.r}) {
                const Point x = i + side, above = x - f.f;
                // the other's wall beyond x (the invader's home) or diagonally or a knight's
                // move behind i (where the slide came from)
                const bool theirWall = wallAt(o, above + side) || wallAt(o, i - side - f.f) || wallAt(o, i - 2 * side - f.f);
                // The mover's wall is two stacked stones above x, or one stone above x that leans
                // to the mover beyond x.
                const bool ourWall = wallAt(m, above) || (g.board[above] == m && leansTo(g, m, above + side));
                if (!theirWall || !ourWall) continue;
                // x must not lean to the other, must keep the mover's stone more than one liberty,
                // and tryMove for the mover at x must come back false.
                if (isFree(g, x) && !leansTo(g, o, x) && libertiesAfterPlay(g, m, x) > 1 &&
                    !tactics::tryMove(g, m, o, g.moveCount, x))
                    return x;
            }
        }
        return 0;
    });
}

Point blockAtTheSecondLine(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames)
            for (int side : {f.r, -f.r}) {
                // The colour of i picks the helper: the other's stones go to blockUnderTheWall,
                // the mover's to blockFirstLineHane.
                const Point x = g.board[i] == o ? blockUnderTheWall(g, o, m, i, f, side) : blockFirstLineHane(g, o, m, i, f, side);
                if (x) return x;
            }
        return 0;
    });
}

Point blockTheDescent(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        // Only the mover's living stones are tried, in every frame and on both sides.
        if (status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames)
            for (int side : {f.r, -f.r})
                if (Point x = blockBeforeTheDescent(g, o, m, i, f, side)) return x;
        return 0;
    });
}

Point closeTheWall(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        // No status or liberty filter here; closeTheGap alone decides for each neighbour step.
        for (int d : kNeighbourSteps)
            if (Point x = closeTheGap(g, o, m, i, d)) return x;
        return 0;
    });
}

Point connectTheHane(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        bool secondLine = false;
        // The string counts as on the second line if it is so toward any edge.
        for (const EdgeFrame& f : analysis::kEdgeFrames) secondLine |= lineToward(g, i, f.f) == 2;
        if (!secondLine) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (Point x : {L1, L2}) {
            bool joins = false;
            // x must touch a different mover's string, so the play joins two strings.
            for (int d : kNeighbourSteps) joins |= g.board[x + d] == m && g.stringId[x + d] != g.stringId[i];
            if (!joins || !isFree(g, x) || leansTo(g, o, x) || libertiesAfterPlay(g, m, x) <= 2) continue;
            // Both readings at x must come back false, with the other moving first and with the
            // mover moving first.
            if (tactics::tryMove(g, o, m, g.moveCount, x) || tactics::tryMove(g, m, o, g.moveCount, x)) continue;
            return x;
        }
        return 0;
    });
}

Point extendTheHane(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 0) return 0;
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point above = i - f.f, x = i - side;
            if (g.board[above] != o || libs(g, above) < 2 || g.board[i + f.f] != EMPTY) return 0;
            // The mover's stone at above + side is the hane, with the point under it at i + side
            // still empty.
            if (g.board[above + side] != m || g.board[i + side] != EMPTY) return 0;  // a lone hane from there
            // The extension goes the other way, at i - side, and only where that point does not
            // already lean to the mover.
            if (!isFree(g, x) || g.board[x + f.f] != EMPTY || leansTo(g, m, x)) return 0;
            return standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

Point cornerEyePoint(GameState& g, int o, int m) {
    for (const EdgeFrame& f : analysis::kEightFrames) {
        const CornerView v{f};
        const int c = g.board[v.cell(3, 2)];
        // c ^ 4 is the colour opposite c, so (4,2) must hold the opposing stone.
        if ((c != m && c != o) || g.board[v.cell(4, 2)] != (c ^ 4) || g.board[v.cell(4, 1)] != EMPTY) continue;
        bool shape = true;
        for (auto [along, line] : {std::pair{3, 2}, {3, 3}, {1, 4}, {2, 4}, {3, 4}}) shape &= liveStone(g, c, v.cell(along, line));
        for (int along = 1; along <= 2; ++along)
            for (int line = 1; line <= 3; ++line) shape &= g.board[v.cell(along, line)] == EMPTY;
        shape &= g.board[v.cell(3, 1)] == EMPTY;
        // The mover plays (1,2) when the shape is its own and (2,1) when it is the other's.
        const Point x = c == m ? v.cell(1, 2) : v.cell(2, 1);
        if (shape && isFree(g, x)) return x;
    }
    return 0;
}

}  // namespace choice::territory
