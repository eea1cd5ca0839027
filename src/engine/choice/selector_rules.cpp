#include "engine/choice/selector_rules.h"

#include <array>

#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using tactics::propose;

namespace {

int libs(const GameState& g, Point x) { return g.stringLiberties[x]; }
bool isFree(const GameState& g, Point x) { return g.stringId[x] == 0; }
int tryPlay(GameState& g, int c, Point x) { return libertiesAfterPlay(g, c, x); }
int stringOf(const GameState& g, Point x) { return g.stringId[x]; }

// One edge of the board seen as the top edge: `in` steps away from the edge, `along`
// runs along it; at(dr, dc) is the point dr lines inward and dc along from p.
struct EdgeFrame {
    int in;
    int along;
    int edgeRow;  // 1: the edge is a row line (rowOf), 0: a column line (colOf)
    int line;     // the grid line of the edge itself
    Point at(Point p, int dr, int dc) const { return p + dr * in + dc * along; }
    // The distance of p from this edge, 1 on the edge line.
    int lineOf(const GameState& g, Point p) const {
        const int v = edgeRow ? g.rowOf[p] : g.colOf[p];
        return v > line ? v - line + 1 : line - v + 1;
    }
};

// The four edges in the order tried: rowOf = coord1, rowOf = coord9, colOf = coord1, colOf = coord9.
std::array<EdgeFrame, 4> edgeFrames(const GameState& g) {
    return {{{21, 1, 1, g.coord1}, {-21, 1, 1, g.coord9}, {1, 21, 0, g.coord1}, {-1, 21, 0, g.coord9}}};
}

// First-line block on one edge; returns true when it proposed.
void firstLineBlockOnEdge(GameState& g, Point p, const EdgeFrame& f) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    const Point inside = f.at(p, 1, 0);
    if (f.lineOf(g, p) != 1 || g.board[inside] != m || libs(g, inside) <= 1 || g.pointStatus[inside] <= 0) return;
    const int s = g.groupSize[stringOf(g, inside)] + 2;
    const bool roomy = libs(g, inside) > 2 || (g.board[f.at(p, 2, 0)] == EMPTY && tryPlay(g, o, f.at(p, 2, 0)) < 2);
    for (int side : {-1, 1}) {
        const Point beside = f.at(p, 0, side);
        if (!isFree(g, beside) || g.board[f.at(p, 0, 2 * side)] != EMPTY || !isFree(g, f.at(p, 1, side))) continue;
        const bool hane = g.board[f.at(p, 2, side)] == m ||
                          (g.stringId[f.at(p, 0, -side)] != MARK_SUICIDE && roomy);
        propose(g, hane ? beside : f.at(p, 1, side), s);
    }
}

// Second-line block from inside on one edge.
void secondLineBlockOnEdge(GameState& g, Point p, const EdgeFrame& f) {
    const int m = g.choice.moverColour;
    if (f.lineOf(g, p) != 2) return;
    if (!isFree(g, f.at(p, 0, 1)) || !isFree(g, f.at(p, 0, -1))) return;
    if (g.board[f.at(p, 0, 2)] != EMPTY || g.board[f.at(p, 0, -2)] != EMPTY) return;
    for (int dc = -2; dc <= 2; ++dc)
        if (g.board[f.at(p, -1, dc)] != EMPTY) return;
    for (int side : {-1, 1}) {
        const Point stone = f.at(p, 1, side);
        if (g.board[stone] == m && g.board[f.at(p, 1, 2 * side)] == EMPTY)
            propose(g, f.at(p, 0, side), g.groupSize[stringOf(g, stone)] + 2);
    }
}

