// Shape rules around every stone on the board: each rule tests cells at fixed offsets
// from an anchor stone p in every orientation and proposes one point with a small score.
// Rules of the form pick(X, Y) answer X for the side to move's stone (defend, extend)
// and Y for the opponent's stone (attack it).

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_rules.h"
#include "engine/tactics/stone_shape_parts.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using namespace shape;
using namespace stoneshape;

namespace {

// The two OPP stones that clamp the point ahead of p: the one beside p and the one
// diagonally beyond, the first with any status, the second with two liberties.
bool clampedStone(const View& v, int side, Point* weak) {
    if (!v.empty(1, side) || !v.oppAt(0, side) || !v.oppAt(1, -side) || v.libs(1, -side) != 2) return false;
    *weak = v.at(1, -side);
    return v.status(0, side) >= 2 && v.status(1, -side) >= 2;
}

// Rule 1: p steps forward between two OPP stones, one of them short of liberties.
bool wedgeBetween(const View& v) {
    if (!v.free(1, 0) || v.ownAt(2, 0) || v.g.edgeLine[v.at(1, 0)] <= 1) return false;
    if (v.oppAt(2, 0) && v.oppAt(1, 1) && v.oppAt(1, -1)) return false;
    for (int side : {1, -1}) {
        Point weak = 0;
        if (!clampedStone(v, side, &weak)) continue;
        const GameState& g = v.g;
        if (g.smallGroupDone[g.stringId[v.at(0, side)]] == 0 || g.smallGroupDone[g.stringId[weak]] == 0) continue;
        if (!v.mine && v.after(g.choice.otherColour, 1, 0) <= 1) continue;
        propose(v.g, v.at(1, 0), v.size() + 2);
        return true;
    }
    return false;
}

// Rule 2 (depth 0): OPP cuts in at p+f between two OPP stones; a ladder decides.
void cutInLadder(const View& v) {
    if (!v.free(1, 0) || !v.free(2, 0) || !v.oppAt(1, 1) || !v.oppAt(1, -1) || v.status(1, 1) <= 0) return;
    if (v.status(2, 1) <= 3900 && v.status(2, -1) <= 3900) return;
    const Point t = ladderThreatPoint(v.g, v.opp, v.own, v.at(1, 0), v.at(2, 0), v.status(1, 1), 0);
    if (t != 0) proposeFree(v.g, v.pick(t, v.at(1, 0)), 10);
}

// Rule 3, written for the diagonal (1, 1): the diagonal point beside an OPP two-liberty
// stone and an OPP stone beyond the empty other side.
bool diagonalAtariShape(const View& v) {
    if (!v.free(1, 1) || !v.empty(2, 1) || !v.empty(1, 2) || v.oppAt(2, 2)) return false;
    const bool down = v.empty(0, 1) && v.oppAt(1, 0) && v.libs(1, 0) == 2 && v.empty(2, 0) && v.oppAt(0, 2);
    const bool side = v.empty(1, 0) && v.oppAt(0, 1) && v.libs(0, 1) == 2 && v.empty(0, 2) && v.oppAt(2, 0);
    if (!down && !side) return false;
    propose(v.g, v.at(1, 1), 5);
    return true;
}

// The diagonals of rule 3 in their order: p+20, p+22, p-22, p-20.
inline constexpr EdgeFrame kDiagonalOrder[4] = {{21, -1}, {21, 1}, {-21, -1}, {-21, 1}};

// Rule 7 (depth 0): pushing through at p+f between two OPP stones starts a ladder.
void pushThroughLadder(const View& v) {
    if (!v.free(1, 0) || !v.empty(2, 0) || !v.empty(2, 1) || !v.oppLiving(1, 1) || !v.oppLiving(2, -1)) return;
    if (v.libs(1, 1) > 5 && v.libs(2, -1) > 5) return;
    if (ladderThreatPoint(v.g, v.opp, v.own, v.at(2, 0), v.at(1, 0), v.status(2, -1), 0) != 0)
        propose(v.g, v.at(1, 0), 10);
}

// Rule 8: an OPP stone with three liberties has attached to p on the way to p's friend
// three points ahead (the point between is empty): the hane beside it, diagonal to p,
// with open points around, stops it from turning that way; the opponent jumps from its
// stone past that point.
void haneAtAttachment(const View& v) {
    if (!v.oppLiving(1, 0) || v.libs(1, 0) != 3 || !v.empty(2, 0) || !v.ownAt(3, 0) || v.libs(3, 0) <= 2) return;
    if (v.status(0, 0) <= 0 && v.status(3, 0) <= 0) return;
    if (!v.free(1, 1) || !v.empty(0, 1) || !v.empty(2, 1) || !v.empty(1, 2)) return;
    proposeFree(v.g, v.pick(v.at(1, 1), v.at(1, 2)), 5);
}

// Rule 10: the point ahead of p into open space between two diagonal OPP pairs.
void stepBetweenPairs(const View& v) {
    if (!v.free(1, 0)) return;
    for (int f = 2; f <= 3; ++f)
        for (int r = -1; r <= 1; ++r)
            if (!v.empty(f, r)) return;
    auto settled = [&](int f, int r) { return v.oppAt(f, r) && (v.status(f, r) >= 1 || v.status(f, r) < -15); };
    if ((settled(1, 1) && settled(0, -1)) || (settled(0, 1) && settled(1, -1))) propose(v.g, v.at(1, 0), 3);
}

// Rule 11 (mover's stone): the point ahead of p that splits three short OPP stones.
bool splitShortStones(const View& v) {
    const GameState& g = v.g;
    if (!v.free(1, 0) || !v.free(2, -1) || !v.free(2, 1)) return false;
    if (v.libs(1, -1) != 3 || v.libs(1, 1) != 3 || v.libs(2, 0) != 4 || v.status(2, 0) <= 0) return false;
    const int o = g.choice.otherColour;
    if (v.cell(1, -1) != o || v.cell(1, 1) != o || v.cell(2, 0) != o) return false;
    if (v.after(g.choice.moverColour, 1, 0) > 2) propose(v.g, v.at(1, 0), v.size());
    return true;
}

// Rule 41 (the mover's weak group away from the edge): a knight's move that runs away
// from an OPP living stone three points ahead, sideways toward the board's centre.
void runFromApproach(const View& v) {
    const GameState& g = v.g;
    if (!v.oppLiving(3, 0) || !v.empty(1, 0) || !v.empty(2, 0)) return;
    const int across = v.fr.r == 1 || v.fr.r == -1 ? g.colOf[v.p] : g.rowOf[v.p];
    const int toward = across < g.coordCentre ? 1 : across > g.coordCentre ? -1 : 0;
    const int side = (v.fr.r == 1 || v.fr.r == 21) ? toward : -toward;
    if (side != 1 || !v.free(-1, 2) || !v.empty(0, 1) || !v.empty(-1, 1)) return;
    propose(v.g, v.at(-1, 2), v.group());
}

// Rule 23: the point ahead of p, where an OPP stone would leave p's diagonal
// three-liberty friend short and capturable.
void protectDiagonalFriend(const View& v) {
    if (!v.free(1, 0) || !v.oppAt(2, 0) || v.libs(2, 0) < 3) return;
    for (int side : {1, -1}) {
        if (!v.ownAt(1, side) || v.libs(1, side) != 3) continue;
        if (stringCapturableAfterReply(v.g, v.own, v.opp, v.at(1, 0), v.at(1, side)))
            propose(v.g, v.at(1, 0), v.g.groupSize[v.id(1, side)]);
        return;
    }
}

// Rule 38: p between two OPP stones steps out into open space.
void stepOutBetween(const View& v) {
    if (!v.oppLiving(0, 1) || !v.oppLiving(0, -1) || !v.free(1, 0)) return;
    if (!v.empty(1, -1) || !v.empty(1, 1) || !v.empty(2, 0)) return;
    if (v.empty(2, -1) || v.empty(2, 1)) propose(v.g, v.at(1, 0), 3);
}

// Rule 13 (the mover's stone): p's short friend (two liberties) sits on p's diagonal,
// another friend two points below it, and an OPP stone two points aside pushes in at
// the open point beside p, which would cut p off and put the short friend in atari:
// the mover connects solidly there, while the opponent's stone behind p would have
// more than two liberties. With a second OPP stone below the pushing one the rule stays
// silent; the opponent's side of the shape is left to other rules (in played games
// GNU Go chose other points there).
void connectBeforePush(const View& v) {
    if (!v.mine || !v.empty(0, 1) || !v.empty(0, -1) || !v.oppAt(0, 2) || v.libs(0, 2) <= 2) return;
    if (!v.ownAt(1, 1) || v.libs(1, 1) != 2 || !v.ownAt(-2, 1) || v.oppAt(-1, 2)) return;
    if (v.after(v.opp, -1, 0) > 2) proposeFree(v.g, v.at(0, 1), 5);
}

// Rule 15 (the opponent's stone): an OPP stone with three liberties has attached to
// p, and an OPP stone on the diagonal behind p's open side waits to close p in: the
// mover closes it in at the point beside p, while p's hane under the attached stone
// (the diagonal ahead) would have two liberties. The owner's hane itself is left to
// other rules: in played games the point beside was the stronger move for both sides.
bool attachedAndWaiting(const View& v) {
    if (!v.oppLiving(1, 0) || v.libs(1, 0) != 3 || !v.oppLiving(-1, 1) || v.libs(-1, 1) <= 1) return false;
    return v.free(0, 1) && v.free(1, 1) && v.after(v.own, 1, 1) > 1;
}

// Rule 15, first family: the second waiting OPP stone stands two points along p's
// open side.
void closeInBesideAttachment(const View& v) {
    if (attachedAndWaiting(v) && v.oppAt(0, 2) && v.libs(0, 2) > 1) propose(v.g, v.at(0, 1), 3);
}

// Rule 15, second family: the point two along p's open side is empty, with no stone of
// p's colour beside it, and an OPP stone stands beyond it (or it lies on the first
// line).
void closeInBeforeExtraStone(const View& v) {
    if (!attachedAndWaiting(v) || !v.empty(0, 2) || !noNeighbourOfColour(v.g, v.own, v.at(0, 2))) return;
    if (v.oppAt(0, 3) || v.g.edgeLine[v.at(0, 2)] == 1) propose(v.g, v.at(0, 1), 3);
}

// Rule 18: OPP stones on both sides of p and two own stones on the diagonals of the
// point ahead: the opponent wedges in ahead of p; the mover hanes under the OPP stone
// with fewer liberties (the first side on a tie), linking to the own stone below it.
void linkAheadBetween(const View& v) {
    if (!v.free(1, 0) || !v.empty(2, 0) || !v.ownAt(2, -1) || !v.ownAt(2, 1)) return;
    if (!v.oppAt(0, 1) || !v.oppAt(0, -1)) return;
    const int side = v.libs(0, 1) <= v.libs(0, -1) ? 1 : -1;
    if (v.libs(0, side) <= 2 || v.libs(0, -side) <= 3) return;
    if (!v.free(1, side) || !notNearBigArea(v.g, v.id(0, 0))) return;
    proposeFree(v.g, v.pick(v.at(1, side), v.at(1, 0)), 3);
}

// Rule 16: p, down to three liberties, and an own stone three points ahead form a
// two-point jump, and an OPP stone touches the gap beside p: the wedge at p+f, which
// the opponent could play with more than three liberties and without being caught,
// would leave p short; it is the point for both.
void wedgeIntoJump(const View& v) {
    if (v.libs(0, 0) > 3 || !v.free(1, 0) || !v.empty(2, 0) || !v.ownAt(3, 0)) return;
    if (v.after(v.opp, 1, 0) <= 3 || tryMove(v.g, v.opp, v.own, v.g.moveCount, v.at(1, 0))) return;
    propose(v.g, v.at(1, 0), 5);
}

// Rule 21 (the opponent's stone, or either side's when far ahead; away from the edge):
// p, down to two liberties, is cut from its friend at (0, 2) by an OPP stone beside it
// that is not short itself, and hangs on its diagonal friend with three liberties at
// (1, -1). The first of the two linking points where an OPP stone keeps more than one
// liberty and p's side, linking at the other point, would still be caught: the mover
// cuts there, or, for its own stone, links there first.
void cutFromDiagonalFriend(const View& v) {
    if (!v.oppAt(0, 1) || v.libs(0, 1) <= 2 || !v.ownAt(0, 2) || v.libs(0, 2) >= 5) return;
    if (!v.ownAt(1, -1) || v.libs(1, -1) != 3) return;
    if (v.libs(0, 0) != 2 || !v.free(1, 0) || !v.free(0, -1)) return;
    if (v.after(v.opp, 1, 0) <= 1 || v.after(v.opp, 0, -1) <= 1) return;
    const Point links[2] = {v.at(1, 0), v.at(0, -1)};
    for (int i = 0; i < 2; ++i)
        if (tryAfterReply(v.g, v.own, v.opp, links[i], links[1 - i])) {
            propose(v.g, links[i], v.group());
            return;
        }
}

// Rule 22 (a weak group's string): the second-line key point (mark 10) on a diagonal
// of p, where the analysis found the group's base.
bool weakDiagonalKeyPoint(const View& v) {
    const Point x = v.at(1, 1);
    if (!v.free(1, 1) || v.g.keyPointMark[x] != 10 || v.g.edgeLine[x] != 2) return false;
    propose(v.g, x, v.size());
    return true;
}

// The rules of the main loop for one stone, in the chain's order.
void stoneRules(GameState& g, Point p) {
    const int libs = g.stringLiberties[p];
    const int status = g.pointStatus[p];
    const int v = g.stringId[p];
    const bool mover = g.board[p] == g.choice.moverColour;
    const bool root = g.searchDepth == 0;
    const int priority = g.weakGroupPriority[v];
    if (libs >= 2) firstFrame(g, p, kTurns, wedgeBetween);
    if (root) everyFrame(g, p, kTurns, cutInLadder);
    firstFrame(g, p, kDiagonalOrder, diagonalAtariShape);
    if (libs >= 3 && !mover && priority > 12) everyFrame(g, p, kTurnsAndMirrors, blockSecondLineLink);
    if (libs >= 3 && !mover) everyFrame(g, p, kTurnsAndMirrors, splitSecondLineGap);
    if (libs >= 3 && mover) everyFrame(g, p, kTurnsAndMirrors, secondLineApproach);
    if (libs >= 3 && root) everyFrame(g, p, kTurnsAndMirrors, pushThroughLadder);
    if (libs >= 3) everyFrame(g, p, kTurnsAndMirrors, haneAtAttachment);
    if (libs >= 3) everyFrame(g, p, kTurnsAndMirrors, thirdLineExtension);
    if (libs >= 3) everyFrame(g, p, kTurns, stepBetweenPairs);
    if (libs >= 4 && mover) firstFrame(g, p, kTurns, splitShortStones);
    if (libs >= 4) everyFrame(g, p, kTurnsAndMirrors, thirdLineJumpOut);
    if (status > 0 && mover) everyFrame(g, p, kTurnsAndMirrors, connectBeforePush);
    if (status > 0 && libs >= 3 && !mover) everyFrame(g, p, kTurnsAndMirrors, closeInBesideAttachment);
    if (status > 0 && libs >= 3 && !mover) everyFrame(g, p, kTurnsAndMirrors, closeInBeforeExtraStone);
    if (status > 0) everyFrame(g, p, kTurns, wedgeIntoJump);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, haneTowardDeadStone);
    if (status > 0) everyFrame(g, p, kTurns, linkAheadBetween);
    if (status > 0 && libs == 4) everyFrame(g, p, kTurnsAndMirrors, fourthLineWallExtension);
    if ((!mover || g.assessedMargin > 7) && libs < 5 && g.edgeLine[p] > 3)
        everyFrame(g, p, kTurnsAndMirrors, cutFromDiagonalFriend);
    if (libs >= 3 && priority != 0) firstFrame(g, p, kDiagonalOrder, weakDiagonalKeyPoint);
    if (libs >= 3 && priority != 0) everyFrame(g, p, kTurnsAndMirrors, blockFirstLineHane);
    if (libs >= 3 && priority != 0) everyFrame(g, p, kTurnsAndMirrors, firstLineUnderEndStone);
    if (status > 0) everyFrame(g, p, kTurns, protectDiagonalFriend);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, shortStringExtension);
    if (mover && libs < 5) everyFrame(g, p, kTurnsAndMirrors, cornerTwoTwo);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, firstLineBetweenGaps);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, secondLineKnightLink);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, extendShortSecondLineStone);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, wedgedOnSecondLine);
    if (status > 0) everyFrame(g, p, kTurns, counterFromPinchedStone);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, blockUnderThirdLine);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, blockFirstLineSlide);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, blockNearFirstLineStone);
    if (libs >= 3) everyFrame(g, p, kTurns, stepOutBetween);
    if (libs >= 2 && (status < 0 || priority != 0)) everyFrame(g, p, kTurnsAndMirrors, weakThirdLineRun);
    if (libs >= 3 && priority != 0) everyFrame(g, p, kTurnsAndMirrors, secondLineJump);
    if (mover && priority > 12 && g.edgeLine[p] > 2) everyFrame(g, p, kTurnsAndMirrors, runFromApproach);
    if (mover && priority != 0 && libs > 2) everyFrame(g, p, kTurnsAndMirrors, crawlUnderWall);
    if (mover) everyFrame(g, p, kTurnsAndMirrors, secondLineUnderDiagonal);
}

