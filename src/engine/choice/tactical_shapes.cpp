#include "engine/choice/tactical_shapes.h"

#include "engine/analysis/frames.h"
#include "engine/choice/rule_cells.h"
#include "engine/choice/tactical_cells.h"
#include "engine/choice/tactical_shapes_captures.h"
#include "engine/choice/tactical_shapes_edges.h"
#include "engine/choice/tactical_shapes_knights.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;
using analysis::EdgeFrame;
using analysis::kEdgeFrames;
using analysis::lineToward;

namespace {

// Rule 1, for the other's stones on i + W and i - W: the mover's stone i in atari between
// them breaks out by the diagonal atari on a two-liberty holder, cutting it off from the
// other's two-liberty stone beside i.
Point ataryBetweenHolders(const GameState& g, int o, int m, Point i, int W) {
    if (g.board[i + W] != o || g.board[i - W] != o) return 0;
    auto strongMover = [&](Point x) { return g.board[x] == m && libs(g, x) > 1; };
    const int H = across(W);
    for (int h : {-H, H}) {
        if (g.board[i + h] != o || libs(g, i + h) != 2 || !isFree(g, i + 2 * h)) continue;
        for (int w : {W, -W}) {
            const Point D = i + w + h;
            if (libs(g, i + w) == 2 && isFree(g, D) && strongMover(i - w + h) && strongMover(i + 2 * w)) return D;
        }
    }
    return 0;
}

// Rule 1: a mover's stone in atari between two other's stones.
Point moverStoneBetween(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 1) return 0;
        if (Point p = ataryBetweenHolders(g, o, m, i, 21)) return p;
        return ataryBetweenHolders(g, o, m, i, 1);
    });
}

// Rule 2: the diagonal D of an other's stone i between two mover's stones, where the
// other's two-liberty string beyond D would link up through it.
Point blockDiagonalLink(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) <= 1) return 0;
        for (int v : {-21, 21})
            for (int h : {-1, 1}) {
                const Point D = i + v + h, a = i + v, b = i + h;
                if (!isFree(g, D) || g.board[a] != m || g.board[b] != m || libs(g, a) <= 1 || libs(g, b) <= 1) continue;
                auto weakPartner = [&](Point x) { return g.board[x] == o && libs(g, x) == 2 && status(g, x) > 0; };
                if (!weakPartner(D + v) && !weakPartner(D + h)) continue;
                if (g.stringGroupDigit[g.stringId[a]] >= 4 && g.stringGroupDigit[g.stringId[b]] >= 4) continue;
                if (libertiesAfterPlay(g, o, D) > 1) return D;
            }
        return 0;
    });
}

// A single stone on a corner 2-2 point with both points towards the edges empty.
bool looseTwoTwoStone(const GameState& g, Point i) {
    struct Corner {
        Point p, a, b;
    };
    constexpr Corner kCorners[4] = {{154, 133, 153}, {160, 139, 161}, {280, 279, 301}, {286, 287, 307}};
    if (g.stringSize[g.stringId[i]] != 1) return false;
    for (const Corner& c : kCorners)
        if (i == c.p && g.board[c.a] == EMPTY && g.board[c.b] == EMPTY) return true;
    return false;
}

// Rule 3 along one line: block the other's two-liberty stone i on the second line at
// i + h, with e the step towards the edge (0 when i is not on a second line).
Point blockCrawl(GameState& g, int o, Point i, int h, int e) {
    const Point x = i + h;
    if (e == 0 || !isFree(g, x) || status(g, x) >= 4000) return 0;
    if (g.board[i + e + h] != EMPTY || (g.board[i - e] == o && g.board[i - e + h] != EMPTY)) return 0;
    return libertiesAfterPlay(g, o, x) > 1 ? x : 0;
}

// The step towards the nearer edge for a second-line value `line`, else 0.
int secondLineEdge(const GameState& g, int line, int step) {
    if (line == g.coord2) return -step;
    if (line == g.coord8) return step;
    return 0;
}

// Rule 3: stop a two-liberty string crawling on the second line.
Point stopSecondLineCrawl(GameState& g, int o) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || looseTwoTwoStone(g, i)) return 0;
        if (libs(g, i + 21) > 1 || libs(g, i - 21) > 1) {
            const int e = secondLineEdge(g, g.rowOf[i], 21);
            for (int h : {1, -1})
                if (Point p = blockCrawl(g, o, i, h, e)) return p;
        }
        if (libs(g, i + 1) > 1 || libs(g, i - 1) > 1) {
            const int e = secondLineEdge(g, g.colOf[i], 1);
            for (int h : {21, -21})
                if (Point p = blockCrawl(g, o, i, h, e)) return p;
        }
        return 0;
    });
}

