// Sequence queries (a few fixed trial stones, then a capture question) and the
// ladder variants the generators ask.

#include <initializer_list>
#include <utility>

#include "engine/tactics/reading.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;

namespace {

using Stone = std::pair<int, Point>;  // colour, point

// Places the stones in order as moveList[k+1], [k+2], ... without relabelling.
// False (nothing left on the board) when a point is occupied or moveList is full.
bool placeSequence(GameState& g, int k, std::initializer_list<Stone> stones) {
    // last is the index of the final stone, so a single room check covers the whole sequence.
    const int last = k + static_cast<int>(stones.size());
    if (!detail::roomToRead(g, last)) return false;
    int placed = 0;
    for (const Stone& s : stones) {
        if (g.board[s.second] != EMPTY) {
            int undo = 0;
            for (const Stone& u : stones) {
                // Only the stones placed so far are undone. Example: if the third point is
                // occupied, placed is 2 and exactly the first two are cleared.
                if (undo++ == placed) break;
                detail::clearTrial(g, u.second);
            }
            return false;
        }
        // The i-th stone (from 0) becomes move k+1+i; without relabelling, nothing is captured.
        detail::placeTrial(g, s.first, s.second, k + 1 + placed);
        ++placed;
    }
    return true;
}

// Clears board and trial labels on the points a sequence filled.
void clearSequence(GameState& g, std::initializer_list<Stone> stones) {
    // Clearing the points is enough because placeSequence never relabels, so no stones were pushed
    // on stoneStack.
    for (const Stone& s : stones) detail::clearTrial(g, s.second);
}

// Places the stones after moveList[k], asks `question`, and takes the stones back.
template <typename Question>
bool askAfter(GameState& g, int k, std::initializer_list<Stone> stones, Question question) {
    if (!placeSequence(g, k, stones)) return false;
    // The question receives the index of the last placed stone. Example: with moveCount 40 and
    // three stones it is asked at k = 43.
    const bool result = question(k + static_cast<int>(stones.size()));
    clearSequence(g, stones);
    return result;
}

// Sets the ladder's defender, attacker and origin; this must happen before each ladder call in
// this file.
void setContext(GameState& g, int defender, int attacker, Point origin) {
    g.tactics.readDefender = defender;
    g.tactics.readAttacker = attacker;
    g.tactics.readOrigin = origin;
}

}  // namespace

bool tryAfterReply(GameState& g, int a, int b, Point q, Point p) {
    return askAfter(g, g.moveCount, {{b, q}}, [&](int k) { return tryMove(g, a, b, k, p); });
}

bool tryAfterTwoReplies(GameState& g, int a, int b, Point q1, Point q2, Point p) {
    return askAfter(g, g.moveCount, {{b, q1}, {b, q2}}, [&](int k) { return tryMove(g, a, b, k, p); });
}

// The exchange follows the caller's k rather than moveCount, so it can continue an earlier trial
// sequence.
bool tryAfterExchange(GameState& g, int a, int b, int k, Point y, Point x, Point p) {
    return askAfter(g, k, {{a, y}, {b, x}}, [&](int kk) { return tryMove(g, a, b, kk, p); });
}

bool tryAfterThree(GameState& g, int a, int b, Point z, Point y, Point x, Point p) {
    return askAfter(g, g.moveCount, {{b, z}, {a, y}, {b, x}},
                    [&](int k) { return tryMove(g, a, b, k, p); });
}

// The five stones alternate b, a, b, a, b, and the question is asked at moveCount+5.
bool tryAfterFive(GameState& g, int a, int b, const std::array<Point, 5>& s, Point p) {
    return askAfter(g, g.moveCount, {{b, s[0]}, {a, s[1]}, {b, s[2]}, {a, s[3]}, {b, s[4]}},
                    [&](int k) { return tryMove(g, a, b, k, p); });
}

bool stringAfterReply(GameState& g, int a, int b, Point q, Point p) {
    return askAfter(g, g.moveCount, {{b, q}}, [&](int k) { return stringCapturable(g, a, b, k, p); });
}

bool stringAfterTwoReplies(GameState& g, int a, int b, Point q1, Point q2, Point p) {
    return askAfter(g, g.moveCount, {{b, q1}, {b, q2}},
                    [&](int k) { return stringCapturable(g, a, b, k, p); });
}

bool stringAfterExchange(GameState& g, int a, int b, Point q1, Point q2, Point p) {
    return askAfter(g, g.moveCount, {{b, q1}, {a, q2}},
                    [&](int k) { return stringCapturable(g, a, b, k, p); });
}

bool stringAfterThree(GameState& g, int a, int b, Point z, Point y, Point x, Point p) {
    return askAfter(g, g.moveCount, {{b, z}, {a, y}, {b, x}},
                    [&](int k) { return stringCapturable(g, a, b, k, p); });
}

// ---- ladder variants ----

