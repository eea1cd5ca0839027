// The group shape generator: each rule group on positions where it proposes (point and
// score) and where it must stay silent. The analysis marks and group tables a rule reads
// are set explicitly on top of the prepared position, so each case shows exactly what
// the rule looks at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/choice/group_shapes.h"
#include "engine/choice/group_shapes_refine.h"
#include "engine/choice/group_shapes_rules.h"
#include "engine/choice/selector.h"
#include "engine/tactics/liberty_generators.h"
#include "prepared_choice.h"
#include "platform/recording_screen.h"
#include "symmetry.h"

using namespace rules;
using fixture::at;

namespace {

// A group's analysis facts, written on the string at `stone`.
struct Group {
    // Any stone of the string. prepareCase looks up its stringId and writes the facts on the whole
    // string.
    Point stone;
    // Written on every stone of the string, so a one-stone picture and a longer string read the
    // same code.
    int code;        // pointStatus of its stones
    int digit;       // stringGroupDigit
    int prio;        // weakGroupPriority
    // Every case that lists only four values gets size 2. The first key-point case's score of 12
    // is this 2 plus 10, as the whole-run test spells out as gs 2 + wn 0 + 10.
    int size = 2;    // groupSize (gs)
};

// A value written on one point of a board-shaped array.
struct Cell {
    // For a turned or mirrored case this point is mapped together with the picture.
    Point at;
    // Written as given, with no check against the table it lands in.
    int value;
};

using Rule = void (*)(choice::ShapeRun&);

// One call of one rule on one prepared position, with its expected output. The tables give the
// fields by position: what, rule, picture, mover, groups, marks, statuses, stringIds, expected,
// score.
struct RuleCase {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char* what;
    // The single rule-group function the case calls. It is nullptr where a test calls the
    // generator itself and uses only prepareCase.
    Rule rule;
    const char* picture;
    // The side to move; runCase derives the other side as mover ^ 4.
    int mover;
    // Groups are written in list order; a later group on the same string would overwrite an
    // earlier one.
    std::vector<Group> groups;
    std::vector<Cell> marks;     // keyPointMark
    // Written after the groups, so a status listed here overrides a group's code on the same
    // point.
    std::vector<Cell> statuses;  // pointStatus of single points
    std::vector<Cell> stringIds; // legality marks on empty points (1497)
    // Compared in order, so a case with two points also fixes which one comes first.
    std::vector<Point> expected; // empty: the rule stays silent
    // Every proposed candidate must carry this score; silent cases leave it 0 and never use it.
    int score = 0;
};

// The prepared position with the selector's tables cleared, then the case's facts written.
void prepareCase(GameState& g, const RuleCase& c) {
    // prepare builds the position and its analysis. The four tables below are then zeroed, so only
    // the facts this case lists reach the rule.
    choicetest::prepare(g, c.picture, c.mover);
    g.keyPointMark.fill(0);
    g.weakGroupPriority.fill(0);
    g.smallGroupDone.fill(0);
    g.weakNeighbourSize.fill(0);
    // For each group the code goes on all stones with its string id (board > 0 marks a stone). The
    // per-string tables are indexed by that id.
    for (const Group& gr : c.groups) {
        const int s = g.stringId[gr.stone];
        for (Point p = 0; p < kGridCells; ++p)
            if (g.board[p] > 0 && g.stringId[p] == s) g.pointStatus[p] = gr.code;
        g.stringGroupDigit[s] = gr.digit;
        g.weakGroupPriority[s] = gr.prio;
        g.groupSize[s] = gr.size;
        // Flags the string as the selector's worth pass would. Rule group 4 serves only flagged
        // strings, as KeyPointRulesFollowTheWorthFlags shows, so every listed group is flagged
        // here.
        g.smallGroupDone[s] = 1;
    }
    // Marks go first, then single statuses, then legality marks. The legality marks overwrite
    // stringId on empty points only after the group loop above has read the stone ids.
    for (const Cell& m : c.marks) g.keyPointMark[m.at] = m.value;
    for (const Cell& m : c.statuses) g.pointStatus[m.at] = m.value;
    for (const Cell& m : c.stringIds) g.stringId[m.at] = m.value;
}

// The first candidateCount entries of the list, in the order they were proposed.
std::vector<Point> candidates(const GameState& g) {
    return {g.candidatePoint.begin(), g.candidatePoint.begin() + g.choice.candidateCount};
}

// Prepares the case, makes one call of its rule, and checks both the candidate list and each
// score.
void runCase(const RuleCase& c) {
    SCOPED_TRACE(c.what);
    auto g = fixture::newGame();
    prepareCase(*g, c);
    // The run is built as (other side, mover). With mover B, B ^ 4 gives the same other colour as
    // the explicit {W, B} runs further down.
    choice::ShapeRun run{*g, c.mover ^ 4, c.mover};
    c.rule(run);
    // Compared as ordered vectors: the same points in another order fail.
    EXPECT_EQ(candidates(*g), c.expected);
    // The index is streamed, so a wrong score names its candidate.
    for (int i = 0; i < g->choice.candidateCount; ++i) EXPECT_EQ(g->candidateScore[i], c.score) << i;
}

// Short names keep the long case tables narrow.
constexpr int B = BLACK, W = WHITE;

// Rule groups 1 to 5. In the first case, white's lone stone at (5, 5) gets code 2103, digit 3,
// prio 13 and the default size 2, and the 77 mark on (6, 5) must be proposed with score 12. The
// same mark one jump away at (7, 5) is also taken, but a group with prio 12 and digit 2 leaves the
// rule silent. Rule group 2 takes the mover's mark 71 with score 7 but not 75 on the same point.
// Rule group 4 can propose another point than the marked one, (6, 7) for the mover's escape.
const RuleCase kKeyPointCases[] = {
    {"1: a 77 point next to the other's weak stone", choice::groupRuleKeyPoint77, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(6, 5), 77}}, {}, {}, {at(6, 5)}, 12},
    {"1: a 77 point one jump away through an empty point", choice::groupRuleKeyPoint77, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(7, 5), 77}}, {}, {}, {at(7, 5)}, 12},
    {"1: silent for a group with two life points (prio 12)", choice::groupRuleKeyPoint77, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(6, 5), 77}}, {}, {}, {}, 0},
    {"2: the mover's own key point 71", choice::groupRuleOwnKeyPoint, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(5, 4), 71}}, {}, {}, {at(5, 4)}, 7},
    {"2: silent on the other colour's key point", choice::groupRuleOwnKeyPoint, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(5, 4), 75}}, {}, {}, {}, 0},
    {"3: a shape point backed by a strong stone one jump away", choice::groupRuleTwoLibertyShape, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}, {at(5, 8), 500, 5, 0}}, {{at(5, 6), 2}}, {}, {},
     {at(5, 6)}, 6},
    {"3: silent without a strong stone near the point", choice::groupRuleTwoLibertyShape, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 2}}, {}, {}, {}, 0},
    {"4: the other's marked escape point next to the mover's stones", choice::groupRuleEscapeShape, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 75}}, {}, {}, {at(5, 6)}, 2},
    {"4: the mover's escape towards another group, in sounder shape", choice::groupRuleEscapeShape, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 71}}, {}, {}, {at(6, 7)}, 2},
    {"4: silent when no mover's stone is near the point", choice::groupRuleEscapeShape, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 75}}, {}, {}, {}, 0},
    {"5: the cutting point between a black and a white stone", choice::groupRuleCuttingPoint, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . X . O . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(6, 5), 15}}, {}, {}, {at(6, 5)}, 4},
    {"5: silent without the other's stone beyond the cut", choice::groupRuleCuttingPoint, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . X . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(6, 5), 15}}, {}, {}, {}, 0},
};

