// Shape rules around strings with exactly two liberties: extending out of two
// liberties, blocking such an extension, first-line hanes under a lone second-line
// stone and the other shapes around a short stone. The pass over whole two-liberty
// strings (dead ones captured or rescued) is in two_liberty_strings.cpp.

#include <cstdlib>
#include <utility>

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_shape_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/shape_rules.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using namespace shape;

namespace {

// Rule 1: p extends at p+f between two living OPP stones of different groups that
// flank the line on opposite sides.
void extendBetweenGroups(const View& v) {
    if (!v.free(1, 0) || v.oppAt(2, 0)) return;
    auto flanked = [&](int side) {
        return v.oppAt(0, side) && v.status(0, side) > 1 && v.oppAt(1, -side) && v.status(1, -side) > 1 &&
               !v.oppAt(1, side) && v.status(0, side) != v.status(1, -side);
    };
    if (flanked(1) || flanked(-1)) propose(v.g, v.at(1, 0), v.size() + 2);
}

// Rule 2: a lone stone on the second line with an OPP stone beside it; the hane on the
// first line below it (frame: first step to the edge). Own stones behind raise the score.
void firstLineHane(const View& v) {
    if (v.lineForward() != 2 || v.size() != 1 || !v.free(1, 0) || !v.empty(1, 1) || !v.empty(1, -1)) return;
    for (int side : {1, -1}) {
        if (!v.oppAt(0, side) || !v.empty(0, -side)) continue;
        const int status = v.status(0, side);
        if (!(status > 1 || (!v.mine && status < -15))) continue;
        const bool backed = v.ownAt(-1, -side) && v.ownAt(0, -2 * side);
        propose(v.g, v.at(1, 0), backed ? 8 : 3);
        return;
    }
}

// True when no stone of strings s or t touches an OPP string in atari that cannot be
// recaptured, apart from strings in atari at x or y or diagonal to them.
bool noOtherAtari(const GameState& g, int s, int t, Point x, Point y) {
    auto excused = [&](Point n) {
        for (Point c : {x, y})
            for (int d : {0, 20, 22, -20, -22})
                if (n == c + d) return true;
        return false;
    };
    bool clear = true;
    for (Point q = 132; q <= 308 && clear; ++q) {
        if (g.board[q] <= 0 || (g.stringId[q] != s && g.stringId[q] != t)) continue;
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != (g.board[q] ^ 4) || g.stringLiberties[n] != 1) continue;
            if (g.recaptureOf[g.stringId[n]] == 0 && !excused(n)) clear = false;
        }
    }
    return clear;
}

// The liberty of string s other than x, or 0 when s has no second empty liberty.
Point otherLiberty(const GameState& g, int s, Point x) {
    const Point other = g.twoLibertyFirst[s] == x ? g.twoLibertySecond[s] : g.twoLibertyFirst[s];
    return other > 0 && other != x && g.board[other] == EMPTY ? other : 0;
}

// Rule 4 (the mover's string, diagonal to its own three-liberty stone across an OPP
// stone): the opponent's cut at the other shared point x would put p in atari with its
// extension caught and no stone to take, so the mover connects at x.
void connectAgainstCut(const View& v) {
    GameState& g = v.g;
    if (!v.mine || !v.free(1, 0) || !v.oppAt(0, 1) || !v.ownAt(1, 1) || v.libs(1, 1) != 3) return;
    if (v.id(1, 1) == v.id(0, 0) || v.after(v.opp, 1, 0) <= 1) return;
    const int s = v.id(0, 0);
    const Point x = v.at(1, 0), other = otherLiberty(g, s, x);
    if (other == 0 || captureEscape(g, v.opp, s) != 0) return;
    if (tryAfterReply(g, v.own, v.opp, x, other)) propose(g, x, 5);
}