bool twoLibertyLadder(GameState& g, int a, int b, Point p) {
    Point L1 = 0, L2 = 0;
    if (!findTwoLiberties(g, p, L1, L2)) return false;
    const int c2 = libertiesAfterCapture(g, b, a, L2);
    const int c1 = libertiesAfterCapture(g, b, a, L1);
    if (c2 <= 1 && c1 <= 1) return false;
    setContext(g, a, b, p);
    // No trial stones are placed, so both ladders read the real position at moveCount; the first
    // is b at L2 with the escape at L1.
    return (c2 != 0 && ladder(g, L1, L2, g.moveCount)) || (c1 != 0 && ladder(g, L2, L1, g.moveCount));
}

bool ladderAfterMove(GameState& g, int A, int D, Point e, Point t, Point x, Point o) {
    if (g.board[x] != EMPTY || g.board[t] != EMPTY || g.board[e] != EMPTY) return false;
    const int k = g.moveCount + 1;
    if (!detail::roomToRead(g, k)) return false;
    // D's stone becomes moveCount+1, and A strings left without liberties are taken off before the
    // ladder reads.
    detail::placeTrial(g, D, x, k);
    const int n = trialRelabel(g, k, A);
    setContext(g, D, A, o);
    const bool result = ladder(g, e, t, k);
    detail::clearTrial(g, x);
    detail::popStones(g, n, A);
    return result;
}

bool forcedAnswer(GameState& g, int a, int b, Point e, Point t, Point x) {
    if (g.board[x] != EMPTY || g.board[t] != EMPTY || g.board[e] != EMPTY) return false;
    if (x == t || x == e || e == t || !detail::roomToRead(g, g.moveCount + 2)) return false;
    // Blocking x with value 2 measures a's liberties at t while b's stone is not yet on the board.
    g.board[x] = 2;
    const int c = libertiesAfterPlay(g, a, t);
    g.board[x] = EMPTY;
    if (c >= 3 && g.edgeLine[t] >= 2) return false;
    // Combined with the check above, only exactly two liberties continues; three or more on the
    // first line also stops here.
    if (c != 2) return false;
    // The stones are written straight onto the board without relabelling. e is then blocked so
    // that y is the one liberty of t's string other than e.
    g.board[x] = b;
    g.board[t] = a;
    g.board[e] = 2;
    Point y = 0;
    const bool found = findOneLiberty(g, t, y);
    g.board[e] = EMPTY;
    bool result = false;
    if (found && libertiesAfterPlay(g, b, y) > 1) {
        // x and t are listed as the next two moves in the scratch part of moveList so that the
        // ladder reads from moveCount+2.
        g.moveList[g.moveCount + 1] = x;
        g.moveList[g.moveCount + 2] = t;
        setContext(g, a, b, t);
        // The ladder is tried both ways: the attacker at e with the escape at y, then the attacker
        // at y with the escape at e.
        result = ladder(g, y, e, g.moveCount + 2) || ladder(g, e, y, g.moveCount + 2);
    }
    detail::clearTrial(g, x);
    detail::clearTrial(g, t);
    return result;
}

bool forcedAnswerBothWays(GameState& g, int a, int b, Point e, Point t, Point x) {
    // The answer is true only when the ladder works with e and t in either role.
    return forcedAnswer(g, a, b, e, t, x) && forcedAnswer(g, a, b, t, e, x);
}

bool ladderAfterFill(GameState& g, int D, int A, Point x, Point s1, Point z, Point s2) {
    if (g.board[z] != EMPTY || g.board[x] != EMPTY || z == x) return false;
    if (!detail::roomToRead(g, g.moveCount + 2)) return false;
    // With z and x blocked, u is the last liberty of s1's string; x is then freed, and s2's two
    // liberties are found with only z blocked.
    g.board[z] = 2;
    g.board[x] = 2;
    Point u = 0, L1 = 0, L2 = 0;
    findOneLiberty(g, s1, u);
    g.board[x] = EMPTY;
    findTwoLiberties(g, s2, L1, L2);
    g.board[z] = EMPTY;
    // All three points found must be empty, and u must differ from z, before A fills z as
    // moveCount+1 and D takes u as moveCount+2.
    if (g.board[u] != EMPTY || g.board[L1] != EMPTY || g.board[L2] != EMPTY || u == z) return false;
    const int k = g.moveCount + 2;
    detail::placeTrial(g, A, z, k - 1);
    detail::placeTrial(g, D, u, k);
    setContext(g, D, A, s2);
    // The ladder is tried from L2 first, then from L1, each only when A's stone on that point
    // would have a nonzero liberty count.
    const bool result = (libertiesAfterPlay(g, A, L2) != 0 && ladder(g, L1, L2, k)) ||
                        (libertiesAfterPlay(g, A, L1) != 0 && ladder(g, L2, L1, k));
    detail::clearTrial(g, u);
    detail::clearTrial(g, z);
    return result;
}

}  // namespace tactics