// Rule groups 6 to 17. Each silent case changes one fact of its proposing twin. For rule group 6
// it drops the second group with status -12 on (6, 4); for rule group 10 it sets both digits to 0;
// for rule group 16 it puts a black stone on (6, 5) in the way. The first case for rule group 17
// fills four full rows, and with the centre stone that makes 37 stones, past the move 35 its name
// gives. Its silent twin has only two stones. Most scores here are 2; rule group 10 gives 4, as do
// groups 16 and 5 before it.
const RuleCase kLineCases[] = {
    {"6: the two-point jump between the other's stones", choice::groupRuleJumpBetween, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O . . X . .
        . . X O . O . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2103, 3, 13}, {at(6, 4), -12, 0, 0}}, {}, {}, {}, {at(5, 5)}, 2},
    {"6: silent when the stone below the jump is not lost", choice::groupRuleJumpBetween, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X X . . . .
        . . . O . . X . .
        . . X O . O . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"7: second-line extension under the other's stone towards a friend", choice::groupRuleSecondLineToFriend, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O . X . . .
        . . X . . . . . .
        . . . . . . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {}, {}, {}, {at(8, 4)}, 2},
    {"7: silent with nothing pressing from above", choice::groupRuleSecondLineToFriend, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . X . . .
        . . X . . . . . .
        . . . . . . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"8: the diagonal beside the other's weak two-liberty stone", choice::groupRuleDiagonalBesideTwo, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 4), 2103, 3, 13}, {at(5, 4), 2102, 2, 12}}, {}, {}, {}, {at(5, 5)}, 2},
    {"8: silent when the two-liberty stone is settled", choice::groupRuleDiagonalBesideTwo, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . X O . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 4), 2103, 3, 13}, {at(5, 4), 1202, 2, 0}}, {}, {}, {}, {}, 0},
    {"9: join a dead stone to a group of its colour", choice::groupRuleJoinDeadGroup, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), -20, 2, 12}, {at(5, 7), 2102, 2, 12}}, {{at(5, 6), 1}}, {}, {},
     {at(5, 6)}, 2},
    {"9: silent without the mark 1 on the joining point", choice::groupRuleJoinDeadGroup, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), -20, 2, 12}, {at(5, 7), 2102, 2, 12}}, {}, {}, {}, {}, 0},
    {"10: the point between two dead groups, proposed from both sides", choice::groupRuleConnectDead, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), -20, 1, 0}, {at(5, 7), -30, 1, 0}}, {}, {}, {}, {at(5, 6)}, 4},
    {"10: silent when the other group has no life digit", choice::groupRuleConnectDead, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . X . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), -20, 0, 0}, {at(5, 7), -30, 0, 0}}, {}, {}, {}, {}, 0},
    {"11: slide under the other's third-line stone to a friend", choice::groupRuleThirdLineSlide, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2102, 2, 12}}, {}, {}, {}, {at(2, 6)}, 7},
    {"11: silent when the other's stone is short of liberties", choice::groupRuleThirdLineSlide, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2102, 2, 12}}, {}, {}, {}, {}, 0},
    {"12: the other's third-line extension is taken first", choice::groupRuleThirdLineExtension, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 3), 2103, 3, 13}}, {}, {}, {}, {at(3, 5)}, 2},
    {"12: silent without an opponent stone to extend towards", choice::groupRuleThirdLineExtension, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . X
        . . . . . . . . .)", B, {{at(3, 3), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"13: second-line jump towards the other's stone after move 10", choice::groupRuleLateLineShapes, R"(
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . X . X . . .
        . . O . O . . X .
        . X . . . O . . O)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(2, 7)}, 2},
    {"13: silent without the other's stone beyond", choice::groupRuleLateLineShapes, R"(
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . X . X . . .
        . . O . O . . X .
        . X . O . O . . O)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"13: silent before move 11", choice::groupRuleLateLineShapes, R"(
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"14: block under a third-line stone", choice::groupRuleBlockUnder, R"(
        . . . . . . . . .
        . . . . . O . . .
        . . . . X . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2103, 3, 13}}, {}, {}, {}, {at(2, 5)}, 2},
    {"14: silent when the other already stands on the far side", choice::groupRuleBlockUnder, R"(
        . . . . . . . . .
        . . O . . O . . .
        . . . . X . . . .
        . . . . . . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"15: the diagonal towards a settled friend a knight's move away", choice::groupRuleThirdLineWeak, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .)", B, {{at(4, 5), 2103, 3, 13}}, {}, {}, {}, {at(5, 4)}, 2},
    {"15: the diagonal under a pressed third-line stone to a friend", choice::groupRuleThirdLineWeak, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2103, 3, 13}}, {}, {}, {}, {at(2, 6)}, 2},
    {"15: silent for a group with prio 11", choice::groupRuleThirdLineWeak, R"(
        . . . . . . . . .
        . . . . . . X . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2101, 1, 11}}, {}, {}, {}, {}, 0},
    {"16: the extension mark 10 one jump away", choice::groupRuleExtensionMark10, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(7, 5), 10}}, {}, {}, {at(7, 5)}, 4},
    {"16: silent when the way to the mark is blocked", choice::groupRuleExtensionMark10, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(7, 5), 10}}, {}, {}, {}, 0},
    {"17: the other's extension mark 9 after move 35", choice::groupRuleExtensionMark89, R"(
        X O X O X O X O X
        X O X O X O X O X
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        X O X O X O X O X
        X O X O X O X O X)", B, {{at(5, 5), 2103, 3, 13}}, {{at(6, 5), 9}}, {{at(6, 5), 3000}}, {}, {at(6, 5)}, 2},
    {"17: silent before move 36", choice::groupRuleExtensionMark89, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(6, 5), 9}}, {{at(6, 5), 3000}}, {}, {}, 0},
};