// Rule 15 (frame: first step toward the edge; the opponent's lone first-line stone has
// just haned under the mover's second-line stone from its own second-line stone on the
// diagonal): the mover blocks on the first line from the other side, an atari that the
// opponent answers by connecting under its stone. (An old hane is left: once the
// moment has passed, GNU Go mostly finds bigger points.)
void blockFirstLineHane(const View& v) {
    if (v.mine || v.size() != 1 || v.lineForward() != 1 || v.p != v.g.moveList[v.g.moveCount]) return;
    if (!v.oppAt(-1, 0) || v.libs(-1, 0) < 2 || !v.ownAt(-1, 1) || !v.empty(0, 1)) return;
    if (!v.free(0, -1) || v.ownAt(0, -2) || v.ownAt(-1, -1) || v.after(v.opp, 0, -1) < 2) return;
    proposeFree(v.g, v.at(0, -1), 5);
}

// True when the last move lies within two lines of x both ways (the fight is there).
bool lastMoveNear(const GameState& g, Point x) {
    const Point m = g.moveList[g.moveCount];
    return m > 0 && std::abs(m / 21 - x / 21) <= 2 && std::abs(m % 21 - x % 21) <= 2;
}

// Rule 20 (the opponent's string, near the last move): at the liberty x the mover would
// stand in atari (or may not play) and p gains little by extending; the mover ataris
// from the other liberty y, where it keeps more than three liberties, when p's extension
// at x is then caught and p would get away by extending at y itself. (Away from the
// last move such strings were mostly small and settled, and GNU Go played elsewhere.)
void atariFromOpenSide(const View& v) {
    GameState& g = v.g;
    if (v.mine || !v.empty(1, 0) || v.after(v.own, 1, 0) >= 4) return;
    if (v.id(1, 0) != 1497 && !(v.free(1, 0) && v.after(v.opp, 1, 0) == 1)) return;
    const int s = v.id(0, 0);
    const Point x = v.at(1, 0), y = otherLiberty(g, s, x);
    if (y == 0 || g.stringId[y] != 0 || !lastMoveNear(g, y) || libertiesAfterPlay(g, v.opp, y) <= 3) return;
    if (captureEscape(g, v.opp, s) != 0 || !safeExtension(g, v.own, v.opp, y)) return;
    if (tryAfterReply(g, v.own, v.opp, y, x)) propose(g, y, 2 * v.group());
}

// Rule 6 (mover's string): a dead OPP stone in atari beside p, whose capture gives p a
// liberty and joins the capturing stone to an own short living string below it; the
// mover takes the stone. (The opponent connects out there rather than pressing p, so
// the rule is the mover's only.)
void captureBesideShortFriend(const View& v) {
    const GameState& g = v.g;
    if (!v.mine || !v.free(1, 0)) return;
    for (auto [f, r] : {std::pair{2, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}})
        if (!v.empty(f, r)) return;
    if (!v.oppAt(0, 1) || v.libs(0, 1) != 1 || g.stringSize[v.id(0, 1)] != 1 || v.status(0, 1) >= -10) return;
    if (!v.ownAt(0, -1) || !v.ownAt(2, 2) || !v.ownAt(1, 2)) return;
    if (v.libs(1, 2) != 2 || v.status(1, 2) <= 0 || v.id(1, 2) == v.id(0, 0)) return;
    if (!noOtherAtari(g, v.id(0, 0), v.id(1, 2), v.at(0, 1), v.at(1, 1))) return;
    proposeFree(v.g, v.at(1, 1), 10);
}

// Rule 7: an OPP string in atari touches p, and its last liberty is p's liberty ahead,
// where p alone would be in atari: the mover takes the string there, the opponent
// connects it there. Only while the connection would save it (or the capture is a ko):
// a string that stays in atari when connected is lost anyway.
void takeStringSharingLiberty(const View& v) {
    const GameState& g = v.g;
    if (!v.free(1, 0) || !v.oppAt(0, 1) || v.libs(0, 1) != 1 || v.after(v.own, 1, 0) != 1) return;
    const int t = v.id(0, 1);
    if (g.atariLiberty[t] != v.at(1, 0) || (g.atariIsKo[t] == 0 && v.after(v.opp, 1, 0) <= 1)) return;
    propose(v.g, v.at(1, 0), v.size() + g.weakNeighbourSize[v.id(0, 0)] + 2);
}

