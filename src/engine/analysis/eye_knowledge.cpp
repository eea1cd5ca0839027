// The eye-shape knowledge matchers: corner records (fixed points in eight
// orientations) and side records (offsets from a stone of the string examined).

#include "engine/analysis/analysis.h"
#include "engine/analysis/eye_shapes.h"
#include "engine/analysis/knowledge.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::EMPTY;

namespace {

// Which of the two matchers is running: the string's eye shape (step 7) or the
// region's eye space (step 8).
enum class Use { StringShape, RegionSpace };

struct Matcher {
    GameState& g;
    Use use;
    int flagLimit = 1000;  // corner points above this are flagged; 500 for side offsets

    int colour() const { return g.analysis.eyeColour; }
    int opponent() const { return g.analysis.eyeOpponent; }

    // The test of pattern point i (1-based) at board cell x, raw the stored value.
    bool pointHolds(int i, int k1, int k2, Point x, bool flagged) const {
        if (x < 0 || x >= rules::kGridCells) return false;
        if (i <= k1) {
            if (flagged) return g.board[x] == opponent() && g.regionMark[x] == 0;
            if (g.board[x] != colour()) return false;
            return !(use == Use::RegionSpace && flagLimit == 1000) || g.pointStatus[x] == g.analysis.eyeGroupCode;
        }
        if (i <= k2) {
            if (use == Use::StringShape)
                return g.board[x] == opponent() && g.eyeShapeMark[g.stringId[x]] == 0;
            return g.board[x] == EMPTY && g.engineMark[x] == colour();
        }
        if (g.board[x] != EMPTY) return false;
        return use == Use::StringShape || g.engineMark[x] != colour();
    }

    // Marks the vital point (13) or reports a point off the board.
    void markVital(Point vital, const char* error) const {
        if (vital < 132 || vital > 308 || g.edgeLine[vital] == 0) {
            g.screen->setText("Label19", error);
            return;
        }
        g.keyPointMark[vital] = 13;
    }

