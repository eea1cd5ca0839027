/*
 * Tries the endgame stages 1 to 9 in a fixed order and keeps the first stage that finds a point; a
 * pass is left only when all of them fail. Strings are walked through the move list, and candidate
 * points are tested with libertiesAfterPlay and with the tactics reading in tactics::tryMove.
 * Several helpers write the value 2, or a trial stone, into board cells for a test and must put
 * EMPTY back before they return, so that later stages and the caller see the real position. Every
 * stage that succeeds writes chosenMove, and playEndgameFallback records the stage in traceRuleNo.
 */
#include "engine/choice/endgame.h"

#include <array>

#include "engine/tactics/reading.h"
#include "rules/count_walk.h"
#include "rules/moves.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;

namespace {

// The step across d: 1 for a vertical step of ±21, otherwise 21. So q + d ± perpendicular(d) are
// the two points beside the step.
int perpendicular(int d) { return (d == 21 || d == -21) ? 1 : 21; }
bool isStone(const GameState& g, Point x) { return g.board[x] == BLACK || g.board[x] == WHITE; }
bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0 && g.board[x] == EMPTY; }
int status(const GameState& g, Point x) { return g.pointStatus[x]; }
int tryPlay(GameState& g, int c, Point x) { return libertiesAfterPlay(g, c, x); }

// A mover's stone at x cannot be captured (or has more than two liberties).
bool safe(GameState& g, int o, int m, Point x) {
    // True when the mover's stone at x would have more than two liberties, or when the reading
    // with the mover at x returns false; only the reading is run for stones with two liberties or
    // fewer.
    return tryPlay(g, m, x) > 2 || !tactics::tryMove(g, m, o, g.moveCount, x);
}

using rules::anyStoneOf;

// Calls visit(stone, id) for each string once, in string-id order; stops at true.
template <typename Visit>
bool anyString(const GameState& g, const Visit& visit) {
    // Walks the move list from the newest entry, skipping passes (q <= 0) and captured points. A
    // string is visited only when its id is the next one expected, so a string met before its turn
    // is reached only if another of its stones comes later in the walk.
    int next = 1;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || !isStone(g, q) || g.stringId[q] != next) continue;
        ++next;
        if (visit(q, next - 1)) return true;
    }
    return false;
}

// Always returns true, so a stage can end its search with `return choose(g, x)`.
bool choose(GameState& g, Point p) {
    g.chosenMove = p;
    return true;
}

// Stage 1: a cutting point next to a three- or four-liberty string.
bool protectCuts(GameState& g, int o, int m) {
    // Only the mover's strings with status above 0 and exactly three or four liberties are
    // examined.
    return anyString(g, [&](Point first, int s) {
        const int libs = g.stringLiberties[first];
        if (g.board[first] != m || status(g, first) <= 0 || (libs != 3 && libs != 4)) return false;
        // The string must first have some empty neighbour with status below 4000; otherwise it is
        // skipped without looking for cuts.
        const bool open = anyStoneOf(g, s, [&](Point q) {
            for (int d : kNeighbourSteps)
                if (g.board[q + d] == EMPTY && status(g, q + d) < 4000) return true;
            return false;
        });
        if (!open) return false;
        // For each free point x next to stone q, the two points beside x are diagonal to q. A
        // mover's two-liberty string there, with q's own side point at status above 0, makes x a
        // cut between them.
        return anyStoneOf(g, s, [&](Point q) {
            for (int d : kNeighbourSteps) {
                const Point x = q + d;
                if (!isFree(g, x)) continue;
                const int e = perpendicular(d);
                for (int side : {-e, e}) {
                    const Point diag = x + side, beside = q + side;
                    if (g.board[diag] != m || g.stringLiberties[diag] != 2 || status(g, beside) <= 0) continue;
                    if (!cutEscapes(g, o, x, diag)) continue;
                    // The mover blocks at x only when the other side's stone at x would keep more
                    // than one liberty and the reading with the mover at x returns false.
                    if (tryPlay(g, o, x) > 1 && !tactics::tryMove(g, m, o, g.moveCount, x)) return choose(g, x);
                }
            }
            return false;
        });
    });
}