// Rule 11 (frame: first step toward the edge; the opponent's stone on the third line):
// p stands apart from its own third-line wall, whose stone above the gap belongs to
// the wall or to p; were the gap filled the wall would hold the edge, so the mover
// ataris p from below on the second line. (The owner gains nothing by the descent:
// it connects at the gap or plays elsewhere, so the rule is the attacker's only.)
void atariUnderThirdLineStone(const View& v) {
    GameState& g = v.g;
    if (v.mine || v.lineForward() != 3 || !v.free(1, 0) || !v.empty(2, 0) || !v.empty(0, 1)) return;
    if (!v.ownAt(-1, 1) || !v.ownAt(0, 2) || v.libs(0, 2) != 3) return;
    if (v.id(-1, 1) != v.id(0, 0) && v.id(-1, 1) != v.id(0, 2)) return;
    const Point gap = v.at(0, 1);
    g.board[gap] = v.own;
    const bool holds = thirdLineSupport(g, v.own, v.p) && noWeakNeighbour(g, v.opp, v.p, 3) == 1;
    g.board[gap] = EMPTY;
    if (holds) propose(g, v.at(1, 0), 10);
}

// Rule 12 (frame: second step toward the edge, p on the third line): p extends along
// the third line over its own second-line stone, beside which an OPP dead stone on the
// first line still has liberties but cannot come out under p.
void extendOverDeadStone(const View& v) {
    if (v.lineRight() != 3 || !v.free(-1, 0)) return;
    for (auto [f, r] : {std::pair{-2, 0}, {-2, -1}, {-2, 1}})
        if (!v.empty(f, r) || v.status(f, r) > 3900) return;
    if (!v.empty(0, 1) || !v.empty(-2, 2) || !v.ownAt(-1, 1)) return;
    if (!v.oppAt(-1, 2) || v.status(-1, 2) >= 0 || v.libs(-1, 2) <= 1) return;
    if (v.id(0, 1) <= 1496 && v.after(v.opp, 0, 1) >= 2) return;
    propose(v.g, v.at(-1, 0), v.g.stringSize[v.id(-1, 2)]);
}

// Rule 14: the first free liberty whose side diagonals are not p's string, when the
// other side would not be in atari there.
bool plainLiberty(const View& v) {
    if (!v.free(1, 0) || v.id(1, 1) == v.id(0, 0) || v.id(1, -1) == v.id(0, 0)) return false;
    if (v.after(v.g.choice.otherColour, 1, 0) <= 1) return false;
    propose(v.g, v.at(1, 0), v.size());
    return true;
}

// Rule 16 (mover's string): a liberty that opens onto free space outside enclosed area.
void openLiberty(const View& v) {
    const GameState& g = v.g;
    if (!v.free(1, 0) || v.status(1, 0) >= 4000) return;
    if (!v.empty(2, 0) && !v.empty(1, 1) && !v.empty(1, -1)) return;
    if (v.after(g.choice.otherColour, 1, 0) > 1 && v.after(g.choice.moverColour, 1, 0) > 3)
        propose(v.g, v.at(1, 0), v.size());
}

// Rule 18: an OPP two-liberty stone ahead of p, between p and an own living stone and
// beside an own three-liberty stone: the mover ataris it from the far side, the opponent
// cuts between p and the three-liberty stone.
void squeezeShortStone(const View& v) {
    const GameState& g = v.g;
    if (!v.oppAt(1, 0) || v.libs(1, 0) != 2 || !v.free(2, 0) || !v.ownLiving(3, 0)) return;
    if (!v.free(0, 1) || !v.ownAt(1, 1) || v.libs(1, 1) != 3) return;
    for (auto [f, r] : {std::pair{2, 1}, {3, 1}, {1, 2}, {2, 2}})
        if (!v.empty(f, r)) return;
    if (v.empty(1, -1) && v.cell(0, -1) > 0 && v.libs(0, -1) == 1) {
        const int s = v.id(0, -1);
        if (g.recaptureOf[s] == 0 && g.atariIsKo[s] == 0) return;
    }
    if (v.after(v.opp, 0, 1) <= 1) return;
    proposeFree(v.g, v.pick(v.at(2, 0), v.at(0, 1)), 10);
}