// Pass (depth 0): a ladder threat around the two-liberty strings of both colours.
void twoLibertyLadders(GameState& g) {
    rules::forEachString(g, [&](Point s, int) {
        if (g.stringLiberties[s] != 1 || g.pointStatus[s] >= 0) return;
        for (int d : kNeighbourSteps) {
            const Point n = s + d;
            if (g.board[n] == (g.board[s] ^ 4)) g.stringWork4[g.stringId[n]] = 1;
        }
    });
    Point found = 0, target = 0;
    int score = 0;
    rules::forEachString(g, [&](Point s, int v) {
        if (found != 0 || g.stringLiberties[s] != 2 || g.pointStatus[s] <= 1 || g.stringWork4[v] != 0) return;
        const int c = g.board[s], o = c ^ 4;
        const Point L1 = g.twoLibertyFirst[v], L2 = g.twoLibertySecond[v];
        if (libertiesAfterPlay(g, o, L1) > 1) found = ladderThreatPoint(g, c, o, L2, L1, g.pointStatus[s], v);
        if (found == 0 && libertiesAfterPlay(g, o, L2) > 1)
            found = ladderThreatPoint(g, c, o, L1, L2, g.pointStatus[s], v);
        if (found == 0) return;
        if (c == g.choice.otherColour || libertiesAfterPlay(g, c, found) > 2) target = found;
        score = g.stringSize[v] + 2;
    });
    g.stringWork4.fill(0);
    proposeFree(g, target, score);
}

