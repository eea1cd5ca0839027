// The move driver: the opening stage and its trace, the restore check, the endgame
// fallback's pass, and the stage trace format.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/choice/driver.h"
#include "engine/choice/endgame.h"
#include "engine/choice/opening.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/reading.h"
#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Fixture giving each test a fresh game wired to a recording screen, so the trace lines and label
// texts written during a move can be read back after it.
struct Driver : ::testing::Test {
    // A new game for every test; tests that need another position rebuild the board on this game
    // with the fixture helpers.
    std::unique_ptr<GameState> g = fixture::newGame();
    // The game keeps only a pointer to this screen. As a fixture member it lives exactly as long
    // as g, so every write made during a test reaches a live object.
    platform::RecordingScreen screen;
    void SetUp() override {
        // Every move call in the tests below writes its trace and labels through this pointer, so
        // it must be set before the first call.
        g->screen = &screen;
        g->playMode = 1;
    }
};

// Both sides have sealed their areas and black leads; only fully enclosed points are left.
constexpr const char* kFinished = R"(
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .
    . . . . X O . . .)";

}  // namespace

// On an empty board with the computer as black, the first move must be the opening table's point
// for block 0 and draw k. The stage must also be traced under the empty-corner header, followed by
// the point and the hyphen line.
TEST_F(Driver, FirstMoveAsBlackComesFromTheOpeningWithItsTrace) {
    g->computerIsBlack = 1;
    // r is a separate copy of the game's generator, so drawing from it leaves g->rng where it was.
    // The test relies on computerMove drawing the same first value, reduced to 1..10.
    auto r = g->rng;
    const int k = static_cast<int>(r() % 10) + 1;
    ASSERT_EQ(choice::computerMove(*g), choice::openingTablePoint(0, k));
    const Point p = g->chosenMove;
    // Point lines print row and column as p / 21 - 5 and p % 21 - 5, with three spaces between
    // them, so at(2, 3) prints as "2   3".
    const std::vector<std::string> expected{" -- 空隅 --",
                                            std::to_string(p / 21 - 5) + "   " + std::to_string(p % 21 - 5),
                                            "------------"};
    EXPECT_EQ(screen.trace, expected);
}

TEST_F(Driver, OpeningIsNotConsultedFromMoveEightOn) {
    // Eight stones far from the corner blocks' empty interiors still leave block 1 empty.
    fixture::setupBoard(*g, R"(
        X O X O . . . . .
        O X O X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", BLACK);
    // Guards the premise: the setup must have counted the eight stones as moves, or the opening
    // would be skipped for some other reason.
    ASSERT_GE(g->moveCount, 8);
    g->computerIsBlack = 1;
    choice::computerMove(*g);
    // Only the opening header is looked for; whichever later stage answers is not checked here.
    EXPECT_EQ(std::find(screen.trace.begin(), screen.trace.end(), " -- 空隅 --"), screen.trace.end());
}

TEST_F(Driver, CorruptedSearchBoundIsReportedByTheRestoreCheck) {
    fixture::setupBoard(*g, kFinished, BLACK);
    g->lookAheadLevel = 2;
    g->computerIsBlack = 1;
    // Sides are passed as (other side, mover) throughout these tests, so with the computer as
    // black WHITE comes first.
    markComputerPoints(*g, WHITE, BLACK);
    g->searchBounds[3] = 7;  // a bound the level-2 search never resets
    tactics::propose(*g, at(5, 8), 2);
    // The choice must return 0 while the bound left at index 3 is reported, on three labels, by
    // the check that runs after the search.
    EXPECT_EQ(choice::chooseComputerMove(*g, WHITE, BLACK), 0);
    EXPECT_EQ(screen.text("Label20"), "tansaku err !");
    EXPECT_EQ(screen.text("Label19"), "0 0 0");
    // Label11 must show the move count twice followed by "1 1"; with twelve moves played that is
    // "12 12 1 1".
    EXPECT_EQ(screen.text("Label11"), std::to_string(g->moveCount) + " " + std::to_string(g->moveCount) + " 1 1");
}

// Keeps every text set on Label19, in order.
class Label19History final : public platform::Screen {
public:
    // Only Label19 is kept, in the order its texts were set. A message later overwritten on that
    // label can still be found, while texts for all other controls are dropped.
    void setText(std::string_view control, std::string_view text) override {
        if (control == "Label19") shown.emplace_back(text);
    }
    void appendTrace(std::string_view line) override { trace.emplace_back(line); }
    // Counts every click request, so a test can check how many sounds a move asked for.
    void playClick() override { ++clicks; }
    // shown holds the Label19 texts and trace the trace lines, both in the order they were
    // written.
    std::vector<std::string> shown, trace;
    int clicks = 0;
};

// When the human has passed and nothing is left, the computer's pass ends the game. endPhase
// becomes 1, the pass message appears on Label19, and the pass is traced under endgame rule 9.
TEST_F(Driver, ComputerPassesAfterTheHumanPassWhenNothingIsLeftAndTheGameEnds) {
    // This local screen hides the fixture's own; g is repointed to it for this test only.
    Label19History screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kFinished, BLACK);
    // moveList is filled from index 1 by pre-incrementing moveCount, and point 0 records a pass.
    g->moveList[++g->moveCount] = 0;  // white (the human) has just passed
    // The after-move bookkeeping runs for the recorded pass before the computer is asked to answer
    // it.
    afterMove(*g, BLACK, WHITE);
    g->computerIsBlack = 1;
    ASSERT_EQ(choice::computerMove(*g), 0);
    EXPECT_EQ(g->endPhase, 1);
    EXPECT_NE(std::find(screen.shown.begin(), screen.shown.end(), "  電脳もパスします"), screen.shown.end());
    // At least four clicks must come with the pass and the end of the game; the exact number is
    // not fixed.
    EXPECT_GE(screen.clicks, 4);
    // The pass point 0 is traced as 0 / 21 - 5 and 0 % 21 - 5, which gives "-5   -5".
    const auto pass = std::find(screen.trace.begin(), screen.trace.end(), "-5   -5");
    ASSERT_NE(pass, screen.trace.end());
    // The line just before the point is the stage header, so the pass must come from rule 9 of the
    // endgame fallback.
    EXPECT_EQ(*(pass - 1), "終盤 --No.9");
}

