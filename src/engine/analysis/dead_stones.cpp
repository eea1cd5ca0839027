#include "engine/analysis/dead_stones.h"

#include "engine/analysis/analysis.h"
#include "rules/count_estimate.h"
#include "rules/counting.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::EMPTY;
using rules::isStone;
using rules::kOrthogonal;

namespace {

constexpr int kDeadBelow = -10;  // the review's stone status below this is dead
constexpr int kSekiLiberty = 9000;

// Marks seki on every stone of the group `code` that shares a seki liberty.
void markSekiGroups(const GameState& g, PositionJudgement& out) {
    for (Point p = 132; p <= 308; ++p) {
        if (g.board[p] != EMPTY || g.pointStatus[p] != kSekiLiberty) continue;
        for (int d : kOrthogonal) {
            const Point n = p + d;
            if (!isStone(g.board[n])) continue;
            const int code = g.pointStatus[n];
            for (Point x = 132; x <= 308; ++x)
                if (isStone(g.board[x]) && g.pointStatus[x] == code) out.status[x] = StoneStatus::Seki;
        }
    }
}

// A small string (one or two stones) the review left alive while other stones of its
// analysis group were judged dead is dead with them: it was linked to them, and a
// loose link stone cannot live where the stones it links to die.
void followDeadGroups(const GameState& g, const int groupCode[], PositionJudgement& out) {
    for (Point p = 132; p <= 308; ++p) {
        if (!isStone(g.board[p]) || out.status[p] != StoneStatus::Alive) continue;
        if (g.stringSize[g.stringId[p]] > 2 || groupCode[p] <= 0) continue;
        for (Point q = 132; q <= 308; ++q) {
            if (q == p || out.status[q] != StoneStatus::Dead || groupCode[q] != groupCode[p]) continue;
            out.status[p] = StoneStatus::Dead;
            break;
        }
    }
}

// Some stone of the string at p touches an opponent string in atari (it can still
// capture its way out).
bool canCaptureBeside(const GameState& g, Point p) {
    const int id = g.stringId[p], opp = rules::opponent(g.board[p]);
    for (Point x = 132; x <= 308; ++x) {
        if (!isStone(g.board[x]) || g.stringId[x] != id) continue;
        for (int d : kOrthogonal)
            if (g.board[x + d] == opp && g.stringLiberties[x + d] == 1) return true;
    }
    return false;
}

// A string of one or two stones the analysis found shut in without an eye (a code
// above 2000 with digit 0) and the review left alive: at the end of a game nothing
// is left to save it.
void shutInSmallStrings(const GameState& g, const int groupCode[], PositionJudgement& out) {
    for (Point p = 132; p <= 308; ++p) {
        if (!isStone(g.board[p]) || out.status[p] != StoneStatus::Alive) continue;
        if (g.stringSize[g.stringId[p]] > 2 || canCaptureBeside(g, p)) continue;
        if (isUnsettled(groupCode[p]) && lifeDigit(groupCode[p]) == 0) out.status[p] = StoneStatus::Dead;
    }
}

}  // namespace

void judgePosition(GameState& g, PositionJudgement& out) {
    for (auto& s : out.status) s = StoneStatus::None;
    analysePosition(g);
    markSekiGroups(g, out);
    int groupCode[rules::kGridCells] = {};
    for (Point p = 132; p <= 308; ++p)
        if (isStone(g.board[p])) groupCode[p] = g.pointStatus[p];
    rules::estimateArea(g);
    for (Point p = 132; p <= 308; ++p) {
        if (!isStone(g.board[p]) || out.status[p] == StoneStatus::Seki) continue;
        out.status[p] = g.pointStatus[p] < kDeadBelow ? StoneStatus::Dead : StoneStatus::Alive;
    }
    followDeadGroups(g, groupCode, out);
    shutInSmallStrings(g, groupCode, out);
}

int countWithoutDeadStones(GameState& g, const PositionJudgement& j) {
    int removed = 0;
    for (Point p = 132; p <= 308; ++p)
        if (isStone(g.board[p]) && j.status[p] == StoneStatus::Dead) removed += rules::removeDeadStringAt(g, p);
    rules::countTerritory(g);
    const int margin = g.blackScore + g.blackPrisoners - g.whiteScore - g.whitePrisoners;
    for (int i = 0; i < removed; ++i) rules::undoDeadString(g);
    return margin;
}

}  // namespace analysis