// True when the weak dead a stones (fewer than three liberties, negative pointStatus)
// beside string t are at most one, standing on the first line.
bool firstLineDeadNeighbour(const GameState& g, int a, int t) {
    Point seen = 0;
    for (Point q = 132; q <= 308; ++q) {
        if (g.board[q] <= 0 || g.stringId[q] != t) continue;
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != a || g.stringLiberties[n] >= 3 || g.pointStatus[n] >= 0 || n == seen) continue;
            const bool firstLine = g.rowOf[n] == 6 || g.rowOf[n] == 14 || g.colOf[n] == 6 || g.colOf[n] == 14;
            if (seen != 0 || !firstLine) return false;
            seen = n;
        }
    }
    return true;
}

// Rule 21 (the mover's string on the fourth line, the opponent having just played
// beside or diagonal to p's liberty x on the third line): x is the point diagonal to
// p between it and an own four-liberty string, where the opponent's cut would also put
// p in atari. The mover connects there. (For the opponent's string GNU Go seldom
// cut there, and with the last move elsewhere it mostly played elsewhere too.)
void connectToThirdLine(const View& v) {
    GameState& g = v.g;
    if (!v.mine || v.lineRight() != 4 || !v.free(0, 1) || !v.empty(0, 2) || !v.empty(0, 3)) return;
    const Point x = v.at(0, 1), m = g.moveList[g.moveCount];
    if (m <= 0 || std::abs(m / 21 - x / 21) > 1 || std::abs(m % 21 - x % 21) > 1) return;
    for (int f : {1, -1}) {
        if (!v.ownAt(f, 1) || v.libs(f, 1) != 4 || v.id(f, 1) == v.id(0, 0)) continue;
        if (!firstLineDeadNeighbour(g, v.opp, v.id(f, 1))) continue;
        propose(g, x, g.stringSize[v.id(f, 1)]);
        return;
    }
}

// Rule 22: a second-line string beside an OPP stone that an own stone beyond holds:
// the mover's hane under the OPP stone, or the opponent's block under p.
void secondLineUndercut(const View& v) {
    if (v.lineForward() != 2 || !v.free(1, 0) || !v.free(1, 1) || !v.free(1, -1)) return;
    if (!v.oppLiving(0, -1) || !v.empty(1, -2) || !v.ownAt(0, -2)) return;
    if (!v.empty(0, 1) || v.after(v.own, 0, 1) > 2) return;
    proposeFree(v.g, v.pick(v.at(1, -1), v.at(1, 0)), 3);
}

// Rule 30 (opponent's dead stone on the third line): block its way to the edge.
void blockDeadStone(const View& v) {
    const GameState& g = v.g;
    if (v.mine || v.status(0, 0) != -12 || v.lineForward() != 3) return;
    if (!v.free(1, 0) || !v.empty(2, 0) || !v.empty(1, -1) || !v.empty(1, 1)) return;
    if (v.cell(0, 1) != g.choice.moverColour || v.libs(0, 1) != 3) return;
    if (!v.empty(2, 1) || !v.empty(1, 2) || !v.empty(2, 2)) return;
    if (v.after(g.choice.otherColour, 1, -1) > 2) propose(v.g, v.at(1, 0), 10);
}

