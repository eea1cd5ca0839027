#include "engine/choice/matchers.h"

#include <array>
#include <cstdlib>

#include "engine/analysis/knowledge.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;

namespace {

constexpr int kFlag = 1050;

// The read positions of one record: its base values and its values in orientations 1..7.
// Removes the flag from a relative offset.
int plainOffset(int o) { return o > 500 ? o - kFlag : o; }
// Removes the flag from an absolute point.
int plainPoint(int v) { return v > 1000 ? v - kFlag : v; }

// The sequence of a record: alternate mover's and other's moves from index first to
// last (a zero value is a gap). Returns the index of the proposal (the first mover's move
// not yet on the board), or 0 when the sequence is complete or an other's move is missing.
template <typename PointOf>
int sequenceProposal(const GameState& g, int first, int last, const PointOf& pointOf) {
    const int mover = g.choice.moverColour, other = g.choice.otherColour;
    for (int i = first; i <= last; ++i) {
        const Point p = pointOf(i);
        if (p == 0) continue;
        if ((i - first + 1) % 2 == 1) {
            if (g.board[p] != mover) return i;
        } else if (g.board[p] != other) {
            return 0;
        }
    }
    return 0;
}

// True when every listed point after index `from` up to `last` is empty.
template <typename PointOf>
bool restEmpty(const GameState& g, int from, int last, const PointOf& pointOf) {
    for (int i = from + 1; i <= last; ++i) {
        const Point p = pointOf(i);
        if (p != 0 && g.board[p] != EMPTY) return false;
    }
    return true;
}

// ---- offset records ----

struct OffsetRecord {
    int n, k1, k2, d, m;
};

// True when the anchor (a, b) may carry the record in orientation k.
bool placementHolds(int k, int a, int b, int R, int C, int L, Placement placement) {
    const bool rows = k < 4;
    const int along = rows ? a : b;   // the coordinate that slides within the band
    const int across = rows ? b : a;  // the coordinate fixed on the line or in the strip
    const bool mirrored = k % 2 == 1;
    const bool inBand = mirrored ? (20 - R <= along && along <= 20 - L) : (L <= along && along <= R);
    if (!inBand) return false;
    if (placement == Placement::Band) return 20 - C <= across && across <= C;
    const bool mirrorLine = k == 2 || k == 3 || k == 6 || k == 7;
    return across == (mirrorLine ? 20 - C : C);
}

// The body test of one offset record at anchor A with the offsets read by `offset(i)`.
template <typename OffsetOf>
Point offsetBody(GameState& g, const OffsetRecord& r, Point A, BodyTest body, const OffsetOf& offset) {
    const int mover = g.choice.moverColour, other = g.choice.otherColour;
    int weak = 0;
    for (int i = r.k1; i >= 2; --i) {
        const int o = offset(i);
        if (o > 500) {
            const Point q = A + o - kFlag;
            if (g.board[q] != other) return 0;
            if (body == BodyTest::Guarded && g.pointStatus[q] < 0 && weak != 1) {
                const bool lastMove = q == g.moveList[g.moveCount] && g.stringLiberties[q] > 1;
                weak = lastMove ? 1 : -1;
            }
        } else {
            const Point q = A + o;
            if (g.board[q] != mover) return 0;
            if (body == BodyTest::Guarded && g.pointStatus[q] < 0) return 0;
        }
    }
    if (weak == -1) return 0;
    auto pointOf = [&](int i) {
        const int o = offset(i);
        return o == 0 ? 0 : A + plainOffset(o);
    };
    const int at = sequenceProposal(g, r.k1 + 1, r.k2, pointOf);
    if (at == 0) return 0;
    const Point p = pointOf(at);
    if (body == BodyTest::Plain) {
        if (g.board[p] != EMPTY) return 0;
    } else {
        if (g.stringId[p] != 0) return 0;
        if (weak == 0 && g.pointStatus[p] >= 3900) return 0;
    }
    if (!restEmpty(g, at, r.n, pointOf)) return 0;
    if (body == BodyTest::Guarded && g.searchDepth <= 0 && libertiesAfterPlay(g, mover, p) <= 2 &&
        tactics::tryMove(g, mover, other, g.moveCount, p))
        return 0;
    return p;
}

// ---- absolute records ----

// Group 1 of an absolute record: plain points hold mover's stones, flagged ones other's.
template <typename ValueOf>
bool absoluteStonesPresent(const GameState& g, int k1, const ValueOf& value) {
    for (int i = k1; i >= 1; --i) {
        const int v = value(i);
        if (v > 1000) {
            if (g.board[v - kFlag] != g.choice.otherColour) return false;
        } else if (g.board[v] != g.choice.moverColour) {
            return false;
        }
    }
    return true;
}

// A proposal of a corner or area record may carry the self-atari mark, nothing else.
bool absoluteProposalFree(const GameState& g, Point p) {
    return g.stringId[p] == 0 || g.stringId[p] == MARK_SELF_ATARI;
}

// True when no stone stands in the box [r1, r2) x [c1, c2) apart from the marked points.
bool boxHoldsOnlyMarked(const GameState& g, int r1, int c1, int r2, int c2) {
    for (int a = r1; a < r2; ++a)
        for (int b = c1; b < c2; ++b) {
            const Point q = 21 * a + b;
            if (q < 0 || q >= kGridCells) continue;
            if (g.regionMark[q] == 0 && g.board[q] != EMPTY) return false;
        }
    return true;
}

}  // namespace