// A lone stone of the given colour at (5, 5) with a filler stone in the corner.
constexpr const char* kLoneWhite = R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
// The mover's counterpart of kLoneWhite, for rules that read the mover's own group. It has a black
// stone at (5, 5), and the filler is a white stone at (1, 9) instead of a black one at (1, 1).
constexpr const char* kLoneBlack = R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";

// Rule groups 18 to 35; rule group 31 is tested on its own further down. Marks that the case names
// call c + 400, c + 800, c + 300 and c + 100 are written as the concrete values 405, 805, 801, 301
// and 101. Mark 16 counts only on a point whose stringId is MARK_SELF_ATARI. Rule group 22
// proposes two points in a fixed order, (6, 5) then (5, 6). For the mover's group with four life
// points, rule group 24 takes the 22 point on (4, 5) rather than the 801 point on (6, 5).
const RuleCase kEyeCases[] = {
    {"18: the other's mark 16 on the computer's self-atari point", choice::groupRuleSelfAtariMark16, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(5, 6), 16}}, {}, {{at(5, 6), MARK_SELF_ATARI}}, {at(5, 6)}, 2},
    {"18: silent on a plain free point marked 16", choice::groupRuleSelfAtariMark16, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(5, 6), 16}}, {}, {}, {}, 0},
    {"19: a free neighbour marked 11", choice::groupRuleMark11, kLoneBlack, B, {{at(5, 5), 2102, 2, 12}},
     {{at(4, 5), 11}}, {}, {}, {at(4, 5)}, 2},
    {"19: silent for prio 11", choice::groupRuleMark11, kLoneBlack, B, {{at(5, 5), 2101, 1, 11}}, {{at(4, 5), 11}},
     {}, {}, {}, 0},
    {"20: the second-line point under the opponent beside a", choice::groupRuleUnderBeside, R"(
        . . . . . . X . .
        . . . . . X . . .
        . . . O X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2102, 2, 12}}, {}, {}, {}, {at(2, 4)}, 2},
    {"20: silent without the opponent stone beside a", choice::groupRuleUnderBeside, R"(
        . . . . . . X . .
        . . . . . X . . .
        . . . . X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 5), 2102, 2, 12}}, {}, {}, {}, {}, 0},
    {"21: the diagonal link past the other's stone beside enclosed area", choice::groupRuleDiagonalLink, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X O . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {}, {{at(5, 3), 5000}}, {}, {at(4, 4)}, 2},
    {"21: silent without the other's stone", choice::groupRuleDiagonalLink, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {}, {{at(5, 3), 5000}}, {}, {}, 0},
    {"22: both free sides of a two-liberty stone", choice::groupRuleFreeSide, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {}, {}, {}, {at(6, 5), at(5, 6)}, 2},
    {"22: silent for a settled group", choice::groupRuleFreeSide, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 1105, 5, 0}}, {}, {}, {}, {}, 0},
    {"23: an eye vital point marked 13 on a diagonal", choice::groupRuleEyeVital13, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(4, 6), 13}}, {}, {}, {at(4, 6)}, 2},
    {"23: the five-point vital mark c + 400 next to the group", choice::groupRuleEyeVital13, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(5, 4), 405}}, {}, {}, {at(5, 4)}, 2},
    {"23: silent on a mark two away behind a stone", choice::groupRuleEyeVital13, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(5, 7), 13}}, {}, {}, {}, 0},
    {"24: the other's mark c + 800", choice::groupRuleMark800, kLoneWhite, B, {{at(5, 5), 2103, 3, 13}},
     {{at(6, 5), 805}}, {}, {}, {at(6, 5)}, 2},
    {"24: a mover's four-life group takes its eye point instead", choice::groupRuleMark800, kLoneBlack, B,
     {{at(5, 5), 2104, 4, 0}}, {{at(6, 5), 801}, {at(4, 5), 22}}, {}, {}, {at(4, 5)}, 2},
    {"24: silent for a mover's four-life group without an eye point", choice::groupRuleMark800, kLoneBlack, B,
     {{at(5, 5), 2104, 4, 0}}, {{at(6, 5), 801}}, {}, {}, {}, 0},
    {"25: the four-point vital diagonal of a group with prio 12", choice::groupRuleFourPointVital, kLoneBlack, B,
     {{at(5, 5), 2102, 2, 12}}, {{at(4, 4), 19}}, {}, {}, {at(4, 4)}, 2},
    {"25: the diagonal marked 17", choice::groupRuleFourPointVital, kLoneBlack, B, {{at(5, 5), 2103, 3, 13}},
     {{at(6, 6), 17}}, {}, {}, {at(6, 6)}, 2},
    {"25: silent when the side cell is taken", choice::groupRuleFourPointVital, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . O X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(4, 4), 19}}, {}, {}, {}, 0},
    {"26: an eye point beside the group, backed by its stone", choice::groupRuleEyeBeside, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(4, 6), 22}}, {}, {}, {at(4, 6)}, 2},
    {"26: the eye on the edge beside a 2-2 stone", choice::groupRuleEyeBeside, R"(
        . . . . . . . . O
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 2), 2102, 2, 12}}, {{at(2, 1), 22}}, {}, {}, {at(2, 1)}, 2},
    {"26: silent away from the 2-2 point", choice::groupRuleEyeBeside, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 3), 2102, 2, 12}}, {{at(3, 2), 22}}, {}, {}, {}, 0},
    {"27: the one-point-eye mark c + 300 below a stone in danger", choice::groupRuleMark300, kLoneBlack, B,
     {{at(5, 5), -2, 2, 12}}, {{at(6, 5), 301}}, {}, {}, {at(6, 5)}, 2},
    {"27: silent for the mark above the stone", choice::groupRuleMark300, kLoneBlack, B, {{at(5, 5), -2, 2, 12}},
     {{at(4, 5), 301}}, {}, {}, {}, 0},
    {"28: an eye point a knight's move away", choice::groupRuleEyePoints13, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(7, 6), 24}}, {}, {}, {at(7, 6)}, 2},
    {"28: the mark 350 on a diagonal", choice::groupRuleEyePoints13, kLoneWhite, B, {{at(5, 5), 2103, 3, 13}},
     {{at(6, 4), 350}}, {}, {}, {at(6, 4)}, 2},
    {"28: silent for prio 12", choice::groupRuleEyePoints13, kLoneWhite, B, {{at(5, 5), 2102, 2, 12}},
     {{at(5, 6), 24}}, {}, {}, {}, 0},
    {"29: an eye point whose diagonals the opponent cannot use", choice::groupRuleDeniedEye, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . X . . . .
        . . . X . . . . .
        . . . . X . . . .
        . . . X . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 22}}, {}, {}, {at(5, 6)}, 2},
    {"29: silent when one diagonal is still open", choice::groupRuleDeniedEye, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . X . . . .
        . . . X . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 6), 22}}, {}, {}, {}, 0},
    {"30: take the opponent stone in atari inside the eye", choice::groupRuleAtariInEye, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(5, 7), 25}}, {}, {}, {at(5, 7)}, 2},
    {"30: silent for the mover's prio 12 without a two-liberty neighbour", choice::groupRuleAtariInEye, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(5, 7), 25}}, {}, {}, {}, 0},
    {"32: the four-point vital point on a diagonal", choice::groupRuleFourPointVital13, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(4, 4), 20}}, {}, {}, {at(4, 4)}, 2},
    {"32: silent on the other colour's vital mark", choice::groupRuleFourPointVital13, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(4, 4), 19}}, {}, {}, {}, 0},
    {"33: the corner diagonal marked 4 from the 2-2 point", choice::groupRuleEdgeDiagonal4, R"(
        . . . . . . . . O
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 2), 2102, 2, 12}}, {{at(1, 1), 4}}, {}, {}, {at(1, 1)}, 2},
    {"33: silent in open space", choice::groupRuleEdgeDiagonal4, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 3), 2102, 2, 12}}, {{at(2, 2), 4}}, {}, {}, {}, 0},
    {"34: the other's small-group vital point", choice::groupRuleSmallGroupVital, kLoneWhite, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(5, 6), 12}}, {}, {}, {at(5, 6)}, 2},
    {"34: the mover takes the other liberty when the vital point is the opponent's self-atari",
     choice::groupRuleSmallGroupVital, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X X . .
        . . . . X . O X .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {{at(5, 6), 12}}, {}, {}, {at(6, 7)}, 2},
    {"34: silent for prio 12", choice::groupRuleSmallGroupVital, kLoneWhite, B, {{at(5, 5), 2102, 2, 12}},
     {{at(5, 6), 12}}, {}, {}, {}, 0},
    {"35: the one-point-eye mark c + 100 one jump away", choice::groupRuleMark100, kLoneBlack, B,
     {{at(5, 5), 2102, 2, 12}}, {{at(7, 5), 101}}, {}, {}, {at(7, 5)}, 2},
    {"35: silent when the jump is blocked", choice::groupRuleMark100, R"(
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12}}, {{at(7, 5), 101}}, {}, {}, {}, 0},
};

