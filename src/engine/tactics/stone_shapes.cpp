// Shape rules around every stone on the board: each rule tests cells at fixed offsets
// from an anchor stone p in every orientation and proposes one point with a small score.
// Rules of the form pick(X, Y) answer X for the side to move's stone (defend, extend)
// and Y for the opponent's stone (attack it).

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/shape_rules.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using namespace shape;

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

// Rule 9: two-point extension along the third line away from an OPP stone beside p.
// The frame's first step runs along the edge, the second points to the edge.
void thirdLineExtension(const View& v) {
    if (v.lineRight() != 3 || !v.oppLiving(-1, 0) || !v.empty(0, 1)) return;
    if (!v.free(1, 0) || !v.free(2, 0) || !v.empty(3, 0)) return;
    for (int f = 1; f <= 2; ++f)
        if (!v.empty(f, 1) || !v.empty(f, -1)) return;
    proposeFree(v.g, v.pick(v.at(2, 0), v.at(1, 0)), 10);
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

// With b on x (empty) as the next move, a's string at s can be captured. A full point x
// whose a stones all belong to s's string is not read; an occupied x is a check error.
bool stringCapturableAfterReply(GameState& g, int a, int b, Point x, Point s) {
    if (g.board[x] != EMPTY) {
        g.screen->setText("Label20", "point11  確認エラー");
        return false;
    }
    int occupied = 0;
    bool onlyS = true;
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (g.board[n] != EMPTY) ++occupied;
        if (g.board[n] == a && g.stringId[n] != g.stringId[s]) onlyS = false;
    }
    if (occupied >= 2 && onlyS) return false;
    return stringAfterReply(g, a, b, x, s);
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

// Rule 39: a weak stone on the third line runs along it away from an OPP three-liberty
// stone behind it (the frame's second step points to the edge).
void weakThirdLineRun(const View& v) {
    if (v.lineRight() != 3 || !v.oppAt(-1, 0) || v.libs(-1, 0) != 3) return;
    if (!v.free(1, 0) || !v.empty(2, 0) || !v.empty(1, 1) || !v.empty(1, -1)) return;
    propose(v.g, v.at(1, 0), 3);
}

// Rule 40: a weak group on the second line under an OPP stone on the third line
// jumps along the second line toward an own stone further on (second step: to the edge).
void secondLineJump(const View& v) {
    if (v.lineRight() != 2 || !v.empty(0, 1) || !v.free(1, 0) || !v.free(2, 0)) return;
    if (!v.empty(3, 0) || !v.empty(2, -1) || !v.empty(2, 1) || !v.empty(3, -1) || !v.empty(3, 1)) return;
    if (!v.oppLiving(1, -1) || !v.ownLiving(3, -2)) return;
    proposeFree(v.g, v.pick(v.at(2, 0), v.at(1, 0)), v.group());
}

// Rule 25: a two-liberty string on the second or third line extends along the edge
// away from an OPP stone beside it; the opponent blocks on the same point.
void shortStringExtension(const View& v) {
    const int line = v.lineRight();
    if ((line != 2 && line != 3) || v.libs(0, 0) != 2 || !v.oppAt(-1, 0)) return;
    if (v.status(-1, 0) < 1 && v.libs(-1, 0) < 3) return;
    if (!v.free(1, 0) || v.after(v.own, 1, 0) <= 2) return;
    propose(v.g, v.at(1, 0), v.size());
}

// Rule 4 (the opponent's weak stone on the second line, frame: first step along the
// edge, second to it): the mover's solid block between it and its friend further on.
void blockSecondLineLink(const View& v) {
    const GameState& g = v.g;
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    if (v.lineRight() != 2 || !v.free(1, 0) || !v.empty(1, 1)) return;
    if (v.cell(2, 0) != m || v.status(2, 0) <= 0 || v.cell(3, 0) != o || v.status(3, 0) <= 0) return;
    if (v.cell(2, 1) != m) return;
    if (v.after(o, 1, 1) > 1) propose(v.g, v.at(1, 0), v.group());
}

// Rule 6 (mover's stone on the second line, first step away from the edge): the
// approach by OPP stones in front and two points aside; the own stone behind decides
// which side to play.
void secondLineApproach(const View& v) {
    if (analysis::lineToward(v.g, v.p, -v.fr.f) != 2) return;
    if (!v.oppLiving(1, 0) || !v.oppLiving(0, 2) || !v.ownAt(0, -1)) return;
    if (!v.empty(0, 1) || !v.free(1, 1) || !v.free(1, -1)) return;
    propose(v.g, v.ownAt(0, -2) ? v.at(1, 1) : v.at(1, -1), v.group());
}

// Rule 26 (mover's stone at the 2-3 point of a corner, frame: first step to one edge,
// second to the other): the 1-3 point under it against an OPP stone on the 2-2 point.
void cornerTwoTwo(const View& v) {
    if (v.lineForward() != 2 || v.lineRight() != 3) return;
    if (!v.oppLiving(0, 1) || !v.empty(1, 1) || !v.empty(0, 2)) return;
    if (v.free(1, 0) && v.status(1, 0) > 3900) propose(v.g, v.at(1, 0), 2);
}

// Rule 30 (frame: first step to the edge): a second-line stone and its own two-liberty
// stone a knight's move away; the mover links at p's side, the opponent cuts above.
void secondLineKnightLink(const View& v) {
    if (v.lineForward() != 2 || !v.free(0, 1) || !v.empty(0, 2)) return;
    if (!v.ownLiving(-1, 2) || v.libs(-1, 2) != 2) return;
    if (!(v.oppLiving(1, 1) || (v.empty(1, 1) && v.after(v.own, 1, 1) < 3))) return;
    proposeFree(v.g, v.pick(v.at(0, 1), v.at(-1, 1)), 2);
}

// Rule 33 (frame: first step along the edge, second to it): a second-line stone between
// two OPP stones; the mover hanes under one, the opponent takes the first line below p.
void wedgedOnSecondLine(const View& v) {
    const GameState& g = v.g;
    if (v.lineRight() != 2 || !v.oppAt(1, 0) || !v.oppAt(-1, 0) || v.libs(1, 0) <= 1 || v.libs(-1, 0) <= 1) return;
    if (g.moveCount <= 5 && g.weakGroupPriority[g.stringId[v.p]] == 0) return;
    if (v.status(0, 1) <= 3900 || v.after(v.own, 0, 1) <= 2) return;
    proposeFree(v.g, v.pick(v.at(1, 1), v.at(0, 1)), 3);
}

// The rules of the main loop for one stone.
void stoneRules(GameState& g, Point p) {
    const int libs = g.stringLiberties[p];
    const int status = g.pointStatus[p];
    const int v = g.stringId[p];
    const bool mover = g.board[p] == g.choice.moverColour;
    const bool root = g.searchDepth == 0;
    if (libs >= 2) firstFrame(g, p, kTurns, wedgeBetween);
    if (root) everyFrame(g, p, kTurns, cutInLadder);
    firstFrame(g, p, kDiagonalOrder, diagonalAtariShape);
    if (libs >= 3 && !mover && g.weakGroupPriority[v] > 12) everyFrame(g, p, kTurnsAndMirrors, blockSecondLineLink);
    if (libs >= 3 && mover) everyFrame(g, p, kTurnsAndMirrors, secondLineApproach);
    if (libs >= 3 && root) everyFrame(g, p, kTurnsAndMirrors, pushThroughLadder);
    if (libs >= 3) everyFrame(g, p, kTurnsAndMirrors, thirdLineExtension);
    if (libs >= 3) everyFrame(g, p, kTurns, stepBetweenPairs);
    if (libs >= 4 && mover) firstFrame(g, p, kTurns, splitShortStones);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, shortStringExtension);
    if (mover && libs < 5) everyFrame(g, p, kTurnsAndMirrors, cornerTwoTwo);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, secondLineKnightLink);
    if (status > 0) everyFrame(g, p, kTurnsAndMirrors, wedgedOnSecondLine);
    if (status > 0) everyFrame(g, p, kTurns, protectDiagonalFriend);
    if (libs >= 3) everyFrame(g, p, kTurns, stepOutBetween);
    if (libs >= 2 && (status < 0 || g.weakGroupPriority[v] != 0)) everyFrame(g, p, kTurnsAndMirrors, weakThirdLineRun);
    if (libs >= 3 && g.weakGroupPriority[v] != 0) everyFrame(g, p, kTurnsAndMirrors, secondLineJump);
    if (mover && g.weakGroupPriority[v] > 12 && g.edgeLine[p] > 2) everyFrame(g, p, kTurnsAndMirrors, runFromApproach);
}