// Stage 2: a two-liberty string whose liberty borders own territory.
bool guardTerritoryEdge(GameState& g, int m) {
    // Looks for a mover's two-liberty string with a free neighbour x at status above 3900, with
    // the point beyond x empty and an empty point beside x closed in by four mover stones.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] != m || g.stringLiberties[q] != 2 || status(g, q) <= 0) continue;
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            if (!isFree(g, x) || g.board[q + 2 * d] != EMPTY || status(g, x) <= 3900) continue;
            const int e = perpendicular(d);
            for (int side : {e, -e}) {
                if (g.board[q + d + side] != EMPTY) continue;
                const std::array<Point, 4> wall{q + side, q + 2 * d + side, q + d + 2 * side, q + 2 * d + 2 * side};
                bool walled = true;
                for (Point w : wall) walled &= g.board[w] == m;
                if (!walled) continue;
                // Both empty points are marked with 2 so that they do not count as open liberties
                // of the wall string while it is tested.
                g.board[q + 2 * d] = 2;
                g.board[q + d + side] = 2;
                const bool closed = noOpenEnclosedLiberty(g, g.stringId[q + 2 * d + side]);
                // The marks are removed before the result is used, so the board is unchanged
                // whichever way the test goes.
                g.board[q + 2 * d] = EMPTY;
                g.board[q + d + side] = EMPTY;
                if (closed) return choose(g, x);
            }
        }
    }
    return false;
}

}  // namespace

// Three tests run in order, and the first that applies decides the result. First, an adjacent weak
// two-liberty string of the other side (status below 0) gives its first free liberty. Next, any
// adjacent string in atari gives its free atari liberty. Last, the remaining liberty of s is read.
Point escapeTest(GameState& g, int o, int m, int s, Point y) {
    if (g.board[y] != EMPTY) return 0;
    // -1 means still undecided. A test that applies but finds no free point sets 0, which still
    // ends the search with no move.
    Point answer = -1;
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != o || g.stringLiberties[n] != 2 || status(g, n) >= 0) continue;
            const int t = g.stringId[n];
            answer = isFree(g, g.twoLibertyFirst[t]) ? g.twoLibertyFirst[t]
                     : isFree(g, g.twoLibertySecond[t]) ? g.twoLibertySecond[t] : 0;
            return true;
        }
        return false;
    });
    if (answer >= 0) return answer;
    // The stones tested here can be of either colour. The stones of s itself are never in atari,
    // because s has two liberties.
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (!isStone(g, n) || g.stringLiberties[n] != 1) continue;
            const Point L = g.atariLiberty[g.stringId[n]];
            answer = (L > 0 && isFree(g, L)) ? L : 0;
            return true;
        }
        return false;
    });
    if (answer >= 0) return answer;
    // y counts as occupied while the way out is looked for and read.
    g.board[y] = 2;
    Point x = 0;
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (g.board[q + d] == EMPTY) {
                x = q + d;
                return true;
            }
        return false;
    });
    // Refused when there is no such point, when its status is 0, when its stringId carries a mark
    // other than MARK_OWN_EYE, or when the reading with the mover there returns true.
    const bool refused = x == 0 || status(g, x) == 0 || (g.stringId[x] != 0 && g.stringId[x] != MARK_OWN_EYE) ||
                         tactics::tryMove(g, m, o, g.moveCount, x);
    g.board[y] = EMPTY;
    return refused ? 0 : x;
}

namespace {

// Stage 4: a two-liberty string next to a self-atari point.
bool escapeSelfAtari(GameState& g, int o, int m) {
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] != m || g.stringLiberties[q] != 2) continue;
        for (int d : kNeighbourSteps) {
            const Point y = q + d;
            // stringId on an empty point holds marks such as MARK_SELF_ATARI; only marked points
            // with status below 3400 are tested.
            if (g.stringId[y] != MARK_SELF_ATARI || status(g, y) >= 3400) continue;
            const Point p = escapeTest(g, o, m, g.stringId[q], y);
            if (p > 0) return choose(g, p);
        }
    }
    return false;
}

// Stage 5: press an enclosed weak string of the other side.
bool attackEnclosed(GameState& g, int o, int m) {
    return anyString(g, [&](Point first, int s) {
        // Only the other side's strings with more than one liberty, status below 0 and
        // enclosingGroup 0 are pressed.
        if (g.board[first] != o || g.stringLiberties[first] <= 1 || status(g, first) >= 0 || g.enclosingGroup[s] != 0)
            return false;
        const Point p = attackWeakString(g, o, m, s);
        return p > 0 && choose(g, p);
    });
}