// Rule 31 (frame: second step toward the edge, p on the second line with an own stone
// on the first line beside it): the link along the edge to an own living stone three
// points on, past an OPP living stone on the diagonal; the mover takes the first-line
// point, the opponent the second-line point between.
void linkAlongEdge(const View& v) {
    const GameState& g = v.g;
    if (v.lineRight() != 2 || !v.ownAt(0, 1)) return;
    if (!v.empty(1, 0) || !v.free(2, 0) || !v.empty(1, 1) || !v.free(2, 1)) return;
    if (!v.oppLiving(1, -1) || v.libs(1, -1) <= 2 || !v.ownLiving(3, 0) || v.oppAt(3, 1)) return;
    if (!v.empty(2, -1) && !(v.oppAt(2, -1) && v.status(2, -1) < 0)) return;
    propose(v.g, v.pick(v.at(2, 1), v.at(2, 0)), v.size() + g.weakNeighbourSize[v.id(0, 0)]);
}

// Rule 17 (mover's stone pressed from behind and from one side by stones that are not
// short, with a living friend a knight's move ahead): it extends sideways, keeping a
// one-point jump to the friend. (With a stone on the far diagonal or a friend straight
// ahead the sideways extension is still the move, so no variant extends ahead.)
void extendTowardKnightFriend(const View& v) {
    const GameState& g = v.g;
    const int mover = g.choice.moverColour;
    if (!v.free(1, 0) || v.cell(-1, 0) <= 0 || v.libs(-1, 0) <= 1) return;
    if (!v.free(0, 1) || !v.empty(1, 1) || v.cell(0, -1) <= 0 || v.libs(0, -1) <= 2) return;
    if (v.cell(1, -1) == mover || v.cell(-1, -1) == mover || v.cell(1, 2) == mover) return;
    if (v.cell(2, 1) != mover || v.status(2, 1) <= 0) return;
    if (!v.empty(-1, 1) || v.cell(2, 0) == mover) return;
    propose(v.g, v.at(0, 1), v.group());
}

// Rule 19: the string jumps one point toward its own living stone past an OPP stone
// on the diagonal.
void jumpTowardFriend(const View& v) {
    if (!v.free(1, 0) || !v.empty(2, 0) || !v.empty(2, 1) || !v.empty(2, -1) || !v.ownLiving(3, 0)) return;
    if (v.oppLiving(1, 1) && v.empty(0, 1)) propose(v.g, v.at(1, 0), 3);
}

// Rule 24 (the opponent's string, with its own stone one point away sideways across
// the empty gap): p's liberty x ahead is flanked by one of its own stones, and the
// mover cannot play there without standing in atari. The mover blocks one point
// beyond x instead, beside its own stone diagonal to x, where it keeps more than two
// liberties, when p's extension to x is then caught. (For the mover's own string the
// extension at x before the block was almost never GNU Go's move, so the rule is the
// attacker's only.)
void blockBeyondLiberty(const View& v) {
    GameState& g = v.g;
    if (v.mine || !v.empty(0, -1) || !v.ownAt(0, -2) || !v.empty(1, 0) || !v.empty(2, 0)) return;
    if (!(v.ownAt(1, -1) && v.oppAt(2, -1)) && !(v.ownAt(1, 1) && v.oppAt(2, 1))) return;
    if (v.id(1, 0) != 1497 && !(v.free(1, 0) && v.after(v.opp, 1, 0) == 1)) return;
    const int s = v.id(0, 0);
    const Point x = v.at(1, 0), far = v.at(2, 0);
    if (otherLiberty(g, s, x) == 0 || g.stringId[far] != 0 || v.after(v.opp, 2, 0) <= 2) return;
    if (captureEscape(g, v.opp, s) == 0 && tryAfterReply(g, v.own, v.opp, far, x)) propose(g, far, 10);
}