// All cases call rule group 37, whose score depends on the shape found: 2, 3, 5 or 10, with 10 for
// both captures of a cutting string. The hane-and-block case expects two points, (1, 6) then (2,
// 6), both with score 5. The straight-three pair differs only in the group's facts, 2103 with prio
// 13 against 1106 with prio 0, which alone makes the second silent.
const RuleCase kEyeShapeCases[] = {
    {"37: the first-line diagonal that closes an eye", choice::groupRuleEyeShapes, R"(
        . . O . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2104, 4, 0}}, {}, {}, {}, {at(1, 4)}, 2},
    {"37: the mover's diagonal eye point in settled area", choice::groupRuleEyeShapes, kLoneBlack, B,
     {{at(5, 5), 2103, 3, 13}}, {{at(4, 4), 22}}, {{at(4, 4), 3200}, {at(4, 5), 3200}}, {}, {at(4, 4)}, 2},
    {"37: take the other's first-line eye point when it is safe", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {{at(1, 5), 24}}, {}, {}, {at(1, 5)}, 5},
    {"37: capture the cutting string a weak group needs", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X . .
        . . . . X O . X .
        . . . . . . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {}, {}, {}, {at(6, 6)}, 10},
    {"37: silent beside a cutting string that escapes", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: descend to the first line beside the opponent", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . O X . . . .
        . . . O . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(1, 5)}, 3},
    {"37: the first-line hane and the second-line block that keep the other's base small", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . O . X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(1, 6), at(2, 6)}, 5},
    {"37: the mover's own first-line hane keeps its eye space", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . X . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(1, 6)}, 5},
    {"37: the middle of the other's straight three on the edge, once for the group", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X X X . . . . .
        O O O O X . . . .
        . . . O X . . . .)", B, {{at(8, 1), 2103, 3, 13}}, {}, {}, {}, {at(9, 2)}, 2},
    {"37: silent around a settled group", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X X X . . . . .
        O O O O X . . . .
        . . . O X . . . .)", B, {{at(8, 1), 1106, 6, 0}}, {}, {}, {}, {}, 0},
    {"37: break the other's first-line eye on its open diagonal", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . X . . . . .
        . . O . . . . . .
        . O . O . . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {{at(9, 3), 24}}, {}, {}, {at(8, 2)}, 5},
    {"37: keep the mover's first-line eye from being made false", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O . O . . . . .
        . . X . . . . . .
        . X . X . . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {{at(9, 3), 22}}, {}, {}, {at(8, 2)}, 3},
    {"37: the atari from outside that leaves the other only its own eye", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X . . . . . . .
        O O . . . . . . .
        . O X . . . . . .)", B, {{at(8, 1), 2103, 3, 13}}, {}, {}, {}, {at(8, 3)}, 5},
    {"37: the mover's string extends out before it must fill its own eye", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        O O . . . . . . .
        O O . . . . . . .
        X X . . . . . . .
        . X O . . . . . .)", B, {{at(8, 1), 2103, 3, 13}}, {}, {}, {}, {at(8, 3)}, 3},
    {"37: the gap between two second-line stones that closes a first-line eye", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . X . X . . . .
        . . . . . . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 3), 2103, 3, 13}, {at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(2, 4)}, 2},
    {"37: silent when the mover's wedge into the other's gap would be caught", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . O . O . . . .
        . . . O . . . . .
        . . . . . . . . X
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 3), 2103, 3, 13}, {at(2, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: silent on the block when the other's stone already stands above it", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . O . . . .
        . . . . . O X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
};

// The eye-space rules of rule group 37, each with a silent near miss. Shapes are set on
// different edges so that the orientations are exercised.
const RuleCase kEyeSpaceCases[] = {
    {"37: close the mouth of the mover's half eye on the first line", choice::groupRuleEyeShapes, R"(
        . . . . X . . O .
        . . . . X X X . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {at(1, 7)}, 3},
    {"37: silent when the mouth would not touch the group", choice::groupRuleEyeShapes, R"(
        . . . . X . . . O
        . . . . X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: occupy the mouth of the other's half eye in the centre", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . O . O . . . .
        . . O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X . . . . . . . .)", B, {{at(4, 3), 2103, 3, 13}}, {}, {}, {}, {at(6, 4)}, 5},
    {"37: silent when the stone in the mouth would be caught", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O O O . . . .
        . . O . O . . . .
        . . O . O . . . .
        . . . O . . . . .
        . . . . . . . . .
        X . . . . . . . .)", B, {{at(4, 3), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: the hane under the mover's shoulder stone at the end of the other's base", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . O X . . . . . .
        . O X . . . . . .
        . . X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 2), 2103, 3, 13}}, {}, {}, {}, {at(5, 2)}, 5},
    {"37: silent without the shoulder stone diagonally ahead", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . O X . . . . . .
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(3, 2), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: extend under the opponent's shoulder stone before its hane", choice::groupRuleEyeShapes, R"(
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . O . .
        . . . . X X . . .
        . . . . . . . . .)", B, {{at(8, 5), 2103, 3, 13}}, {}, {}, {}, {at(8, 7)}, 3},
    {"37: silent when the opponent stone stands two points ahead", choice::groupRuleEyeShapes, R"(
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . X X . . .
        . . . . . . . . .)", B, {{at(8, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: block the opponent's first-line hane under the mover's second-line stone", choice::groupRuleEyeShapes, R"(
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . X .
        . . . . . . . O O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 8), 2103, 3, 13}}, {}, {}, {}, {at(5, 9)}, 5},
    {"37: silent on the block while the push beside the hane is open", choice::groupRuleEyeShapes, R"(
        O . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . X .
        . . . . . . . X .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 8), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: connect the mover's diagonal after the peep", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}, {at(6, 6), 2103, 3, 13}}, {}, {}, {}, {at(6, 5)}, 2},
    {"37: cut the other's diagonal after the mover's peep", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O X . . .
        . . . . . O . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}, {at(6, 6), 2103, 3, 13}}, {}, {}, {}, {at(6, 5)}, 5},
    {"37: silent on a diagonal nobody has peeped at", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", B, {{at(5, 5), 2103, 3, 13}, {at(6, 6), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: capture the stone in atari a group one point short of life needs", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 5), 2103, 3, 13}, {at(5, 4), 2103, 3, 13}, {at(5, 6), 2103, 3, 13}}, {}, {},
     {}, {at(6, 5)}, 10},
    {"37: silent when taking the stone would retake a ko", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(4, 5), 2103, 3, 13}, {at(5, 4), 2103, 3, 13}, {at(5, 6), 2103, 3, 13}}, {}, {},
     {{at(6, 5), MARK_KO}}, {}, 0},
    {"37: the second-line extension towards the opponent that the wedge cannot stop", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . X . . . O . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 2), 2103, 3, 13}}, {}, {}, {}, {at(2, 4)}, 2},
    {"37: silent on an extension with no opponent ahead", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . X . . . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", B, {{at(2, 2), 2103, 3, 13}}, {}, {}, {}, {}, 0},
};


