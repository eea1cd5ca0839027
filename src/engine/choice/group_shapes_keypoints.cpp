// Rule groups 1 to 5: the key points the analysis marked around weak groups.
#include "engine/choice/group_shapes_checks.h"
#include "engine/choice/group_shapes_refine.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "rules/strings.h"

namespace choice {

using rules::kNeighbourSteps;

namespace {

bool flagged(const GameState& g, const ShapeStone& st) { return g.smallGroupDone[st.s] != 0; }

// The mark of the two-liberty shape test for colour c.
int shapeMark(int c) { return c == rules::BLACK ? 1 : 2; }

// The point marked `mark` near a (neighbour, free diagonal, or a jump and its knight's
// points through an empty neighbour); orth tells whether it is a neighbour of a.
Point markedPointNear(const GameState& g, const ShapeStone& st, int mark, bool& orth) {
    const Point a = st.a;
    auto marked = [&](Point x) { return g.keyPointMark[x] == mark; };
    orth = false;
    for (int d : kNeighbourSteps)
        if (marked(a + d) && isFree(g, a + d)) {
            orth = true;
            return a + d;
        }
    Point x = 0;
    for (int dg : kDiagonalSteps) {
        const auto beside = cellsBeside(a, dg);
        if (marked(a + dg) && isFree(g, a + dg) && !holds(g, beside[0], st.c) && !holds(g, beside[1], st.c)) {
            x = a + dg;
            break;
        }
    }
    for (int d : kNeighbourSteps) {
        const int p = across(d);
        if (!isEmpty(g, a + d) || !isFree(g, a + 2 * d) || holds(g, a + 3 * d, st.e)) continue;
        auto clear = [&](int side) { return isEmpty(g, a + d + side) && isEmpty(g, a + 2 * d + side); };
        if (marked(a + 2 * d))
            x = a + 2 * d;
        else if (marked(a + 3 * d) && isEmpty(g, a + 2 * d - p) && isEmpty(g, a + 2 * d + p) && isFree(g, a + 3 * d))
            x = a + 3 * d;
        else if (marked(a + 3 * d - p) && clear(-p) && isFree(g, a + 3 * d - p))
            x = a + 3 * d - p;
        else if (marked(a + 3 * d + p) && clear(p) && isFree(g, a + 3 * d + p))
            x = a + 3 * d + p;
    }
    return x;
}

// Rule groups 1 and 2: the point marked mark(c) near each weak stone, scored gs + wn + bonus.
template <typename Mark>
void keyPointRule(ShapeRun& run, const Mark& markOf, int bonus) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (libs(g, st.a) <= 1 || !flagged(g, st) || st.prio <= 12) return;
        bool orth = false;
        Point x = markedPointNear(g, st, markOf(st.c), orth);
        if (x == 0 || seenBefore(run, x)) return;
        if (orth && st.c == run.m) {
            const Point better = refineExtension(g, st.e, st.c, st.a, x);
            if (better > 0) x = better;
        }
        tactics::propose(g, x, st.gs + st.wn + bonus);
    });
}

// The weak-group marks rule group 4 follows.
bool escapeMark(int mark, int c) { return mark == shapeMark(c) || mark == c + 70 || mark == 77; }

// A stone of c next to x whose group is not weak (prio below 10).
bool besideSettledOwn(const GameState& g, int c, Point x) {
    for (int d : kNeighbourSteps)
        if (holds(g, x + d, c) && tableOf(g, g.weakGroupPriority, x + d) < 10) return true;
    return false;
}

