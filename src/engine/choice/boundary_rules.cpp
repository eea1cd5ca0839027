#include "engine/choice/boundary_rules.h"

#include "engine/analysis/frames.h"
#include "engine/choice/cleanup_rules.h"
#include "engine/choice/cleanup_walks.h"
#include "engine/choice/corner_view.h"
#include "engine/choice/edge_blocks.h"
#include "engine/choice/rule_cells.h"
#include "engine/tactics/reading.h"
#include "engine/tactics/shape_cells.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using namespace cells;
using analysis::EdgeFrame;

namespace {

// The four edges of the third-line slide, in the order tried: the top and bottom edges
// (step toward the edge -21, +21, along +1), then the left and right (-1, +1, along +21).
constexpr EdgeFrame kSlideFrames[4] = {{-21, 1}, {21, 1}, {-1, 21}, {1, 21}};

// Rule 1 on one edge and side: the mover's third-line stone i slides diagonally to the
// second line towards an other's stone two points along, between settled points.
Point thirdLineSlide(const GameState& g, int o, Point i, const EdgeFrame& f, int side) {
    auto at = [&](int fw, int along) { return f.at(i, fw, along * side); };
    if (g.board[at(0, 1)] != EMPTY || !isFree(g, at(1, 1)) || !settled(g, at(1, -1))) return 0;
    if (g.board[at(0, 2)] != o || status(g, at(0, 2)) <= 0) return 0;
    if (!settled(g, at(1, 3)) || g.board[at(1, 4)] != EMPTY) return 0;
    return at(1, 1);
}

// Rule 1: slide into the other's area from the third line.
Point slideFromThirdLine(GameState& g, int o, int m) {
    for (int k = g.moveCount; k >= 1; --k) {
        const Point i = g.moveList[k];
        if (i <= 0 || g.board[i] != m || status(g, i) <= 0) continue;
        for (const EdgeFrame& f : kSlideFrames) {
            if (analysis::lineToward(g, i, f.f) != 3) continue;
            if (g.board[f.at(i, 1, 0)] != EMPTY || g.board[f.at(i, 2, 0)] != EMPTY ||
                g.board[f.at(i, 1, -2)] != EMPTY || g.board[f.at(i, 1, 2)] != EMPTY)
                continue;
            for (int side : {1, -1})
                if (Point p = thirdLineSlide(g, o, i, f, side)) return p;
        }
    }
    return 0;
}

// Rule 26: the other's hane on the first line at the 4-1 point against the mover's
// second-line stones on the 2-2 and 3-2 points: block it at the 3-1 point, before the
// push to 3-1 and 2-1 takes the corner away.
Point blockCornerHane(GameState& g, int o, int m) {
    for (const EdgeFrame& f : analysis::kEightFrames) {
        const CornerView v{f};
        if (!liveStone(g, m, v.cell(2, 2)) || !liveStone(g, m, v.cell(3, 2)) || !liveStone(g, o, v.cell(4, 1))) continue;
        bool open = true;
        for (Point x : {v.cell(1, 1), v.cell(2, 1), v.cell(3, 1), v.cell(1, 2)}) open &= g.board[x] == EMPTY;
        const Point block = v.cell(3, 1);
        if (open && isFree(g, block) && libertiesAfterPlay(g, m, block) > 1) return block;
    }
    return 0;
}

// Rule 27: the mover's boundary stone on the 4-2 point of a corner faces the other's
// second-line stones on 3-2 and 2-2 with the first line open: hane at 3-1, where the
// stone has two liberties and cannot be taken.
Point haneIntoCorner(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEightFrames) {
            const CornerView v{f};
            if (i != v.cell(4, 2) || !liveStone(g, o, v.cell(3, 2)) || !liveStone(g, o, v.cell(2, 2))) continue;
            bool open = true;
            for (Point x : {v.cell(1, 1), v.cell(2, 1), v.cell(3, 1), v.cell(4, 1)}) open &= g.board[x] == EMPTY;
            const Point hane = v.cell(3, 1);
            if (open && isFree(g, hane) && standsSafely(g, m, o, hane))
                return hane;
        }
        return 0;
    });
}

