// Named tests of the three-liberty generators: approaches that leave the string short
// whichever way it extends, and the extensions that save it.

#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

// Answers with the second-line point beside the inward point of a's lone first-line stone, or 0.
// It needs all of these: three empty points each way along the edge, an empty inward point with
// two free points each side, a living b stone two points in, and a living a stone three along on
// one side with the point three along on the other side empty.
Point loneEdgeStoneApproach(GameState& g, int a, int b, Point stone) {
    if (g.board[stone] != a || g.stringSize[g.stringId[stone]] != 1 || g.edgeLine[stone] != 1) return 0;
    // Rows are tested before columns, so a corner stone takes ±21 as inward. Then along is 1, and
    // the walk runs along its row.
    const int in = inwardStep(g, stone);
    if (in == 0) return 0;
    const int along = across(in);
    for (int i = 1; i <= 3; ++i)
        if (g.board[stone + i * along] != EMPTY || g.board[stone - i * along] != EMPTY) return 0;
    if (g.board[stone + in] != EMPTY) return 0;
    for (int i = 1; i <= 2; ++i)
        if (!isFree(g, stone + in + i * along) || !isFree(g, stone + in - i * along)) return 0;
    const Point inside = stone + 2 * in;
    if (g.board[inside] != b || g.pointStatus[inside] <= 0) return 0;
    for (int v : {along, -along}) {
        const Point far = stone + in + 3 * v;
        if (g.board[far] != a || g.pointStatus[far] <= 0) continue;
        if (g.board[stone + in - 3 * v] != EMPTY || g.board[inside - v] == a) continue;
        return stone + in + v;
    }
    return 0;
}

// True when some empty neighbour of x would leave b under three liberties, while b playing x
// itself gets more than two.
bool safeApproach(GameState& g, int b, Point x) {
    const bool tight = anyNeighbour(x, [&](Point n) { return g.board[n] == EMPTY && libertiesAfterPlay(g, b, n) < 3; });
    return tight && libertiesAfterPlay(g, b, x) > 2;
}

bool shortStoneNext(const GameState& g, int c, Point x) { return colourNextWithFewer(g, c, x, 4); }

// Returns true at once when P or Q is occupied. Otherwise both are blocked only while the nested
// body runs, and they are emptied again in reverse order before returning.
bool outwardPointTight(GameState& g, int a, int b, Point P, Point Q, Point X) {
    if (g.board[P] != EMPTY || g.board[Q] != EMPTY) return true;
    return withBlocked(g, P, [&] {
        return withBlocked(g, Q, [&] {
            const Point y = firstEmptyNeighbour(g, X);
            return !(y != 0 && libertiesAfterCapture(g, b, a, y) > 3);
        });
    });
}

// Looks for an empty step d from x to an a stone that is living or has status below -15. A
// two-liberty stone must sit diagonally beside that step, with s's stone on x's side.
bool jumpConnection(const GameState& g, int a, Point x, int s) {
    for (int d : kNeighbourSteps) {
        const Point far = x + 2 * d;
        if (g.board[x + d] != EMPTY || g.board[far] != a) continue;
        if (!(g.pointStatus[far] > 0 || g.pointStatus[far] < -15)) continue;
        for (int side : {across(d), -across(d)}) {
            const Point diag = x + d + side;
            if (isStone(g, diag) && g.stringLiberties[diag] == 2 && stringOf(g, x + side) == s) return true;
        }
    }
    return false;
}

// Every early return comes before the trial stone, so only the path that places b at X must clear
// it. A count of 3 at Q, or at P, makes that point's tryMove for a a further requirement.
bool approachHolds(GameState& g, int a, int b, int c, int d, Point P, Point Q, Point X) {
    if (!isFree(g, X) || !isFree(g, Q) || !isFree(g, P) || d > 3 || c > 3) return false;
    const int k = g.moveCount + 1;
    if (!detail::roomToRead(g, k + 2)) return false;
    detail::placeTrial(g, b, X, k);
    bool holds = d < 3 || tryMove(g, a, b, k, Q);
    if (holds && c == 3) holds = tryMove(g, a, b, k, P);
    detail::clearTrial(g, X);
    return holds;
}

bool surroundedByOwn(const GameState& g, int c, Point x) {
    // Example: a first-line point with two c neighbours and two c diagonals gives true.
    const int need = g.edgeLine[x] == 1 ? 2 : 3;
    int orth = 0, diag = 0;
    for (int d : kNeighbourSteps) orth += g.board[x + d] == c;
    for (int d : kDiagonalSteps) diag += g.board[x + d] == c;
    return orth >= need && diag >= need;
}

// Returns 0 when the extension fails. It returns 1 on a free Z and -1 on a Z marked as own eye,
// which the defence keeps only as a fallback.
int extensionHolds(GameState& g, int a, int b, Point X, Point Y, Point Z) {
    const bool eye = carries(g, Z, MARK_OWN_EYE);
    if (!isFree(g, X) || !isFree(g, Y) || !(isFree(g, Z) || eye)) return 0;
    if (eye) {
        int around = 0;
        for (int d : kDiagonalSteps) around += g.board[Z + d] == a;
        // An eye point needs at least one diagonal a stone on the first line and two elsewhere.
        if (around < (g.edgeLine[Z] == 1 ? 1 : 2)) return 0;
    }
    const int k = g.moveCount + 1;
    if (!detail::roomToRead(g, k + 2)) return 0;
    detail::placeTrial(g, b, Z, k);
    Point o = 0;
    // With X and Y blocked, the b stone at Z must be left exactly one liberty o.
    const bool found = withBlocked(g, X, [&] { return withBlocked(g, Y, [&] { return findOneLiberty(g, Z, o) == 1; }); });
    const bool holds = found && isFree(g, o) && tryMove(g, a, b, k, o);
    detail::clearTrial(g, Z);
    if (!holds) return 0;
    return eye ? -1 : 1;
}

}  // namespace tactics