PatternMatch matchOffsetPatterns(GameState& g, int file, Placement placement, BodyTest body) {
    const int count = analysis::recordCount(g, file);
    auto cur = analysis::storeCursor(file);
    const auto& store = g.knowledgeStore;
    for (int rec = 1; rec <= count; ++rec) {
        const OffsetRecord r{store[cur.base], store[cur.base + 1], store[cur.base + 2], store[cur.base + 3],
                             store[cur.base + 4]};
        const int anchorColour = r.m < 0 ? g.choice.otherColour : g.choice.moverColour;
        const int ref = std::abs(r.m);
        const int R = g.rowOf[ref] - g.fileLineShift, C = g.colOf[ref] - g.fileLineShift, L = r.d + g.fileLineShift;
        for (int i = g.moveCount; i >= 1; --i) {
            const Point A = g.moveList[i];
            if (A <= 0 || g.board[A] != anchorColour) continue;
            if (body == BodyTest::Guarded && i != g.moveCount && g.pointStatus[A] <= 0) continue;
            for (int k = 0; k < 8; ++k) {
                if (!placementHolds(k, g.rowOf[A], g.colOf[A], R, C, L, placement)) continue;
                const int start = k == 0 ? cur.base + 5 : cur.orient[k];
                auto offset = [&](int j) { return j <= 1 ? 0 : store[start + j - 2]; };
                const Point p = offsetBody(g, r, A, body, offset);
                if (p != 0) return {p, rec};
            }
        }
        cur.advance(r.n + 4, r.n - 1);
    }
    return {};
}

PatternMatch matchCornerPatterns(GameState& g, int file) {
    const int count = analysis::recordCount(g, file);
    auto cur = analysis::storeCursor(file);
    const auto& store = g.knowledgeStore;
    for (int rec = 1; rec <= count; ++rec) {
        const int n = store[cur.base], k1 = store[cur.base + 1], k2 = store[cur.base + 2];
        for (int k = 0; k < 8; ++k) {
            const int start = k == 0 ? cur.base + 3 : cur.orient[k];
            auto value = [&](int i) { return store[start + i - 1]; };
            auto pointOf = [&](int i) { return plainPoint(value(i)); };
            if (!absoluteStonesPresent(g, k1, value)) continue;
            const int at = sequenceProposal(g, k1 + 1, k2, pointOf);
            if (at == 0) continue;
            const Point p = pointOf(at);
            if (!absoluteProposalFree(g, p) || !restEmpty(g, at, n, pointOf)) continue;
            return {p, rec};
        }
        cur.advance(n + 3, n);
    }
    return {};
}

PatternMatch matchAreaPatterns(GameState& g, int file) {
    const int count = analysis::recordCount(g, file);
    auto cur = analysis::storeCursor(file);
    const auto& store = g.knowledgeStore;
    for (int rec = 1; rec <= count; ++rec) {
        const int k1 = store[cur.base], n = store[cur.base + 1];
        for (int k = 0; k < 8; ++k) {
            const int box = k == 0 ? cur.base + 2 : cur.orient[k];
            const int start = box + 4;
            auto value = [&](int i) { return store[start + i - 1]; };
            auto pointOf = [&](int i) { return plainPoint(value(i)); };
            if (!absoluteStonesPresent(g, k1, value)) continue;
            const int at = sequenceProposal(g, k1 + 1, n, pointOf);
            if (at == 0) continue;
            const Point p = pointOf(at);
            if (!absoluteProposalFree(g, p)) continue;
            for (int i = 1; i < at; ++i)
                if (pointOf(i) != 0) g.regionMark[pointOf(i)] = 1;
            const bool clean = boxHoldsOnlyMarked(g, store[box], store[box + 1], store[box + 2], store[box + 3]);
            for (int i = 1; i < at; ++i)
                if (pointOf(i) != 0) g.regionMark[pointOf(i)] = 0;
            if (clean) return {p, rec};
        }
        cur.advance(n + 6, n + 4);
    }
    return {};
}

}  // namespace choice