// Rule 25: p's liberty ahead between an own stone on the diagonal and OPP stones; the
// mover takes the other diagonal, the opponent the point ahead.
void pushBesideOwnStone(const View& v) {
    if (!v.free(1, 0) || !v.free(2, 0) || !v.free(1, -1) || !v.ownAt(1, 1) || !v.empty(2, -1)) return;
    if (!v.oppAt(0, -1) || !v.oppAt(2, 1) || v.libs(0, -1) <= 1 || v.libs(2, 1) <= 1) return;
    if (v.status(0, -1) <= 0 && v.status(2, 1) <= 0) return;
    proposeFree(v.g, v.pick(v.at(1, -1), v.at(1, 0)), 5);
}

// Rule 26 (single stone): the point ahead of p between own stones of two strings and
// OPP living stones, which keeps them linked.
void linkTwoFriends(const View& v) {
    if (v.size() != 1 || !v.free(1, 0) || !v.empty(2, 0) || !v.empty(0, 1) || !v.empty(1, 1)) return;
    if (!v.oppLiving(0, -1) || !v.ownAt(-1, 1) || !v.ownAt(0, 2) || v.id(-1, 1) == v.id(0, 2)) return;
    if (v.ownAt(1, -1) || (v.oppAt(1, -1) && v.oppAt(2, -1)) || !v.oppLiving(-1, 2)) return;
    propose(v.g, v.at(1, 0), 2);
}

// Rule 27: p cannot extend sideways at p-r (two liberties there beside a living OPP
// stone, or few liberties toward open ground): it moves ahead; the mover takes the
// diagonal ahead when no OPP stone stands near it, otherwise the point ahead, which is
// also where the opponent blocks. Ahead is never the first line: a stone pressed on
// the second line is handled by the edge shapes.
void moveAheadNotSideways(const View& v) {
    if (v.lineForward() <= 2 || !v.free(1, 0) || !v.empty(0, -1) || !v.free(1, -1)) return;
    if (v.cell(0, 1) > 0 && v.libs(0, 1) == 1) return;
    if (v.mine && v.after(v.own, 1, 0) <= 1) return;
    const bool blocked = v.oppLiving(0, -2) && v.after(v.own, 0, -1) == 2;
    const bool open = v.empty(0, -2) && v.status(0, -2) < 3900 && v.after(v.own, 0, -1) < 3;
    if (!blocked && !open) return;
    const bool light = v.mine && !v.oppAt(2, -1) && !v.oppAt(1, -2);
    propose(v.g, light ? v.at(1, -1) : v.at(1, 0), 3);
}

// Rule 28: the liberty ahead links p to its own living stone two points away.
void linkTwoAway(const View& v) {
    const GameState& g = v.g;
    if (!v.free(1, 0) || !v.ownAt(2, 0) || v.status(2, 0) <= 1 || !v.empty(1, -1) || !v.empty(2, -1)) return;
    if (v.mine && v.after(g.choice.otherColour, 1, 0) <= 1) return;
    if (!v.free(0, -1) || (v.oppAt(-1, -1) && v.libs(-1, -1) == 2 && v.status(-1, -1) == -2)) return;
    propose(v.g, v.at(1, 0), 3);
}

// Rule 37: p between two OPP stones steps out at p+f where it gains liberties.
void stepOut(const View& v) {
    if (!v.free(1, 0) || !v.oppAt(0, 1) || !v.oppAt(0, -1) || v.libs(0, 1) <= 1 || v.libs(0, -1) <= 1) return;
    if (v.ownAt(1, 1) && v.ownAt(1, -1)) return;
    if (v.after(v.own, 1, 0) > 2) propose(v.g, v.at(1, 0), v.size() + 10);
}

// b's move at c threatens a's strings s1 and s2 at once: c, r, y1 and y2 are empty, b
// keeps more than two liberties at c, and one of the strings is short of liberties with
// b safe (three liberties, captures counted) at its follow-up point y1 or y2. (The
// slower form, reading a three-liberty string after b on c and a's answer at r, is not
// used: in games it chose points where GNU Go extends the wedged stone instead.)
bool doubleThreat(GameState& g, int a, int b, Point s1, Point s2, Point y1, Point y2, Point r, Point c) {
    for (Point q : {c, r, y1, y2})
        if (g.board[q] != EMPTY) return false;
    if (g.board[s1] <= 0 || g.board[s2] <= 0 || libertiesAfterCapture(g, b, a, c) <= 2) return false;
    return (g.stringLiberties[s1] == 2 && libertiesAfterCapture(g, b, a, y1) >= 3) ||
           (g.stringLiberties[s2] == 2 && libertiesAfterCapture(g, b, a, y2) >= 3);
}

