// Capture reading: self-atari and ladder reading of a trial stone, two-liberty
// strings, safe extensions, the ladder itself and nets.

#include "engine/tactics/reading.h"

#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using detail::kNeighbourSteps;

namespace {

// Stores the defender, attacker and origin point in g.tactics, where ladder reads them; each
// ladder call below is preceded by this.
void setReadingContext(GameState& g, int defender, int attacker, Point origin) {
    g.tactics.readDefender = defender;
    g.tactics.readAttacker = attacker;
    g.tactics.readOrigin = origin;
}

// Ladders of a two-liberty string after the attacker's first atari: from L2 (escape
// at L1) when `fromSecond`, then from L1. The trial labelling of index k is made again
// between the two tries, since the first ladder leaves its own labels behind.
bool ladderEitherWay(GameState& g, int k, int v, Point L1, Point L2, bool fromSecond,
                     bool fromFirst) {
    // ladder(e, t) has the attacker play t and the defender extend at e, so this first try is the
    // atari at L2 with the escape at L1.
    if (fromSecond && ladder(g, L1, L2, k)) return true;
    if (!fromFirst) return false;
    // Relabelling happens only when the first ladder was actually read, because only then are its
    // labels left in trialStringId and trialLiberties.
    if (fromSecond) trialRelabel(g, k, v);
    return ladder(g, L2, L1, k);
}

}  // namespace

bool tryMove(GameState& g, int a, int b, int k, Point p) {
    // With no room in moveList or stoneStack the answer is false, which callers read as "p is
    // safe".
    if (g.board[p] != EMPTY || !detail::roomToRead(g, k + 1)) return false;
    detail::placeTrial(g, a, p, k + 1);
    const int n = trialRelabel(g, k + 1, b);
    const int L = g.trialLiberties[p];
    // A trial stone with zero or one liberty counts as capturable at once; three or more liberties
    // leaves the answer false without further reading.
    bool result = L < 2;
    if (L == 2) {
        Point L1 = 0, L2 = 0;
        if (thirdLineShape(g, b, p)) {
            result = true;
        } else if (!findTwoLiberties(g, p, L1, L2)) {
            result = false;
        } else if (netCapture(g, a, b, k + 1, L2, L1, p)) {
            result = true;
        } else {
            const int c2 = libertyProbe(g, b, a, L2);
            const int c1 = libertyProbe(g, b, a, L1);
            // A ladder is read only when b keeps more than one liberty on at least one of the two
            // atari points; otherwise the answer stays false.
            if (c2 > 1 || c1 > 1) {
                setReadingContext(g, a, b, p);
                // Example: c2 == 1 means b's atari at L2 would itself sit on one liberty, and it
                // is still tried when a stone of a at L2 would have fewer than 4 liberties.
                const bool fromSecond = c2 > 1 || (c2 == 1 && libertyProbe(g, a, b, L2) < 4);
                bool fromFirst = false;
                if (fromSecond && ladder(g, L1, L2, k + 1)) {
                    result = true;
                } else {
                    // Relabelling comes before the L1 probes because libertyProbe takes off o's
                    // strings in atari according to the last trial labelling, which the first
                    // ladder overwrote.
                    if (fromSecond) trialRelabel(g, k + 1, b);
                    fromFirst = c1 > 1 || (c1 == 1 && libertyProbe(g, a, b, L1) < 4);
                    result = fromFirst && ladder(g, L2, L1, k + 1);
                }
            }
        }
    }
    // The captured b stones go back before p is cleared; the trial stone itself was never pushed
    // on stoneStack.
    detail::popStones(g, n, b);
    detail::clearTrial(g, p);
    return result;
}

bool stringCapturable(GameState& g, int a, int b, int k, Point p) {
    if (k < 1 || k >= kMoveSlots || g.moveList[k] == 0) {
        g.screen->setText("Label19", "apple4 err!");
        return false;
    }
    if (!detail::roomToRead(g, k)) return false;
    const Point x = g.moveList[k];
    // With colours 1 and 5, 6 - colour gives the other colour (6 - 1 = 5), so v is the opponent of
    // the stone listed at moveList[k].
    const int v = 6 - g.board[x];
    // No stone is placed here; moveList[1..k] is relabelled as it stands, so only popStones is
    // needed afterwards.
    const int n = trialRelabel(g, k, v);
    bool result = false;
    Point L1 = 0, L2 = 0;
    if (thirdLineShape(g, b, p)) {
        result = true;
    } else if (!findTwoLiberties(g, p, L1, L2)) {
        result = false;
    } else if (netCapture(g, a, b, k, L2, L1, p)) {
        result = true;
    } else {
        const int c2 = libertyProbe(g, b, a, L2);
        const int c1 = libertyProbe(g, b, a, L1);
        if (c2 > 1 || c1 > 1) {
            setReadingContext(g, a, b, p);
            // Here any nonzero probe is enough to try that side, whereas tryMove also weighs a's
            // own liberties when the probe is exactly 1.
            result = ladderEitherWay(g, k, v, L1, L2, c2 != 0, c1 != 0);
        }
    }
    detail::popStones(g, n, v);
    return result;
}

