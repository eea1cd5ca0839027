// The attack on the other side's strings with two liberties: an indirect attack that
// makes the string's extensions self-atari, a direct atari at the point the string
// cannot use, a ladder from either liberty, or an atari that the follow-up reading
// proves. The string's status is lowered to -2 (in danger) or -12 (as good as dead).

#include <tuple>
#include <utility>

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

// The facts the steps of the attack share.
struct Attack {
    int a, b;       // the string's colour and the attacker
    Point stone;
    int s, n, base;
    Point d, e;     // d: the liberty where the string gains fewer liberties
    int t, u;       // the string's liberties after extending at d and at e
    bool bigD, bigE;
    bool dead;      // K: the string is as good as dead once attacked
};

void setContext(GameState& g, const Attack& at) {
    g.tactics.readDefender = at.a;
    g.tactics.readAttacker = at.b;
    g.tactics.readOrigin = at.stone;
}

bool noColourNext(const GameState& g, int c, Point x) {
    return !anyNeighbour(x, [&](Point n) { return g.board[n] == c; });
}

// Step 6: the dead flag K.
bool deadFlag(GameState& g, const Attack& at) {
    const int digit = g.stringGroupDigit[at.s];
    const int status = g.pointStatus[at.stone];
    const bool lastMoveString = at.s == stringOf(g, g.moveList[g.moveCount]);
    if (digit < 3 && status > 2000 && !lastMoveString &&
        (cornerTwoTwoPoint(g, at.d) || cornerTwoTwoPoint(g, at.e) ||
         (attackerSound(g, at.a, at.b, at.s) && !weakAttackerNeighbour(g, at.b, at.s))))
        return true;
    if (!at.bigD && !at.bigE && status > 2000 && digit < 3 && at.n < 5) return g.edgeLine[at.d] + g.edgeLine[at.e] < 4;
    return false;
}

// Proposes the atari at x and lowers the string to -2.
void atariAt(GameState& g, const Attack& at, Point x, int score) {
    setStringStatus(g, at.s, -2);
    g.atariLiberty[at.s] = x;
    propose(g, x, score);
}

// The first neighbour of d, then of e, that satisfies keyPoint; 0 if none.
template <typename Pred>
Point firstKeyPointAround(const GameState&, Point d, Point e, const Pred& keyPoint) {
    for (Point base : {d, e})
        for (int dir : kNeighbourSteps)
            if (keyPoint(base + dir)) return base + dir;
    return 0;
}

// Step 7: the direct atari without reading. True when the attack is finished.
bool directAtari(GameState& g, const Attack& at) {
    const int key = at.a + 70;
    auto keyPoint = [&](Point x) { return g.keyPointMark[x] == 77 || g.keyPointMark[x] == key; };
    if (!at.bigD && !at.bigE) {
        const Point x = firstKeyPointAround(g, at.d, at.e, keyPoint);
        if (x > 0 && g.edgeLine[x] > 1 && g.stringId[x] == 0) propose(g, x, at.base);
    }
    const int bonus = diagonalFriendBonus(g, at.a, at.stone);
    Point x = 0;
    if (!at.bigD && isFree(g, at.e) && keyPoint(at.e)) {
        x = at.e;
    } else if (!at.bigE && isFree(g, at.d) && keyPoint(at.d)) {
        x = at.d;
    } else {
        if (detail::adjacent(at.d, at.e)) {
            if (at.t == 1 && carries(g, at.e, MARK_SELF_ATARI) && noColourNext(g, at.b, at.e)) {
                atariAt(g, at, at.e, at.base + bonus);
                return true;
            }
            if (at.u == 1 && carries(g, at.d, MARK_SELF_ATARI) && noColourNext(g, at.b, at.d)) {
                atariAt(g, at, at.d, at.base + bonus);
                return true;
            }
        }
        if (!at.bigD && !at.bigE) x = netPoint(g, at.d, at.e);
        if (x == 0 && !at.bigD && isFree(g, at.e)) x = at.e;
        if (x == 0 && !at.bigE && isFree(g, at.d)) x = at.d;
        if (x == 0) return false;
    }
    atariAt(g, at, x, at.base + bonus + cornerPairBonus(g, at.b, at.s));
    return true;
}