// Rule 32 (the mover's stone wedged between two OPP strings): the atari on the one of
// them that has two liberties, from the diagonal ahead of p, when it is a double
// threat; extending ahead would leave both OPP strings alone.
void atariShorterNeighbour(const View& v) {
    GameState& g = v.g;
    if (!v.mine || !v.oppAt(0, -1) || !v.oppAt(0, 1) || v.id(0, -1) == v.id(0, 1)) return;
    if (!v.free(1, -1) || !v.empty(1, 0) || v.libs(0, -1) != 2 || v.libs(0, 1) < 2) return;
    if (doubleThreat(g, v.opp, v.own, v.at(0, -1), v.at(0, 1), v.at(-1, -1), v.at(1, 1), v.at(-1, 0), v.at(1, -1)))
        propose(g, v.at(1, -1), v.size() + 2);
}

// Rule 33 (frame: first step along the edge, second toward it; the opponent's stone on
// the third line, pressed from above by a living three-liberty OPP stone and from the
// inside): the mover blocks its extension along the third line. (The owner's answer is
// that same extension rather than a diagonal step, so the rule is the blocker's only.)
void blockThirdLineExtension(const View& v) {
    GameState& g = v.g;
    if (v.mine || v.lineRight() != 3 || !v.free(1, 0) || !v.empty(2, 0)) return;
    if (!v.oppLiving(-1, 0) || v.libs(-1, 0) != 3 || !v.oppAt(0, -1) || v.after(v.own, 2, 0) <= 2) return;
    if (noWeakNeighbourOfString(g, v.opp, v.id(-1, 0), v.at(-1, 0)) == 1)
        propose(g, v.at(1, 0), g.groupSize[v.id(-1, 0)]);
}

// Rule 36 (the opponent's string of several stones): p's liberty ahead is the gap to
// its own living stone two points away. The mover cuts there, an atari that keeps p
// from its friend, when p cannot escape by taking a stone in atari and its extension at
// the other liberty is caught. (A lone stone cut off this way is mostly left light, and
// for the mover's own string the point beside an opponent stone is no cut, so the rule
// is the attacker's against strings only.)
void cutFromFriend(const View& v) {
    GameState& g = v.g;
    if (v.mine || v.size() < 2 || !v.free(1, 0) || !v.ownAt(2, 0) || v.status(2, 0) <= 0) return;
    if (v.id(2, 0) == v.id(0, 0)) return;
    const int s = v.id(0, 0);
    const Point gap = v.at(1, 0);
    const Point other = otherLiberty(g, s, gap);
    if (other == 0) return;
    if (v.after(v.opp, 1, 0) < 2 || captureEscape(g, v.opp, s) != 0) return;
    if (tryAfterReply(g, v.own, v.opp, gap, other)) propose(g, gap, v.size() + 5);
}

