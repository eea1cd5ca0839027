// The two-liberty shape generator: an atari on a two-liberty string whose forced
// extension leaves it with three liberties, where the attacker's next atari at one
// of them also ataris a neighbouring string of the same colour with two liberties.

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// A c stone of another trial string than t with two trial liberties on one of the three
// cells around y other than the stone it was reached from (y = q + d).
bool twoLibertyNeighbourAround(const GameState& g, int c, int t, Point y, int d) {
    const int side = across(d);
    for (Point z : {y + side, y - side, y + d})
        if (g.board[z] == c && g.trialStringId[z] != t && g.trialLiberties[z] == 2) return true;
    return false;
}

}  // namespace

int followUpDoubleAtari(GameState& g, int o, int c, Point X, Point Y) {
    if (g.board[X] != EMPTY || g.board[Y] != EMPTY || X == Y) return 0;
    const int k = g.moveCount + 2;
    if (!detail::roomToRead(g, k)) return 0;
    detail::placeTrial(g, o, Y, k - 1);
    detail::placeTrial(g, c, X, k);
    const int taken = trialRelabel(g, k, o);
    const int t = g.trialStringId[X];
    int found = 0;
    for (int m = k; m >= 1 && !found; --m) {
        const Point q = g.moveList[m];
        if (q <= 0 || g.board[q] != c || g.trialStringId[q] != t) continue;
        for (int d : kNeighbourSteps) {
            const Point y = q + d;
            if (g.board[y] != EMPTY || !twoLibertyNeighbourAround(g, c, t, y, d)) continue;
            if (libertyProbe(g, o, c, y) > 1) {
                found = y;
                break;
            }
        }
    }
    detail::popStones(g, taken, o);
    detail::clearTrial(g, X);
    detail::clearTrial(g, Y);
    return found;
}

void twoLibertyShapeGenerator(GameState& g, int a, Point stone) {
    const int b = a ^ 4;
    Point L1 = 0, L2 = 0;
    if (!findTwoLiberties(g, stone, L1, L2)) return;
    const int score = g.stringSize[g.stringId[stone]];
    if (isFree(g, L1) && libertiesAfterCapture(g, b, a, L1) > 1 && libertiesAfterCapture(g, a, b, L2) == 3 &&
        followUpDoubleAtari(g, b, a, L2, L1)) {
        propose(g, L1, score);
    } else if (isFree(g, L2) && libertiesAfterCapture(g, b, a, L2) >= 2 && libertiesAfterCapture(g, a, b, L1) == 3 &&
               followUpDoubleAtari(g, b, a, L1, L2)) {
        propose(g, L2, score);
    }
}

}  // namespace tactics