// The eye-making and eye-stealing moves of rule group 37, each with a silent near miss.
const RuleCase kEyeMoveCases[] = {
    {"37: the placement at the centre of the other's pyramid four", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X X X X . . . .
        O O O O X . . . .
        O . O O X . . . .
        . . . O X . . . .)", B, {{at(7, 1), 2103, 3, 13}}, {}, {}, {}, {at(9, 2)}, 5},
    {"37: silent in a square four, which has no single centre", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        X X X X X . . . .
        O O O O X . . . .
        . . O O X . . . .
        . . O O X . . . .)", B, {{at(7, 1), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: the mover takes the centre of its own bulky five", choice::groupRuleEyeShapes, R"(
        . . . . O X . . .
        . . . . O X X . .
        . . . . O X X X X
        . . . . O O O O O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(2, 6), 2103, 3, 13}}, {}, {}, {}, {at(1, 8)}, 2},
    {"37: capture the stone in atari that makes the mover's first-line eye false", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X X X . . . . .
        . X X O . . . . .
        . X . X X . . . .)", B, {{at(8, 3), 2103, 3, 12}}, {}, {}, {}, {at(8, 5)}, 2},
    {"37: silent on the capture when a second stone on the eye's other diagonal keeps it false", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        O . . . . . . . .
        O X X X . . . . .
        O O X O . . . . .
        . X . X X . . . .)", B, {{at(8, 3), 2103, 3, 12}}, {}, {}, {}, {}, 0},
    {"37: save the mover's stone that makes the other's first-line eye false", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O O O . X . . .
        . O O X . . . . .
        . O . O O . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {}, {}, {}, {at(8, 5)}, 5},
    {"37: silent on the rescue when the extended stones would stay in atari", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . O O O . X . . .
        . O O X . O . . .
        . O . O O . . . .)", B, {{at(8, 3), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: the first-line extension before the opponent's hane", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X . O . . .
        . . . X . . . . .)", B, {{at(9, 4), 2103, 3, 13}}, {}, {}, {}, {at(9, 5)}, 3},
    {"37: block the other's first-line extension under the mover's stone", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . . . . .
        . . O . . X . . .
        . . O O . . . . .)", B, {{at(9, 4), 2103, 3, 13}}, {}, {}, {}, {at(9, 5)}, 5},
    {"37: silent on the block when the blocking stone would be caught with its backing stone", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O . . O . . .
        . . O . . X O . .
        . . O O . . . . .)", B, {{at(9, 4), 2103, 3, 13}}, {}, {}, {}, {}, 0},
    {"37: silent on the extension when the first line beyond is already blocked", choice::groupRuleEyeShapes, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . X . O . . .
        . . . X . O . . .)", B, {{at(9, 4), 2103, 3, 13}}, {}, {}, {}, {}, 0},
};
}  // namespace