// The rules of the main loop for a stone of a two-liberty string. Not in the chain:
// - rules 8 and 13: their guard lastLibertyTest needs a neighbour with pointStatus 3,
//   a value the analysis never writes (group codes are 10 and up, race and weak-group
//   stones 2 and 5-8, the readers' dead marks negative), so they could never fire;
// - rule 10: its point carries the mover's suicide mark, which propose() refuses;
// - rule 35, read as the jump along the first or second line toward a mover's stone
//   two points beyond: GNU Go level 10 listed the point in none of seven positions;
// - rule 3, read as the string with one liberty in its own two-point eye and the other
//   outside, where the outside atari would leave it to fill its eye and be taken: the
//   owner's guard at the outside liberty was among GNU Go's moves in 1 of 24 game
//   positions, the attacker's placement in the eye in 3 of 17 (1 of 7 and 1 of 5 with
//   the last move beside the shape and the owner's fill of the other eye point also
//   failing);
// - rule 23 (its answer read as the point diagonal to p between its own stones): in
//   the replayed games the eight stone cells held, but never with that point free
//   with five liberties and the point two lines up open for the other side;
// - rule 34, read as the second-line point diagonal to a first-line stone under an
//   OPP wall: its cells never held in replayed games;
// - rule 29, read as the first-line slide to the 1-2 point under an OPP stone on the
//   2-2 point: GNU Go played it in about a third of the positions where it fired;
// - rule 9, read as the net that catches the string however it extends: the cells
//   never held in replayed games;
// - rule 5: no one shape follows from its cells (it asks for a lone stone with an own
//   stone beside it).
// Rule 4 names a family of shapes by their guards only; the connection against a
// catching cut is the one built.
void twoLibertyStone(GameState& g, Point p) {
    const bool mover = g.board[p] == g.choice.moverColour;
    if (g.pointStatus[p] > 1) everyFrame(g, p, kTurns, extendBetweenGroups);
    everyFrame(g, p, kTurns, firstLineHane);
    everyFrame(g, p, kTurnsAndMirrors, connectAgainstCut);
    everyFrame(g, p, kTurnsAndMirrors, captureBesideShortFriend);
    everyFrame(g, p, kTurnsAndMirrors, takeStringSharingLiberty);
    everyFrame(g, p, kTurnsAndMirrors, atariUnderThirdLineStone);
    everyFrame(g, p, kTurnsAndMirrors, extendOverDeadStone);
    firstFrame(g, p, kTurns, plainLiberty);
    everyFrame(g, p, kTurnsAndMirrors, blockFirstLineHane);
    if (mover) everyFrame(g, p, kTurns, openLiberty);
    if (mover) everyFrame(g, p, kTurnsAndMirrors, extendTowardKnightFriend);
    everyFrame(g, p, kTurnsAndMirrors, squeezeShortStone);
    everyFrame(g, p, kTurns, atariFromOpenSide);
    everyFrame(g, p, kTurns, connectToThirdLine);
    everyFrame(g, p, kTurnsAndMirrors, secondLineUndercut);
    everyFrame(g, p, kTurnsAndMirrors, blockBeyondLiberty);
    everyFrame(g, p, kTurnsAndMirrors, blockDeadStone);
    everyFrame(g, p, kTurnsAndMirrors, linkAlongEdge);
    everyFrame(g, p, kTurnsAndMirrors, jumpTowardFriend);
    everyFrame(g, p, kTurnsAndMirrors, pushBesideOwnStone);
    if (g.stringSize[g.stringId[p]] == 1) everyFrame(g, p, kTurnsAndMirrors, linkTwoFriends);
    everyFrame(g, p, kTurnsAndMirrors, moveAheadNotSideways);
    if (g.pointStatus[p] >= -2 && !atariBeside(g, p)) everyFrame(g, p, kTurnsAndMirrors, linkTwoAway);
    everyFrame(g, p, kTurnsAndMirrors, atariShorterNeighbour);
    everyFrame(g, p, kTurnsAndMirrors, blockThirdLineExtension);
    everyFrame(g, p, kTurns, cutFromFriend);
    if (p == g.moveList[g.moveCount] || g.pointStatus[p] >= -9) everyFrame(g, p, kTurns, stepOut);
}

}  // namespace

void generateTwoLibertyRules(GameState& g, int otherColour, int moverColour) {
    g.choice.otherColour = otherColour;
    g.choice.moverColour = moverColour;
    forEachListedStone(g, [&](Point p) {
        if (g.stringLiberties[p] == 2) twoLibertyStone(g, p);
    });
    twoLibertyStringRules(g);
}

}  // namespace tactics
