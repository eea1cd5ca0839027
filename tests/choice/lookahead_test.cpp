// The look-ahead and the selector's decisions on real positions: level 1 never searches,
// the root keeps the greatest value and the earlier candidate on ties, leaves value the
// root mover's area minus the other's, Back unwinds and leaves the board as it was, and
// the pass probe refuses a move worse than passing (Com Pass, carry-over, mark 1498).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/analysis/analysis.h"
#include "engine/choice/driver.h"
#include "engine/choice/selector.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/lookahead.h"
#include "platform/recording_screen.h"
#include "rules/count_estimate.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// White's two stones at 3,3-3,4 are in atari; black to move can take them at 3,5.
constexpr const char* kCapturePosition = R"(
    . . . . . . . . .
    . . X X . . . . .
    . X O O . . . . .
    . . X X . . . . .
    . . . . . . O . .
    . . . . . . . . .
    . . . . . O . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Two walls: black owns columns 1-2, white columns 5-9; nothing is left to fight over.
constexpr const char* kWalls = R"(
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .
    . . X O . . . . .)";

// A screen that presses Back (raises abortSearch) on the n-th message processing.
class BackPressingScreen final : public platform::Screen {
public:
    BackPressingScreen(GameState& g, int n) : g_(g), n_(n) {}
    void processEvents() override {
        if (++calls == n_) g_.abortSearch = 1;
    }
    void appendTrace(std::string_view line) override { trace.emplace_back(line); }
    int calls = 0;
    std::vector<std::string> trace;

private:
    GameState& g_;
    int n_;
};

// Prepares the root of a computer move for `computer` as the driver does before the selector.
void prepareRoot(GameState& g, int computer, int level) {
    g.lookAheadLevel = level;
    g.computerIsBlack = computer == BLACK ? 1 : 0;
    g.choice.rootMoverColour = g.choice.moverColour = computer;
    g.choice.rootOtherColour = g.choice.otherColour = computer ^ 4;
    markComputerPoints(g, computer ^ 4, computer);
    analysis::analysePosition(g);
    g.pickCount = 0;
    g.trustSingleCandidate = 0;
}

// The parts of the position a look-ahead must leave exactly as it found them (the string
// numbers of the stones are those of the last trial position until the next move relabels).
struct Position {
    std::vector<int> board, moves;
    int moveCount, black, white, stackTop, depth, computerIsBlack;
    explicit Position(const GameState& g)
        : board(g.board.begin(), g.board.end()),
          moves(g.moveList.begin(), g.moveList.begin() + g.moveCount + 1),
          moveCount(g.moveCount), black(g.blackPrisoners), white(g.whitePrisoners), stackTop(g.stackTop),
          depth(g.searchDepth), computerIsBlack(g.computerIsBlack) {}
    bool operator==(const Position&) const = default;
};

}  // namespace

TEST(Selector, LevelOneChoosesWithoutSearch) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kCapturePosition, BLACK);
    prepareRoot(*g, BLACK, 1);
    const int evaluations = g->evaluationCount;
    EXPECT_EQ(choice::selectMove(*g, WHITE, BLACK), choice::kSelectChosen);
    EXPECT_EQ(g->chosenMove, at(3, 5));  // the capture
    EXPECT_EQ(g->pickCount, 0);
    EXPECT_EQ(g->evaluationCount, evaluations);
    for (const auto& line : screen.trace) EXPECT_NE(line, "Com Pass");

    fixture::setupBoard(*g, kWalls, BLACK);  // nothing to propose: no move
    prepareRoot(*g, BLACK, 1);
    g->chosenMove = 0;
    EXPECT_EQ(choice::selectMove(*g, WHITE, BLACK), choice::kSelectNone);
    EXPECT_EQ(g->chosenMove, 0);
}

TEST(LookAhead, LeafValueIsTheRootMoversAreaMinusTheOthers) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kCapturePosition, BLACK);
    prepareRoot(*g, BLACK, 1);  // level 1: depth 1 is already the leaf
    auto copy = std::make_unique<GameState>(*g);
    const Position before(*g);
    g->choice.nodePicks = 1;
    const int v = tactics::lookAheadStep(*g, WHITE, BLACK, -1000, at(3, 5));
    EXPECT_EQ(Position(*g), before);

    // The same position reached by really playing the capture, valued the same way.
    copy->chosenMove = at(3, 5);
    ASSERT_TRUE(playColour(*copy, BLACK));
    copy->computerIsBlack = 0;  // the analysis sees the side now to move as the computer
    analysis::analysePosition(*copy);
    estimateArea(*copy);
    scoreEstimate(*copy);
    EXPECT_EQ(v, copy->blackScore - copy->whiteScore);
}

