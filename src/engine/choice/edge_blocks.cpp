#include "engine/choice/edge_blocks.h"

#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;

namespace {

// x is free on m's side (not claimed by o; x or the point `behind` it leans to m) and a
// stone of m there keeps two liberties and cannot be taken.
bool safeBlock(GameState& g, int o, int m, Point x, Point behind) {
    if (!isFree(g, x) || leansTo(g, o, x) || (!leansTo(g, m, x) && !leansTo(g, m, behind))) return false;
    return standsSafely(g, m, o, x);
}

}  // namespace

Point blockUnderTheWall(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side) {
    const Point above = i - f.f, x = i - side;
    if (g.board[i] != o || g.board[above] != m || analysis::lineToward(g, i, f.f) != 2) return 0;
    if (g.board[i + side] != o && g.board[above + side] != o) return 0;
    if (g.board[x + f.f] != EMPTY || g.board[x - f.f] == o) return 0;
    return safeBlock(g, o, m, x, x - f.f) ? x : 0;
}

Point blockFirstLineHane(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side) {
    const Point hane = i + f.f, x = hane - side;
    if (g.board[i] != m || !liveStone(g, o, hane) || analysis::lineToward(g, i, f.f) != 2) return 0;
    if (g.board[i + side] != o && g.board[hane + side] != o) return 0;
    if (g.board[i - side] == o) return 0;
    return safeBlock(g, o, m, x, x - f.f) ? x : 0;
}

Point blockBeforeTheDescent(GameState& g, int o, int m, Point i, const analysis::EdgeFrame& f, int side) {
    const Point x = i + f.f;
    // a settled boundary: both second-line stones stand under a stone of their own colour
    if (g.board[i] != m || g.board[i - f.f] != m || analysis::lineToward(g, i, f.f) != 2) return 0;
    if (g.moveList[g.moveCount] != x + side) return 0;  // answered at once, or left as small
    if (g.board[i + side - f.f] != o || !liveStone(g, o, i + side) || !liveStone(g, o, x + side) || g.board[x - side] == o) return 0;
    return safeBlock(g, o, m, x, x - side) ? x : 0;
}

Point closeTheGap(GameState& g, int o, int m, Point i, int d) {
    const Point x = i + d;
    const int a = across(d);
    if (!liveStone(g, o, i) || !liveStone(g, m, x + a) || !liveStone(g, m, x - a)) return 0;
    // the push must run, and leave one of the two strings with two liberties or fewer
    if (libertiesAfterPlay(g, o, x) <= 2 || (libs(g, x + a) > 3 && libs(g, x - a) > 3)) return 0;
    return safeBlock(g, o, m, x, x + d) ? x : 0;
}

}  // namespace choice