// Each table test runs every case in turn; the case name in runCase's trace tells which one
// failed.
TEST(GroupShapes, KeyPointRules) {
    // A case that fails does not stop the rest of the table, since runCase uses EXPECT checks.
    for (const RuleCase& c : kKeyPointCases) runCase(c);
}

TEST(GroupShapes, LineAndLinkRules) {
    // Rule groups 6 to 17.
    for (const RuleCase& c : kLineCases) runCase(c);
}

TEST(GroupShapes, EyeAndVitalPointRules) {
    // Rule groups 18 to 35, except 31.
    for (const RuleCase& c : kEyeCases) runCase(c);
}

TEST(GroupShapes, EyeShapeRules) {
    // Rule group 37, shapes around the edge and the cutting strings.
    for (const RuleCase& c : kEyeShapeCases) runCase(c);
}

TEST(GroupShapes, EyeSpaceRules) {
    // Rule group 37, half eyes, shoulders, peeps and ko.
    for (const RuleCase& c : kEyeSpaceCases) runCase(c);
}

TEST(GroupShapes, EyeMakingAndStealingMoves) {
    // Rule group 37, eye centres, false eyes and first-line extensions.
    for (const RuleCase& c : kEyeMoveCases) runCase(c);
}

// The point p of a picture under symmetry k.
Point mapPoint(Point p, int k) { return choicetest::mapAt(p / 21 - 5, p % 21 - 5, k); }

// Turns or mirrors each proposing case of the eye-space and eye-making tables seven ways, mapping
// the picture, the group stones, all three cell lists and the expected points the same way.
TEST(GroupShapes, EyeSpaceRulesInEveryOrientation) {
    // Each shape is written once for one edge or direction: every proposing case must
    // give the same point and score when its picture is turned or mirrored.
    std::vector<RuleCase> shapes(std::begin(kEyeSpaceCases), std::end(kEyeSpaceCases));
    // Every proposing case in these two tables expects a single point, so the ordered comparison
    // in runCase does not depend on proposal order after a turn.
    shapes.insert(shapes.end(), std::begin(kEyeMoveCases), std::end(kEyeMoveCases));
    for (const RuleCase& c : shapes) {
        // Silent cases are skipped, and only proposing ones are turned.
        if (c.expected.empty()) continue;
        // k runs from 1 to 7. The unturned cases already run in EyeSpaceRules and
        // EyeMakingAndStealingMoves.
        for (int k = 1; k < 8; ++k) {
            // Labels failures with the orientation; runCase adds the case name.
            SCOPED_TRACE(k);
            // picture keeps the turned text alive while t.picture points into it, until runCase
            // below returns.
            const std::string picture = choicetest::transformed(c.picture, k);
            // A copy, so the tables themselves keep their original points for the next k.
            RuleCase t = c;
            t.picture = picture.c_str();
            // mapPoint reads a point back as row p / 21 - 5 and column p % 21 - 5 before mapping
            // it. For example, at(2, 5) goes in as the pair (2, 5).
            for (Group& gr : t.groups) gr.stone = mapPoint(gr.stone, k);
            // Marks, statuses and legality marks move with the board, so each fact stays on the
            // same stone or point of the shape.
            for (auto* cells : {&t.marks, &t.statuses, &t.stringIds})
                for (Cell& cell : *cells) cell.at = mapPoint(cell.at, k);
            // The expected point is moved like the board, so the same shape must give the same
            // relative answer and score.
            for (Point& x : t.expected) x = mapPoint(x, k);
            runCase(t);
        }
    }
}

TEST(GroupShapes, KeyPointRulesFollowTheWorthFlags) {
    // Rule group 4 serves only strings the worth test flags. A lone unsettled white stone
    // out in the open is not worth it; once a settled black stone stands a knight's move
    // beyond its empty neighbour it is, and its marked escape point is taken.
    const char* picture = R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . X . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // Settled runs first; each pass builds a fresh game.
    for (bool settled : {true, false}) {
        SCOPED_TRACE(settled);
        auto g = fixture::newGame();
        // The black stone gets size 1. Settled gives it code 1105 with digit 5; unsettled gives
        // 2100 with digit 0.
        const Group black = settled ? Group{at(4, 7), 1105, 5, 0, 1} : Group{at(4, 7), 2100, 0, 0, 1};
        // prepareCase flags every listed group, so the flags are cleared and rebuilt below,
        // leaving worthTest alone to decide.
        prepareCase(*g, {"4", choice::groupRuleEscapeShape, picture, B, {{at(5, 5), 2102, 2, 12, 1}, black},
                         {{at(5, 6), 75}}, {}, {}, {}, 0});
        // The flags as the selector sets them: a string is flagged when one of its stones passes.
        g->smallGroupDone.fill(0);
        // Walks the move list from the newest move back to move 1. q > 0 skips passes, and
        // board[q] > 0 skips points whose stone is gone.
        for (int i = g->moveCount; i >= 1; --i) {
            const Point q = g->moveList[i];
            // One passing stone flags its whole string through stringId.
            if (q > 0 && g->board[q] > 0 && tactics::worthTest(*g, q)) g->smallGroupDone[g->stringId[q]] = 1;
        }
        // W is the other side and B the mover, as in runCase.
        choice::ShapeRun run{*g, W, B};
        choice::groupRuleEscapeShape(run);
        // Only with the settled black stone is white's 75 escape point (5, 6) proposed.
        EXPECT_EQ(candidates(*g), settled ? std::vector<Point>{at(5, 6)} : std::vector<Point>{});
    }
}