// Two neighbours x1, x2 of x hold one colour in two different strings.
bool splitPair(const GameState& g, Point x1, Point x2) {
    // Needs x1 to hold a stone, so two empty or border points never count as a pair.
    return isStone(g, x1) && g.board[x1] == g.board[x2] && g.stringId[x1] != g.stringId[x2];
}

// Stage 6: true when x connects or separates nothing and so is not worth a move now.
bool plainNeutral(GameState& g, int o, Point x) {
    // A point between two different strings of one colour, above and below or left and right,
    // always counts as worth a move.
    if (splitPair(g, x + 21, x - 21) || splitPair(g, x + 1, x - 1)) return false;
    struct Corner {
        int v, h;
    };
    // For a corner pair (one vertical and one horizontal neighbour of the same colour in different
    // strings), x stays neutral only if the diagonal corner point is empty or off the board and is
    // covered: its status is at most 3900, or a stone of that colour stands next to it beyond the
    // corner.
    for (Corner c : {Corner{21, 1}, Corner{21, -1}, Corner{-21, 1}, Corner{-21, -1}}) {
        if (!splitPair(g, x + c.v, x + c.h)) continue;
        const Point corner = x + c.v + c.h;
        const int colour = g.board[x + c.v];
        if (g.board[corner] != EMPTY && g.board[corner] != BORDER) return false;
        const bool covered = status(g, corner) <= 3900 || g.board[corner + c.v] == colour || g.board[corner + c.h] == colour;
        if (!covered) return false;
    }
    // For each adjacent three-liberty string with status above 0, any cell beside it or beyond it
    // with status above 3900 must be neither free nor a point where the other side would keep more
    // than one liberty.
    for (int d : kNeighbourSteps) {
        const Point n = x + d;
        if (!isStone(g, n) || g.stringLiberties[n] != 3 || status(g, n) <= 0) continue;
        const int e = perpendicular(d);
        for (Point cell : {n - e, n + e, n + d}) {
            if (status(g, cell) <= 3900) continue;
            if (isFree(g, cell) || tryPlay(g, o, cell) > 1) return false;
        }
    }
    return true;
}

bool neutralConnections(GameState& g, int o, int m) {
    // Scans every point from 22 to 418 in order, so the first qualifying point is chosen.
    for (Point x = 22; x <= 418; ++x) {
        if (!isFree(g, x) || status(g, x) >= 3100) continue;
        if (plainNeutral(g, o, x)) continue;
        if (safe(g, o, m, x)) return choose(g, x);
    }
    return false;
}

bool anySafePoint(GameState& g, int o, int m) {
    for (Point x = 22; x <= 418; ++x) {
        if (!isFree(g, x) || status(g, x) >= 3100) continue;
        if (safe(g, o, m, x)) return choose(g, x);
        // When x itself is not safe, only the first adjacent three-liberty string of the mover is
        // tried for a connecting point; the break stops the search after that string.
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (g.board[n] != m || g.stringLiberties[n] != 3) continue;
            const Point c = connectingPoint(g, o, m, g.stringId[n]);
            if (c > 0 && isFree(g, c)) return choose(g, c);
            break;
        }
    }
    return false;
}

bool widerSafePoint(GameState& g, int o, int m) {
    for (Point x = 22; x <= 418; ++x)
        if (isFree(g, x) && status(g, x) < 3400 && safe(g, o, m, x)) return choose(g, x);
    return false;
}

// An empty point the mover may play: no ko and no suicide.
bool legalPoint(const GameState& g, Point x) {
    return g.board[x] == EMPTY && g.stringId[x] != MARK_KO && g.stringId[x] != MARK_SUICIDE;
}