    // After a string-shape match: the opponent strings inside are dead, the outside
    // points are noted, and the string is marked as matched.
    void markMatch(const Point* pts, int n, int k1, int k2) const {
        if (use != Use::StringShape) return;
        for (int i = k1 + 1; i <= k2 && i <= n; ++i)
            if (rules::isStone(g.board[pts[i]])) g.eyeShapeMark[g.stringId[pts[i]]] = 1;
        for (int i = k2 + 1; i <= n; ++i)
            if (pts[i] > 0 && pts[i] < rules::kGridCells) g.engineMark[pts[i]] = 2;
        g.eyeShapeMark[g.analysis.eyeString] = 5;
    }
};

// Corner records of file f: n, k1, k2, res, P1, P2, pt1..ptn in the base store;
// P1, P2, pt1..ptn in each orientation store.
int matchCornerRecords(GameState& g, int f, Use use) {
    const auto& store = g.knowledgeStore;
    Matcher m{g, use, 1000};
    StoreCursor cur = storeCursor(f);
    const int records = recordCount(g, f);
    for (int r = 0; r < records; ++r) {
        const int n = store[cur.base], k1 = store[cur.base + 1], k2 = store[cur.base + 2], res = store[cur.base + 3];
        if (n <= 0 || n > 60) break;  // a damaged store: stop rather than read past it
        const bool sizeFits = use == Use::StringShape || k2 - k1 == g.analysis.eyeRegionSize;
        for (int k = 0; k < 8 && sizeFits; ++k) {
            const int first = k == 0 ? cur.base + 4 : cur.orient[k];  // P1 there, P2 next, points after
            Point pts[64];
            bool flagged[64];
            for (int i = 1; i <= n; ++i) {
                const int v = store[first + 1 + i];
                flagged[i] = v > 1000;
                pts[i] = flagged[i] ? v - 1050 : v;
            }
            bool ok = true;
            if (use == Use::StringShape) {
                ok = g.board[pts[1]] == m.colour() && g.stringId[pts[1]] == g.analysis.eyeString;
            }
            const int lowest = use == Use::StringShape ? 2 : 1;
            for (int i = n; ok && i >= lowest; --i) ok = m.pointHolds(i, k1, k2, pts[i], flagged[i]);
            if (!ok) continue;
            const int p1 = store[first], p2 = store[first + 1];
            if (p1 != 0) m.markVital(p2 != 0 && g.analysis.eyeIsComputers ? p2 : p1, "四隅の目急所エラー");
            m.markMatch(pts, n, k1, k2);
            return res;
        }
        cur.advance(n + 6, n + 2);
    }
    return -1;
}

// The orientations in which a side record with reference row rS, column cS and
// depth d' may be anchored at (r, c), in the order 0..7.
int sideOrientations(int r, int c, int rS, int cS, int dPrime, bool out[8]) {
    int count = 0;
    auto within = [&](int v) { return dPrime <= v && v <= rS; };
    auto mirrored = [&](int v) { return 20 - rS <= v && v <= 20 - dPrime; };
    out[0] = c == cS && within(r);
    out[1] = c == cS && mirrored(r);
    out[2] = c == 20 - cS && within(r);
    out[3] = c == 20 - cS && mirrored(r);
    out[4] = r == cS && within(c);
    out[5] = r == cS && mirrored(c);
    out[6] = r == 20 - cS && within(c);
    out[7] = r == 20 - cS && mirrored(c);
    for (int k = 0; k < 8; ++k) count += out[k];
    return count;
}

// True for an anchor of the side records: a stone of the string (string shape) or of
// the group (region space).
bool isAnchor(const GameState& g, Point p, Use use) {
    if (use == Use::StringShape) return g.stringId[p] == g.analysis.eyeString && g.board[p] == g.analysis.eyeColour;
    return g.pointStatus[p] == g.analysis.eyeGroupCode && g.board[p] == g.analysis.eyeColour;
}

// Side records of file f: n, k1, k2, res, d, S, P, Q, o2..on in the base store;
// P, Q, o2..on in each orientation store.
int matchSideRecords(GameState& g, int f, Use use) {
    const auto& store = g.knowledgeStore;
    Matcher m{g, use, 500};
    StoreCursor cur = storeCursor(f);
    const int records = recordCount(g, f);
    for (int r = 0; r < records; ++r) {
        const int n = store[cur.base], k1 = store[cur.base + 1], k2 = store[cur.base + 2], res = store[cur.base + 3];
        if (n <= 0 || n > 60) break;
        const int dPrime = store[cur.base + 4] + 5, s = store[cur.base + 5];
        const int rS = s / 21 - 5, cS = s % 21 - 5;
        const bool sizeFits = use == Use::StringShape || k2 - k1 == g.analysis.eyeRegionSize;
        int result = -1;
        bool matched = false;
        if (sizeFits) {
            rules::forEachStone(g, [&](Point anchor) {
                if (matched || !isAnchor(g, anchor, use)) return;
                bool allowed[8];
                if (sideOrientations(g.rowOf[anchor], g.colOf[anchor], rS, cS, dPrime, allowed) == 0) return;
                for (int k = 0; k < 8 && !matched; ++k) {
                    if (!allowed[k]) continue;
                    const int first = k == 0 ? cur.base + 6 : cur.orient[k];  // P, Q, then the offsets
                    Point pts[64];
                    bool ok = true;
                    pts[1] = anchor;
                    for (int i = n; ok && i >= 2; --i) {
                        const int v = store[first + i];  // offset of point i at first + 2 + (i - 2)
                        const bool flagged = v > 500;
                        pts[i] = anchor + (flagged ? v - 1050 : v);
                        ok = m.pointHolds(i, k1, k2, pts[i], flagged);
                    }
                    if (!ok) continue;
                    const int p = store[first], q = store[first + 1];
                    if (p != 0) m.markVital(q != 0 && g.analysis.eyeIsComputers ? anchor + q : anchor + p, "四辺目の急所エラー");
                    m.markMatch(pts, n, k1, k2);
                    result = res;
                    matched = true;
                }
            });
        }
        if (matched) return result;
        cur.advance(n + 7, n + 1);
    }
    return -1;
}

}  // namespace

int matchEyeShape(GameState& g) {
    const int corner = matchCornerRecords(g, kMekata1, Use::StringShape);
    if (corner != -1) return corner;
    return matchSideRecords(g, kMekata11, Use::StringShape);
}

int matchEyeSpaceKnowledge(GameState& g) {
    const int corner = matchCornerRecords(g, kMekata2, Use::RegionSpace);
    if (corner != -1) return corner;
    return matchSideRecords(g, kMekata12, Use::RegionSpace);
}

}  // namespace analysis