// Steps 8 and 9: the ladder started at x (the string escaping at y; `there` its
// liberties after extending at y, `here` at x). True when the ladder works.
bool ladderAttack(GameState& g, const Attack& at, Point y, Point x, int there, int here, int guardBonus) {
    if (there >= 4 || !isFree(g, x)) return false;
    setContext(g, at);
    if (!(there < 2 || ladder(g, y, x, g.moveCount))) return false;
    g.atariLiberty[at.s] = x;
    if (at.dead) {
        setStringStatus(g, at.s, -12);
        return true;
    }
    if (g.stringGroupDigit[at.s] < 3 || at.n < 4) setStringStatus(g, at.s, -2);
    const Point guard = pinchedStoneGuard(g, at.b, at.a, at.s);
    if (guard > 0) {
        propose(g, guard, at.base + guardBonus);
        return true;
    }
    if (here < 4 && g.stringGroupCode[at.s] > 2000 && at.n < 5) {
        const Point z = edgeSlidePoint(g, at.a, at.b, x);
        if (z > 0) propose(g, z, at.base + 2);
    }
    if (twoMoveCapture(g, at.b, at.stone, 3)) return true;
    propose(g, x, at.base + 2 * diagonalFriendBonus(g, at.a, at.stone) + cornerPairBonus(g, at.b, at.s));
    return true;
}

// Step 10.1 / 10.3: records the atari at x with status v and proposes it unless dead.
void markedAtari(GameState& g, const Attack& at, Point x, int v) {
    g.atariLiberty[at.s] = x;
    setStringStatus(g, at.s, v);
    if (!at.dead) propose(g, x, at.base);
}

// Step 10.4: the follow-up reading for the self-atari point x (y the other liberty,
// countX the string's liberties after extending at y): x when it holds, -1 when the
// reading refutes it, 0 when x has no follow-up point.
Point followUpPoint(GameState& g, const Attack& at, Point x, int countX, Point y, bool bigY) {
    const Point f = extensionFollowPoint(g, at.a, x, countX, y, at.n);
    if (f <= 0) return 0;
    setContext(g, at);
    if (f != 1 && !marked(g, y)) {
        const int k = g.moveCount + 1;
        if (g.board[f] != EMPTY || !detail::roomToRead(g, k + 2)) return -1;
        detail::placeTrial(g, at.a, f, k);
        const bool holds = ladder(g, x, y, k);
        detail::clearTrial(g, f);
        if (!holds) return -1;
    }
    const bool strong = countX < 3 || otherTwoLibertyNeighbour(g, at.a, x, at.s);
    setContext(g, at);
    if (!strong && !((!bigY && f > 1) || ladder(g, y, x, g.moveCount))) return -1;
    return x;
}