// The liberty of the first of the other side's strings in atari next to string s
// that the mover may take, or 0.
Point captureBeside(const GameState& g, int o, int s) {
    Point found = 0;
    // The search stops at the first string in atari whose liberty is legal. Strings in atari with
    // illegal liberties are passed over.
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != o || g.stringLiberties[n] != 1) continue;
            const Point L = g.atariLiberty[g.stringId[n]];
            if (L > 0 && legalPoint(g, L)) {
                found = L;
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace

Point rescueBeforePass(GameState& g, int o, int m) {
    Point found = 0;
    // anyString tries the mover's strings in atari one after another. A string that yields no move
    // is skipped, and the search goes on to the next one.
    anyString(g, [&](Point first, int s) {
        if (g.board[first] != m || g.stringLiberties[first] != 1) return false;
        const Point L = g.atariLiberty[s];
        if (L <= 0 || g.board[L] != EMPTY) return false;
        // A capture that leaves the capturing stones in atari themselves is taken back
        // (or costs the other side more): the string needs no move now.
        if (libertiesAfterCapture(g, o, m, L) <= 1) return false;
        found = captureBeside(g, o, s);
        // Taking a neighbouring string is preferred. Extending at L is used only if L is legal,
        // gives at least two liberties and passes the safe test.
        if (found == 0 && legalPoint(g, L) && tryPlay(g, m, L) >= 2 && safe(g, o, m, L)) found = L;
        return found != 0;
    });
    return found;
}

namespace {

// The computer passes; after the human's pass this ends the game.
void passNow(GameState& g) {
    // chosenMove is set to the pass before anything else, so every path leaves a decision.
    g.chosenMove = 0;
    // The clicks, the text and endByPasses run only when the last listed move was a pass;
    // otherwise the pass is simply returned.
    if (g.moveList[g.moveCount] != 0) return;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) g.screen->pause(200);
        g.screen->playClick();
    }
    g.screen->setText("Label19", "  電脳もパスします");
    g.screen->pause(1000);
    g.screen->playClick();
    endByPasses(g);
}

}  // namespace

bool cutEscapes(GameState& g, int o, Point x, Point d) {
    const int t = g.stringId[d];
    // L is the liberty of d's string other than x. With both points empty, o is placed at x and L
    // is filled, and o escapes if some empty neighbour of x gives it more than one liberty.
    const Point L = g.twoLibertyFirst[t] == x ? g.twoLibertySecond[t] : g.twoLibertyFirst[t];
    if (L <= 0 || g.board[x] != EMPTY || g.board[L] != EMPTY) return false;
    g.board[x] = o;
    g.board[L] = 2;
    bool escapes = false;
    for (int dir : kNeighbourSteps) {
        const Point n = x + dir;
        if (g.board[n] == EMPTY && tryPlay(g, o, n) > 1) {
            escapes = true;
            break;
        }
    }
    // Both trial cells are cleared on the way out, before the result is returned.
    g.board[x] = EMPTY;
    g.board[L] = EMPTY;
    return escapes;
}

bool noOpenEnclosedLiberty(const GameState& g, int s) {
    return !anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (g.board[q + d] == EMPTY && status(g, q + d) > 3900) return true;
        return false;
    });
}

Point outsideLibertyOfNeighbour(GameState& g, int m, Point p, int s) {
    // t is the string of the first neighbour of p that has colour m and is not s. When there is
    // none, 0 is returned.
    int t = 0;
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == m && g.stringId[p + d] != s) {
            t = g.stringId[p + d];
            break;
        }
    if (t == 0) return 0;
    Point found = 0;
    anyStoneOf(g, t, [&](Point q) {
        for (int d : kNeighbourSteps)
            if (g.board[q + d] == EMPTY && status(g, q + d) < 3900) {
                found = q + d;
                return true;
            }
        return false;
    });
    return found;
}

Point protectTwoLibertyString(GameState& g, int o, int m) {
    Point found = 0;
    // Examines the mover's two-liberty strings with status above 0 whose two liberties are empty
    // and both have status of at least 3900.
    anyString(g, [&](Point first, int s) {
        if (g.board[first] != m || g.stringLiberties[first] != 2 || status(g, first) <= 0) return false;
        const Point L1 = g.twoLibertyFirst[s], L2 = g.twoLibertySecond[s];
        if (L1 <= 0 || L2 <= 0 || g.board[L1] != EMPTY || g.board[L2] != EMPTY) return false;
        if (status(g, L1) < 3900 || status(g, L2) < 3900) return false;
        // The string is in danger from P when o keeps more than one liberty at P, the mover at Q
        // would have exactly four liberties, and the exchange read with Q, P and the neighbour's
        // outside liberty f returns true.
        auto inDanger = [&](Point P, Point Q) {
            if (tryPlay(g, o, P) <= 1 || tryPlay(g, m, Q) != 4) return false;
            const Point f = outsideLibertyOfNeighbour(g, m, Q, s);
            return f > 0 && tactics::tryAfterExchange(g, m, o, g.moveCount, Q, P, f);
        };
        if (!inDanger(L1, L2) && !inDanger(L2, L1)) return false;
        // L1 is preferred to L2. Either one needs more than two liberties for the mover; if
        // neither has them, the string is skipped.
        if (isFree(g, L1) && tryPlay(g, m, L1) > 2) found = L1;
        else if (isFree(g, L2) && tryPlay(g, m, L2) > 2) found = L2;
        return found != 0;
    });
    // Unlike the other stages, this one writes chosenMove itself, so its caller only tests the
    // result.
    if (found != 0) g.chosenMove = found;
    return found;
}