// Slide along the second line on one edge; true when it proposed.
bool secondLineSlideOnEdge(GameState& g, Point p, const EdgeFrame& f) {
    const int m = g.choice.moverColour;
    const Point inside = f.at(p, 1, 0);
    if (f.lineOf(g, p) != 1 || g.board[inside] != m || g.pointStatus[inside] <= 0) return false;
    for (int side : {-1, 1}) {
        auto empty = [&](int dr, int dc) { return g.board[f.at(p, dr, dc * side)] == EMPTY; };
        auto freeAt = [&](int dr, int dc) { return isFree(g, f.at(p, dr, dc * side)); };
        if (empty(0, 1) && empty(0, 2) && empty(0, 3) && freeAt(1, 1) && freeAt(1, 2) && empty(1, 3) &&
            empty(2, 1) && empty(2, 2)) {
            propose(g, f.at(p, 1, libs(g, inside) > 2 ? 2 * side : side), 2);
            return true;
        }
    }
    return false;
}

// Rule C for one diagonal of q; offsets are given as (dr, dc) of the written shape
// (diagonal q-22) and mapped by the symmetry t. Returns true when q is finished.
template <typename Map>
bool loneStoneDiagonal(GameState& g, Point q, const Map& t) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    auto at = [&](int dr, int dc) { return q + t(dr, dc); };
    auto weakMover = [&](Point x) { return g.board[x] == m && libs(g, x) <= 1; };
    const Point D = at(-1, -1);
    if (!isFree(g, D) || weakMover(at(1, 1))) return false;
    Point B = 0, E = 0;
    if (g.board[at(-1, 0)] == EMPTY) {
        B = at(0, 1);
        E = at(-1, 0);
        if (libs(g, B) != 1 || g.board[at(-1, 1)] != o || weakMover(at(1, -1))) B = 0;
    } else if (g.board[at(0, -1)] == EMPTY) {
        B = at(1, 0);
        E = at(0, -1);
        if (libs(g, B) != 1 || g.board[at(1, -1)] != o || weakMover(at(-1, 1))) B = 0;
    }
    if (B == 0) return false;
    if (g.board[B] == o && tryPlay(g, o, E) == 1) propose(g, D, g.stringSize[stringOf(g, B)] + 5);
    return true;
}

// The first liberty of an opponent string in atari next to a stone of strings s or c that
// is free and has an empty neighbour; 0 if none.
Point atariLibertyBeside(GameState& g, int s, int c, int e) {
    for (int i = g.moveCount; i >= 1; --i) {
        const Point x = g.moveList[i];
        if (x <= 0 || g.board[x] <= 0 || (g.stringId[x] != s && g.stringId[x] != c)) continue;
        for (int d : kNeighbourSteps) {
            const Point n = x + d;
            if (g.board[n] <= 0 || libs(g, n) != 1) continue;
            const Point L = g.atariLiberty[stringOf(g, n)];
            if (L <= 0 || !isFree(g, L)) continue;
            // Only the first such neighbour of each stone is tested.
            if (g.board[n] == e)
                for (int d2 : kNeighbourSteps)
                    if (g.board[L + d2] == EMPTY) return L;
            break;
        }
    }
    return 0;
}

// A weak link of cell pair beside a diagonal: the diagonal empty, the two side cells of
// colours adding to 6 (one of each) and one of them in atari.
bool brokenCorner(const GameState& g, Point corner, Point x, Point y) {
    return g.board[corner] == EMPTY && g.board[x] + g.board[y] == 6 && (libs(g, x) == 1 || libs(g, y) == 1);
}

// The string across the cutting point below q (direction in = +21 or -21, side = 1), or 0.
Point cutPartnerVertical(GameState& g, Point q, int in, int f, int e) {
    auto holdsTwoLib = [&](Point x) { return g.board[x] == f && libs(g, x) == 2; };
    for (int side : {-1, 1}) {
        const Point diag = q + in + side;
        const Point beside = q + side;
        const bool besideHolds = g.board[beside] == e && (libs(g, beside) > 1 || g.atariIsKo[stringOf(g, beside)] != 0);
        if (holdsTwoLib(diag) && besideHolds) return diag;
    }
    const Point far = q + 2 * in;
    if (holdsTwoLib(far) && !brokenCorner(g, q + in - 1, q - 1, q + 2 * in - 1) &&
        !brokenCorner(g, q + in + 1, q + 1, q + 2 * in + 1))
        return far;
    return 0;
}

}  // namespace

