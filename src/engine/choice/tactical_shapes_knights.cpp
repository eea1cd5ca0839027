#include "engine/choice/tactical_shapes_knights.h"

#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;

bool diagonalAttackHolds(GameState& g, int a, int b, Point p, Point x, Point y) {
    if (g.board[x] != EMPTY || g.board[y] != EMPTY) return false;
    if (tactics::tryAfterReply(g, a, b, y, x)) return true;
    return libs(g, p) == 3 && tactics::stringAfterExchange(g, a, b, y, x, p);
}

namespace {

// True when i's string belongs to a weak group with the computer's key-point mark on a
// neighbour of i: that group has its own vital point to play, not a wedge.
bool weakWithOwnKeyPoint(const GameState& g, Point i) {
    if (g.weakGroupPriority[g.stringId[i]] == 0) return false;
    const int mark = g.computerIsBlack ? 1 : 2;
    for (int d : kNeighbourSteps)
        if (g.keyPointMark[i + d] == mark) return true;
    return false;
}

// The mover's wedge at D = i + side + ahead beside the mover's stone i, against the other's
// knight's move from P = i + side to its partner two away at i + 2 * ahead, the cut point
// X = i + ahead between them; 0 when the shape does not fit or the wedge fails.
Point wedgeAt(GameState& g, int o, int m, Point i, int side, int ahead) {
    const Point P = i + side, D = i + side + ahead, X = i + ahead, partner = i + 2 * ahead;
    if (!isFree(g, D) || g.board[P] != o || g.board[partner] != o || g.stringId[P] == g.stringId[partner]) return 0;
    if (libs(g, P) != 3 && libertiesAfterPlay(g, o, X) < 3) return 0;
    if (libertiesAfterPlay(g, m, D) <= 2 || !diagonalAttackHolds(g, o, m, P, X, D)) return 0;
    return D;
}

}  // namespace

// Rule 23: the mover's stone i (three liberties or more) touches the other's stone P,
// which has a knight's-move partner two away from i: the wedge on the diagonal beside P
// splits them when the cut behind the wedge is captured, or P is once the cut stands.
// The defence against the other's wedge is not played: in game positions the other's
// threat was seldom the urgent point.
Point wedgeKnightsMove(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) < 3 || weakWithOwnKeyPoint(g, i)) return 0;
        for (int v : {-21, 21})
            for (int h : {-1, 1}) {
                if (Point p = wedgeAt(g, o, m, i, h, v)) return p;
                if (Point p = wedgeAt(g, o, m, i, v, h)) return p;
            }
        return 0;
    });
}

}  // namespace choice