// Rule 6: the other's strong two-liberty string with no weak stone beside it: the atari
// whose escape would leave it with one liberty.
Point ataryStrongString(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) < 2) return 0;
        for (int d : kNeighbourSteps)
            if (status(g, i + d) == -1) return 0;
        return escapelessAtari(g, o, m, i);
    });
}

// Rule 11: the mover's two-liberty string that the other's atari on one liberty would
// capture: extend at the liberty that gives more liberties (at least three), when that
// stone cannot be taken.
Point saveTwoLibertyString(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        auto [L1, L2] = twoLiberties(g, i);
        const bool danger = tactics::tryAfterReply(g, m, o, L1, L2) || tactics::tryAfterReply(g, m, o, L2, L1);
        if (!danger) return 0;
        if (libertiesAfterPlay(g, m, L2) > libertiesAfterPlay(g, m, L1)) std::swap(L1, L2);
        if (!isFree(g, L1) || libertiesAfterPlay(g, m, L1) <= 2) return 0;
        return tactics::tryMove(g, m, o, g.moveCount, L1) ? 0 : L1;
    });
}

// Rule 18: the mover's two-liberty string with one liberty inside settled area and the
// other outside: extend outside, before the other's atari there forces a fill inside.
Point keepOutsideLiberty(GameState& g, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) < -2) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}})
            if (settled(g, y) && !settled(g, x) && isFree(g, x) && libertiesAfterPlay(g, m, x) > 2) return x;
        return 0;
    });
}

// Rule 10: the atari from outside on the other's two-liberty string whose other liberty
// lies in settled area, so that it can only run into it; not on a point crowded by the
// mover's own stones, not beside a stone in atari the string could take, and before move
// 16 only against a string of a group already counted weak.
Point ataryIntoTerritory(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        const int s = g.stringId[i];
        if (libs(g, i) != 2) return 0;
        if (g.moveCount < 16 && g.stringGroupDigit[s] < 2) return 0;
        if (const Point t = g.atariNeighbour[s]; t > 0 && status(g, t) > -11) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (auto [x, y] : {std::pair{L1, L2}, std::pair{L2, L1}}) {
            if (!isFree(g, x) || settled(g, x) || !settled(g, y) || !fewDiagonalStones(g, m, x)) continue;
            if (standsSafely(g, m, o, x)) return x;
        }
        return 0;
    });
}