TEST(GroupShapes, KoStoneInTheEyeNeedsEnclosedSides) {
    // White's stone at 5,6 sits in black's one-point eye as a ko stone; black, the mover,
    // with a group of prio 12 fills the eye's last liberty at 5,7 (score gs - 3).
    RuleCase c{"31", choice::groupRuleKoInEye, R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . X . . .
        . . . . X O . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2102, 2, 12, 5}}, {{at(4, 5), 25}, {at(6, 5), 25}},
               {{at(4, 5), 3000}, {at(6, 5), 3000}, {at(4, 7), 3000}, {at(6, 7), 3000}}, {}, {}, 0};
    // c is shared by both iterations and true runs first, so the pop_back on the second iteration
    // removes the (6, 5) mark of 25 exactly once.
    for (bool enclosed : {true, false}) {
        SCOPED_TRACE(enclosed);
        auto g = fixture::newGame();
        // Removes the last mark, the 25 on (6, 5), leaving only the one on (4, 5).
        if (!enclosed) c.marks.pop_back();
        prepareCase(*g, c);
        // The white string at (5, 6) gets atariIsKo 5 after prepareCase, which does not write this
        // table.
        g->atariIsKo[g->stringId[at(5, 6)]] = 5;
        choice::ShapeRun run{*g, W, B};
        choice::groupRuleKoInEye(run);
        if (enclosed) {
            // With group size 5, the score gs - 3 in the comment above gives 5 - 3 = 2.
            ASSERT_EQ(candidates(*g), std::vector<Point>{at(5, 7)});
            EXPECT_EQ(g->candidateScore[0], 2);
        } else {
            // Without the second 25 mark, the rule proposes nothing.
            EXPECT_TRUE(candidates(*g).empty());
        }
    }
}

