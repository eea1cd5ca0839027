#include "engine/choice/territory_rules.h"

#include "engine/analysis/frames.h"
#include "engine/choice/rule_cells.h"
#include "engine/choice/territory_rules_edge.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;
using analysis::EdgeFrame;
using analysis::lineToward;

namespace {

// The computer's enclosed-area code.
int ownArea(const GameState& g) { return g.computerIsBlack ? 5000 : 4000; }

// Puts the temporary block (board value 2) on x for the duration of read(); x must be empty.
template <typename Read>
bool withBlocked(GameState& g, Point x, const Read& read) {
    g.board[x] = 2;
    const bool r = read();
    g.board[x] = EMPTY;
    return r;
}

// 1.1: the intruder p in atari whose liberty lies in the computer's area, next to a
// mover's string that is in atari too: capture it.
Point captureIntruder(GameState& g, int m, Point p) {
    if (libs(g, p) != 1) return 0;
    const Point L = g.atariLiberty[g.stringId[p]];
    if (!isFree(g, L) || status(g, L) != ownArea(g)) return 0;
    for (int d : kNeighbourSteps)
        if (g.board[p + d] == m && libs(g, p + d) == 1) return L;
    return 0;
}

// 1.2: the intruder p stands between two mover's stones: block its way out at p + d.
Point blockBetweenStones(GameState& g, int m, Point p) {
    for (int d : kNeighbourSteps) {
        const int a = across(d);
        if (!isFree(g, p + d) || !isFree(g, p + 2 * d)) continue;
        if (g.board[p + d - a] != m || g.board[p + d + a] != m) continue;
        if (status(g, p + 2 * d - a) == ownArea(g) && status(g, p + 2 * d + a) == ownArea(g)) return p + d;
    }
    return 0;
}

// 1.3: the intruder p crawls on the second line: block two points ahead of it.
Point blockSecondLineCrawl(GameState& g, int o, Point p) {
    if (libs(g, p) <= 2) return 0;
    for (int d : kNeighbourSteps) {
        const int line = (d == 21 || d == -21) ? g.colOf[p] : g.rowOf[p];
        const int away = across(d);
        int i = 0;
        if (line == g.coord2) i = away;
        if (line == g.coord8) i = -away;
        if (i == 0) continue;
        if (g.board[p + d] != EMPTY || !isFree(g, p + 2 * d) || g.board[p + 3 * d] != EMPTY) continue;
        if (status(g, p + 2 * d) != ownArea(g)) continue;
        if (g.board[p + d + i] == EMPTY && g.board[p + 2 * d + i] == EMPTY && g.board[p + 3 * d + i] != o)
            return p + 2 * d;
    }
    return 0;
}

// 1.4: the intruder p cuts towards a mover's two-liberty string: connect across p + d.
Point connectAcrossGap(GameState& g, int o, int m, Point p) {
    for (int d : kNeighbourSteps) {
        const int a = across(d);
        const Point far = p + 2 * d;
        if (!isFree(g, p + d) || g.board[far] != m || libs(g, far) != 2 || status(g, far) <= 0) continue;
        for (int side : {-a, a}) {
            const Point own = p + d + side, beyond = far + side;
            if (g.board[own] == m && g.stringId[own] != g.stringId[far] && g.board[beyond] == o && libs(g, beyond) > 1)
                return p + d;
        }
    }
    return 0;
}

// 1.5: a key point of the computer's side next to the intruding string s.
Point keyPointBesideIntruder(GameState& g, int s) {
    const int marker = g.computerIsBlack ? 1 : 2;
    const int theirArea = 9000 - ownArea(g);
    for (int k = g.moveCount; k >= 1; --k) {
        const Point x = g.moveList[k];
        if (x <= 0 || g.board[x] <= 0 || g.stringId[x] != s) continue;
        for (int d : {21, -21, 1, -1, -22, -20, 20, 22}) {
            const Point n = x + d;
            if (g.keyPointMark[n] == marker && isFree(g, n) && status(g, n) != theirArea) return n;
        }
    }
    return 0;
}

// 1.6: one of the mover's one-point jumps that the other side peeps at from a living
// stone, next to the computer's area: connect it.
Point connectPeepedJump(GameState& g, int o, int m) {
    const int A = ownArea(g);
    auto liveOther = [&](Point x) { return g.board[x] == o && status(g, x) > 0; };
    for (int k = g.moveCount; k >= 1; --k) {
        const Point q = g.moveList[k];
        if (q <= 0 || g.board[q] != m) continue;
        if (isFree(g, q + 21) && g.board[q + 42] == m && status(g, q + 21) < 4000) {
            if (g.board[q + 22] == EMPTY && liveOther(q + 20) && (status(g, q + 1) == A || status(g, q + 43) == A))
                return q + 21;
            if (g.board[q + 20] == EMPTY && liveOther(q + 22) && (status(g, q - 1) == A || status(g, q + 41) == A))
                return q + 21;
        }
        if (isFree(g, q + 1) && g.board[q + 2] == m && status(g, q + 1) < 4000) {
            if (g.board[q + 22] == EMPTY && liveOther(q - 20) && (status(g, q + 21) == A || status(g, q + 23) == A))
                return q + 1;
            if (g.board[q - 20] == EMPTY && liveOther(q + 22) && (status(g, q - 21) == A || status(g, q - 19) == A))
                return q + 1;
        }
    }
    return 0;
}

// Rule 1: keep the lead by answering the last move when the computer is ahead by more than 3.
Point keepTheLead(GameState& g, int o, int m) {
    const Point p = g.moveList[g.moveCount];
    if (g.assessedMargin <= 3 || p <= 0 || g.board[p] != o) return 0;
    if (Point x = captureIntruder(g, m, p)) return x;
    if (Point x = blockBetweenStones(g, m, p)) return x;
    if (Point x = blockSecondLineCrawl(g, o, p)) return x;
    if (Point x = connectAcrossGap(g, o, m, p)) return x;
    if (Point x = keyPointBesideIntruder(g, g.stringId[p])) return x;
    return connectPeepedJump(g, o, m);
}

// b at x, then can a's string at s (down to two liberties) be taken? 0 when x is a
// self-contained fill inside s's own shape.
bool capturableAfterReply(GameState& g, int a, int b, Point x, Point s) {
    if (g.board[x] != EMPTY) return false;
    int occupied = 0;
    bool foreign = false;
    for (int d : kNeighbourSteps) {
        occupied += g.board[x + d] != EMPTY;
        foreign |= g.board[x + d] == a && g.stringId[x + d] != g.stringId[s];
    }
    if (occupied >= 2 && !foreign) return false;
    return tactics::stringAfterReply(g, a, b, x, s);
}

// Rule 7: the other side's stone just played stands across the empty, unsettled point x
// from a living stone of the other colour, and x touches an empty point of the mover's
// area: the mover blocks at x before the push walks into its area, when the block stands.
Point blockThePush(GameState& g, int o, int m) {
    const Point p = otherStoneJustPlayed(g, o);
    if (p == 0) return 0;
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (int d : {1, 21}) {
            const Point x = i + d;
            if (i != p && x + d != p) continue;
            if (!isFree(g, x) || settled(g, x) || !liveStone(g, g.board[i] ^ 4, x + d)) continue;
            for (int a : {across(d), -across(d)}) {
                const bool intoArea = g.board[x + a] == EMPTY && leansTo(g, m, x + a);
                if (intoArea && isStone(g, x - a) && standsSafely(g, m, o, x)) return x;
            }
        }
        return 0;
    });
}

