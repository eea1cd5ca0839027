// Stone shapes along the edges: extensions, blocks and links on the second, third and
// fourth lines. Each rule names the frame it expects (which step points to the edge)
// and tests the line of p itself, so running it in every frame finds every edge.

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/stone_shape_parts.h"
#include "rules/strings.h"

namespace tactics::stoneshape {

using namespace rules;
using shape::proposeFree;

namespace {

// p's line counted from the edge behind the frame's second step (r points away from it).
int lineBehind(const View& v) { return analysis::lineToward(v.g, v.p, -v.fr.r); }

// A stone of colour c on (f, r) with more than two liberties.
bool strongAt(const View& v, int c, int f, int r) { return v.cell(f, r) == c && v.libs(f, r) > 2; }

// p on the third line (first step to the edge) over an empty second line from
// (1, from) to (1, to).
bool overEmptySecondLine(const View& v, int from, int to) {
    if (v.lineForward() != 3) return false;
    for (int r = from; r <= to; ++r)
        if (!v.empty(1, r)) return false;
    return true;
}

}  // namespace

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

// Rule 5 (the opponent's second-line stone, frame: first step along the edge, second
// to it): three empty points along the second line to its next stone, with the mover's
// stones above the gap: the mover descends beside the far stone and splits the two.
void splitSecondLineGap(const View& v) {
    if (v.lineRight() != 2 || !v.empty(1, 0) || !v.empty(2, 0) || !v.free(3, 0) || !v.ownLiving(4, 0)) return;
    for (int f = 1; f <= 3; ++f)
        if (!v.empty(f, 1)) return;
    if (v.ownAt(2, -1) || v.ownAt(3, -1) || (!v.oppAt(2, -1) && !v.oppAt(3, -1))) return;
    propose(v.g, v.at(3, 0), v.group());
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

// Rule 9: two-point extension along the third line away from an OPP stone beside p.
// The frame's first step runs along the edge, the second points to the edge.
void thirdLineExtension(const View& v) {
    if (v.lineRight() != 3 || !v.oppLiving(-1, 0) || !v.empty(0, 1)) return;
    if (!v.free(1, 0) || !v.free(2, 0) || !v.empty(3, 0)) return;
    for (int f = 1; f <= 2; ++f)
        if (!v.empty(f, 1) || !v.empty(f, -1)) return;
    proposeFree(v.g, v.pick(v.at(2, 0), v.at(1, 0)), 10);
}

// Rule 12 (frame: first step along the third line, second away from the edge): two
// stones on the third line blocked by an OPP stone, the second line below them empty:
// the mover jumps out from the front stone toward the centre, the opponent presses on
// its head.
void thirdLineJumpOut(const View& v) {
    if (lineBehind(v) != 3 || !v.ownAt(1, 0) || !v.oppAt(2, 0)) return;
    for (int f = 0; f <= 2; ++f)
        if (!v.empty(f, -1)) return;
    if (!v.empty(0, 1) || !v.free(1, 1) || !v.free(1, 2)) return;
    proposeFree(v.g, v.pick(v.at(1, 2), v.at(1, 1)), 10);
}

// Rule 17 (frame: first step to the edge): p's third-line stone at the edge of its
// enclosed area (beside p on the third, second or first line), an OPP stone two points
// the other way and beyond it an own dead stone on the second line that the OPP stone
// next to it holds down: the diagonal hane toward the edge keeps the OPP stone out.
void haneTowardDeadStone(const View& v) {
    if (v.lineForward() != 3 || !v.oppLiving(0, 2)) return;
    if (v.status(0, -1) <= 3900 && v.status(1, -1) <= 3900 && v.status(2, -1) <= 3900) return;
    for (int f = 1; f <= 2; ++f)
        if (!v.empty(f, 0) || !v.empty(f, 1)) return;
    if (!v.ownAt(1, 4) || v.status(1, 4) >= 0 || !v.free(1, 1)) return;
    bool held = false;
    for (int d : kNeighbourSteps) {
        const Point n = v.at(1, 4) + d;
        held = held || (v.g.board[n] == v.opp && v.g.stringLiberties[n] > 2);
    }
    if (held) propose(v.g, v.at(1, 1), 5);
}

// Rule 19 (frame: first step along the edge, second away from it): p in the middle of
// a three-stone wall from the third to the fifth line, held to four liberties from
// behind, with open ground in front: the mover extends two points from the wall, the
// opponent approaches it.
void fourthLineWallExtension(const View& v) {
    if (lineBehind(v) != 4 || !v.ownAt(0, 1) || !v.ownAt(0, -1)) return;
    for (int f = 1; f <= 2; ++f)
        for (int r = -2; r <= 1; ++r)
            if (!v.empty(f, r)) return;
    if (!v.free(1, 0) || !v.free(2, 0)) return;
    propose(v.g, v.pick(v.at(2, 0), v.at(1, 0)), 5);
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

// Rule 29 (p on the first line; frame: first step along the edge, second away from it):
// own second-line stones two points along on either side, OPP third-line stones pressing
// on the gaps, not both of them beside big areas: the mover closes one gap on the
// second line, the opponent takes the first-line point beside p.
void firstLineBetweenGaps(const View& v) {
    if (lineBehind(v) != 1 || !v.ownAt(2, 1) || !v.ownAt(-2, 1)) return;
    if (!strongAt(v, v.opp, -1, 2) || !strongAt(v, v.opp, 1, 2)) return;
    if (!v.empty(-1, 1) || !v.empty(1, 1) || !v.empty(1, 0) || !v.empty(-1, 0)) return;
    if (!shape::notBothNearBigArea(v.g, v.id(-1, 2), v.id(1, 2))) return;
    proposeFree(v.g, v.pick(v.at(-1, 1), v.at(1, 0)), 2);
}

// Rule 30 (frame: first step to the edge): a second-line stone and its own two-liberty
// stone a knight's move away; the mover links at p's side, the opponent cuts above.
void secondLineKnightLink(const View& v) {
    if (v.lineForward() != 2 || !v.free(0, 1) || !v.empty(0, 2)) return;
    if (!v.ownLiving(-1, 2) || v.libs(-1, 2) != 2) return;
    if (!(v.oppLiving(1, 1) || (v.empty(1, 1) && v.after(v.own, 1, 1) < 3))) return;
    proposeFree(v.g, v.pick(v.at(0, 1), v.at(-1, 1)), 2);
}

// Rule 31 (the opponent's second-line stone; frame: first step along the edge, second
// to it): the mover's two-liberty stone sits beside p on the second line, and a mover's
// three-liberty stone presses p from the diagonal on the far side. The mover extends
// its short stone along the second line, away from p, where it gains liberties and the
// opponent's block would have only two, as long as the opponent could catch the stone.
void extendShortSecondLineStone(const View& v) {
    GameState& g = v.g;
    if (v.mine || v.lineRight() != 2 || !v.oppAt(-1, 0) || v.libs(-1, 0) != 2) return;
    if (!v.oppAt(1, -1) || v.libs(1, -1) != 3) return;
    if (!v.free(-2, 0) || g.edgeLine[v.at(-2, 0)] != 2) return;
    if (v.after(v.own, -2, 0) != 2 || v.after(v.opp, -2, 0) <= 2) return;
    if (stringCapturable(v.g, v.opp, v.own, g.moveCount, v.at(-1, 0))) propose(v.g, v.at(-2, 0), 3);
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

// Rule 34 (frame: first step along the edge, second to it; one frame per edge, as both
// sides are looked at): p's second-line stone is
// pinched between OPP stones along the edge; when p's colour, playing above p, leaves
// an OPP three-liberty string on the diagonal capturable, p counterattacks there.
void counterFromPinchedStone(const View& v) {
    if (v.lineRight() != 2 || !v.oppAt(1, 0) || !v.oppAt(-1, 0) || v.libs(1, 0) <= 1 || v.libs(-1, 0) <= 1) return;
    if (!v.free(0, -1)) return;
    for (int side : {1, -1}) {
        if (!v.oppAt(side, -1) || v.libs(side, -1) != 3) continue;
        if (stringAfterReply(v.g, v.opp, v.own, v.at(0, -1), v.at(side, -1))) {
            propose(v.g, v.at(0, -1), 3);
            return;
        }
    }
}

// Rule 35 (frame: first step to the edge): an OPP stone on the first line right under
// p's third-line stone, p's area along the second line toward an own stone three points
// aside: block diagonally on the second line.
void blockUnderThirdLine(const View& v) {
    if (!overEmptySecondLine(v, 0, 2) || !strongAt(v, v.opp, 2, 0) || !v.ownAt(0, 3)) return;
    if (v.status(1, 2) <= 3900) return;
    proposeFree(v.g, v.at(1, 1), 3);
}

// Rule 36 (frame: first step to the edge): an OPP stone slides along the first line
// toward the enclosed area beside p's third-line stone: the mover blocks on the second
// line in front of it (or under p), the opponent slides on (or peeps at the area).
void blockFirstLineSlide(const View& v) {
    if (!overEmptySecondLine(v, -1, 1) || !strongAt(v, v.opp, 2, -2) || v.status(1, 1) <= 3900) return;
    if (!v.empty(2, -1) || !v.empty(2, 0)) return;
    const Point mover = v.free(1, -1) ? v.at(1, -1) : v.at(1, 0);
    const Point other = v.free(2, 0) ? v.at(2, 0) : v.at(1, 1);
    proposeFree(v.g, v.pick(mover, other), 3);
}

// Rule 37 (frame: first step to the edge): an OPP stone on the first line diagonally
// under p's third-line stone, the enclosed area further on: block on the second line
// beside the point under p.
void blockNearFirstLineStone(const View& v) {
    if (!overEmptySecondLine(v, 0, 1) || !strongAt(v, v.opp, 2, -1) || v.status(1, 2) <= 3900) return;
    if (!v.empty(2, 0) || !v.empty(2, 1)) return;
    proposeFree(v.g, v.at(1, 1), 3);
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

// Rule 42 (the mover's second-line stone; frame: first step along the edge, second to
// it): an own living stone diagonally above, OPP stones two points above p and beside
// the cutting point: connect underneath along the second line; a weak group extends
// the other way instead to make room.
void secondLineUnderDiagonal(const View& v) {
    if (v.lineRight() != 2 || !v.free(1, 0) || !v.free(-1, 0) || !v.empty(0, -1)) return;
    if (!strongAt(v, v.opp, 0, -2) || !strongAt(v, v.opp, -1, -1) || !v.ownLiving(1, -1)) return;
    if (v.g.weakGroupPriority[v.id(0, 0)] != 0)
        propose(v.g, v.at(-1, 0), 5);
    else
        propose(v.g, v.at(1, 0), 3);
}

// Rule 22, first-line families (a weak group's string on the second line; frame: first
// step along the edge, second to it). p's string runs back along the second line and an
// OPP stone stands beside p on that line.
// The OPP stone has haned under p: the block on the first line under p's own stone
// behind, which keeps the eye space, and which the opponent would take to push on.
void blockFirstLineHane(const View& v) {
    if (v.lineRight() != 2 || !v.oppAt(1, 0) || !v.oppAt(0, 1) || v.libs(0, 1) < 2) return;
    if (!v.ownAt(-1, 0) || !v.free(-1, 1)) return;
    if (v.after(v.g.choice.moverColour, -1, 1) > 1) propose(v.g, v.at(-1, 1), v.size());
}

// The first line under p and beside it is open: the point under p is the descent that
// keeps p's side's eye space, and the opponent's hane that takes it away (its stone
// beside p connects to it).
void firstLineUnderEndStone(const View& v) {
    if (v.lineRight() != 2 || !v.oppAt(1, 0) || v.libs(1, 0) <= 2 || !v.ownAt(-1, 0)) return;
    if (!v.free(0, 1) || !v.empty(1, 1) || !v.empty(-1, 1)) return;
    if (v.after(v.g.choice.moverColour, 0, 1) > 1) propose(v.g, v.at(0, 1), v.size());
}

// Rule 41, second-line family (the mover's weak string with more than two liberties on
// the second line; frame: first step along the edge, second to it): OPP stones on the
// third line over p and over the next point: crawl along the second line under them to
// keep room for eyes, while the first line below and the point beyond are open.
void crawlUnderWall(const View& v) {
    if (v.lineRight() != 2 || !v.oppAt(0, -1) || !v.oppAt(1, -1)) return;
    if (!v.free(1, 0) || !v.empty(1, 1) || !v.empty(2, 0)) return;
    propose(v.g, v.at(1, 0), v.group());
}

}  // namespace tactics::stoneshape