// Rule 4: the hane under the other's two-liberty third-line stone i, towards the edge e,
// where the mover's stone beside i and the other's stone diagonal make the shape.
Point thirdLineHane(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const int edges[4][2] = {{g.rowOf[i], -21}, {g.rowOf[i], 21}, {g.colOf[i], -1}, {g.colOf[i], 1}};
        for (auto [line, e] : edges) {
            const int third = e < 0 ? g.coord3 : g.coord7;
            if (line != third || !isFree(g, i + e)) continue;
            const int a = across(e);
            for (int h : {a, -a})
                if (g.board[i - h] == EMPTY && g.board[i + e + h] == EMPTY && g.board[i + h] == m &&
                    status(g, i + h) > 0 && g.board[i + e - h] == o)
                    return i + e;
        }
        return 0;
    });
}


// Rule 7: the other's two-liberty string of two or more stones crawls on the second line
// with its other liberty on the first line in settled area: block it in front, so it is
// in atari with nowhere to go but the first line.
Point blockSecondLineString(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.stringSize[g.stringId[i]] < 2) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point x = i + side;
            const Point y = x == L1 ? L2 : L1;
            if ((x != L1 && x != L2) || !isFree(g, x) || g.board[i - side] != o) return 0;
            return lineToward(g, y, f.f) == 1 && g.board[y] == EMPTY && settled(g, y) && libertiesAfterPlay(g, m, x) > 1 ? x : 0;
        });
    });
}

// True when a string of the colour opposite to i's touches i's string at a stone next to i
// and has more than one liberty.
bool roomyOpponentBeside(const GameState& g, Point i) {
    for (int d : kNeighbourSteps)
        if (isStone(g, i + d) && g.board[i + d] != g.board[i] && libs(g, i + d) > 1) return true;
    return false;
}

// Rule 10: the mover's two-liberty string off the edge beside a roomier string of the
// other: extend where it gets the most liberties (at least three), not into the other's
// area, when the extension cannot be captured.
Point extendShortString(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 1 || g.edgeLine[i] <= 1 || !roomyOpponentBeside(g, i)) return 0;
        auto [L1, L2] = twoLiberties(g, i);
        if (libertiesAfterPlay(g, m, L2) > libertiesAfterPlay(g, m, L1)) std::swap(L1, L2);
        if (!isFree(g, L1) || status(g, L1) >= 4000 || libertiesAfterPlay(g, m, L1) <= 2) return 0;
        return tactics::tryMove(g, m, o, g.moveCount, L1) ? 0 : L1;
    });
}

// Rule 11: the other's two-liberty stone peeps at the mover's one-point jump i .. i + 2d
// from beside the gap: connect in the gap, which also ataris the peeping stone, before
// the push through it cuts.
Point connectPeepedGap(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        for (int d : {21, 1}) {
            const Point x = i + d, a = across(d);
            if (!isFree(g, x) || g.board[i + 2 * d] != m || g.stringId[i + 2 * d] == g.stringId[i]) continue;
            const bool peep = (g.board[x + a] == o && libs(g, x + a) == 2) || (g.board[x - a] == o && libs(g, x - a) == 2);
            if (peep && libertiesAfterPlay(g, o, x) > 1 && libertiesAfterPlay(g, m, x) > 1) return x;
        }
        return 0;
    });
}

// Rules 14, 19 and 46 on line `line`: the other's living stone i, just played, crawls
// along that line (its stone behind i on the line) under the mover's wall (the mover's
// living stones above i and above the next point x): block it at x, in front of an open
// stretch of the line, when the block stands safely. Letting the crawl go on gives away
// the edge beyond the wall; an older crawl is left, as other points have grown larger
// since, and so is a stone nearer another edge (a corner point). With `lone` the stone i
// is a single three-liberty stone just come in under the wall, with nothing behind it.
Point blockCrawlUnderWall(GameState& g, int o, int m, int line, bool lone = false) {
    const Point i = otherStoneJustPlayed(g, o);  // only the stone just played crawls
    if (i == 0 || status(g, i) <= 0 || g.edgeLine[i] != line) return 0;
    auto wall = [&](Point w) { return liveStone(g, m, w) && libs(g, w) > 1; };
    return alongEdges(g, i, line, [&](const EdgeFrame& f, int side) -> Point {
        const Point x = i + side;
        const bool shape = lone ? g.board[i - side] != o && libs(g, i) == 3 : g.board[i - side] == o;
        if (!shape || !wall(i - f.f) || !wall(x - f.f) || !isFree(g, x) || g.board[x + side] != EMPTY) return 0;
        bool openBelow = true;
        for (Point y = x + f.f; g.board[y] != BORDER; y += f.f) openBelow = openBelow && g.board[y] == EMPTY;
        return openBelow && standsSafely(g, m, o, x) ? x : 0;
    });
}