// Rule 8: shorten the liberties of a boundary string of o whose remaining liberties all
// lie in settled area, from beside a mover's stone diagonal to it.
Point shortenBoundaryString(GameState& g, int o, int m) {
    for (int k = g.moveCount; k >= 1; --k) {
        const Point i = g.moveList[k];
        if (i <= 0 || g.board[i] != o || status(g, i) <= 0) continue;
        const int l = libs(g, i);
        if (l != 2 && l != 3) continue;
        bool weakBeside = false;
        for (int d : kNeighbourSteps) weakBeside |= status(g, i + d) == -1;
        if (weakBeside) continue;
        for (int d : kNeighbourSteps) {
            const Point x = i + d;
            if (g.board[x] != EMPTY || status(g, x) >= 3300) continue;
            const int a = across(d);
            if (g.board[x + a] != m && g.board[x - a] != m) continue;
            bool good;
            if (l == 2)
                good = libertiesAfterPlay(g, o, x) > 1 && remainingLibertySettled(g, i, x);
            else
                good = remainingLibertiesSettled(g, i, x) && capturableAfterReply(g, o, m, x, i) &&
                       !tactics::tryMove(g, m, o, g.moveCount, x);
            if (good && isFree(g, x)) return x;
            break;  // only the first such neighbour is looked at
        }
    }
    return 0;
}

