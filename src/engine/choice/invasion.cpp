#include "engine/choice/invasion.h"

#include <array>

#include "engine/choice/rule_cells.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using cells::isFree;

namespace {

// The human's enclosed-area code: white's area when the computer is black.
int humanArea(const GameState& g) { return g.computerIsBlack ? 4000 : 5000; }

// One corner of the board for the 3-3 / 2-2 invasion: the 2-2 point, the 3-3 point and
// the six cells beside the diagonal of the 3x3 block from the 2-2 to the 4-4 point.
struct CornerInvasion {
    Point twoTwo, threeThree;
    std::array<Point, 6> around;
};
constexpr CornerInvasion kCorners[4] = {
    {154, 176, {155, 156, 175, 177, 196, 197}},
    {160, 180, {158, 159, 179, 181, 201, 202}},
    {280, 260, {238, 239, 259, 261, 281, 282}},
    {286, 264, {243, 244, 263, 265, 284, 285}},
};

// The first corner whose 2-2 point lies free in the human's area with its block open.
Point cornerInvasion(const GameState& g) {
    const int A = humanArea(g);
    for (const CornerInvasion& c : kCorners) {
        if (!isFree(g, c.twoTwo) || g.pointStatus[c.twoTwo] != A) continue;
        bool open = true;
        for (Point x : c.around) open &= g.board[x] == EMPTY;
        if (open) return isFree(g, c.threeThree) ? c.threeThree : c.twoTwo;
    }
    return 0;
}

// A stone of colour c at x whose string has exactly two liberties.
bool twoLibertyStone(const GameState& g, int c, Point x) {
    return g.board[x] == c && g.stringLiberties[x] == 2;
}

// The peep x + d beside o's three-liberty stone x: free, in o's area, not a stone of o
// beyond, and one of the two diagonal cells named holds a two-liberty stone of o, so the
// peep threatens a cut that o must answer.
Point peepBeside(GameState& g, int o, Point x, int d, Point diagonalA, Point diagonalB) {
    const Point p = x + d;
    if (!isFree(g, p) || g.pointStatus[p] != humanArea(g) || g.board[x + 2 * d] == o) return 0;
    if (!twoLibertyStone(g, o, diagonalA) && !twoLibertyStone(g, o, diagonalB)) return 0;
    return p;
}

// A stone of m with negative status whose string has more than two liberties.
bool weakRoomyMover(const GameState& g, int m, Point x) {
    return g.board[x] == m && g.pointStatus[x] < 0 && g.stringLiberties[x] > 2;
}

// The wedge into o's one-point jump x .. x + 2d at x + d, backed by a weak own stone on
// one side (at `own`) while the other side (`open`, with its two flanks) is o's area.
bool wedgeHolds(GameState& g, int o, int m, Point open, Point flankA, Point flankB, Point own) {
    return g.board[open] == EMPTY && g.pointStatus[open] == humanArea(g) && isFree(g, flankA) &&
           isFree(g, flankB) && weakRoomyMover(g, m, own) && libertiesAfterPlay(g, m, flankA) > 2 &&
           libertiesAfterPlay(g, m, flankB) > 2 && libertiesAfterPlay(g, o, open) < 5;
}

// Peeps and wedges against the other side's living stones, from the last move back.
Point attackOtherStones(GameState& g, int o, int m) {
    for (int i = g.moveCount; i >= 1; --i) {
        const Point x = g.moveList[i];
        if (x <= 0 || g.board[x] != o || g.pointStatus[x] <= 0) continue;
        const int libs = g.stringLiberties[x];
        if (libs == 3) {
            if (isFree(g, x - 21) && isFree(g, x + 21)) {
                if (Point p = peepBeside(g, o, x, 1, x + 20, x - 22)) return p;
                if (Point p = peepBeside(g, o, x, -1, x + 22, x - 20)) return p;
            }
            if (isFree(g, x + 1) && isFree(g, x - 1)) {
                if (Point p = peepBeside(g, o, x, 21, x - 20, x - 22)) return p;
                if (Point p = peepBeside(g, o, x, -21, x + 22, x + 20)) return p;
            }
        }
        if (libs >= 5) continue;
        auto jumpPartner = [&](Point y) { return g.board[y] == o && g.stringLiberties[y] < 5; };
        if (isFree(g, x + 21) && jumpPartner(x + 42) &&
            (wedgeHolds(g, o, m, x + 20, x - 1, x + 41, x + 22) || wedgeHolds(g, o, m, x + 22, x + 1, x + 43, x + 20)))
            return x + 21;
        if (isFree(g, x + 1) && jumpPartner(x + 2) &&
            (wedgeHolds(g, o, m, x - 20, x - 21, x - 19, x + 22) || wedgeHolds(g, o, m, x + 22, x + 21, x + 23, x - 20)))
            return x + 1;
    }
    return 0;
}

// The first open second-line point of the human's area, scanning the grid in order.
Point openSecondLinePoint(const GameState& g) {
    const int A = humanArea(g);
    for (Point j = 44; j <= 396; ++j) {
        if (!isFree(g, j) || g.pointStatus[j] != A) continue;
        bool clear = true;
        for (int d : {21, -21, 1, -1, 20, 22, -20, -22}) clear &= g.board[j + d] == EMPTY;
        if (!clear) continue;
        auto lineOpen = [&](int s) {
            return g.board[j - 3 * s] == EMPTY && g.board[j - 2 * s] == EMPTY && g.board[j + 2 * s] == EMPTY &&
                   g.board[j + 3 * s] == EMPTY;
        };
        if ((g.rowEdgeDist[j] == 2 && lineOpen(1)) || (g.colEdgeDist[j] == 2 && lineOpen(21))) return j;
    }
    return 0;
}

}  // namespace

Point proposeInvasion(GameState& g, int o, int m) {
    if (Point p = cornerInvasion(g)) return p;
    if (Point p = attackOtherStones(g, o, m)) return p;
    return openSecondLinePoint(g);
}

bool touchesLiveMoverStone(const GameState& g, int s, int m) {
    return anyStoneOf(g, s, [&](Point x) {
        for (int d : kNeighbourSteps)
            if (g.board[x + d] == m && g.pointStatus[x + d] > 0) return true;
        return false;
    });
}

bool isolatedFirstLinePoint(const GameState& g, int m, Point x) {
    if (g.edgeLine[x] != 1) return false;
    for (int d : kNeighbourSteps)
        if (g.board[x + d] == m) return false;
    return true;
}

Point proposeKoThreat(GameState& g, int o, int m) {
    const int A = humanArea(g);
    auto playable = [&](Point L) {
        return isFree(g, L) || (g.stringId[L] == MARK_SELF_ATARI && isolatedFirstLinePoint(g, m, L));
    };
    int met = 0;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point x = g.moveList[i];
        if (x <= 0 || g.board[x] <= 0 || g.stringId[x] <= met) continue;
        ++met;
        const int s = g.stringId[x];
        if (g.board[x] != o || g.stringLiberties[x] != 2 || g.pointStatus[x] <= 10) continue;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        if (g.pointStatus[L1] != A || g.pointStatus[L2] != A) continue;
        if (g.stringSize[s] <= 2 && !touchesLiveMoverStone(g, s, m)) continue;
        if (playable(L1)) return L1;
        if (playable(L2)) return L2;
    }
    return 0;
}

}  // namespace choice