// Step 10: the attacks that rely on the self-atari marks of the liberties.
void markedLibertyAttack(GameState& g, const Attack& at) {
    if (at.n == 1 && g.edgeLine[at.stone] == 1) {
        for (int dir : kDiagonalSteps) {
            const Point x = at.stone + dir;
            if (g.board[x] == at.a && g.stringLiberties[x] > 2) return;
        }
    }
    const int v = at.dead ? -12 : -2;
    const bool selfD = carries(g, at.d, MARK_SELF_ATARI), selfE = carries(g, at.e, MARK_SELF_ATARI);
    const bool touching = detail::adjacent(at.d, at.e);
    if (selfE && at.t == 1 && at.n > 1 && noColourNext(g, at.b, at.e) && touching) return markedAtari(g, at, at.e, v);
    if (selfD && at.u == 1 && at.n > 1 && noColourNext(g, at.b, at.d) && touching) return markedAtari(g, at, at.d, v);
    if (selfD && selfE && noAtariNext(g, at.d) && noAtariNext(g, at.e)) {
        const int i = captureEscape(g, at.b, at.s);
        if (i > 0) {
            if (g.atariEscape[i] == 0) return;
            if (isFree(g, g.atariLiberty[i])) propose(g, g.atariLiberty[i], at.base);
            return;
        }
    }
    for (const auto& [x, y, bigY] : {std::tuple{at.d, at.e, at.bigE}, std::tuple{at.e, at.d, at.bigD}}) {
        if (bigY || !carries(g, x, MARK_SELF_ATARI) || !isFree(g, y) || !noColourNext(g, at.b, x) ||
            !blockedExtension(g, at.a, at.b, x))
            continue;
        g.atariLiberty[at.s] = x;
        setStringStatus(g, at.s, v);
        if (at.n == 2 && g.weakNeighbourSize[at.s] == 0 && g.pointStatus[x] < 3900 && g.pointStatus[y] < 3900) return;
        if (!at.dead) propose(g, x, at.base);
        return;
    }
    Point x = selfE ? followUpPoint(g, at, at.e, at.t, at.d, at.bigD) : 0;
    if (x == 0 && selfD) x = followUpPoint(g, at, at.d, at.u, at.e, at.bigE);
    if (x <= 0) return;
    g.atariLiberty[at.s] = x;
    if (at.dead) {
        setStringStatus(g, at.s, -12);
        return;
    }
    setStringStatus(g, at.s, -2);
    if (twoMoveCapture(g, at.b, at.stone, 3)) return;
    propose(g, x, at.base + diagonalFriendBonus(g, at.a, at.stone));
}

}  // namespace

void twoLibertyAttack(GameState& g, int a, int b, Point stone) {
    const int s = g.stringId[stone];
    const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
    const int n = g.stringSize[s];
    if (L1 <= 0 || L2 <= 0) return;
    if (n == 1) {
        bool closed = true;
        for (int dir : kDiagonalSteps) closed &= g.board[stone + dir] != EMPTY;
        if (closed && (carries(g, L1, MARK_SUICIDE) || carries(g, L2, MARK_SUICIDE))) return;
        if (g.keyPointMark[L1] == 12 || g.keyPointMark[L2] == 12) {
            g.pointStatus[stone] = -12;
            return;
        }
    }
    const int base = baseScore(g, s);
    if (g.atariNeighbour[s] == 0) {
        const Point x = indirectAttackPoint(g, a, b, s, L2, L1);
        if (x > 0 && g.stringId[x] == 0) {
            propose(g, x, base);
            return;
        }
    }
    if (marked(g, L1) && marked(g, L2) &&
        !(carries(g, L1, MARK_SELF_ATARI) && carries(g, L2, MARK_SELF_ATARI) && twoLibertyShapeNow(g, b, L1, L2)))
        return;
    if (otherAtariNeighbour(g, s, L1, L2)) return;
    Attack at{a, b, stone, s, n, base, L1, L2, 0, 0, false, false, false};
    at.t = libertiesAfterCapture(g, a, b, L1);
    at.u = libertiesAfterCapture(g, a, b, L2);
    if (at.u < at.t) {
        std::swap(at.d, at.e);
        std::swap(at.t, at.u);
    }
    at.bigD = at.t > 2;
    at.bigE = at.u > 2;
    at.dead = deadFlag(g, at);
    const bool ownWeakNeighbour = anyNeighbour(stone, [&](Point x) {
        return g.board[x] == b && g.stringGroupDigit[g.stringId[x]] <= 3;
    });
    if (!at.dead && g.atariNeighbour[s] == 0 && (n > 1 || ownWeakNeighbour) && directAtari(g, at)) return;
    if (ladderAttack(g, at, at.d, at.e, at.t, at.u, 2)) return;
    if (ladderAttack(g, at, at.e, at.d, at.u, at.t, 0)) return;
    markedLibertyAttack(g, at);
}

}  // namespace tactics