// Rule 2: the other's three-liberty string crawls along the second line over settled
// first-line area: block it in front, where the mover's stone keeps two liberties and
// cannot be taken.
Point blockCrawlOverTerritory(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 0) return 0;
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point x = i + side;
            if (g.board[i + f.f] != EMPTY || !settled(g, i + f.f)) return 0;
            if (g.board[i - side] != o || !isFree(g, x) || g.board[x + f.f] != EMPTY) return 0;
            return standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 3: the second-line point between the mover's living stone, with its settled area
// under it, and the other's second-line stone: take it, when the stone there is safe.
Point secondLineBoundaryPoint(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 1) return 0;
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point x = i + side;
            if (!settled(g, i + f.f) || status(g, i + f.f) < 4000) return 0;
            if (!isFree(g, x) || status(g, x) >= 4000 || !liveStone(g, o, x + side)) return 0;
            return tactics::tryMove(g, m, o, g.moveCount, x) ? 0 : x;
        });
    });
}

// Rule 4: the mover's two-liberty string off the first two lines: extend at the liberty
// that lies in open, not yet settled area (status between 3000 and 4000) and gives it at
// least three liberties, the roomier one first.
Point extendIntoOpenArea(GameState& g, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0 || g.edgeLine[i] <= 2) return 0;
        auto [L1, L2] = twoLiberties(g, i);
        if (libertiesAfterPlay(g, m, L2) > libertiesAfterPlay(g, m, L1)) std::swap(L1, L2);
        for (Point x : {L1, L2})
            if (isFree(g, x) && status(g, x) > 3000 && status(g, x) < 4000 && libertiesAfterPlay(g, m, x) > 2)
                return x;
        return 0;
    });
}

// True when x touches a string of i's colour other than i's own.
bool joinsAnother(const GameState& g, Point i, Point x) {
    for (int d : kNeighbourSteps)
        if (g.board[x + d] == g.board[i] && g.stringId[x + d] != g.stringId[i]) return true;
    return false;
}

// Rule 19: a three-liberty string on the second line, one liberty in settled area, whose
// liberties beside it along the line and under it the opponent could fill and then take
// the last one safely: the mover extends its own string along the line (onto the first
// line only to join another string), or blocks the other's there.
Point secondLineRace(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 0) return 0;
        const int c = g.board[i];
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point under = i + f.f, x = i + side;
            if (g.board[under] != EMPTY || !isFree(g, x) || (!settled(g, under) && !settled(g, x))) return 0;
            if (!lastLibertyRoom(g, c ^ 4, i, x, under)) return 0;
            if (c == m && libertiesAfterPlay(g, m, x) > 3 && (g.edgeLine[x] > 1 || joinsAnother(g, i, x))) return x;
            return c == o && standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 10: a two-liberty string with one liberty in area (status above 3000): the mover
// extends its own string there when it gets three liberties or more, and ataries the
// other's string from there, keeping it out of the area, when the atari stone is safe.
Point shortStringAtTheArea(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (Point x : {L1, L2}) {
            if (!isFree(g, x) || status(g, x) <= 3000) continue;
            const int room = libertiesAfterPlay(g, m, x);
            if (room > (g.board[i] == m ? 2 : 1) && !tactics::tryMove(g, m, o, g.moveCount, x)) return x;
        }
        return 0;
    });
}

// Rule 5: the three-liberty string at i is pressed from the liberty it shares with a
// two-liberty string of the other colour diagonal to it: the mover presses the other's
// string there (double threat), or takes that point first for its own string.
Point pressSharedLiberty(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 1) return 0;
        const int s = g.stringId[i];
        const Point n = g.board[i] == o ? pressingLiberty(g, m, o, s) : pressingLiberty(g, o, m, s);
        return n > 0 && libertiesAfterPlay(g, m, n) > 1 ? n : 0;
    });
}

// Rule 6: a weak string (status -1): the mover extends its own where the stone gets three
// liberties or more and cannot be taken; it ataries the other's at the liberty from which
// the escape at the other one can still be captured, or takes it when in atari.
Point settleWeakString(GameState& g, int o, int m) {
    return walkStones(g, [&](Point i) -> Point {
        if (status(g, i) != -1) return 0;
        if (g.board[i] == m) {
            for (int d : kNeighbourSteps) {
                const Point x = i + d;
                if (isFree(g, x) && libertiesAfterPlay(g, m, x) >= 3 && !tactics::tryMove(g, m, o, g.moveCount, x)) return x;
            }
            return 0;
        }
        if (libs(g, i) == 1) {
            const Point L = g.atariLiberty[g.stringId[i]];
            return isFree(g, L) ? L : 0;
        }
        if (libs(g, i) != 2) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}})
            if (isFree(g, x) && libertiesAfterPlay(g, m, x) > 1 && tactics::tryAfterReply(g, o, m, x, y)) return x;
        return 0;
    });
}

}  // namespace

