// Shape rules around strings with exactly three liberties: the link of a knight's
// move that a hane keeps, the hane that leaves a string near the edge in a ladder, the
// second-line blocks, cuts and escapes beside the edge, the first-line block of a
// descent, the hane at a fresh attachment, the diagonal extension, the point between two
// own three-liberty stones that a cut would split, the escape of the mover's short
// string beside a three-liberty string, and the connection beside a wedge.

#include <utility>

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "engine/tactics/shape_rules.h"

namespace tactics {

using namespace rules;
using namespace shape;

namespace {

// With x and z blocked, a's string t is left one liberty u; the hane at y holds when a
// stone of a there is safe and a would still have two liberties at u.
bool haneHolds(GameState& g, int a, int b, Point t, Point x, Point y, Point z) {
    if (g.board[x] != EMPTY || g.board[y] != EMPTY || g.board[z] != EMPTY) return false;
    const Point u = lastLibertyWithBlocked(g, t, x, z);
    if (u == 0) return false;
    if (tryMove(g, a, b, g.moveCount, y)) return false;
    return withBlocked(g, std::array<Point, 2>{x, z}, [&] { return libertiesAfterPlay(g, a, u) >= 2; });
}

// An OPP string beside p is weak enough (life digit at most 3) to make early shape urgent.
bool weakOppBeside(const View& v) {
    for (int d : kNeighbourSteps) {
        const Point n = v.p + d;
        if (v.g.board[n] == v.opp && v.g.stringGroupDigit[v.g.stringId[n]] <= 3) return true;
    }
    return false;
}

// Rule 1, first form: after OPP takes the diagonal, the own stone beside p stays safe.
void sideStepAfterReply(const View& v) {
    if (!v.empty(1, 1) || !v.oppAt(-1, 1) || !v.ownAt(-1, -1) || v.libs(-1, -1) != 3 || !v.ownLiving(1, 2)) return;
    if (!v.free(0, 1)) return;
    if (!tryAfterReply(v.g, v.own, v.opp, v.at(1, 1), v.at(0, 1))) propose(v.g, v.at(0, 1), 3);
}

// Rule 1, second form: the knight's move from p to the own stone at (2, 1) with an OPP
// stone pressing from the side; the mover links at (1, 1), the opponent cuts at (1, 0).
void knightLinkHane(const View& v) {
    if (!v.free(1, 0) || !v.free(1, -1) || !v.free(1, 1) || !v.empty(2, 0) || !v.empty(0, 1)) return;
    if (!v.ownAt(2, 1)) return;
    const bool pressed = (v.oppAt(0, 2) && v.libs(0, 2) > 3) ||
                         (v.oppAt(-1, 2) && v.libs(-1, 2) > 3 && v.oppAt(1, 2) && v.libs(1, 2) > 3 && !v.ownAt(-1, 1));
    if (!pressed) return;
    if (haneHolds(v.g, v.own, v.opp, v.p, v.at(1, 0), v.at(1, 1), v.at(0, 1)))
        proposeFree(v.g, v.pick(v.at(1, 1), v.at(1, 0)), 5);
}

// Rule 3: p's liberty ahead, where an OPP push followed by the own hane beside still
// leaves p's string capturable.
void pushBeforeHane(const View& v) {
    if (!v.free(1, 0) || v.oppAt(2, 0) || !v.free(1, 1) || !v.ownAt(2, 1) || v.libs(2, 1) <= 1) return;
    if (!v.empty(0, 1) || !v.empty(1, 2) || !v.oppAt(1, -1) || v.libs(1, -1) <= 2) return;
    if (stringAfterExchange(v.g, v.own, v.opp, v.at(1, 0), v.at(1, 1), v.p)) propose(v.g, v.at(1, 0), v.size());
}

// Rule 8: the opponent's three-liberty string near the edge beside a strong stone of the
// mover: the hane at its head after which the string is caught in a ladder or a net.
void haneIntoLadder(const View& v) {
    if (v.mine || v.g.edgeLine[v.p] >= 4 || !v.free(1, 0) || !v.empty(2, 0)) return;
    if (!v.oppAt(0, 1) || v.libs(0, 1) <= 2 || v.ownAt(0, 2) || v.after(v.opp, 1, 0) <= 2) return;
    if (stringCapturableAfterReply(v.g, v.own, v.opp, v.at(1, 0), v.p)) propose(v.g, v.at(1, 0), v.size() + 2);
}

// Rule 17: the mover's living second-line stone beside a lone OPP stone that slides
// along the first line toward it, with nothing above that stone: the mover blocks on the
// first line under p.
void blockFirstLineSlide(const View& v) {
    if (!v.mine || v.status(0, 0) <= 0 || v.lineForward() != 2 || !v.free(1, 0) || !v.empty(1, 1)) return;
    if (!v.oppAt(1, -1) || v.libs(1, -1) < 3 || v.libs(1, -1) >= 5) return;
    if (v.g.stringSize[v.id(1, -1)] != 1 || !v.empty(0, -1)) return;
    propose(v.g, v.at(1, 0), v.group() + 2);
}

// Rule 19 (frame: first step toward the edge, p on the second line): the opponent's
// second-line stone p with its own stone behind, an OPP living stone below it along the
// edge and a dead OPP stone above the one behind: that dead stone's owner, the mover,
// runs out on the second line above p and leaves p's string short of liberties.
void runOutAboveSecondLine(const View& v) {
    if (v.mine || v.lineForward() != 2 || !v.free(1, 0) || !v.empty(1, -1) || !v.empty(1, 1)) return;
    if (!v.ownAt(-1, 0) || !v.free(0, -1) || !v.empty(0, -2) || !v.oppLiving(0, 1)) return;
    if (!v.oppAt(-1, -1) || v.status(-1, -1) >= 0 || v.libs(-1, -1) <= 1) return;
    if (v.after(v.opp, 0, -1) <= 2 || tryMove(v.g, v.opp, v.own, v.g.moveCount, v.at(0, -1))) return;
    propose(v.g, v.at(0, -1), 5);
}

// Rule 20 (frame: first step toward the edge, p on the second line): p with an own stone
// behind it and another a knight's move behind, OPP stones on the first line beyond and
// beside the one behind: the cut between the two own stones behind, which both sides
// play while both own strings are alive or unsettled, unless an OPP stone there would
// be captured.
void cutBehindSecondLine(const View& v) {
    if (v.lineForward() != 2 || !v.free(-1, 1) || !v.ownAt(-1, 0) || !v.ownAt(-2, 1)) return;
    if (v.status(0, 0) <= 0 || v.status(-2, 1) <= 0) return;
    if (!v.oppAt(1, -1) || v.libs(1, -1) <= 2) return;
    if (!v.oppAt(-2, 0) || (v.status(-2, 0) <= 0 && v.libs(-2, 0) <= 2)) return;
    if (tryMove(v.g, v.opp, v.own, v.g.moveCount, v.at(-1, 1))) return;
    propose(v.g, v.at(-1, 1), 5);
}

// Rule 13 (frame: first step toward the edge, p on the second line): the mover's p under
// its own stone, a living stone beside it and a dead OPP stone two points along the
// second line with an open first line: the mover descends under p so the dead stone
// cannot slide under and link up.
void descendBesideDeadStone(const View& v) {
    if (!v.mine || v.lineForward() != 2 || !v.free(1, -1) || !v.free(1, 0) || !v.free(1, 1)) return;
    if (!v.ownAt(-1, 0) || !v.oppAt(-2, 0) || (v.status(-2, 0) <= 0 && v.libs(-2, 0) <= 2)) return;
    if (!v.empty(0, 1) || !v.free(-1, 1) || !v.empty(1, 2) || !v.ownAt(-2, 1) || v.ownAt(-1, 2)) return;
    if ((!v.ownAt(0, -1) && !v.oppAt(0, -1)) || v.status(0, -1) <= 0) return;
    if (!v.oppAt(0, 2) || v.status(0, 2) >= 0 || v.libs(0, 2) != 3 || !v.empty(1, 3)) return;
    propose(v.g, v.at(1, 0), v.g.stringSize[v.id(0, 2)] + 2);
}

// Rule 10, for the opponent's stone p just played: a lone stone attached to the mover's
// stone at (0, -1). The mover hanes at (1, 0), a liberty of p diagonal to its stone, where
// the points beyond and around are empty, the hane stone is safe and the attached-to stone
// keeps its room.
void haneAtAttachment(const View& v) {
    if (v.mine || v.p != v.g.moveList[v.g.moveCount] || v.size() != 1) return;
    if (!v.oppAt(0, -1) || v.libs(0, -1) < 3 || !v.free(1, 0)) return;
    if (!v.empty(2, 0) || !v.empty(1, 1) || !v.empty(1, -1)) return;
    if (tryMove(v.g, v.opp, v.own, v.g.moveCount, v.at(1, 0))) return;
    propose(v.g, v.at(1, 0), v.group());
}

// Rule 11: p and an own three-liberty stone on its diagonal extend into open space.
void diagonalPairExtension(const View& v) {
    if (!v.ownAt(1, 1) || v.libs(1, 1) != 3) return;
    for (auto [f, r] : {std::pair{1, 0}, {2, 0}, {3, 0}, {1, -1}, {2, -1}, {1, -2}, {3, 1}, {2, 2}})
        if (!v.empty(f, r)) return;
    const bool enclosed = v.status(2, 0) > 3900;
    propose(v.g, !v.mine && enclosed ? v.at(2, 1) : v.at(2, 0), 1);
}

// Rule 21: the point between two own three-liberty stones of an unsettled group, with
// a strong OPP stone beyond and OPP stones pressing from one side.
void cutBetweenThreeLiberties(const View& v) {
    const GameState& g = v.g;
    if (!v.free(1, 0) || !v.ownAt(1, 1) || !v.ownAt(1, -1) || v.libs(1, 1) != 3 || v.libs(1, -1) != 3) return;
    if (!v.oppAt(2, 0) || v.status(2, 0) <= 0 || v.libs(2, 0) <= 3) return;
    if (g.stringGroupDigit[v.id(1, 1)] >= 4 && g.stringGroupDigit[v.id(1, -1)] >= 4) return;
    auto pressed = [&](int side) {
        return v.oppAt(0, side) && v.status(0, side) >= 1 && v.empty(0, -side) && v.after(v.opp, 0, -side) > 1;
    };
    if (pressed(1) || pressed(-1)) propose(v.g, v.at(1, 0), 3);
}

// Stones of colour c within two steps of x (orthogonal, diagonal or two along a line)
// outside string v: the friends an extension at x leans toward.
int friendsNear(const GameState& g, int c, Point x, int v) {
    int n = 0;
    for (int d : {21, -21, 1, -1, 20, 22, -20, -22, 42, -42, 2, -2})
        n += g.board[x + d] == c && g.stringId[x + d] != v;
    return n;
}

// Rule 23 (frame: first step toward the edge, p on the first line): the opponent has
// just descended to the first line at p from its second-line stone above it, beside the
// mover's second-line stone that a third-line stone backs. The mover blocks on the first
// line under its own stone, so the descent cannot crawl along the edge, when the block
// stone cannot be captured.
void blockFirstLineDescent(const View& v) {
    if (v.mine || v.lineForward() != 1 || v.p != v.g.moveList[v.g.moveCount]) return;
    if (!v.ownAt(-1, 0) || !v.oppAt(-1, 1) || !v.oppAt(-2, 1)) return;
    if (!v.free(0, 1) || !v.empty(0, 2)) return;
    if (tryMove(v.g, v.opp, v.own, v.g.moveCount, v.at(0, 1))) return;
    propose(v.g, v.at(0, 1), 10);
}

// Rule 24, for the opponent's p: the mover's string n beside p, down to two liberties
// against p's three, can be captured as it stands; it extends where it gets four or more
// liberties (more than p has) and is not caught: the liberty giving more liberties, then
// the one leaning toward more of its friends.
void escapeShortNeighbour(GameState& g, Point p, Point n) {
    const int mover = g.board[n], other = mover ^ 4;
    Point l1 = 0, l2 = 0;
    if (g.pointStatus[n] <= 0 || !findTwoLiberties(g, n, l1, l2)) return;
    if (g.moveList[g.moveCount] == 0 || !stringCapturable(g, mover, other, g.moveCount, n)) return;
    Point best = 0;
    int bestLiberties = 4, bestFriends = -1;
    for (Point x : {l1, l2}) {
        const int liberties = libertiesAfterPlay(g, mover, x);
        const int friends = friendsNear(g, mover, x, g.stringId[n]);
        if (g.stringId[x] != 0 || liberties < bestLiberties) continue;
        if (liberties == bestLiberties && friends <= bestFriends) continue;
        if (tryMove(g, mover, other, g.moveCount, x)) continue;
        best = x;
        bestLiberties = liberties;
        bestFriends = friends;
    }
    if (best != 0) propose(g, best, g.stringSize[g.stringId[p]] + g.stringSize[g.stringId[n]]);
}

// Rule 24 for each of the mover's two-liberty strings beside the opponent's p (each
// string once).
void shortNeighbours(GameState& g, Point p) {
    if (g.board[p] == g.choice.moverColour) return;
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Point n = p + kNeighbourSteps[i];
        if (g.board[n] != (g.board[p] ^ 4) || g.stringLiberties[n] != 2) continue;
        seen[i] = g.stringId[n];
        bool again = false;
        for (int j = 0; j < i; ++j) again = again || seen[j] == seen[i];
        if (!again) escapeShortNeighbour(g, p, n);
    }
}

// Rule 26: the opponent's stone has wedged in between p and the own three-liberty stone
// beyond it, and an own three-liberty stone closes the wedge from the side, diagonal to
// p. Of the two cutting points left beside that stone, the one next to p is taken (the
// mover connects, the opponent cuts) when a cutting stone there could not be captured and
// would threaten both p's string and the diagonal string, so that one of them is lost.
void connectBesideWedge(const View& v) {
    if (!v.oppAt(0, -1) || (v.libs(0, -1) <= 2 && v.status(0, -1) <= 0)) return;
    if (!v.ownAt(0, -2) || v.libs(0, -2) != 3 || !v.ownAt(1, -1) || v.libs(1, -1) != 3 || !v.free(1, 0)) return;
    if (v.id(0, -2) == v.id(0, 0) || v.id(1, -1) == v.id(0, 0)) return;
    if (v.after(v.opp, 1, 0) <= 1 || v.after(v.opp, 1, -2) <= 1) return;
    const Point cut = v.at(1, 0);
    if (tryMove(v.g, v.opp, v.own, v.g.moveCount, cut)) return;
    if (stringCapturableAfterReply(v.g, v.own, v.opp, cut, v.p) &&
        stringCapturableAfterReply(v.g, v.own, v.opp, cut, v.at(1, -1)))
        propose(v.g, cut, v.size());
}

// The rules of the main loop for a stone of a three-liberty string.
void threeLibertyStone(GameState& g, Point p) {
    everyFrame(g, p, kTurnsAndMirrors, sideStepAfterReply);
    everyFrame(g, p, kTurnsAndMirrors, pushBeforeHane);
    const View centre(g, p, kTurns[0]);
    if (g.moveCount > 5 || weakOppBeside(centre)) everyFrame(g, p, kTurnsAndMirrors, knightLinkHane);
    everyFrame(g, p, kTurnsAndMirrors, haneIntoLadder);
    everyFrame(g, p, analysis::kEightFrames, blockFirstLineSlide);
    everyFrame(g, p, analysis::kEightFrames, runOutAboveSecondLine);
    everyFrame(g, p, analysis::kEightFrames, cutBehindSecondLine);
    everyFrame(g, p, analysis::kEightFrames, descendBesideDeadStone);
    everyFrame(g, p, kTurnsAndMirrors, haneAtAttachment);
    everyFrame(g, p, kTurnsAndMirrors, diagonalPairExtension);
    everyFrame(g, p, kTurns, cutBetweenThreeLiberties);
    everyFrame(g, p, analysis::kEightFrames, blockFirstLineDescent);
    shortNeighbours(g, p);
    everyFrame(g, p, kTurnsAndMirrors, connectBesideWedge);
}

}  // namespace

void generateThreeLibertyRules(GameState& g, int otherColour, int moverColour) {
    g.choice.otherColour = otherColour;
    g.choice.moverColour = moverColour;
    forEachListedStone(g, [&](Point p) {
        if (g.stringLiberties[p] == 3) threeLibertyStone(g, p);
    });
}

}  // namespace tactics