// Here the last move is a stone at (9, 6), not a pass. The computer still passes, but the game
// does not end, Label19 stays empty and no click is asked for.
TEST_F(Driver, ComputerPassesSilentlyAfterAStone) {
    fixture::setupBoard(*g, kFinished, BLACK, at(9, 6));
    g->computerIsBlack = 1;
    ASSERT_EQ(choice::computerMove(*g), 0);
    EXPECT_EQ(g->endPhase, 0);
    EXPECT_EQ(screen.text("Label19"), "");
    EXPECT_EQ(screen.clicks, 0);
}

TEST_F(Driver, StageTraceShowsLabelNumberPointAndHyphens) {
    struct Case {
        // code selects the stage, and number is the rule number that the header line shows where
        // the stage has one.
        int code, number;
        Point point;
        std::vector<std::string> lines;
    } cases[] = {
        {choice::kStageEdge1, 12, at(2, 3), {"E(1)--No.12", "2   3", "------------"}},
        {choice::kStageArea, 4, at(9, 9), {"S(1)--No.4", "9   9", "------------"}},
        {choice::kStageEndgame, 7, at(1, 8), {"終盤 --No.7", "1   8", "------------"}},
        {choice::kStageOpening, 3, at(5, 5), {" -- 空隅 --", "5   5", "------------"}},
        {99, 1, at(5, 5), {}},
    };
    // Each case sets the rule number and chosen point, then compares the full trace that showStage
    // writes.
    for (const Case& c : cases) {
        // The fixture's screen is shared by all cases, so its trace is emptied before each one.
        screen.trace.clear();
        g->choice.traceRuleNo = c.number;
        g->chosenMove = c.point;
        // An unknown stage code such as 99 must write nothing at all, as the empty expected list
        // shows.
        choice::showStage(*g, c.code);
        // The streamed code names the failing case.
        EXPECT_EQ(screen.trace, c.lines) << "code " << c.code;
    }
}

namespace {

// The later stages on hand-set area codes: black's third-line stone (3,4) can slide under
// white's (3,6) when the points beside lie in settled area.
struct LaterStageCase {
    // Becomes the suffix of the instantiated test's name.
    const char* name;
    bool slideShape;  // white's stone two along from black's third-line stone
    int emptyStatus;  // area code of every empty point
    int margin;       // the computer's assessed margin
    // The prefix expected at the start of the first trace line.
    const char* label;
};

// The first and second cases differ only in the slide shape, and the second and third only in the
// margin (-5 against -1). The third and fourth differ in both the margin and the area code, and
// both end in the endgame fallback.
const LaterStageCase kLaterStages[] = {
    {"BoundaryRulesComeBeforeTheInvasion", true, 4000, -5, "P(2)--No.1"},
    {"InvasionWhenBehindAndNoBoundaryShape", false, 4000, -5, "- 勝負(1) -"},
    {"NoInvasionWhenBehindByOnlyOne", false, 4000, -1, "終盤 --No."},
    {"EndgameFallbackLastOfAll", false, 3000, -5, "終盤 --No."},
};

class LaterStages : public ::testing::TestWithParam<LaterStageCase> {};

TEST_P(LaterStages, FirstStageWithAMoveWinsAndIsTraced) {
    const LaterStageCase& c = GetParam();
    // The parameterised test does not use the Driver fixture, so it builds its own game and screen
    // and never sets playMode.
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    // Both pictures hold black's stone at (3, 4); only the slide shape adds white's stone at (3,
    // 6).
    fixture::setupBoard(*g, c.slideShape ? R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)"
                                         : R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    while (g->moveCount < 6) g->moveList[++g->moveCount] = 0;  // passes: past the opening
    // The computer plays black, and the assessed margin is the case's, since the invasion stage
    // depends on it.
    g->computerIsBlack = 1;
    g->assessedMargin = c.margin;
    // The per-string facts are computed before the statuses below, which then overwrite
    // pointStatus on every point of the board.
    tactics::perStringFacts(*g);
    // Every on-board point gets a status: empty points the case's area code, stones 20.
    for (Point p = 0; p < kGridCells; ++p)
        if (onBoard(*g, p)) g->pointStatus[p] = g->board[p] == EMPTY ? c.emptyStatus : 20;
    // laterStages must return 1, meaning some stage produced a move; that stage writes the first
    // trace line.
    ASSERT_EQ(choice::laterStages(*g, WHITE, BLACK), 1);
    ASSERT_FALSE(screen.trace.empty());
    // rfind(label, 0) == 0 is a prefix test, so "終盤 --No." matches whatever endgame rule number
    // follows.
    EXPECT_EQ(screen.trace.front().rfind(c.label, 0), 0u) << screen.trace.front();
}

// The lambda names each instance after its case, so a failure reads as
// Cases/LaterStages.FirstStageWithAMoveWinsAndIsTraced/NoInvasionWhenBehindByOnlyOne.
INSTANTIATE_TEST_SUITE_P(Cases, LaterStages, ::testing::ValuesIn(kLaterStages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