bool lastLibertyRoom(GameState& g, int a, Point i, Point x, Point y) {
    if (g.board[x] != EMPTY || g.board[y] != EMPTY) return false;
    g.board[y] = 2;
    const bool room = withBlocked(g, x, [&] {
        Point L = 0;
        return findOneLiberty(g, i, L) && g.board[L] == EMPTY && libertiesAfterPlay(g, a, L) > 1;
    });
    g.board[y] = EMPTY;
    return room;
}

Point pressingLiberty(GameState& g, int a, int b, int s) {
    // For n = x + d, the cells touching both n and x diagonally are x + d + h for h across d;
    // the neighbour of x beside x + d + h is x + h.
    auto shortPartner = [&](Point x, int d) {
        for (int h : {across(d), -across(d)}) {
            const Point c = x + d + h, beside = x + h;
            if (g.board[c] != b || libs(g, c) != 2) continue;
            const bool besideInAtari = isStone(g, beside) && libs(g, beside) == 1;
            if (!besideInAtari || g.atariIsKo[g.stringId[beside]] != 0) return true;
        }
        return false;
    };
    return walkStones(g, [&](Point x) -> Point {
        if (g.stringId[x] != s) return 0;
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (isFree(g, n) && libertiesAfterPlay(g, a, n) > 1 && shortPartner(x, d)) return n;
        }
        return 0;
    });
}

bool remainingLibertySettled(GameState& g, Point i, Point x) {
    return withBlocked(g, x, [&] {
        Point L = 0;
        return findOneLiberty(g, i, L) && g.board[L] == EMPTY && status(g, L) > 3899;
    });
}

bool remainingLibertiesSettled(GameState& g, Point i, Point x) {
    return withBlocked(g, x, [&] {
        Point L1 = 0, L2 = 0;
        return findTwoLiberties(g, i, L1, L2) && g.board[L1] == EMPTY && g.board[L2] == EMPTY &&
               status(g, L1) > 3899 && status(g, L2) > 3899;
    });
}

namespace {

// The rules in the order they are tried.
constexpr ShapeRule kRules[] = {
    {1, [](GameState& g, int o, int m) { return keepTheLead(g, o, m); }},
    {2, [](GameState& g, int o, int m) { return blockCrawlOverTerritory(g, o, m); }},
    {14, [](GameState& g, int o, int m) { return territory::extendTheHane(g, o, m); }},
    {20, [](GameState& g, int o, int m) { return territory::blockAtTheSecondLine(g, o, m); }},
    {18, [](GameState& g, int o, int m) { return territory::cornerEyePoint(g, o, m); }},
    {3, [](GameState& g, int o, int m) { return secondLineBoundaryPoint(g, o, m); }},
    {4, [](GameState& g, int, int m) { return extendIntoOpenArea(g, m); }},
    {5, [](GameState& g, int o, int m) { return pressSharedLiberty(g, o, m); }},
    {10, [](GameState& g, int o, int m) { return shortStringAtTheArea(g, o, m); }},
    {6, [](GameState& g, int o, int m) { return settleWeakString(g, o, m); }},
    {7, [](GameState& g, int o, int m) { return blockThePush(g, o, m); }},
    {8, [](GameState& g, int o, int m) { return shortenBoundaryString(g, o, m); }},
    {9, [](GameState& g, int o, int m) { return territory::blockTheDescent(g, o, m); }},
    {15, [](GameState& g, int o, int m) { return territory::cutOffTheInvader(g, o, m); }},
    {17, [](GameState& g, int o, int m) { return territory::closeTheWall(g, o, m); }},
    {19, [](GameState& g, int o, int m) { return secondLineRace(g, o, m); }},
    {21, [](GameState& g, int o, int m) { return territory::connectTheHane(g, o, m); }},
};

}  // namespace

Point proposeTerritoryMove(GameState& g, int o, int m) {
    return firstRuleThatFires(g, g.choice.traceRuleNo, kRules, o, m);
}

Point territoryRule(GameState& g, int o, int m, int number) { return ruleNumbered(g, kRules, number, o, m); }

}  // namespace choice
