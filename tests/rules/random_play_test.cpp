// Plays thousands of random legal moves and checks the incremental string labelling,
// captures, ko and suicide marks against a plain flood fill written here, and that every
// take-back returns the exact position of before the move.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "rules/moves.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;

namespace {

const int kSteps[4] = {21, -21, 1, -1};

struct Reference {
    std::vector<int> stones;  // the points of one string
    std::set<int> liberties;
};

// The string through p found by a plain flood fill.
Reference floodString(const GameState& g, Point p) {
    Reference r;
    std::vector<int> todo{p};
    std::set<int> seen{p};
    while (!todo.empty()) {
        const Point s = todo.back();
        todo.pop_back();
        r.stones.push_back(s);
        for (int d : kSteps) {
            const Point n = s + d;
            if (g.board[n] == EMPTY) r.liberties.insert(n);
            if (g.board[n] == g.board[p] && seen.insert(n).second) todo.push_back(n);
        }
    }
    return r;
}

// Checks labels, liberty counts and sizes of every string against the flood fill.
void expectLabelsMatch(const GameState& g) {
    std::set<int> numbers;
    for (int p = 0; p < kGridCells; ++p) {
        if (g.board[p] <= 0) continue;
        const Reference r = floodString(g, p);
        ASSERT_FALSE(r.liberties.empty()) << "string without liberty at " << p;
        ASSERT_EQ(g.stringLiberties[p], static_cast<int>(r.liberties.size())) << "at " << p;
        for (int s : r.stones) ASSERT_EQ(g.stringId[s], g.stringId[p]);
        ASSERT_EQ(g.stringSize[g.stringId[p]], static_cast<int>(r.stones.size()));
        numbers.insert(g.stringId[p]);
    }
    ASSERT_EQ(static_cast<int>(numbers.size()), g.stringTotal);
    if (!numbers.empty()) {
        ASSERT_EQ(*numbers.begin(), 1);
        ASSERT_EQ(*numbers.rbegin(), g.stringTotal);
    }
}

// True when colour c may legally play p under simple ko (given the ko point).
bool legalByFlood(const GameState& g, int c, Point p, Point koPoint) {
    if (g.board[p] != EMPTY || p == koPoint) return false;
    for (int d : kSteps) {
        const Point n = p + d;
        if (g.board[n] == EMPTY) return true;
        if (g.board[n] == c && floodString(g, n).liberties.size() > 1) return true;
        if (g.board[n] == opponent(c) && floodString(g, n).liberties.size() == 1) return true;
    }
    return false;
}

struct Snapshot {
    Grid board, stringId, stringLiberties;
    int blackPrisoners, whitePrisoners, captureCount, moveCount;
    std::vector<int> log;

    explicit Snapshot(const GameState& g)
        : board(g.board), stringId(g.stringId), stringLiberties(g.stringLiberties),
          blackPrisoners(g.blackPrisoners), whitePrisoners(g.whitePrisoners),
          captureCount(g.captureCount), moveCount(g.moveCount),
          log(g.captureLog.begin() + 1, g.captureLog.begin() + 1 + g.captureCount) {}
    bool operator==(const Snapshot&) const = default;
};

}  // namespace

TEST(RandomPlay, IncrementalStateMatchesFloodFillAndTakeBackRestores) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto g = fixture::newGame();
        g->playMode = 3;
        int movesPlayed = 0, captures = 0, koSeen = 0, takeBacks = 0;
        Point koPoint = 0;
        while (movesPlayed < 1500) {
            const int colour = isBlackToMove(*g) ? BLACK : WHITE;
            // Every empty point: the marks must agree with the flood-fill legality.
            std::vector<Point> legal;
            for (int p = 132; p <= 308; ++p) {
                if (g->edgeLine[p] == 0 || g->board[p] != EMPTY) continue;
                const bool byFlood = legalByFlood(*g, colour, p, koPoint);
                ASSERT_EQ(isPlayable(*g, p), byFlood) << "point " << p << " move " << g->moveCount;
                if (byFlood) legal.push_back(p);
            }
            const bool lastWasPass = g->moveCount > 0 && g->moveList[g->moveCount] == 0;
            if (legal.empty() || g->moveCount >= 300) {
                resetGame(*g);
                g->playMode = 3;
                koPoint = 0;
                continue;
            }
            const Snapshot before(*g);
            if (!lastWasPass && rng() % 40 == 0) {
                humanPass(*g);
                koPoint = 0;
            } else {
                const Point p = legal[rng() % legal.size()];
                const int prisonersBefore = g->blackPrisoners + g->whitePrisoners;
                g->chosenMove = p;
                playColour(*g, colour);
                const int taken = g->blackPrisoners + g->whitePrisoners - prisonersBefore;
                captures += taken > 0;
                // Simple ko: one stone taken by a lone stone left with that point as its only liberty.
                koPoint = 0;
                if (taken == 1) {
                    const Reference r = floodString(*g, p);
                    if (r.stones.size() == 1 && r.liberties.size() == 1) koPoint = *r.liberties.begin();
                }
                koSeen += koPoint != 0;
                for (int c = 0; c < kGridCells; ++c)
                    ASSERT_EQ(g->stringId[c] == MARK_KO, koPoint != 0 && c == koPoint) << "ko mark at " << c;
            }
            ++movesPlayed;
            expectLabelsMatch(*g);
            if (rng() % 7 == 0) {
                takeBack(*g);
                ++takeBacks;
                ASSERT_TRUE(Snapshot(*g) == before) << "take-back differs at move " << before.moveCount;
                koPoint = 0;
                for (int c = 0; c < kGridCells; ++c)
                    if (g->stringId[c] == MARK_KO) koPoint = c;
            }
            for (int c = 0; c < kGridCells; ++c) ASSERT_EQ(g->fillMark[c], 0);
        }
        EXPECT_GT(captures, 50);
        EXPECT_GT(koSeen, 0);
        EXPECT_GT(takeBacks, 100);
    }
}