// Pass helper: for the mover's dead string s and the other side's dead string t near it,
// a point that wins the race: a liberty of t pointing into open space between the
// mover's stones, else the safe liberty of t where t's colour would gain most.
Point deadRacePoint(GameState& g, Point s, int t) {
    const int m = g.board[s], o = m ^ 4, own = g.stringId[s];
    Point wedge = 0, best = 0;
    int most = -1;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            if (g.stringId[x] != 0) continue;
            const int across = (d == 21 || d == -21) ? 1 : 21;
            if (wedge == 0 && g.board[x + d] == EMPTY && g.stringId[x + across] == own && g.stringId[x - across] == own)
                wedge = x;
            if (tryMove(g, m, o, g.moveCount, x)) continue;
            const int gain = libertiesAfterCapture(g, o, m, x);
            if (gain > most) most = gain, best = x;
        }
    });
    return wedge != 0 ? wedge : best;
}

// Pass, at a 2-2 point (frame: both steps toward the corner's edges): an unsettled
// stone there with its corner neighbours and the 1-1 area, and a dead OPP stone in atari
// on the first line beside them: take it on the first line to make the eye.
void cornerEyeCapture(const View& v) {
    const GameState& g = v.g;
    if (v.lineForward() != 2 || v.lineRight() != 2) return;
    if (v.status(0, 0) <= 2000 || v.libs(0, 0) >= 4 || g.stringGroupDigit[v.id(0, 0)] != 4) return;
    if (!v.ownAt(1, 0) || !v.ownAt(0, 1) || v.status(1, 1) <= 3900) return;
    if (!v.oppAt(1, -1) || v.libs(1, -1) != 1 || v.status(1, -1) >= 0 || !v.free(1, -2)) return;
    propose(v.g, v.at(1, -2), v.group());
}