TEST(LookAhead, RootKeepsTheGreaterValueAndTheEarlierCandidateOnTies) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kCapturePosition, BLACK);
    prepareRoot(*g, BLACK, 2);
    const Position before(*g);
    g->pickCount = 2;  // as after the root's pick
    g->choice.nodePicks = 2;
    const Point capture = at(3, 5), quiet = at(8, 8);
    const int vCapture = tactics::lookAheadStep(*g, WHITE, BLACK, -1000, capture);
    const int vQuiet = tactics::lookAheadStep(*g, WHITE, BLACK, -1000, quiet);
    EXPECT_EQ(Position(*g), before);
    EXPECT_GT(vCapture, vQuiet);

    g->chosenMove = 0;  // equal value: the earlier choice stays
    EXPECT_EQ(tactics::lookAheadStep(*g, WHITE, BLACK, vQuiet, quiet), vQuiet);
    EXPECT_EQ(g->chosenMove, 0);
    EXPECT_EQ(tactics::lookAheadStep(*g, WHITE, BLACK, vQuiet - 1, quiet), vQuiet);  // greater: taken
    EXPECT_EQ(g->chosenMove, quiet);

    // The search over both, quiet first: the capture wins.
    g->searchBounds[0] = -1000;
    g->choice.pickSlots[4] = quiet;
    g->choice.pickSlots[5] = capture;
    EXPECT_EQ(tactics::searchPicks(*g, WHITE, BLACK, 2), vCapture);
    EXPECT_EQ(g->chosenMove, capture);
    EXPECT_EQ(Position(*g), before);
    EXPECT_EQ(g->searchBounds[1], 1000);
    EXPECT_EQ(g->searchBounds[2], -1000);
}

TEST(LookAhead, BackDuringTheSearchUnwindsAndLeavesTheBoardAsItWas) {
    for (int pressAt : {1, 2, 3, 6}) {
        auto g = fixture::newGame();
        BackPressingScreen screen(*g, pressAt);
        g->screen = &screen;
        fixture::setupBoard(*g, kCapturePosition, BLACK);
        prepareRoot(*g, BLACK, 3);
        const Position before(*g);
        for (Point p : {at(8, 8), at(3, 5), at(6, 2), at(2, 7)}) tactics::propose(*g, p, 2);
        const int r = choice::selectMove(*g, WHITE, BLACK);
        EXPECT_EQ(g->abortSearch, 1) << "press " << pressAt;
        EXPECT_EQ(Position(*g), before) << "press " << pressAt;
        EXPECT_EQ(g->cutFlag, 0);
        if (pressAt == 1) {
            EXPECT_EQ(r, tactics::kAbortValue);
        }
        // Once Back is pressed every step and every selector run returns at once.
        EXPECT_EQ(tactics::lookAheadStep(*g, WHITE, BLACK, -1000, at(8, 8)), tactics::kAbortValue);
        EXPECT_EQ(choice::selectMove(*g, WHITE, BLACK), choice::kSelectAborted);
        EXPECT_EQ(Position(*g), before);
    }
}

TEST(LookAhead, MessagesAreProcessedOnlyAboveDepthFive) {
    auto g = fixture::newGame();
    BackPressingScreen screen(*g, 0);
    g->screen = &screen;
    fixture::setupBoard(*g, kCapturePosition, BLACK);
    prepareRoot(*g, BLACK, 7);
    g->searchDepth = 5;  // pretend to be deep in the search: no message processing
    g->choice.nodePicks = 1;
    tactics::lookAheadStep(*g, WHITE, BLACK, 1000, at(8, 8));
    EXPECT_EQ(screen.calls, 0);
    g->searchDepth = 0;
}

TEST(ComPass, MoveWorseThanPassingIsCarriedOverAndMarked) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kWalls, BLACK);
    prepareRoot(*g, BLACK, 2);
    const Point filling = at(5, 1);  // fills black's own territory
    tactics::propose(*g, filling, 3);
    const Position before(*g);
    const int r = choice::selectMove(*g, WHITE, BLACK);
    ASSERT_EQ(r, choice::kSelectCarryOver);
    EXPECT_EQ(g->stringId[filling], MARK_PASS_REFUSED);
    const auto& t = screen.trace;
    const auto com = std::find(t.begin(), t.end(), "Com Pass");
    ASSERT_NE(com, t.end());
    EXPECT_EQ(*(com + 1), "10  6");  // grid coordinates of 5,1
    EXPECT_NE(std::find(t.begin(), t.end(), "- 繰り越し -"), t.end());
    EXPECT_EQ(Position(*g), before);
}

TEST(ComPass, DriverGoesOnToTheLaterStagesAfterACarryOver) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kWalls, BLACK);
    g->lookAheadLevel = 2;
    g->computerIsBlack = 1;
    markComputerPoints(*g, WHITE, BLACK);
    tactics::propose(*g, at(5, 1), 3);  // the selector's only candidate: fills own territory
    ASSERT_EQ(choice::chooseComputerMove(*g, WHITE, BLACK), 1);
    EXPECT_EQ(g->stringId[at(5, 1)], MARK_PASS_REFUSED);
    EXPECT_NE(g->chosenMove, at(5, 1));
    const auto& t = screen.trace;
    EXPECT_NE(std::find(t.begin(), t.end(), "- 繰り越し -"), t.end());
    // Black is far behind here, so any of the later stages may take over; one of them must.
    const bool later = std::any_of(t.begin(), t.end(), [](const std::string& l) {
        for (const char* label : {"P(2)--No.", "P(3)--No.", "- 勝負(1) -", "P(4)--No.", "- 勝負(2) -", "終盤 --No."})
            if (l.rfind(label, 0) == 0) return true;
        return false;
    });
    EXPECT_TRUE(later);
    EXPECT_EQ(screen.text("Label20"), "");  // no restore report
    EXPECT_EQ(checkIntegrity(*g), 0);
}
