/*
 * Keeps one run's proposals in the parallel arrays candidatePoint and candidateScore, counted by
 * g.choice.candidateCount, and adds up the scores of a point proposed more than once. pick reads
 * the list once. It either sets chosenMove directly or copies the best few points into pickSlots
 * for the look-ahead, zeroing each taken score so the next pass finds the next best, and then
 * empties the list. showCandidates sets trustSingleCandidate when the list is empty, and pick
 * reads that flag later.
 */
#include "engine/tactics/candidates.h"

#include <algorithm>
#include <string>

namespace tactics {

using namespace rules;

namespace {

// Index of p in the list, or -1.
int findCandidate(const GameState& g, Point p) {
    for (int i = 0; i < g.choice.candidateCount; ++i)
        if (g.candidatePoint[i] == p) return i;
    return -1;
}

// Shows why a proposal was refused: the point, then its board, stringId and keyPointMark.
void refuseProposal(GameState& g, Point p) {
    g.screen->setText("Label19", "ikura err! " + std::to_string(p));
    const bool inGrid = p >= 0 && p < kGridCells;
    const int board = inGrid ? g.board[p] : 0;
    const int id = inGrid ? g.stringId[p] : 0;
    const int key = inGrid ? g.keyPointMark[p] : 0;
    g.screen->setText("Label20", std::to_string(board) + " " + std::to_string(id) + " " + std::to_string(key));
}

}  // namespace

void propose(GameState& g, Point p, int score, std::source_location from) {
    if (g.proposalLog && g.searchDepth == 0) g.proposalLog->push_back({p, score, from});
    // The range test comes first, so board and stringId are read only for in-range points;
    // refuseProposal checks the range again because p may lie outside the grid.
    if (p > 308 || p < 0 || g.board[p] != EMPTY || g.stringId[p] == MARK_KO || g.stringId[p] == MARK_SUICIDE) {
        refuseProposal(g, p);
        return;
    }
    const int i = findCandidate(g, p);
    if (i >= 0) {
        g.candidateScore[i] += score;
        return;
    }
    if (g.choice.candidateCount >= kCandidateSlots) return;  // an eleventh point is dropped
    g.candidatePoint[g.choice.candidateCount] = p;
    g.candidateScore[g.choice.candidateCount] = score;
    ++g.choice.candidateCount;
}

void showCandidates(GameState& g) {
    if (g.choice.candidateCount == 0) {
        g.trustSingleCandidate = 1;
        return;
    }
    g.screen->appendTrace("着手リスト");
    for (int i = 0; i < g.choice.candidateCount; ++i) {
        const Point p = g.candidatePoint[i];
        g.screen->appendTrace(std::to_string(g.rowOf[p] - 5) + "  " + std::to_string(g.colOf[p] - 5) + "   " +
                              std::to_string(g.candidateScore[i]));
    }
    g.screen->appendTrace("------------");
}

int pickLimit(const GameState& g) {
    if (g.searchDepth <= 0) return 5;
    if (g.searchDepth <= 3) return 3;
    return 2;
}

void clearCandidates(GameState& g) {
    g.candidatePoint.fill(0);
    g.candidateScore.fill(0);
    g.choice.candidateCount = 0;
}

int pick(GameState& g) {
    const int count = g.choice.candidateCount;
    if (count == 0) return 0;
    // At the root a lone trusted candidate becomes chosenMove without any look-ahead, and pick
    // returns 1.
    if (g.searchDepth == 0 && count == 1 && g.trustSingleCandidate) {
        g.chosenMove = g.candidatePoint[0];
        clearCandidates(g);
        return 1;
    }
    // For example, at depth 0 with seven candidates k is 5, and with two candidates k is 2.
    const int k = std::min(pickLimit(g), count);
    int best = 0;  // remembered across iterations: with no positive score the last pick repeats
    for (int n = k; n >= 1; --n) {
        int bestScore = 0;
        for (int i = 0; i < count; ++i) {
            if (g.candidateScore[i] > bestScore) {
                bestScore = g.candidateScore[i];
                best = i;
            }
        }
        // At level 1 only the best point is used and the loop stops, yet pick still returns k.
        if (g.lookAheadLevel == 1) {
            g.chosenMove = g.candidatePoint[best];
            break;
        }
        ++g.pickCount;
        // Slot 6 - n always puts the last pick in slot 5: k = 5 fills slots 1 to 5, k = 3 fills 3
        // to 5, and k = 2 fills 4 and 5.
        g.choice.pickSlots[6 - n] = g.candidatePoint[best];
        // Zeroing the score drops this point from later passes, since only scores above 0 can win.
        g.candidateScore[best] = 0;
    }
    clearCandidates(g);
    return k;
}

}  // namespace tactics