// Pass: dead strings of both colours near each other race; the mover's point in it.
void deadAgainstDead(GameState& g) {
    rules::forEachString(g, [&](Point s, int v) {
        if (g.board[s] != g.choice.moverColour || g.pointStatus[s] >= -15 || g.stringLiberties[s] <= 1) return;
        rules::forEachString(g, [&](Point q, int t) {
            if (g.board[q] != g.choice.otherColour || g.pointStatus[q] >= -15 || !isNearString(g, v, q)) return;
            proposeFree(g, deadRacePoint(g, s, t), g.stringSize[v] + g.stringSize[t]);
        });
    });
}

// Pass: the key points (mark 31) of weak groups, and the links to own dead stones beside.
void weakGroupKeyPoints(GameState& g, Point p) {
    const int v = g.stringId[p];
    if (g.weakGroupPriority[v] < 1 || g.weakGroupPriority[v] > 12) return;
    const int own = g.board[p], opp = own ^ 4;
    auto deadOppDiagonal = [&](Point x) {
        for (int d : {-22, -20, 20, 22})
            if (g.board[x + d] == opp && g.pointStatus[x + d] < -12) return true;
        return false;
    };
    for (int d : kNeighbourSteps) {
        const Point x = p + d;
        if (g.stringId[x] != 0 || g.keyPointMark[x] != 31 || deadOppDiagonal(x)) continue;
        propose(g, x, g.stringSize[v]);
        break;
    }
    for (int d : {-22, -20, 20, 22}) {
        const Point q = p + d;
        if (g.board[q] != own || g.pointStatus[q] >= -12 || g.pointStatus[q] == g.pointStatus[p]) continue;
        const int row = d < 0 ? -21 : 21, col = (d == -22 || d == 20) ? -1 : 1;
        for (Point x : {p + row, p + col})
            if (g.stringId[x] == 0) {
                propose(g, x, g.stringSize[v] + g.stringSize[g.stringId[q]]);
                break;
            }
    }
}

// A stone of string v, or a point next to or near one, carries the danger marks -1 or -2.
bool nearDangerMark(const GameState& g, int v) {
    for (Point q = 132; q <= 308; ++q) {
        if (g.board[q] <= 0 || g.stringId[q] != v) continue;
        for (int d : {21, -21, 1, -1, 20, 22, -20, -22, 42, -42, 2, -2})
            if (g.pointStatus[q + d] == -1 || g.pointStatus[q + d] == -2) return true;
    }
    return false;
}

// An unsettled OPP string beside string v with about as many liberties, or 0.
int racePartnerOf(const GameState& g, Point s) {
    const int v = g.stringId[s], opp = g.board[s] ^ 4, libs = g.stringLiberties[s];
    for (Point q = 132; q <= 308; ++q) {
        if (g.board[q] <= 0 || g.stringId[q] != v) continue;
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != opp || g.pointStatus[n] <= 2000 || g.stringGroupDigit[g.stringId[n]] >= 3) continue;
            const int gap = g.stringLiberties[n] - libs;
            if (gap >= -1 && gap <= 1) return g.stringId[n];
        }
    }
    return 0;
}

// Pass: in a race between p's unsettled string and a like OPP string beside it, the
// first free liberty of the OPP string, or next to a boxed-in stone of it a nearby
// point where p's colour keeps more than two liberties.
Point raceAttackPoint(GameState& g, Point s) {
    const int own = g.board[s];
    const int t = racePartnerOf(g, s);
    if (t == 0 || nearDangerMark(g, g.stringId[s]) || nearDangerMark(g, t)) return 0;
    Point found = 0;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (found == 0 && g.stringId[q + d] == 0) found = q + d;
    });
    if (found != 0) return found;
    forEachStoneOf(g, t, [&](Point q) {
        for (int d : {20, 22, -20, -22, 42, -42, 2, -2})
            if (found == 0 && g.stringId[q + d] == 0 && libertiesAfterCapture(g, own, own ^ 4, q + d) > 2)
                found = q + d;
    });
    return found;
}

// Pass: the race points of the mover's unsettled strings.
void raceAttacks(GameState& g) {
    rules::forEachString(g, [&](Point s, int v) {
        if (g.board[s] != g.choice.moverColour || g.stringLiberties[s] <= 2) return;
        if (g.pointStatus[s] <= 2000 || g.stringGroupDigit[v] >= 3) return;
        proposeFree(g, raceAttackPoint(g, s), 3);
    });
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
    forEachListedStone(g, [&](Point p) { everyFrame(g, p, kTurnsAndMirrors, cornerEyeCapture); });
    if (g.searchDepth == 0) twoLibertyLadders(g);
}

}  // namespace tactics