void ruleMutualAtari(GameState& g, Point p) {
    if (libs(g, p) != 1) return;
    bool moverInAtari = false;
    for (int d : kNeighbourSteps) moverInAtari |= g.board[p + d] == g.choice.moverColour && libs(g, p + d) == 1;
    if (!moverInAtari) return;
    const Point L = g.atariLiberty[stringOf(g, p)];
    if (L > 0 && isFree(g, L)) propose(g, L, 1);
}

void ruleExtendBesideTwoLiberties(GameState& g, Point p) {
    if (libs(g, p) != 2 || g.edgeLine[p] <= 1) return;
    int W = 0;
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        if (g.board[n] <= 0 || libs(g, n) != 1) continue;
        if (W != 0 && stringOf(g, n) != W) return;
        W = stringOf(g, n);
    }
    if (W == 0) return;
    const Point L = g.atariLiberty[W];
    if (L <= 0 || !isFree(g, L) || g.edgeLine[L] <= 1) return;
    bool nextToP = false;
    for (int d : kNeighbourSteps) nextToP |= L == p + d;
    if (nextToP && tactics::captureEscape(g, g.choice.otherColour, W) != 0) propose(g, L, g.stringSize[W] + 2);
}

void ruleLoneStoneInAtari(GameState& g) {
    const int m = g.choice.moverColour;
    using Map = int (*)(int, int);
    static constexpr std::array<Map, 4> kMaps{
        [](int dr, int dc) { return 21 * dr + dc; },    // diagonal q-22 as written
        [](int dr, int dc) { return 21 * dr - dc; },    // mirrored columns: q-20
        [](int dr, int dc) { return -21 * dc + dr; },   // quarter turn: q+20
        [](int dr, int dc) { return -21 * dr - dc; },   // half turn: q+22
    };
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] != m || libs(g, q) != 1 || g.stringSize[stringOf(g, q)] != 1) continue;
        for (Map t : kMaps)
            if (loneStoneDiagonal(g, q, t)) break;
    }
}

void ruleFirstLineBlock(GameState& g, Point p) {
    if (libs(g, p) != 2) return;
    for (const EdgeFrame& f : edgeFrames(g)) firstLineBlockOnEdge(g, p, f);
}

void ruleSecondLineBlock(GameState& g, Point p) {
    if (libs(g, p) != 3) return;
    for (const EdgeFrame& f : edgeFrames(g)) secondLineBlockOnEdge(g, p, f);
}

void ruleStopSecondLineCrawl(GameState& g, Point p) {
    const int m = g.choice.moverColour, o = g.choice.otherColour;
    if (libs(g, p) <= 2 || g.weakGroupPriority[stringOf(g, p)] == 0) return;
    for (int d : kNeighbourSteps) {
        const bool vertical = d == 21 || d == -21;
        const int line = vertical ? g.colOf[p] : g.rowOf[p];
        if (line != g.coord2 && line != g.coord8) continue;
        const int t = vertical ? (line == g.coord2 ? -1 : 1) : (line == g.coord2 ? -21 : 21);
        const int i = -t;
        if (!isFree(g, p + d)) continue;
        if (g.board[p + 2 * d] == o || g.board[p + 2 * d + t] == o || g.board[p + 2 * d + i] == o) continue;
        if (g.board[p + d + t] != EMPTY) continue;
        const bool backed = (g.board[p + i] == m && g.pointStatus[p + i] > 0) ||
                            (g.board[p + d + i] == m && g.pointStatus[p + d + i] > 0);
        if (!backed) continue;
        propose(g, p + d, g.groupSize[stringOf(g, p)]);
        return;
    }
}

