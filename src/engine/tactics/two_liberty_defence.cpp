// The defence of the mover's strings with two liberties: for the liberty at which the
// attacker's atari works, extend at the other one (with a threat when possible), take
// a neighbour short of liberties, link up, or take the vital point; the string's status
// is lowered to -2 (in danger) or -12 (lost).

#include <algorithm>

#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/string_checks.h"
#include "engine/tactics/string_walk.h"
#include "engine/tactics/trial_board.h"

namespace tactics {

using namespace rules;
using namespace walk;

namespace {

// The facts the steps of the defence share.
struct Defence {
    int a, b;        // the attacker and the string's colour
    Point stone;
    int s, n, base;
    Point d, e;      // d: the liberty where the string gains more liberties
    int t, u;        // the string's liberties after extending at d and at e
    int D, w;        // the attacker's liberties at d and at e
    bool lone;       // F: a lone stone with all diagonals occupied
    bool match;      // M: a diagonal neighbour shares the stone's status
    Point key;       // J: the key point of the defence
    int stringAt(Point x) const { return x == d ? t : u; }
    int attackerAt(Point x) const { return x == d ? D : w; }
};

void setContext(GameState& g, const Defence& df) {
    g.tactics.readDefender = df.b;
    g.tactics.readAttacker = df.a;
    g.tactics.readOrigin = df.stone;
}

// The stone is on the 1-3 (or 3-1) point of a corner whose 2-3 and 3-2 points a holds.
bool corneredEdgeStone(const GameState& g, int a, Point stone) {
    struct Corner { Point s1, s2, a1, a2; };
    constexpr Corner corners[] = {{134, 174, 155, 175}, {138, 182, 159, 181}, {258, 302, 259, 281},
                                  {266, 306, 265, 285}};
    for (const Corner& c : corners)
        if ((stone == c.s1 || stone == c.s2) && g.board[c.a1] == a && g.board[c.a2] == a) return true;
    return false;
}

// Step 5: an own-eye liberty L next to a stone whose side holds a string in atari that cannot escape.
bool eyeNextToHopelessAtari(const GameState& g, int s, Point L) {
    for (int dir : kNeighbourSteps) {
        const Point q = L + dir;
        if (stringOf(g, q) != s) continue;
        for (int side : {across(dir), -across(dir)}) {
            const Point x = q + side;
            if (isStone(g, x) && g.stringLiberties[x] == 1 && g.atariEscape[g.stringId[x]] == 0) return true;
        }
    }
    return false;
}

// Step 6: the lone first-line stone slides along the edge away from a's unsettled stone.
Point edgeSlideAway(const GameState& g, int a, int b, Point stone) {
    const int in = inwardStep(g, stone);
    if (in == 0) return 0;
    const int along = across(in);
    for (int v : {-along, along}) {
        const Point next = stone + v;
        if (!isFree(g, next) || g.board[stone + 2 * v] != EMPTY) continue;
        const Point diag = next + in, knight = stone + 2 * v + in;
        if (g.board[diag] != a || g.pointStatus[diag] <= 2000 || g.stringGroupDigit[g.stringId[diag]] != 2) continue;
        if (g.board[knight] != b) continue;
        if (g.stringLiberties[knight] > 4 || g.pointStatus[knight] < 2000 || g.stringGroupDigit[g.stringId[knight]] > 2)
            return next;
    }
    return 0;
}

// Step 10: a's stone at x (with one liberty) lets b escape: b on x reaches more than three liberties.
bool attackerStoneEscapes(GameState& g, int b, Point x) {
    for (int dir : {1, -1, 21, -21}) {
        const Point J = x + dir;
        if (g.board[J] != EMPTY) continue;
        return withStone(g, b, x, [&] { return libertiesAfterPlay(g, b, J); }) > 3;
    }
    return false;
}

// Step 11: the match flag M.
bool matchFlag(const GameState& g, const Defence& df) {
    const int status = g.pointStatus[df.stone];
    for (int dir : kDiagonalSteps)
        if (g.pointStatus[df.stone + dir] == status) return true;
    const int weakMark = df.b == BLACK ? 2 : 1;
    bool markNear = false, weakNear = false;
    for (int dir : kDiagonalSteps) {
        const Point x = df.stone + dir;
        markNear |= g.keyPointMark[x] == weakMark;
        weakNear |= g.board[x] == df.a && g.weakGroupPriority[g.stringId[x]] != 0;
    }
    return markNear && weakNear;
}

// Step 12: the key point J.
Point keyPoint(GameState& g, const Defence& df) {
    Point J = 0;
    if (g.pointStatus[df.stone] >= 1501) {
        const int own = df.b + 70;
        const Point list[] = {df.e, df.d, df.d + 21, df.d - 21, df.d + 1, df.d - 1,
                              df.e + 21, df.e - 21, df.e + 1, df.e - 1};
        for (Point x : list)
            if (g.keyPointMark[x] == 77 || g.keyPointMark[x] == own) {
                J = x;
                break;
            }
        if (J != 0 && anyNeighbour(J, [&](Point n) { return g.pointStatus[n] < 0; })) J = 0;
    }
    if (J == 0) J = chasePoint(g, df.a, df.e);
    if (J == 0) J = chasePoint(g, df.a, df.d);
    return std::max(J, 0);
}

bool ownAtariNext(const GameState& g, int b, Point x) {
    return anyNeighbour(x, [&](Point n) { return g.board[n] == b && g.stringLiberties[n] == 1; });
}

// The attacker's atari at P works (the string escaping at Q).
bool attackWorks(GameState& g, const Defence& df, Point P, Point Q) {
    const bool quick = df.stringAt(Q) <= 2 && (df.attackerAt(P) > 1 || ownAtariNext(g, df.b, P)) &&
                       g.atariNeighbour[df.s] == 0;
    if (quick) return true;
    setContext(g, df);
    return ladder(g, Q, P, g.moveCount);
}

// The extension at Q cannot simply be made: the reply points around it.
void answerBlockedExtension(GameState& g, const Defence& df, Point P, Point Q, Point N) {
    if (df.attackerAt(Q) == 0 && df.stringAt(Q) == 2) {
        const Point y = neighbourOtherLiberty(g, df.a, df.b, df.s, Q);
        if (y > 0) {
            propose(g, y, df.base);
            return;
        }
    }
    if (!tryMove(g, df.b, df.a, g.moveCount, Q)) propose(g, Q, df.base);
    if (N < 0) {
        propose(g, -N, df.base);
        return;
    }
    const Point y = strongLinkPoint(g, df.b, df.e, g.pointStatus[df.stone], df.d);
    if (y > 0) {
        propose(g, y, df.base);
        return;
    }
    const Point x = netPoint(g, df.e, df.d);
    if (x == 0 || !isFree(g, x)) return;
    const int k = g.moveCount + 1;
    if (!detail::roomToRead(g, k + 2)) return;
    detail::placeTrial(g, df.b, x, k);
    setContext(g, df);
    const bool caught = ladder(g, Q, P, k);
    detail::clearTrial(g, x);
    if (!caught) propose(g, x, df.base);
}

// The extension at P is possible: shape points around it, or P itself.
void answerWithExtension(GameState& g, const Defence& df, Point P, Point Q, Point N, bool withClamp) {
    if (withClamp && df.stringAt(Q) > 2 && df.attackerAt(Q) >= 2 && clampedNeighbour(g, df.a, Q, df.s) &&
        tryAfterReply(g, df.a, df.b, Q, P))
        propose(g, Q, df.base + 2);
    Point y = defenceShapePoint(g, df.a, df.b, df.stone, P);
    if (y <= 0 && df.attackerAt(P) == 2 && !ownAtariNext(g, df.b, Q) &&
        (df.attackerAt(Q) < 2 || !clampedNeighbour(g, df.a, Q, df.s)))
        y = outsideExtension(g, df.a, df.b, df.s, P);
    if (y > 0)
        propose(g, y, df.base + 2);
    else
        propose(g, P, df.base);
    if (N < 0 && df.stringAt(P) == 3 && g.edgeLine[P] == 1) propose(g, -N, df.base + 1);
}

// Steps 13 and 14 once the attacker's atari at P is known to work.
void defendAgainst(GameState& g, const Defence& df, Point P, Point Q, bool firstSide) {
    g.atariLiberty[df.s] = P;
    const int status = g.pointStatus[df.stone];
    if (df.key == 0 && status >= 2001 && status % 10 <= 2 && attackerSound(g, df.b, df.a, df.s) &&
        !weakAttackerNeighbour(g, df.a, df.s)) {
        setStringStatus(g, df.s, -12);
        return;
    }
    if (df.attackerAt(Q) == 0 && df.lone) {
        g.pointStatus[df.stone] = -2;
        return;
    }
    const Point N = counterCapture(g, df.a, df.b, Q, P, df.stone);
    setStringStatus(g, df.s, -2);
    const bool worthIt = df.n != 1 || df.key != 0 || g.edgeLine[df.stone] != 1 || (df.w >= 2 && df.D > 1) ||
                         (g.pointStatus[df.e] > 3899 && g.pointStatus[df.d] > 3899);
    if (!worthIt || !(df.match || !twoMoveCapture(g, df.a, df.stone, 3))) return;
    if (extendWithThreat(g, df.a, df.b, Q)) {
        propose(g, Q, df.base + 2);
    } else {
        if (N > 0) propose(g, N, df.base);
        if (firstSide && deadAtariAt(g, df.a, Q) && isFree(g, Q)) propose(g, Q, df.base);
        if (df.key > 0 && isFree(g, df.key)) propose(g, df.key, df.base);
        if (df.attackerAt(P) == 1 && df.attackerAt(Q) < 3) {
            const Point z = threeLibertyNeighbourExit(g, df.a, Q);
            if (z > 0) propose(g, z, df.base);
        }
    }
    if (secondLineRoom(g, df.b, df.e, df.d) || tryMove(g, df.b, df.a, g.moveCount, P))
        answerBlockedExtension(g, df, P, Q, N);
    else
        answerWithExtension(g, df, P, Q, N, firstSide);
}

}  // namespace

void twoLibertyDefence(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone];
    const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
    const int n = g.stringSize[s];
    if (L1 <= 0 || L2 <= 0) return;
    if (carries(g, L1, MARK_RECAPTURE) || carries(g, L2, MARK_RECAPTURE)) return;
    if (n < 3 && corneredEdgeStone(g, a, stone)) return;
    if (otherAtariNeighbour(g, s, L1, L2)) return;
    bool lone = false;
    if (g.groupSize[s] == 1) {
        bool closed = true;
        for (int dir : kDiagonalSteps) closed &= g.board[stone + dir] != EMPTY;
        if (closed) {
            if (carries(g, L1, MARK_OWN_EYE) && carries(g, L2, MARK_OWN_EYE)) return;
            lone = true;
        }
    }
    for (Point L : {L1, L2})
        if (carries(g, L, MARK_OWN_EYE) && eyeNextToHopelessAtari(g, s, L)) return;
    const int base = baseScore(g, s);
    if (n == 1) {
        const Point slide = edgeSlideAway(g, a, b, stone);
        if (slide > 0) {
            propose(g, slide, base);
            return;
        }
    }
    Defence df{a, b, stone, s, n, base, L2, L1, 0, 0, 0, 0, lone, false, 0};
    const int t1 = libertiesAfterCapture(g, b, a, L1), t2 = libertiesAfterCapture(g, b, a, L2);
    if (t1 > t2) {
        df.d = L1;
        df.e = L2;
    } else if (t1 == t2 && (g.edgeLine[L1] == 1) != (g.edgeLine[L2] == 1)) {
        df.e = g.edgeLine[L1] == 1 ? L1 : L2;
        df.d = df.e == L1 ? L2 : L1;
    }
    df.t = df.d == L1 ? t1 : t2;
    df.u = df.e == L1 ? t1 : t2;
    df.w = libertiesAfterCapture(g, a, b, df.e);
    df.D = libertiesAfterCapture(g, a, b, df.d);
    if (df.u == 2 && df.t == 2 && g.atariNeighbour[s] == 0) {
        const Point y = indirectAttackDefence(g, a, b, s, df.D, df.w, df.d, df.e);
        if (y > 0) {
            propose(g, y, base);
            return;
        }
    }
    const bool Ae = ownAtariNext(g, b, df.e), Ad = ownAtariNext(g, b, df.d);
    if (df.w < 2 && df.D < 2 && !Ae && !Ad && !(df.w == 1 && df.D == 1 && twoLibertyShapeNow(g, a, df.e, df.d)))
        return;
    if (df.w == 1 && attackerStoneEscapes(g, b, df.e)) return;
    if (df.D == 1 && attackerStoneEscapes(g, b, df.d)) return;
    df.match = matchFlag(g, df);
    df.key = keyPoint(g, df);
    if (df.D != 0 && attackWorks(g, df, df.d, df.e)) {
        defendAgainst(g, df, df.d, df.e, true);
        return;
    }
    if (df.w == 0 || !attackWorks(g, df, df.e, df.d)) return;
    defendAgainst(g, df, df.e, df.d, false);
}

}  // namespace tactics