// Rule 16: the other's second-line stone of a weak group pushes along the line into the
// mover's area: block in front of it, when the block keeps two liberties and stays.
Point blockSecondLinePush(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (status(g, i) <= 1 || g.stringGroupDigit[g.stringId[i]] <= 1) return 0;
        return alongEdges(g, i, 2, [&](const EdgeFrame&, int side) -> Point {
            const Point x = i + side;
            return isFree(g, x) && status(g, x) == enclosedCode(m) && standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 20: the other's living second-line stone faces the mover's area along the line:
// block two points ahead, from under the mover's wall (a stone on the third line above the
// block), leaving the settled point between, when the block keeps two liberties and stays.
Point blockTwoAhead(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
            const Point gap = i + side, x = i + 2 * side;
            if (g.board[gap] != EMPTY || status(g, gap) != enclosedCode(m) || !isFree(g, x) || status(g, x) != enclosedCode(m)) return 0;
            if (g.board[gap + f.f] != EMPTY || g.board[x + f.f] != EMPTY || g.board[x - f.f] != m) return 0;
            return standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 25: the mover's second-line stone above its settled first line, beside the other's
// living second-line stone: hane under that stone on the first line; when the hane does
// not hold, descend to the first line below i before the other's hane there.
Point haneOrDescend(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (libs(g, i) <= 1 || status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames) {
            const Point under = i + f.f;
            if (analysis::lineToward(g, i, f.f) != 2 || g.board[under] != EMPTY || !settled(g, under)) continue;
            for (int side : {f.r, -f.r}) {
                if (!liveStone(g, o, i + side)) continue;
                const Point D = under + side;
                if (isFree(g, D) && standsSafely(g, m, o, D)) return D;
                // The descent, when the other's hane there would hold.
                if (isFree(g, under) && standsSafely(g, o, m, under) && libertiesAfterPlay(g, m, under) > 1) return under;
            }
        }
        return 0;
    });
}


// Rule 9: the mover's third-line wall stone (another above it) faces the other's
// third-line stone beside it (not one standing on the other edge of a corner), with the
// mover's settled area behind it and the edge under it open: descend to the second line, before the other's hane there or to
// block the other's own descent.
Point descendFromThirdLine(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        return alongEdges(g, i, 3, [&](const EdgeFrame& f, int side) -> Point {
            if (g.board[i - f.f] != m || !liveStone(g, o, i + side) || g.edgeLine[i + side] < 3) return 0;
            if (status(g, i + f.f - side) != enclosedCode(m)) return 0;
            const Point x = i + f.f, beside = x + side;
            const bool open = g.board[x + f.f] == EMPTY && (g.board[beside] == EMPTY ? g.board[beside + f.f] == EMPTY : g.board[beside] == o);
            return open && isFree(g, x) && standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 4: the mover's third-line wall stone (another above it), with its settled area
// behind it, faces the other's third-line stone across a gap of one or two points that a
// stone closes on the fourth line, with the lines under the gap open: slide into the gap
// on the second line, diagonally over one point, by a knight's move over two. (A gap open
// above is no boundary yet: the slide would be small there.)
Point slideIntoTheGap(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames) {
            if (analysis::lineToward(g, i, f.f) != 3 || g.board[i + f.f] != EMPTY || g.board[i - f.f] != m) continue;
            for (int side : {f.r, -f.r}) {
                if (status(g, i + f.f - side) != enclosedCode(m)) continue;  // the mover's area behind i
                for (int gap : {1, 2}) {
                    bool open = liveStone(g, o, i + (gap + 1) * side), closedAbove = false;
                    for (int k = 1; k <= gap + 1; ++k) {
                        for (int line = k <= gap ? 0 : 1; line <= 2; ++line) open &= g.board[i + line * f.f + k * side] == EMPTY;
                        if (k <= gap) closedAbove |= isStone(g, i - f.f + k * side);
                    }
                    open &= closedAbove;
                    const Point x = i + f.f + gap * side;
                    if (open && isFree(g, x)) return x;
                }
            }
        }
        return 0;
    });
}

// Rule 19: the other's stone has slid onto the second line two points along from the
// mover's third-line wall stone (with the mover's area or claim behind it), from the
// other's third-line stone beyond: block it diagonally below the wall stone, beside it.
Point blockTheSlideDiagonally(GameState& g, int o, int m) {
    return walkColour(g, m, [&](Point i) -> Point {
        if (status(g, i) <= 0) return 0;
        return alongEdges(g, i, 3, [&](const EdgeFrame& f, int side) -> Point {
            const Point x = i + f.f + side, slider = x + side;
            if (g.board[i - f.f] != m || !leansTo(g, m, i + f.f - side) || !liveStone(g, o, slider)) return 0;
            if (g.board[i + side] != EMPTY || g.board[i + 2 * side] != EMPTY || g.board[x + f.f] != EMPTY) return 0;
            if (g.board[i + 3 * side] != o && g.board[i + 4 * side] != o) return 0;  // where the slide came from
            return isFree(g, x) && standsSafely(g, m, o, x) ? x : 0;
        });
    });
}

// Rule 21: the other's lone second-line stone (three liberties) has come in under the
// mover's wall from its own side: block in front of it, inside the mover's area.
Point blockTheIntrusion(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 3 || status(g, i) <= 0) return 0;
        for (const EdgeFrame& f : analysis::kEdgeFrames)
            for (int side : {f.r, -f.r})
                if (Point x = blockUnderTheWall(g, o, m, i, f, side)) return x;
        return 0;
    });
}