// Reads the ladder against string t's stone s (liberties L1, L2) with a and v's trial
// stones on y and x: L1 or L2 when a's atari there captures, else 0.
Point ladderOnString(GameState& g, int v, int a, Point x, Point y, Point s, Point L1, Point L2) {
    const int k = g.moveCount;
    if (!detail::roomToRead(g, k + 4)) return 0;
    detail::placeTrial(g, a, y, k + 1);
    detail::placeTrial(g, v, x, k + 2);
    g.tactics.readDefender = v;
    g.tactics.readAttacker = a;
    g.tactics.readOrigin = s;
    Point answer = 0;
    if (libertiesAfterPlay(g, a, L1) > 1 && ladder(g, L2, L1, k + 2))
        answer = L1;
    else if (ladder(g, L1, L2, k + 2))
        answer = L2;
    detail::clearTrial(g, x);
    detail::clearTrial(g, y);
    return answer;
}

}  // namespace

Point ladderThreatPoint(GameState& g, int v, int a, Point x, Point y, int status, int skip) {
    if (g.board[x] != EMPTY || g.board[y] != EMPTY) return 0;
    Point answer = 0;
    rules::forEachString(g, [&](Point s, int t) {
        if (answer != 0 || t == skip || g.board[s] != v || g.stringLiberties[s] != 2) return;
        if (g.pointStatus[s] != status || g.stringWork4[t] != 0) return;
        const Point L1 = g.twoLibertyFirst[t], L2 = g.twoLibertySecond[t];
        if (L1 == x || L1 == y || L2 == x || L2 == y) return;
        if (libertiesAfterPlay(g, a, L1) <= 1 && libertiesAfterPlay(g, a, L2) <= 1) return;
        answer = ladderOnString(g, v, a, x, y, s, L1, L2);
    });
    return answer;
}

void generateStoneShapes(GameState& g, int otherColour, int moverColour) {
    g.choice.otherColour = otherColour;
    g.choice.moverColour = moverColour;
    forEachListedStone(g, [&](Point p) { stoneRules(g, p); });
    deadAgainstDead(g);
    forEachListedStone(g, [&](Point p) { weakGroupKeyPoints(g, p); });
    raceAttacks(g);
    partnerStrings(g);
    if (g.searchDepth == 0) twoLibertyLadders(g);
    cornerEyeCaptures(g);
    cornerEnclosures(g);
}

}  // namespace tactics