bool safeExtension(GameState& g, int a, int b, Point p) {
    const int k = g.moveCount + 1;
    if (g.board[p] != EMPTY || !detail::roomToRead(g, k)) return false;
    detail::placeTrial(g, a, p, k);
    const int n = trialRelabel(g, k, b);
    const int L = g.trialLiberties[p];
    // With exactly two liberties the answer starts false and becomes true only once the two
    // liberties are found.
    bool result = L >= 3;
    if (L == 2) {
        Point L1 = 0, L2 = 0;
        if (findTwoLiberties(g, p, L1, L2)) {
            const int c2 = libertyProbe(g, b, a, L2);
            const int c1 = libertyProbe(g, b, a, L1);
            result = true;
            // Example: c2 == 1 and c1 == 1 without twoLibertyShape reads no ladder and leaves the
            // answer true.
            if (c2 >= 2 || c1 >= 2 || (c2 == 1 && c1 == 1 && twoLibertyShape(g, b, L1, L2))) {
                setReadingContext(g, a, b, p);
                // b is passed as the relabelling colour so that the relabel between the two
                // ladders matches the one made above.
                result = !ladderEitherWay(g, k, b, L1, L2, c2 != 0, c1 != 0);
            }
        }
    }
    detail::popStones(g, n, b);
    detail::clearTrial(g, p);
    return result;
}

// ---- nets ----

bool netCapture(GameState& g, int a, int b, int k, Point L2, Point L1, Point p) {
    // The net must hold whichever liberty a extends from: first a plays L1 with L2 as the other
    // point, then the roles swap.
    if (weakNeighbour(g, b, g.trialStringId[p], k)) return false;
    const Point c = netPoint(g, L1, L2);
    if (c == 0) return false;
    // If a's stone at either liberty would have fewer than 4 liberties, the net is still read.
    if (libertyProbe(g, a, b, L1) >= 4 && libertyProbe(g, a, b, L2) >= 4) return false;
    return netHolds(g, a, b, k, L2, L1, c) && netHolds(g, a, b, k, L1, L2, c);
}

namespace {

// netHolds once the extension has reached three liberties: b takes one of the two
// liberties other than `other` that a would like, and the net must hold again.
bool netHoldsAfterThree(GameState& g, int a, int b, int k, Point other, Point ext) {
    // Board value 2 blocks `other` so that only the two remaining liberties of ext's string are
    // found; it is cleared before any return.
    g.board[other] = 2;
    Point x = 0, y = 0;
    const bool found = findTwoLiberties(g, ext, x, y);
    g.board[other] = EMPTY;
    if (!found) return false;
    const int cx = libertyProbe(g, b, a, x);
    const int cy = libertyProbe(g, b, a, y);
    if (cx <= 1 && cy <= 1) return false;
    // b nets at x when it would have more than two liberties there, or exactly two on the first
    // line; recursion advances k by 2, and roomToRead bounds its depth.
    if ((cx > 2 || (cx == 2 && g.edgeLine[x] == 1)) && netHolds(g, a, b, k + 2, other, y, x))
        return true;
    return (cy > 2 || (cy == 2 && g.edgeLine[y] == 1)) && netHolds(g, a, b, k + 2, other, x, y);
}

}  // namespace

bool netHolds(GameState& g, int a, int b, int k, Point other, Point ext, Point net) {
    // All three points must be empty, and the net stone cannot be the extension point.
    if (g.board[net] != EMPTY || g.board[ext] != EMPTY || g.board[other] != EMPTY) return false;
    if (net == ext || !detail::roomToRead(g, k + 2)) return false;
    detail::placeTrial(g, b, net, k + 1);
    detail::placeTrial(g, a, ext, k + 2);
    const int n = trialRelabel(g, k + 2, b);
    const int s = g.trialStringId[ext];
    bool result = false;
    // Cases 1 to 3 are the extended string's liberties; 0 and four or more leave the answer false.
    switch (g.trialLiberties[ext]) {
        case 1:
            result = fewLowNeighbours(g, b, s, k + 2, 2) != 0;
            break;
        case 2:
            if (fewLowNeighbours(g, b, s, k + 2, 2)) {
                g.board[other] = 2;
                Point x = 0;
                const bool found = findOneLiberty(g, ext, x);
                // With `other` blocked, x is the single remaining liberty. The net holds if b can
                // play there with more than one liberty, or if a's stone there would have two or
                // fewer.
                g.board[other] = EMPTY;
                if (found) result = libertyProbe(g, b, a, x) > 1 || libertyProbe(g, a, b, x) <= 2;
            }
            break;
        case 3:
            if (fewLowNeighbours(g, b, s, k + 2, 3)) result = netHoldsAfterThree(g, a, b, k, other, ext);
            break;
        default:
            break;
    }
    // The captured b stones are restored before both trial stones are cleared.
    detail::popStones(g, n, b);
    detail::clearTrial(g, net);
    detail::clearTrial(g, ext);
    return result;
}

bool threeLibertyNet(GameState& g, int a, int b, int k, Point p) {
    Point X1 = 0, X2 = 0, X3 = 0;
    if (!fewLowNeighbours(g, b, g.trialStringId[p], k, 3)) return false;
    if (!findThreeLiberties(g, p, X1, X2, X3)) return false;
    const int c1 = libertyProbe(g, b, a, X1);
    const int c2 = libertyProbe(g, b, a, X2);
    const int c3 = libertyProbe(g, b, a, X3);
    // The booleans add as 0 or 1. Example: probes 1, 1, 3 add up to 2, so with two weak points no
    // net is read.
    if ((c1 < 2) + (c2 < 2) + (c3 < 2) >= 2) return false;
    // Each liberty where b has more than two liberties is tried as the net point, and the net must
    // hold against a's extension at each of the other two liberties.
    if (c1 > 2 && netHolds(g, a, b, k, X3, X2, X1) && netHolds(g, a, b, k, X2, X3, X1)) return true;
    if (c2 > 2 && netHolds(g, a, b, k, X3, X1, X2) && netHolds(g, a, b, k, X1, X3, X2)) return true;
    return c3 > 2 && netHolds(g, a, b, k, X2, X1, X3) && netHolds(g, a, b, k, X1, X2, X3);
}

}  // namespace tactics