// Rule 8: the other's stone just played peeps at the empty point x between two of the
// mover's strings (more than two liberties each, living): connect at x, when the other's
// cut there would stand and the connection keeps two liberties and stays.
Point connectAgainstThePeep(GameState& g, int o, int m) {
    const Point p = otherStoneJustPlayed(g, o);
    if (p == 0) return 0;
    for (int d : kNeighbourSteps) {
        const Point x = p + d;
        if (!isFree(g, x)) continue;
        int first = 0;
        bool between = false;
        for (int e : kNeighbourSteps) {
            const Point n = x + e;
            if (!liveStone(g, m, n) || libs(g, n) <= 2) continue;
            if (first == 0) first = g.stringId[n];
            else between |= g.stringId[n] != first;
        }
        if (between && standsSafely(g, o, m, x) && standsSafely(g, m, o, x)) return x;
    }
    return 0;
}

// The eight knight's-move steps.
constexpr int kKnightSteps[8] = {-43, -41, 41, 43, -23, -19, 19, 23};

// Rule 7: the other's living two-liberty string that could still run: the knight's-move
// point from one of its stones where the mover's stone nets it (no atari catches it now,
// the net stone keeps two liberties and stays, and after it both of the string's
// extensions are read into capture).
Point knightsMoveNet(GameState& g, int o, int m) {
    return walkColour(g, o, [&](Point i) -> Point {
        if (libs(g, i) != 2 || status(g, i) <= 0) return 0;
        const auto [L1, L2] = twoLiberties(g, i);
        for (int d : kKnightSteps) {
            const Point x = i + d;
            if (isFree(g, x) && cleanup::netHoldsAt(g, o, m, {x, L1, L2})) return x;
        }
        return 0;
    });
}

// The block x = i + d in front of the other's stone i pushing into the mover's area: x and
// the point beyond it lean to the mover (area, claim or stone beyond), a mover's stone
// stands around x, the other's push to x would stand (two liberties, cannot be taken; a
// push that dies needs no block) and so would the block; 0 otherwise.
Point blockInFront(GameState& g, int o, int m, Point i, int d) {
    const Point x = i + d;
    if (!isFree(g, x) || !leansTo(g, m, x)) return 0;
    if (!leansTo(g, m, x + d) && g.board[x + d] != m) return 0;
    bool backed = false;
    for (int e : kNeighbourSteps) backed |= e != -d && liveStone(g, m, x + e);
    for (int e : cleanup::kDiagonals) backed |= liveStone(g, m, x + e);
    return backed && standsSafely(g, o, m, x) && standsSafely(g, m, o, x) ? x : 0;
}

// Rule 17: the other's stone just played, with two to four liberties, beside the mover's
// area: block it where it would push on into that area.
Point blockThePushIntoTheArea(GameState& g, int o, int m) {
    const Point i = otherStoneJustPlayed(g, o);
    if (i == 0 || libs(g, i) < 2 || libs(g, i) >= 5 || status(g, i) <= 0) return 0;
    for (int d : kNeighbourSteps)
        if (Point x = blockInFront(g, o, m, i, d)) return x;
    return 0;
}

// Rule 13: the other's first-line stone h, just played with two liberties, puts the mover's
// living first-line string i beside it in atari, and the string's last liberty x is the
// second-line point over h (diagonal to i): the escape at x is also the atari on h. Played
// when the escaping stone stands safely.
Point escapeWithAtariOverTheHane(GameState& g, int o, int m) {
    const Point h = otherStoneJustPlayed(g, o);
    if (h == 0 || libs(g, h) != 2) return 0;
    return alongEdges(g, h, 1, [&](const EdgeFrame& f, int side) -> Point {
        const Point i = h - side;     // the mover's first-line stone beside the hane
        const Point x = h - f.f;      // the point over the hane, diagonal to i
        if (!liveStone(g, m, i) || libs(g, i) != 1 || !isFree(g, x) || !tactics::shape::touchesString(g, x, g.stringId[i])) return 0;
        return standsSafely(g, m, o, x) ? x : 0;
    });
}

// Rule 15: the other's two-liberty second-line stone n, just played beside the mover's
// living three-liberty second-line stone i, with the mover's territory on the first line
// behind i: the hane under n on the first line (diagonal to i, an atari on n), when it
// stands safely.
Point haneUnderTheContact(GameState& g, int o, int m) {
    const Point n = otherStoneJustPlayed(g, o);
    if (n == 0 || status(g, n) <= 0 || libs(g, n) != 2) return 0;
    return alongEdges(g, n, 2, [&](const EdgeFrame& f, int side) -> Point {
        const Point i = n - side;       // the mover's stone beside the contact
        const Point D = n + f.f;        // the hane under the contact
        if (!liveStone(g, m, i) || libs(g, i) != 3 || !isFree(g, D) || g.board[i + f.f] != EMPTY) return 0;
        if (!settled(g, i + f.f) && !settled(g, i + f.f - side)) return 0;
        return standsSafely(g, m, o, D) ? D : 0;
    });
}

}  // namespace