Point attackWeakString(GameState& g, int o, int m, int s) {
    Point n = 0;
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            // The first mover's stone next to s with status above 10 and a stringGroupCode whose
            // last digit is below 3 is taken as the support of the attack.
            if (g.board[x] == m && status(g, x) > 10 && g.stringGroupCode[g.stringId[x]] % 10 < 3) {
                n = x;
                return true;
            }
        }
        return false;
    });
    if (n == 0) return 0;
    // The attack is dropped when any string next to the support's stones is in atari and has
    // enclosingGroup 0.
    const bool supportInAtari = anyStoneOf(g, g.stringId[n], [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            if (isStone(g, x) && g.stringLiberties[x] == 1 && g.enclosingGroup[g.stringId[x]] == 0) return true;
        }
        return false;
    });
    if (supportInAtari) return 0;
    Point best = 0;
    // With the start value -1, the first candidate is always taken. Later candidates replace it
    // only when the other side would get strictly more liberties there, so ties keep the earlier
    // point.
    int bestLibs = -1;
    anyStoneOf(g, s, [&](Point q) {
        for (int d : kNeighbourSteps) {
            const Point x = q + d;
            if (g.stringId[x] != 0 || g.board[x] != EMPTY) continue;
            if (tactics::tryMove(g, m, o, g.moveCount, x)) continue;
            const int libs = tryPlay(g, o, x);
            if (libs > bestLibs) {
                bestLibs = libs;
                best = x;
            }
        }
        return false;
    });
    return best;
}

Point connectingPoint(GameState& g, int o, int m, int s) {
    Point found = 0;
    anyStoneOf(g, s, [&](Point x) {
        for (int d : kNeighbourSteps) {
            const Point c = x + d;
            // Point c must be free with status above 3900, the other side must keep more than one
            // liberty there, and the mover must get more than three. The side test then needs the
            // other's stone beside x and another mover's string beside c.
            if (!isFree(g, c) || status(g, c) <= 3900 || tryPlay(g, o, c) <= 1 || tryPlay(g, m, c) <= 3) continue;
            const int e = perpendicular(d);
            for (int side : {-e, e}) {
                const Point besideX = x + side, besideC = c + side;
                if (g.board[besideX] == o && g.board[besideC] == m && g.stringId[besideC] != s) {
                    found = c;
                    return true;
                }
            }
        }
        return false;
    });
    return found;
}

void playEndgameFallback(GameState& g, int o, int m) {
    // traceRuleNo is set before each stage runs, so it names the stage that chose. Stage 9 ends
    // with either the rescue or the pass, and both leave the value 9.
    auto& rule = g.choice.traceRuleNo;
    rule = 1;
    if (protectCuts(g, o, m)) return;
    rule = 2;
    if (guardTerritoryEdge(g, m)) return;
    rule = 3;
    if (protectTwoLibertyString(g, o, m) > 0) return;
    rule = 4;
    if (escapeSelfAtari(g, o, m)) return;
    rule = 5;
    if (attackEnclosed(g, o, m)) return;
    rule = 6;
    if (neutralConnections(g, o, m)) return;
    rule = 7;
    if (anySafePoint(g, o, m)) return;
    rule = 8;
    if (widerSafePoint(g, o, m)) return;
    rule = 9;
    const Point rescue = rescueBeforePass(g, o, m);
    if (rescue > 0) {
        g.chosenMove = rescue;
        return;
    }
    passNow(g);
}

}  // namespace choice