// Rule group 4's search: an accepted marked neighbour (orth set), else a marked diagonal,
// two-away or knight's point leading to a settled own stone, else a neighbour marked 45
// that is the computer's self-atari point.
Point escapePoint(ShapeRun& run, const ShapeStone& st, bool& orth) {
    GameState& g = run.g;
    const Point a = st.a;
    orth = true;
    for (int d : kNeighbourSteps) {
        const Point x = a + d;
        if (!isFree(g, x) || !escapeMark(g.keyPointMark[x], st.c)) continue;
        const bool accepted = st.c == run.o ? touchesColour(g, st.e, x) : touchesOtherGroup(g, st.c, x, g.pointStatus[a]);
        if (accepted) return x;
    }
    orth = false;
    auto leads = [&](Point x) {
        return isFree(g, x) && escapeMark(g.keyPointMark[x], st.c) && besideSettledOwn(g, st.c, x);
    };
    for (int dg : kDiagonalSteps)
        if (leads(a + dg)) return a + dg;
    for (int dg : kDiagonalSteps) {
        const auto beside = cellsBeside(a, dg);
        if (!isEmpty(g, beside[0]) || !isEmpty(g, beside[1]) || !isFree(g, a + dg)) continue;
        const int v = beside[0] - a, h = beside[1] - a;
        for (Point x : {a + 2 * v, a + 2 * h, a + 2 * v + h, a + v + 2 * h})
            if (leads(x)) return x;
    }
    orth = true;
    for (int d : kNeighbourSteps)
        if (g.keyPointMark[a + d] == 45 && g.stringId[a + d] == rules::MARK_SELF_ATARI) return a + d;
    return 0;
}

// Rule group 5's cutting point beside a: marked 15, between a black and a white stone,
// neither of them a c stone in danger, with c beyond it.
Point cuttingPointBeside(const GameState& g, const ShapeStone& st) {
    Point x = 0;
    for (int d : kNeighbourSteps) {
        const Point n = st.a + d, p = across(d);
        const Point s1 = n - p, s2 = n + p;
        auto weakOwn = [&](Point y) { return holds(g, y, st.c) && g.pointStatus[y] < 0; };
        if (g.keyPointMark[n] == 15 && g.board[s1] + g.board[s2] == 6 && !weakOwn(s1) && !weakOwn(s2) &&
            holds(g, n + d, st.c))
            x = n;
    }
    return x;
}

}  // namespace

void groupRuleKeyPoint77(ShapeRun& run) {
    keyPointRule(run, [](int) { return 77; }, 10);
}

void groupRuleOwnKeyPoint(ShapeRun& run) {
    keyPointRule(run, [](int c) { return c + 70; }, 5);
}

void groupRuleTwoLibertyShape(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (libs(g, st.a) <= 1 || !flagged(g, st) || g.pointStatus[st.a] <= 1500 || st.digit >= 4) return;
        Point found = 0;
        for (int d : kNeighbourSteps) {
            const Point x = st.a + d;
            if (g.keyPointMark[x] != shapeMark(st.c) || !isFree(g, x) || !strongNear(g, st.c, x)) continue;
            found = x;
            if (st.c == run.m) {
                const Point better = refineExtension(g, st.e, st.c, st.a, x);
                if (better > 0) found = better;
            }
        }
        if (found != 0 && !seenBefore(run, found)) tactics::propose(g, found, st.gs + st.wn + libs(g, st.a));
    });
}

void groupRuleEscapeShape(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (libs(g, st.a) <= 1 || !flagged(g, st) || g.pointStatus[st.a] <= 1500 || st.digit >= 3) return;
        if (g.atariNeighbour[st.s] != 0) return;
        bool orth = false;
        Point x = escapePoint(run, st, orth);
        if (x == 0 || seenBefore(run, x)) return;
        if (st.c == run.m) {
            if (orth) {
                const Point better = refineExtension(g, st.e, st.c, st.a, x);
                if (better > 0) x = better;
            }
            if (tactics::tryMove(g, run.m, run.o, g.moveCount, x)) return;
        }
        tactics::propose(g, x, st.gs + st.wn);
    });
}

void groupRuleCuttingPoint(ShapeRun& run) {
    GameState& g = run.g;
    forEachListedStone(g, [&](const ShapeStone& st) {
        if (libs(g, st.a) <= 1 || !flagged(g, st) || st.prio <= 12) return;
        Point x = cuttingPointBeside(g, st);
        if (x == 0 || !isFree(g, x) || seenBefore(run, x)) return;
        if (st.e == run.m) {
            if (touchesColour(g, st.e, x)) tactics::propose(g, x, st.gs + 2);
        } else if (touchesOtherGroup(g, st.c, x, g.pointStatus[st.a])) {
            const Point better = refineExtension(g, st.e, st.c, st.a, x);
            tactics::propose(g, better > 0 ? better : x, st.gs + 2);
        }
    });
}

}  // namespace choice