bool noWeakTouch(const GameState& g, int c, int s) {
    return !anyStoneOf(g, s, [&](Point x) {
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (g.board[n] == c && status(g, n) >= -14 && status(g, n) <= -1) return true;
        }
        return false;
    });
}

namespace {

// Rule 24: the other's three-liberty second-line stone i, just played with none of the
// mover's weak stones touching it, beside the mover's living stone on the second line: the
// hane on top of it, on the third-line point over i, where that hane stands safely. An
// endgame shape: in the first 20 moves the second line is no boundary yet.
Point haneOnTopOfTheCrawl(GameState& g, int o, int m) {
    constexpr int kEndgameFrom = 20;
    const Point i = g.moveCount >= kEndgameFrom ? otherStoneJustPlayed(g, o) : 0;
    if (i == 0 || libs(g, i) != 3 || status(g, i) <= 0) return 0;
    if (!noWeakTouch(g, m, g.stringId[i])) return 0;
    return alongEdges(g, i, 2, [&](const EdgeFrame& f, int side) -> Point {
        const Point x = i - f.f;  // the point over the crawling stone
        if (!liveStone(g, m, i + side) || !isFree(g, x)) return 0;
        return standsSafely(g, m, o, x) ? x : 0;
    });
}

}  // namespace

namespace {

// The rules in the order they are tried.
constexpr ShapeRule kRules[] = {
    {1, [](GameState& g, int o, int m) { return slideFromThirdLine(g, o, m); }},
    {4, [](GameState& g, int o, int m) { return slideIntoTheGap(g, o, m); }},
    {27, [](GameState& g, int o, int m) { return haneIntoCorner(g, o, m); }},
    {26, [](GameState& g, int o, int m) { return blockCornerHane(g, o, m); }},
    {6, [](GameState& g, int o, int m) { return ataryStrongString(g, o, m); }},
    {7, [](GameState& g, int o, int m) { return knightsMoveNet(g, o, m); }},
    {8, [](GameState& g, int o, int m) { return connectAgainstThePeep(g, o, m); }},
    {9, [](GameState& g, int o, int m) { return descendFromThirdLine(g, o, m); }},
    {10, [](GameState& g, int o, int m) { return ataryIntoTerritory(g, o, m); }},
    {11, [](GameState& g, int o, int m) { return saveTwoLibertyString(g, o, m); }},
    {13, [](GameState& g, int o, int m) { return escapeWithAtariOverTheHane(g, o, m); }},
    {15, [](GameState& g, int o, int m) { return haneUnderTheContact(g, o, m); }},
    {16, [](GameState& g, int o, int m) { return blockSecondLinePush(g, o, m); }},
    {17, [](GameState& g, int o, int m) { return blockThePushIntoTheArea(g, o, m); }},
    {18, [](GameState& g, int, int m) { return keepOutsideLiberty(g, m); }},
    {19, [](GameState& g, int o, int m) { return blockTheSlideDiagonally(g, o, m); }},
    {20, [](GameState& g, int o, int m) { return blockTwoAhead(g, o, m); }},
    {21, [](GameState& g, int o, int m) { return blockTheIntrusion(g, o, m); }},
    {24, [](GameState& g, int o, int m) { return haneOnTopOfTheCrawl(g, o, m); }},
    {25, [](GameState& g, int o, int m) { return haneOrDescend(g, o, m); }},
};

}  // namespace

Point proposeBoundaryMove(GameState& g, int o, int m) {
    return firstRuleThatFires(g, g.choice.traceRuleNo, kRules, o, m);
}

Point boundaryRule(GameState& g, int o, int m, int number) { return ruleNumbered(g, kRules, number, o, m); }

}  // namespace choice
