// Shape rules around strings with exactly four liberties: connecting to an own
// two-liberty stone on the diagonal, and the hane that a short reading proves. The
// double ladder over whole strings follows in four_liberty_ladder.cpp.

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_shape_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/shape_rules.h"

namespace tactics {

using namespace rules;
using namespace shape;

namespace {

// A diagonal of p and the two points between, in the order the connection tries them.
struct DiagonalLink {
    int diagonal, first, second;
};
inline constexpr DiagonalLink kDiagonalLinks[4] = {{-22, -21, -1}, {-20, -21, 1}, {20, 21, -1}, {22, 21, 1}};

// Rule 1: connect p's string to the first own two-liberty stone on a diagonal.
void connectWeakDiagonal(GameState& g, Point p) {
    const int own = g.board[p], opp = own ^ 4;
    for (const DiagonalLink& link : kDiagonalLinks) {
        const Point q = p + link.diagonal;
        if (g.board[q] != own || g.stringLiberties[q] != 2) continue;
        const Point x = g.stringId[p + link.first] == 0 ? p + link.first
                        : g.stringId[p + link.second] == 0 ? p + link.second : 0;
        if (x == 0) continue;
        if (connectionHolds(g, own, opp, x, p) || thirdLineSupport(g, own, p))
            propose(g, x, g.groupSize[g.stringId[p]]);
        return;
    }
}

// The hane points of rule 2 found in one frame: b two steps ahead, c the hane, d between.
struct Hane {
    Point b = 0, c = 0, d = 0;
};

// Rule 2 in one frame: p between two own stones looks ahead into open space, with an own
// stone three steps out and a strong OPP stone on the same side.
void haneShape(const View& v, Hane* found) {
    if (!v.ownAt(0, 1) || !v.ownAt(0, -1)) return;
    if (!v.empty(1, 0) || !v.free(2, 0) || !v.empty(3, 0) || !v.free(1, 1) || !v.free(1, -1)) return;
    if (!v.empty(2, 1) || !v.empty(2, -1)) return;
    for (int side : {-1, 1})
        if (v.ownAt(3, side) && v.oppLiving(1, 2 * side) && v.libs(1, 2 * side) > 2)
            *found = {v.at(2, 0), v.at(1, side), v.at(1, 0)};
}

// Rule 2: the last hane shape found is played when OPP stones on its two points would
// make an own stone between them capturable.
void provenHane(GameState& g, Point p) {
    Hane h;
    everyFrame(g, p, kTurns, [&](const View& v) { haneShape(v, &h); });
    if (h.b == 0) return;
    const int own = g.board[p], opp = own ^ 4;
    if (tryAfterTwoReplies(g, own, opp, h.b, h.c, h.d)) propose(g, own == g.choice.moverColour ? h.c : h.b, 10);
}

}  // namespace

void generateFourLibertyRules(GameState& g, int otherColour, int moverColour) {
    g.choice.otherColour = otherColour;
    g.choice.moverColour = moverColour;
    forEachListedStone(g, [&](Point p) {
        if (g.stringLiberties[p] != 4 || g.pointStatus[p] <= 1) return;
        connectWeakDiagonal(g, p);
        provenHane(g, p);
    });
    fourLibertyDoubleLadders(g);
}

}  // namespace tactics