void ruleSecondLineSlide(GameState& g, Point p) {
    if (libs(g, p) <= 1) return;
    for (const EdgeFrame& f : edgeFrames(g))
        if (secondLineSlideOnEdge(g, p, f)) return;
}

void ruleKeepLead(GameState& g, Point p) {
    if (g.moveCount <= 5 || g.assessedMargin <= 3 || g.pointStatus[p] >= 0) return;
    const int m = g.choice.moverColour;
    for (int d : kNeighbourSteps) {
        const Point n = p + d;
        if (g.board[n] <= 0 || libs(g, n) != 1) continue;
        const Point L = g.atariLiberty[stringOf(g, n)];
        if (g.board[n] == m && L > 0 && tryPlay(g, m, L) > 2) propose(g, L, 5);
        break;
    }
    const int ownArea = g.computerIsBlack ? 5000 : 4000;
    for (int d : kNeighbourSteps) {
        const Point k = p + d;
        if (g.keyPointMark[k] != g.tactics.computerSideCode) continue;
        if (isFree(g, k) && g.board[k] == EMPTY && g.pointStatus[k] == ownArea) propose(g, k, 11);
        break;
    }
}

void ruleCuttingPoints(GameState& g) {
    const int o = g.choice.otherColour, m = g.choice.moverColour;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] <= 0 || libs(g, q) != 2 || g.pointStatus[q] <= 0) continue;
        const int s = stringOf(g, q), f = g.board[q], e = f ^ 4;
        auto allowed = [&](Point d) { return f == o || tryPlay(g, e, d) > 1; };
        Point d = 0, c = 0;
        for (int in : {21, -21}) {
            if (!isFree(g, q + in)) continue;
            const Point partner = cutPartnerVertical(g, q, in, f, e);
            if (partner != 0 && stringOf(g, partner) != s && allowed(q + in)) {
                d = q + in;
                c = partner;
                break;
            }
        }
        if (d == 0) {
            for (int side : {1, -1}) {
                const Point cut = q + side, far = q + 2 * side;
                if (!isFree(g, cut) || g.board[far] != f || libs(g, far) != 2 || stringOf(g, far) == s) continue;
                if (brokenCorner(g, q - 21 + side, q - 21, q - 21 + 2 * side)) continue;
                if (brokenCorner(g, q + 21 + side, q + 21, q + 21 + 2 * side)) continue;
                if (!allowed(cut)) continue;
                d = cut;
                c = far;
                break;
            }
        }
        if (d == 0) continue;
        setStringStatus(g, s, -2);
        if (f == m) {
            const Point L = atariLibertyBeside(g, s, stringOf(g, c), e);
            if (L != 0) d = L;
        }
        propose(g, d, g.stringSize[s] + g.weakNeighbourSize[s] + 2);
    }
}

void ruleClampedThreeLiberties(GameState& g) {
    const int o = g.choice.otherColour;
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] <= 0 || libs(g, q) != 3) continue;
        const int s = stringOf(g, q), f = g.board[q], e = f ^ 4;
        auto twoLib = [&](Point x) { return g.board[x] == f && libs(g, x) == 2; };
        auto clamp = [&](Point x) { return g.board[x] == e && libs(g, x) > 1; };
        // (across, along): the free pair lies along `along`, the clamped stone across.
        for (auto [across, along] : {std::pair{21, 1}, std::pair{1, 21}}) {
            if (!isFree(g, q + along) || !isFree(g, q - along)) continue;
            const bool below = twoLib(q + across - along) && twoLib(q + across + along) && clamp(q + across);
            const bool above = twoLib(q - across - along) && twoLib(q - across + along) && clamp(q - across);
            if (!below && !above) continue;
            if (f != o && (tryPlay(g, o, q + along) <= 1 || tryPlay(g, o, q - along) <= 1)) continue;
            setStringStatus(g, s, -2);
            propose(g, q + along, g.stringSize[s] + 2);
            propose(g, q - along, g.stringSize[s] + 2);
        }
    }
}

}  // namespace choice