// Rule 15: the mover's two-liberty second-line string pressed by the other's healthy
// stone (three liberties or more) on the third line above it, which the other's atari on
// one liberty would catch: extend along the second line where the string gains liberties
// (three at least), outside the other's area, when the extension cannot be taken. A string
// not in danger is not made to crawl, and a short pressing stone is attacked instead.
Point extendPressedSecondLine(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.edgeLine[i] != 2) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        if (!tactics::tryAfterReply(g, m, o, L1, L2) && !tactics::tryAfterReply(g, m, o, L2, L1)) return 0;
        for (const EdgeFrame& f : kEdgeFrames) {
            if (lineToward(g, i, f.f) != 2 || g.board[i - f.f] != o || libs(g, i - f.f) < 3) continue;
            Point best = 0;
            int most = 0;
            for (int side : {f.r, -f.r}) {
                const Point x = i + side;
                if (!isFree(g, x) || status(g, x) >= 4000) continue;
                const int t = libertiesAfterPlay(g, m, x);
                if (t > most) best = x, most = t;
            }
            if (best && most >= 3 && !tactics::tryMove(g, m, o, g.moveCount, best)) return best;
        }
        return 0;
    });
}

// Rule 18: the mover's second-line stone between two of the other's stones along the
// line: the hane under one of them, on the first line, when that three-liberty string can
// then be captured.
Point haneUnderFlankingStone(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : kEdgeFrames) {
            if (lineToward(g, i, f.f) != 2 || !liveStone(g, o, i + f.r) || !liveStone(g, o, i - f.r)) continue;
            for (int side : {f.r, -f.r}) {
                const Point D = i + f.f + side;
                if (libs(g, i + side) != 3 || !isFree(g, D) || libertiesAfterPlay(g, m, D) <= 1) continue;
                if (tactics::stringAfterReply(g, o, m, D, i + side)) return D;
            }
        }
        return 0;
    });
}

// Rule 20: the other's string of three or more stones with two liberties that would get
// out by extending at x (three liberties, not capturable): the atari at x, when the escape
// at the other liberty can still be captured. A string already lost is not chased.
Point captureLargeString(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.stringSize[g.stringId[i]] <= 2) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}}) {
            if (!isFree(g, x) || libertiesAfterPlay(g, m, x) <= 1) continue;
            const bool wouldRun = libertiesAfterPlay(g, o, x) >= 3 && !tactics::tryMove(g, o, m, g.moveCount, x);
            if (wouldRun && tactics::tryAfterReply(g, o, m, x, y)) return x;
        }
        return 0;
    });
}

// Rule 21 is an endgame block: up to this move larger points remain.
constexpr int kFirstLineBlockFrom = 45;

// Rule 21: the other's living first-line stone, backed by its stone above it (a descent)
// or diagonally above it away from x (a hane), runs along the edge (not out of a corner)
// towards x under the mover's second-line stone: block it at x, when the block keeps two
// liberties and cannot be captured. A loose first-line stone is left to the ataris, and
// a block on a corner point saves next to nothing.
Point blockFirstLineRun(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (g.moveCount <= kFirstLineBlockFrom || status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : kEdgeFrames) {
            if (!onEdgeAwayFromCorner(g, i, f)) continue;
            for (int side : {f.r, -f.r}) {
                const Point x = i + side;
                if (!onEdgeAwayFromCorner(g, x, f)) continue;
                if (!isFree(g, x) || g.board[x - f.f] != m || libs(g, x - f.f) <= 1) continue;
                if (!liveStone(g, o, i - f.f) && !liveStone(g, o, i - f.f - side)) continue;
                if (standsSafely(g, m, o, x)) return x;
            }
        }
        return 0;
    });
}

// Rule 32: beside the mover's roomy stone i, the other's stones on i + v and i + h (two
// strings) hang together only through the diagonal i + v + h: cut there, when the cutting
// stone keeps two liberties, cannot be taken, and one of the two strings, short of
// liberties after the cut, can then be captured. A cut that catches nothing is left: it
// only makes two weak groups.
Point cutDiagonalPair(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) <= 2) return 0;
        for (int v : {-21, 21})
            for (int h : {-1, 1}) {
                const Point D = i + v + h, a = i + v, b = i + h;
                if (!isFree(g, D) || !liveStone(g, o, a) || !liveStone(g, o, b) || g.stringId[a] == g.stringId[b]) continue;
                if (libertiesAfterPlay(g, m, D) <= 1 || tactics::tryMove(g, m, o, g.moveCount, D)) continue;
                if (caughtAfter(g, o, m, D, a) || caughtAfter(g, o, m, D, b)) return D;
            }
        return 0;
    });
}

