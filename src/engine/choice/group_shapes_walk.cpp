/*
 * Gives the rule groups each stone's facts, read from the string tables at its string number, and
 * the state they share: handled marks in regionMark, a proposed set of at most 15 points, and the
 * edge frames a point lies on.
 */
#include "engine/choice/group_shapes_walk.h"

#include "engine/tactics/candidates.h"

namespace choice {

ShapeStone stoneAt(const GameState& g, Point a) {
    const int s = g.stringId[a];
    const int c = g.board[a];
    return {a, c, c ^ 4, s, g.groupSize[s], g.weakNeighbourSize[s], g.weakGroupPriority[s], g.stringGroupDigit[s]};
}

void markGroupHandled(GameState& g, int code) {
    // Only stones reached through moveList are marked.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point a = g.moveList[i];
        if (a > 0 && isStone(g, a) && g.pointStatus[a] == code) g.regionMark[a] = kHandledMark;
    }
}

void clearHandled(GameState& g) { g.regionMark.fill(0); }

bool seenBefore(ShapeRun& run, Point x) {
    for (int i = 0; i < run.proposedCount; ++i)
        if (run.proposed[i] == x) return true;
    // Once all 15 slots are full, new points are no longer recorded, so repeats of them return
    // false.
    if (run.proposedCount < static_cast<int>(run.proposed.size())) run.proposed[run.proposedCount++] = x;
    return false;
}

void proposeFor(ShapeRun& run, const ShapeStone& st, Point x, int score, bool handles, std::source_location from) {
    if (handles) markGroupHandled(run.g, run.g.pointStatus[st.a]);
    tactics::propose(run.g, x, score, from);
}

int lineCases(const GameState& g, Point a, int line, std::array<analysis::EdgeFrame, 2>& out) {
    static constexpr analysis::EdgeFrame kCases[4] = {{-21, 1}, {21, 1}, {-1, 21}, {1, 21}};
    int n = 0;
    for (const auto& f : kCases)
        if (n < 2 && analysis::lineToward(g, a, f.f) == line) out[n++] = f;
    return n;
}

}  // namespace choice
