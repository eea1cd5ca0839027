// The double ladder against a string with four liberties: when two of its own stones on
// its diagonals are short of liberties, the attacker cuts between the string and each of
// them; after both are saved by extending, the string itself has two liberties left and
// is caught in a ladder.

#include <array>

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_shape_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/trial_board.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace tactics::shape {

using namespace rules;

namespace {

// A diagonal step and the two points between a stone and its diagonal neighbour.
struct Diagonal {
    int step, first, second;
};
inline constexpr Diagonal kDiagonals[4] = {{-22, -21, -1}, {-20, -21, 1}, {20, 21, -1}, {22, 21, 1}};

// A weak diagonal stone and the cut between it and the four-liberty string.
struct WeakDiagonal {
    Point stone = 0, cut = 0;
};

// Around stone t of colour b: the first b two-liberty stone on a diagonal whose string is
// not `skip`, with a free point between (not `taken`) where a would have more than one
// liberty.
WeakDiagonal weakDiagonalOf(GameState& g, int a, int b, Point t, int skip, Point taken) {
    for (const Diagonal& d : kDiagonals) {
        const Point q = t + d.step;
        if (g.board[q] != b || g.stringLiberties[q] != 2 || g.stringId[q] == skip || g.stringId[q] == g.stringId[t])
            continue;
        for (Point x : {t + d.first, t + d.second})
            if (x != taken && g.stringId[x] == 0 && libertiesAfterPlay(g, a, x) > 1) return {q, x};
    }
    return {};
}

// With x and y blocked, the two liberties of s's string (false unless it has exactly two).
bool twoLibertiesWithBlocked(GameState& g, Point s, Point x, Point y, Point& L1, Point& L2) {
    return withBlocked(g, std::array<Point, 2>{x, y}, [&] {
        Point u = 0, v = 0, w = 0;
        if (findThreeLiberties(g, s, u, v, w)) return false;
        return findTwoLiberties(g, s, L1, L2) != 0;
    });
}

// a cuts at x1 and b extends at e1, a cuts at x2 and b extends at e2; then a's atari on
// s's string at L1 or L2 starts a ladder that captures it. All six points must be empty
// and different.
bool doubleLadderHolds(GameState& g, int a, int b, Point s, Point L1, Point L2, Point x1, Point e1, Point x2,
                       Point e2) {
    const std::array<Point, 6> points{L1, L2, x1, e1, x2, e2};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (g.board[points[i]] != EMPTY) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (points[i] == points[j]) return false;
    }
    if (libertiesAfterPlay(g, a, L1) <= 1 && libertiesAfterPlay(g, a, L2) <= 1) return false;
    const int k = g.moveCount;
    if (!detail::roomToRead(g, k + 6)) return false;
    detail::placeTrial(g, a, x1, k + 1);
    detail::placeTrial(g, b, e1, k + 2);
    detail::placeTrial(g, a, x2, k + 3);
    detail::placeTrial(g, b, e2, k + 4);
    g.tactics.readDefender = b;
    g.tactics.readAttacker = a;
    g.tactics.readOrigin = s;
    const bool caught = (libertiesAfterPlay(g, a, L1) > 1 && ladder(g, L2, L1, k + 4)) ||
                        (libertiesAfterPlay(g, a, L2) > 1 && ladder(g, L1, L2, k + 4));
    for (Point x : {x1, e1, x2, e2}) detail::clearTrial(g, x);
    return caught;
}

}  // namespace

Point fourLibertyDoubleLadder(GameState& g, int a, int b, Point s) {
    WeakDiagonal first, second;
    anyStoneOf(g, g.stringId[s], [&](Point t) {
        if (first.stone == 0) first = weakDiagonalOf(g, a, b, t, 0, 0);
        if (first.stone != 0) second = weakDiagonalOf(g, a, b, t, g.stringId[first.stone], first.cut);
        return second.stone != 0;
    });
    if (second.stone == 0) return 0;
    const Point e1 = lastLibertyWithBlocked(g, first.stone, first.cut, first.cut);
    const Point e2 = lastLibertyWithBlocked(g, second.stone, second.cut, second.cut);
    Point L1 = 0, L2 = 0;
    if (e1 == 0 || e2 == 0 || !twoLibertiesWithBlocked(g, s, first.cut, second.cut, L1, L2)) return 0;
    if (doubleLadderHolds(g, a, b, s, L1, L2, first.cut, e1, second.cut, e2)) return first.cut;
    if (doubleLadderHolds(g, a, b, s, L1, L2, second.cut, e2, first.cut, e1)) return second.cut;
    return 0;
}

void fourLibertyDoubleLadders(GameState& g) {
    forEachString(g, [&](Point s, int v) {
        if (g.stringLiberties[s] != 4 || g.pointStatus[s] <= 0) return;
        const int own = g.board[s];
        proposeFree(g, fourLibertyDoubleLadder(g, own ^ 4, own, s), g.stringSize[v]);
    });
}

}  // namespace tactics::shape