// Rule group 36 has two sources: a per-string eye point recorded earlier, and the marked second
// liberty of a two-liberty string.
TEST(GroupShapes, RecordedEyePointAndMarkedLiberty) {
    const char* picture = R"(
        . . . . . . . . X
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . X O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    {
        // A white group with three life points and an eye point recorded by the eye rules.
        auto g = fixture::newGame();
        // The white group at (5, 5) with three life points; no marks are set.
        prepareCase(*g, {"36", choice::groupRuleRecordedEye, picture, B, {{at(5, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0});
        // The recorded eye point is stored per string, under the string id of (5, 5).
        g->eyeRulePoint[g->stringId[at(5, 5)]] = at(6, 6);
        choice::ShapeRun run{*g, W, B};
        choice::groupRuleRecordedEye(run);
        EXPECT_EQ(candidates(*g), std::vector<Point>{at(6, 6)});
    }
    // MARK_KO and MARK_SUICIDE written into stringId on the empty point (6, 6) make it illegal for
    // the mover, so the recorded point must be passed by.
    for (int mark : {MARK_KO, MARK_SUICIDE}) {
        // In a later position the recorded point is a ko or suicide point for the side to
        // move: the rule passes it by instead of proposing a move the list must refuse.
        auto g = fixture::newGame();
        platform::RecordingScreen screen;
        g->screen = &screen;
        prepareCase(*g, {"36", choice::groupRuleRecordedEye, picture, B, {{at(5, 5), 2103, 3, 13}}, {}, {}, {}, {}, 0});
        g->eyeRulePoint[g->stringId[at(5, 5)]] = at(6, 6);
        // Written after prepareCase so the case's own stringIds, empty here, come first and cannot
        // overwrite it.
        g->stringId[at(6, 6)] = mark;
        choice::ShapeRun run{*g, W, B};
        choice::groupRuleRecordedEye(run);
        EXPECT_TRUE(candidates(*g).empty());
        // An empty Label19 shows that no proposal was refused.
        EXPECT_EQ(screen.text("Label19"), "") << "no refused proposal";
    }
    // Digit 3 must propose the marked liberty, and digit 1 must stay silent on the same facts.
    for (int digit : {3, 1}) {
        // The two-liberty white string: its liberty marked 14 when the other is open area.
        SCOPED_TRACE(digit);
        auto g = fixture::newGame();
        // The code 2100 + digit keeps code and digit in step, 2103 with 3 and 2101 with 1, with
        // prio 0 and the default size 2.
        prepareCase(*g, {"36", choice::groupRuleRecordedEye, picture, B, {{at(5, 5), 2100 + digit, digit, 0}}, {}, {},
                         {}, {}, 0});
        const int s = g->stringId[at(5, 5)];
        // White's stone at (5, 5) touches black on (4, 5) and (5, 4), leaving (5, 6) and (6, 5) as
        // its two liberties. Which one prepare stores first is read back here rather than assumed.
        const Point L1 = g->twoLibertyFirst[s], L2 = g->twoLibertySecond[s];
        // Guards that prepare recorded the two liberties at all, so a 0 is not then marked and
        // proposed as a point.
        ASSERT_NE(L1, 0);
        // Marks the second liberty 14.
        g->keyPointMark[L2] = 14;
        // Gives the first liberty the status 3100, which the case comment calls open area.
        g->pointStatus[L1] = 3100;
        choice::ShapeRun run{*g, W, B};
        choice::groupRuleRecordedEye(run);
        // With digit 3 the expected candidate is the liberty read back above, whichever of the two
        // points it is.
        EXPECT_EQ(candidates(*g), digit == 3 ? std::vector<Point>{L2} : std::vector<Point>{});
    }
}

// The corner sets on their first pass (f = the other side) and second pass (f = the mover).
void cornerAFirst(choice::ShapeRun& r) { choice::cornerShapesA(r, r.o, r.m, true); }
// The second pass swaps the colours so that f is the mover, and passes false for the last flag.
void cornerASecond(choice::ShapeRun& r) { choice::cornerShapesA(r, r.m, r.o, false); }
// Set B runs only on its first pass here.
void cornerBFirst(choice::ShapeRun& r) { choice::cornerShapesB(r, r.o, r.m, true); }

// Set A cases have no groups. The status on the clamping stone at (3, 2) is set directly: -1 lets
// the rule propose, and 1102 keeps it silent.
TEST(GroupShapes, CornerSets) {
    // Set A: a 2-2 stone with three liberties clamped by two stones of the other colour.
    const char* blackTwoTwo = R"(
        . . O . . . . . .
        . X . X . . . . .
        . O . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // blackTwoTwo with the colours swapped. The first pass stays silent on it, while the second
    // pass proposes (2, 3) for black.
    const char* whiteTwoTwo = R"(
        . . X . . . . . .
        . O . O . . . . .
        . X . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // blackTwoTwo mirrored left to right, so (3, 2) becomes (3, 8) and the hane (1, 2) becomes (1,
    // 8).
    const char* blackTwoTwoMirrored = R"(
        . . . . . . O . .
        . . . . . X . X .
        . . . . . . . O .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // Black's two stones at (2, 2) and (2, 3) are boxed in by white. The group's facts on (2, 3)
    // decide whether (1, 3) is proposed.
    const char* cornerB = R"(
        . . . O . . . . .
        . X X O . . . . .
        . O O . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)";
    // Set A proposes with score 10 and set B with 5. The two silent set-A cases differ from the
    // first only in the clamping stone's status or in the colours.
    const RuleCase cases[] = {
        {"A, first pass: the mover's hane on the first line", cornerAFirst, blackTwoTwo, B, {}, {},
         {{at(3, 2), -1}}, {}, {at(1, 2)}, 10},
        {"A, second pass: the mover's stones clamp the other's 2-2 stone", cornerASecond, whiteTwoTwo, B, {}, {},
         {{at(3, 2), -1}}, {}, {at(2, 3)}, 10},
        {"A, the same shape in the top-right corner", cornerAFirst, blackTwoTwoMirrored, B, {}, {},
         {{at(3, 8), -1}}, {}, {at(1, 8)}, 10},
        {"A, silent when the clamping stone is settled", cornerAFirst, blackTwoTwo, B, {}, {}, {{at(3, 2), 1102}}, {},
         {}, 0},
        {"A, silent with the colours the other way round", cornerAFirst, whiteTwoTwo, B, {}, {}, {{at(3, 2), -1}}, {},
         {}, 0},
        {"B, first pass: the first-line point beside a group one point short", cornerBFirst, cornerB, B,
         {{at(2, 3), 2104, 4, 0}}, {}, {}, {}, {at(1, 3)}, 5},
        {"B, silent when the group has three life points", cornerBFirst, cornerB, B, {{at(2, 3), 2103, 3, 13}}, {}, {},
         {}, {}, 0},
    };
    // Each corner helper is used as the case's rule, so runCase checks it like any rule group.
    for (const RuleCase& c : cases) runCase(c);
}

// refineExtension is given the other side, the mover, a stone a and its planned extension x. It
// returns a better point than x, or 0 to keep x.
TEST(GroupShapes, RefineExtensionFamilies) {
    struct Refine {
        const char* what;
        const char* picture;
        // a is the mover's stone and x the extension to refine.
        Point a, x;
        Point expected;  // 0: keep x
    };
    // In the first case, x = (4, 5) above a = (5, 5) has black's stone at (3, 4) on one front
    // diagonal, so (3, 6), the other one, is expected. With white directly behind a, the diagonal
    // (5, 6) beside a is taken. A second black stone beside a gives (2, 6) beyond x. The last
    // three cases use a = (5, 6) and x = (5, 5), except the open board, which keeps x.
    const Refine cases[] = {
        {"a stone diagonally in front: step to the other front diagonal", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . O
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 5), at(4, 5), at(3, 6)},
        {"pressed from behind: the diagonal beside the stone", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . O . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 5), at(4, 5), at(5, 6)},
        {"a second stone beside: the knight's point beyond x", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", at(5, 5), at(4, 5), at(2, 6)},
        {"a diagonal the reader confirms: an opponent stone on x would be caught", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . O X . X . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", at(5, 5), at(4, 5), at(3, 4)},
        {"with no opponent near: the knight's point beyond the diagonal between two stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . X . . .
        . . . X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", at(5, 6), at(5, 5), at(4, 3)},
        {"x already touching two safe stones: extend straight on past it", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . X . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", at(5, 6), at(5, 5), at(5, 4)},
        {"open board: keep the extension", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . O)", at(5, 5), at(4, 5), 0},
    };
    // Each case builds a fresh game with black to move.
    for (const Refine& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = fixture::newGame();
        choicetest::prepare(*g, c.picture, B);
        // refineExtension is called with (other side, mover) like the rules.
        EXPECT_EQ(choice::refineExtension(*g, W, B, c.a, c.x), c.expected);
    }
}

// The whole generator runs once on one prepared position, then the list, the scores and the
// handled marks are checked.
TEST(GroupShapes, WholeRunDedupesKeyPointsAndClearsHandledMarks) {
    // Two white stones of one weak group both find the 77 point between them: the proposed
    // set lets rule group 1 propose it once. The handled marks of later rule groups are all
    // cleared when the generator returns.
    auto g = fixture::newGame();
    // rule is nullptr because the test calls proposeGroupShapes itself, and prepareCase never
    // reads it.
    RuleCase c{"run", nullptr, R"(
        X . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . O . O . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)", B, {{at(5, 5), 2103, 3, 13}, {at(5, 7), 2103, 3, 13}}, {{at(5, 6), 77}, {at(4, 5), 13}},
               {}, {}, {}, 0};
    prepareCase(*g, c);
    // The whole generator, in rule-group order, so group 1's 77 point comes before group 23's
    // vital point.
    choice::proposeGroupShapes(*g, W, B);
    const auto list = candidates(*g);
    // At least the two points checked below; later rule groups may add more.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], at(5, 6));
    EXPECT_EQ(g->candidateScore[0], 12);  // once: gs 2 + wn 0 + 10
    EXPECT_EQ(list[1], at(4, 5));         // rule group 23's vital point, once for the group
    // The vital point 13 on (4, 5) gets score 2.
    EXPECT_EQ(g->candidateScore[1], 2);
    // After the run every handled mark is cleared; a single rule call leaves its mark, as the next
    // test shows.
    for (Point p = 0; p < kGridCells; ++p) ASSERT_EQ(g->regionMark[p], 0) << p;
}

TEST(GroupShapes, FourLifeMoverGroupIsHandledWithoutAProposal) {
    // Rule group 24 serves the mover's group with four life points even when it has no eye
    // point to take: later rule groups then leave it alone.
    auto g = fixture::newGame();
    // The mover's lone black group with four life points has an 801 mark but no 22 eye point.
    prepareCase(*g, {"24", choice::groupRuleMark800, kLoneBlack, B, {{at(5, 5), 2104, 4, 0}}, {{at(6, 5), 801}}, {}, {},
                     {}, 0});
    choice::ShapeRun run{*g, W, B};
    // A single rule call leaves its handled mark in place, unlike the whole generator.
    choice::groupRuleMark800(run);
    EXPECT_TRUE(candidates(*g).empty());
    // The group's stone carries kHandledMark, which is how later rule groups know to leave it
    // alone.
    EXPECT_EQ(g->regionMark[at(5, 5)], choice::kHandledMark);
    // The mark is cleared again, as the whole generator does before it returns.
    choice::clearHandled(*g);
}