// Rule 35: the other's stone just played slides along the second line towards the point
// under the mover's living third-line stone i, where the mover's area lies: block it on
// the diagonal D between them, when D stands safely. A stone i in contact with the other
// is left: the cut behind the diagonal block would then be the other's, and the solid
// block under i is the move.
Point blockSlideUnderThirdLine(GameState& g, int o, int m) {
    const Point last = otherStoneJustPlayed(g, o);
    if (last == 0) return 0;
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0 || !tactics::shape::noNeighbourOfColour(g, o, i)) return 0;
        return alongEdges(g, i, 3, [&](const EdgeFrame& f, int side) -> Point {
            const Point D = i + f.f + side;
            if (D + side != last || !isFree(g, D) || g.board[i + side] != EMPTY) return 0;
            return leansTo(g, m, i + f.f) && standsSafely(g, m, o, D) ? D : 0;
        });
    });
}

// Rule 40: the atari on the other's two-liberty string whose escape at the other liberty
// would leave it with at most one liberty (two counted before the atari takes its own).
Point ataryWithoutEscape(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        return escapelessAtari(g, o, m, i);
    });
}

// Rule 41: the atari on the other's two-liberty string that leaves it only a way out on
// the first or second line, nearer the edge than the atari stone.
Point ataryTowardsTheEdge(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}})
            if (g.edgeLine[y] <= 2 && g.edgeLine[y] < g.edgeLine[x] && isFree(g, x) && libertiesAfterPlay(g, m, x) > 1)
                return x;
        return 0;
    });
}

// Rule 52: the other's two-liberty stone on the fourth line, its liberties the points
// towards the centre and towards the edge: atari from the centre side, so that it must
// run towards the edge under the mover's wall.
Point fourthLineAtariFromAbove(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.edgeLine[i] != 4) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (const EdgeFrame& f : kEdgeFrames) {
            const Point x = i - f.f, y = i + f.f;
            if (lineToward(g, i, f.f) != 4) continue;
            const bool centreAndEdge = (x == L1 && y == L2) || (x == L2 && y == L1);
            if (centreAndEdge && isFree(g, x) && libertiesAfterPlay(g, m, x) > 1) return x;
        }
        return 0;
    });
}

}  // namespace

Point proposeTacticalShape(GameState& g, int o, int m) {
    static constexpr ShapeRule kRules[] = {
        {1, [](GameState& g, int o, int m) { return moverStoneBetween(g, o, m); }},
        {2, [](GameState& g, int o, int m) { return blockDiagonalLink(g, o, m); }},
        {3, [](GameState& g, int o, int) { return stopSecondLineCrawl(g, o); }},
        {4, [](GameState& g, int o, int m) { return thirdLineHane(g, o, m); }},
        {7, [](GameState& g, int o, int m) { return blockSecondLineString(g, o, m); }},
        {10, [](GameState& g, int o, int m) { return extendShortString(g, o, m); }},
        {11, [](GameState& g, int o, int m) { return connectPeepedGap(g, o, m); }},
        {14, [](GameState& g, int o, int m) { return blockCrawlUnderWall(g, o, m, 2); }},
        {15, [](GameState& g, int o, int m) { return extendPressedSecondLine(g, o, m); }},
        {16, ataryOntoTheFirstLine},
        {17, blockFirstLineHane},
        {18, [](GameState& g, int o, int m) { return haneUnderFlankingStone(g, o, m); }},
        {19, [](GameState& g, int o, int m) { return blockCrawlUnderWall(g, o, m, 3); }},
        {20, [](GameState& g, int o, int m) { return captureLargeString(g, o, m); }},
        {21, [](GameState& g, int o, int m) { return blockFirstLineRun(g, o, m); }},
        {23, wedgeKnightsMove},
        {24, defendCuttingPoint},
        {27, blockLoneThirdLineStone},
        {28, blockFirstLineStone},
        {30, captureCuttingStone},
        {31, attackThreeLibertyString},
        {32, [](GameState& g, int o, int m) { return cutDiagonalPair(g, o, m); }},
        {35, [](GameState& g, int o, int m) { return blockSlideUnderThirdLine(g, o, m); }},
        {36, blockAttachUnderThirdLine},
        {40, [](GameState& g, int o, int m) { return ataryWithoutEscape(g, o, m); }},
        {41, [](GameState& g, int o, int m) { return ataryTowardsTheEdge(g, o, m); }},
        {43, blockLoneSecondLineStone},
        {44, extendAheadOfThirdLineCrawl},
        {46, [](GameState& g, int o, int m) { return blockCrawlUnderWall(g, o, m, 3, true); }},
        {50, haneUnderThirdLineAttach},
        {51, blockSecondLineHane},
        {5, haneAtTheHeadOfTwo},
        {52, [](GameState& g, int o, int m) { return fourthLineAtariFromAbove(g, o, m); }},
        {53, haneAgainstThePress},
    };
    return firstRuleThatFires(g, g.choice.shapeRuleNo, kRules, o, m);
}

}  // namespace choice
