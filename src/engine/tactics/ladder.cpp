// The ladder reader: the attacker ataris at t, the chased string extends at e, and
// the reading recurses until the string is taken or escapes. A chasing stone left
// in atari next to the chased string may be taken by the defender instead.

#include "engine/tactics/reading.h"
#include "engine/tactics/trial_board.h"
#include "rules/strings.h"

namespace tactics {

using namespace rules;
using detail::kNeighbourSteps;

namespace {

struct LadderStep {
    int defender;     // D
    int attacker;     // A
    Point origin;     // o
    int chased;       // S: trial string number of the chased string after the atari
    int k;            // move index of the position before the atari
    Point e, t;       // escape and attack points
    int atariCaptured = 0;   // n: defender stones taken by the atari at t
    int escapeCaptured = 0;  // m: attacker stones taken by the escape at e (or C and j)
    Point taken = 0;         // C: the chasing stone the defender may take
};

// First empty orthogonal neighbour of p, or 0.
Point firstEmptyNeighbour(const GameState& g, Point p) {
    for (int d : kNeighbourSteps) {
        if (g.board[p + d] == EMPTY) return p + d;
    }
    return 0;
}

// First orthogonal neighbour of p holding colour c, or 0.
Point firstNeighbourHolding(const GameState& g, Point p, int c) {
    for (int d : kNeighbourSteps) {
        if (g.board[p + d] == c) return p + d;
    }
    return 0;
}

bool hasNeighbourWithTrialId(const GameState& g, Point p, int id) {
    for (int d : kNeighbourSteps) {
        if (g.trialStringId[p + d] == id) return true;
    }
    return false;
}

// The defender's liberties at e with the chased stone o counted as safe (not in atari).
int escapeProbe(GameState& g, const LadderStep& s) {
    const int saved = g.trialLiberties[s.origin];
    g.trialLiberties[s.origin] = 2;
    const int f = libertyProbe(g, s.attacker, s.defender, s.e);
    g.trialLiberties[s.origin] = saved;
    return f;
}

// The attacker's stone at t is itself in atari (string T) and not merely connected
// toward e: false when the atari at t fails at once (step 2.2 of the reading).
bool atariStoneHolds(GameState& g, const LadderStep& s, int T) {
    if (detail::adjacent(s.e, s.t)) return true;
    const int f = escapeProbe(g, s);
    if (f <= 1) return false;
    if (f != 2) return true;
    const Point e = s.e;
    auto freeAt = [&](Point p) { return g.board[p] == EMPTY; };
    if (g.trialStringId[e - 22] == T && (freeAt(e - 1) || freeAt(e - 21))) return false;
    if (g.trialStringId[e - 20] == T && (freeAt(e + 1) || freeAt(e - 21))) return false;
    if (g.trialStringId[e + 20] == T && (freeAt(e - 1) || freeAt(e + 21))) return false;
    if (g.trialStringId[e + 22] == T && (freeAt(e + 1) || freeAt(e + 21))) return false;
    return true;
}

// Step 3.2: the chasing stone w in atari is worth taking.
bool worthTaking(GameState& g, const LadderStep& s, Point w) {
    if (firstNeighbourHolding(g, w, s.attacker) != 0) return true;
    for (int d : kNeighbourSteps) {
        const Point x = w + d;
        if (g.board[x] != EMPTY) continue;
        const int across = (d == 21 || d == -21) ? 1 : 21;
        if (g.board[x + across] != s.defender && g.board[x - across] != s.defender) return true;
        if (libertyProbe(g, s.defender, s.attacker, x) > 1) return true;
    }
    return false;
}

// Step 3.4: taking w would let a weak chasing string next to the chased one join in.
bool takingRescuesChaser(const GameState& g, const LadderStep& s, Point w) {
    for (int d : kNeighbourSteps) {
        const Point x = w + d;
        if (g.board[x] != EMPTY) continue;
        const int across = (d == 21 || d == -21) ? 1 : 21;
        const Point ys[3] = {x - across, x + across, x + d};
        for (Point y : ys) {
            if (g.board[y] == s.attacker && g.trialLiberties[y] < 3 &&
                trialStringsTouch(g, g.trialStringId[y], s.chased, s.k + 1))
                return true;
        }
    }
    return false;
}

// Step 3: looks for the one chasing stone in atari the defender could take (sets
// s.taken); false when the ladder fails for the attacker because of such stones.
bool findStoneToTake(GameState& g, LadderStep& s) {
    for (int m = s.k + 1; m >= 1; --m) {
        const Point w = g.moveList[m];
        if (w <= 0 || g.board[w] != s.attacker || g.trialLiberties[w] != 1 || w == s.taken) continue;
        if (!hasNeighbourWithTrialId(g, w, s.chased) || detail::adjacent(w, s.e)) continue;
        if (!worthTaking(g, s, w)) continue;
        if (s.taken != 0) return false;
        if (takingRescuesChaser(g, s, w)) return false;
        s.taken = w;
    }
    if (s.taken != 0) {
        Point G = firstEmptyNeighbour(g, s.taken);
        if (G == 0) G = s.taken;
        if (G != s.e && escapeProbe(g, s) < 2) return false;
    }
    return true;
}

// Step 5.1: instead of extending, the defender takes the chasing stone C (and its
// partner j) and the reading goes on from the point G beside it.
// Returns 0 (false), 1 (true) or -1 when this step does not apply.
int takeInstead(GameState& g, LadderStep& s, int L) {
    const Point C = s.taken;
    if (C == 0 || g.board[C] != s.attacker) return -1;
    const Point j = firstNeighbourHolding(g, C, s.attacker);
    bool applies = L <= 1;
    if (!applies && C == s.t && j == 0) {
        for (int d : kNeighbourSteps) {
            const Point y = C + d;
            if (g.board[y] == s.defender && g.trialLiberties[y] == 1 &&
                g.trialStringId[y] != s.chased)
                applies = true;
        }
    }
    if (!applies) return -1;
    Point G = firstEmptyNeighbour(g, C);
    if (G == 0 && j != 0) G = firstEmptyNeighbour(g, j);
    if (G == 0 || g.stringId[G] == MARK_KO) return 0;
    if (s.atariCaptured > 0) {
        bool closed = true;
        for (int d : kNeighbourSteps) {
            const int v = g.board[G + d];
            if (v != s.attacker && v != BORDER) closed = false;
        }
        if (closed) return 0;
    }
    detail::popStones(g, s.escapeCaptured, s.attacker);
    detail::pushStone(g, C);
    s.escapeCaptured = 1;
    if (j != 0) {
        detail::pushStone(g, j);
        s.escapeCaptured = 2;
    }
    detail::clearTrial(g, s.e);
    detail::placeTrial(g, s.defender, G, s.k + 2);
    bool result = ladder(g, C, s.e, s.k + 2);
    if (!result && j != 0) result = ladder(g, s.e, C, s.k + 2);
    detail::clearTrial(g, G);
    return result ? 1 : 0;
}

// Step 5.3: the escape left two liberties; the attacker ataris again from either one.
bool chaseOn(GameState& g, const LadderStep& s) {
    Point L1 = 0, L2 = 0;
    if (!findTwoLiberties(g, s.e, L1, L2)) return false;
    const int c2 = libertyProbe(g, s.attacker, s.defender, L2);
    const int c1 = libertyProbe(g, s.attacker, s.defender, L1);
    if (!(c2 > 1 || c1 > 1 || (c2 == 1 && c1 == 1 && twoLibertyShape(g, s.attacker, L1, L2))))
        return false;
    if (netCapture(g, s.defender, s.attacker, s.k + 2, L2, L1, s.e)) return true;
    if (c2 != 0 && ladder(g, L1, L2, s.k + 2)) return true;
    return c1 != 0 && ladder(g, L2, L1, s.k + 2);
}

// Steps 2 to 5 once the atari at t is on the board and labelled.
bool readAfterAtari(GameState& g, LadderStep& s) {
    const Point t = s.t, e = s.e;
    if (g.trialLiberties[t] == 1) {
        const int T = g.trialStringId[t];
        bool connectsToward = false;
        for (int d : kNeighbourSteps) {
            if (g.board[e + d] == s.attacker && g.trialStringId[e + d] == T) connectsToward = true;
        }
        if (!(connectsToward && loneNeighbour(g, s.attacker, t))) {
            if (!atariStoneHolds(g, s, T)) return false;
            if (!findStoneToTake(g, s)) return false;
        }
    } else if (!findStoneToTake(g, s)) {
        return false;
    }
    detail::placeTrial(g, s.defender, e, s.k + 2);
    s.escapeCaptured = trialRelabel(g, s.k + 2, s.attacker);
    const int L = g.trialLiberties[e];
    if (L > 3) return false;
    if (L == 3) return threeLibertyNet(g, s.defender, s.attacker, s.k + 2, e);
    const int taken = takeInstead(g, s, L);
    if (taken >= 0) return taken == 1;
    if (L <= 1) return true;
    return chaseOn(g, s);
}

}  // namespace

bool ladder(GameState& g, Point e, Point t, int k) {
    if (e == t || g.board[e] != EMPTY || g.board[t] != EMPTY) return false;
    if (!detail::roomToRead(g, k + 2)) return false;
    LadderStep s{g.tactics.readDefender, g.tactics.readAttacker, g.tactics.readOrigin, 0, k, e, t};
    detail::placeTrial(g, s.attacker, t, k + 1);
    s.atariCaptured = trialRelabel(g, k + 1, s.defender);
    s.chased = g.trialStringId[s.origin];
    const bool result = readAfterAtari(g, s);
    detail::popStones(g, s.escapeCaptured, s.attacker);
    detail::popStones(g, s.atariCaptured, s.defender);
    detail::clearTrial(g, t);
    detail::clearTrial(g, e);
    return result;
}

}  // namespace tactics
