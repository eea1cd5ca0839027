// The selector's own rule groups and the endgame fallback on small positions.

#include <gtest/gtest.h>

#include "engine/analysis/analysis.h"
#include "engine/choice/endgame.h"
#include "engine/choice/selector.h"
#include "engine/choice/selector_rules.h"
#include "engine/tactics/candidates.h"
#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// The prepared position with the selector's weak-group tables built.
void prepare(GameState& g, const char* picture, int mover, Point lastMove = 0) {
    // The rule functions below read the weak-group tables, so they must be built after the
    // position is set up and before any rule is called.
    choicetest::prepare(g, picture, mover, lastMove);
    choice::buildWeakGroupTables(g);
}

std::vector<Point> candidates(const GameState& g) {
    // Copies only the first candidateCount entries, so slots left over from earlier use of
    // candidatePoint are never compared.
    return {g.candidatePoint.begin(), g.candidatePoint.begin() + g.choice.candidateCount};
}

// The picture with rows and columns exchanged (the board's main diagonal mirror).
std::string transposed(const std::string& picture) {
    // Keeps only the X, O and . characters, so indentation and line breaks in a raw-string picture
    // are dropped; the picture must hold exactly 81 cells in row order.
    std::vector<char> cells;
    for (char c : picture)
        if (c == 'X' || c == 'O' || c == '.') cells.push_back(c);
    std::string out;
    for (int r = 0; r < 9; ++r) {
        // Output row r, column c takes input cell (c, r), so the first output row is the input's
        // first column.
        for (int c = 0; c < 9; ++c) out += std::string(1, cells[9 * c + r]) + " ";
        out += "\n";
    }
    return out;
}

// The picture upside down.
std::string flipped(const std::string& picture) {
    std::vector<char> cells;
    for (char c : picture)
        if (c == 'X' || c == 'O' || c == '.') cells.push_back(c);
    std::string out;
    for (int r = 8; r >= 0; --r) {
        // The loop starts at input row 8, so the last picture row becomes the first output row
        // while columns stay in place.
        for (int c = 0; c < 9; ++c) out += std::string(1, cells[9 * r + c]) + " ";
        out += "\n";
    }
    return out;
}

// Points are read as 21 * row + column: transposedPoint swaps the two parts, and flippedPoint maps
// row index r to 20 - r, for example 135 (row 6, column 9) becomes 303 (row 14, column 9).
Point transposedPoint(Point p) { return 21 * (p % 21) + p / 21; }
Point flippedPoint(Point p) { return 21 * (20 - p / 21) + p % 21; }

}  // namespace

// White 1,2 and black 1,1 each have one liberty; the rule is expected to list only white's last
// liberty at 1,3, with score 1.
TEST(RuleGroups, MutualAtariTakesTheLastMovesLiberty) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        X O . . . . . . .
        . X O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(1, 2));
    choice::ruleMutualAtari(*g, at(1, 2));
    ASSERT_EQ(candidates(*g), std::vector<Point>{at(1, 3)});
    EXPECT_EQ(g->candidateScore[0], 1);
    // Empties the candidate list the rule filled.
    tactics::clearCandidates(*g);
}

TEST(RuleGroups, FirstLineBlockOnEveryEdge) {
    // White has just played 1,4 on the first line against black 2,4: block on both sides.
    const std::string top = R"(
        . . . O . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // Each case pairs a transformed picture with the same transform for points, so the expected
    // blocking points follow the stone to each of the four edges.
    struct Case {
        std::string picture;
        Point (*map)(Point);
    } cases[] = {
        {top, [](Point p) { return p; }},
        {flipped(top), flippedPoint},
        {transposed(top), transposedPoint},
        {transposed(flipped(top)), [](Point p) { return transposedPoint(flippedPoint(p)); }},
    };
    // Each case uses a fresh game, so candidates and tables from one orientation cannot leak into
    // the next.
    for (const Case& c : cases) {
        auto g = fixture::newGame();
        const Point p = c.map(at(1, 4));
        prepare(*g, c.picture.c_str(), BLACK, p);
        // Confirms the point map agrees with the picture transform before testing the rule;
        // otherwise a wrong map would look like a rule failure.
        ASSERT_EQ(g->board[p], WHITE);
        choice::ruleFirstLineBlock(*g, p);
        const auto listed = candidates(*g);
        // Exactly two candidates are expected, the first-line points on either side of the white
        // stone, found in any order.
        EXPECT_EQ(listed.size(), 2u) << c.picture;
        for (Point q : {c.map(at(1, 3)), c.map(at(1, 5))})
            EXPECT_NE(std::find(listed.begin(), listed.end(), q), listed.end()) << c.picture;
        tactics::clearCandidates(*g);
    }
}

TEST(RuleGroups, SecondLineSlideAfterAFirstLineStone) {
    auto g = fixture::newGame();
    prepare(*g, R"(
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK, at(1, 5));
    // Only the second-line slide rule is run, so the single candidate and its score come from that
    // rule alone.
    choice::ruleSecondLineSlide(*g, at(1, 5));
    // Black 2,5 has three liberties: the knight's slide towards the open side (left first).
    ASSERT_EQ(candidates(*g), std::vector<Point>{at(2, 3)});
    EXPECT_EQ(g->candidateScore[0], 2);
    tactics::clearCandidates(*g);
}

TEST(Endgame, NeutralPointIsFilledAndTerritoryIsLeftAlone) {
    auto g = fixture::newGame();
    // The recording screen receives any screen output the fallback produces instead of a real
    // display.
    platform::RecordingScreen screen;
    g->screen = &screen;
    prepare(*g, R"(
        . . X . O . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .
        . . X O . . . . .)", BLACK, at(9, 4));
    // Precondition on the analysis value at 1,4, the empty point between the two walls, before the
    // fallback runs.
    ASSERT_LT(g->pointStatus[at(1, 4)], 3100);
    choice::playEndgameFallback(*g, WHITE, BLACK);
    EXPECT_EQ(g->chosenMove, at(1, 4));
    // The fallback records which of its rules chose the move; any of rules 6 to 8 is accepted.
    EXPECT_GE(g->choice.traceRuleNo, 6);
    EXPECT_LE(g->choice.traceRuleNo, 8);
}
