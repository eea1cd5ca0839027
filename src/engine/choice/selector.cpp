/*
 * Runs the move choice for one search node. selectMove stores the colours in g.choice, then fills
 * the candidate tables in a fixed order. It applies the root-only rules, builds the weak-group
 * tables and flags worthy strings, and runs the atari generators. It estimates the area, records
 * ko marks and threats, applies the remaining rules and generators, and then the knowledge-pattern
 * stages. tactics::pick then chooses, and searchPicks reads the picks. At the root, the analysis
 * tables are snapshotted before that search. comPassTest may then compare the result with
 * passProbe, which plays a pass and calls selectMove again with the colours swapped, and may
 * restore the snapshot and refuse the chosen point.
 */
#include "engine/choice/selector.h"

#include <iterator>
#include <string>
#include <utility>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "engine/choice/group_shapes.h"
#include "engine/choice/matchers.h"
#include "engine/choice/selector_rules.h"
#include "engine/choice/tactical_shapes.h"
#include "engine/tactics/atari.h"
#include "engine/tactics/candidates.h"
#include "engine/tactics/liberty_generators.h"
#include "engine/tactics/lookahead.h"
#include "engine/tactics/nets.h"
#include "engine/tactics/shape_rules.h"
#include "rules/count_estimate.h"
#include "rules/count_walk.h"
#include "rules/counting.h"
#include "rules/moves.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;
using tactics::propose;

namespace {

using rules::forEachString;

// The life digit of string v's group is low and its group is unsettled enough to count.
bool isWeakString(const GameState& g, Point s, int v) {
    // For example, a status of 1800 with a life digit of 2 counts as weak, while the same status
    // with a digit of 5 does not.
    return g.pointStatus[s] > 1500 && g.stringGroupDigit[v] < 4;
}

// Capture and rescue of strings in atari, string by string.
void atariGenerators(GameState& g, int o, int m) {
    // Captures of the other's one-liberty strings run before rescues of the mover's. Strings whose
    // key-point mark is 60 are skipped in both loops.
    forEachString(g, [&](Point s, int v) {
        if (g.keyPointMark[s] != 60 && g.board[s] == o && g.stringLiberties[s] == 1) {
            (void)v;
            tactics::captureGenerator(g, o, m, s);
        }
    });
    forEachString(g, [&](Point s, int) {
        if (g.keyPointMark[s] != 60 && g.board[s] == m && g.stringLiberties[s] == 1) tactics::rescueGenerator(g, o, m, s);
    });
    // Attack on the other's two-liberty strings and defence of the mover's. Only unmarked strings
    // qualify, and only those that flagWorthyStrings has flagged, so that function must run first.
    for (const auto& [colour, generator] : {std::pair{o, &tactics::twoLibertyAttack}, std::pair{m, &tactics::twoLibertyDefence}})
        forEachString(g, [&](Point s, int v) {
            if (g.keyPointMark[s] == 0 && g.board[s] == colour && g.stringLiberties[s] == 2 && g.smallGroupDone[v] != 0)
                generator(g, o, m, s);
        });
}

// Flags in smallGroupDone the strings one of whose stones passes the worth test.
void flagWorthyStrings(GameState& g) {
    // Newest stones are seen first. Pass entries (0) and cells with no stone are skipped. Each
    // string is tested until one of its stones passes, after which smallGroupDone keeps it from
    // being retested.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] <= 0) continue;
        const int v = g.stringId[q];
        if (g.smallGroupDone[v] == 0 && tactics::worthTest(g, q)) g.smallGroupDone[v] = 1;
    }
}

// The ko threats when the ko point K is the key point of a weak group.
void koThreats(GameState& g, int o, int m, Point K) {
    // Only a key-point mark whose tens digit is 7 (70 to 79) triggers the threats. Each threat
    // that exists gets bonus 5.
    if (g.keyPointMark[K] / 10 != 7) return;
    for (const Point x : {tactics::moverKoThreat(g, m), tactics::otherKoThreat(g, o)})
        if (x > 0) propose(g, x, 5);
}

// The per-string generators late in the run (before the nets): the two-liberty shape
// generator, then the three-liberty attack and defence of worthy strings.
void lateStringGenerators(GameState& g, int o, int m) {
    // Runs for strings of either colour, passing the string's own colour, with no key-point or
    // worthiness filter.
    forEachString(g, [&](Point s, int) {
        if (g.stringLiberties[s] == 2 && g.pointStatus[s] > 0) tactics::twoLibertyShapeGenerator(g, g.board[s], s);
    });
    for (const auto& [colour, generator] :
         {std::pair{o, &tactics::threeLibertyAttack}, std::pair{m, &tactics::threeLibertyDefence}})
        forEachString(g, [&](Point s, int v) {
            // Three-liberty work is limited to unmarked, worthy strings that have no atari
            // neighbour and a status above 1.
            if (g.keyPointMark[s] == 0 && g.smallGroupDone[v] != 0 && g.atariNeighbour[v] == 0 && g.board[s] == colour &&
                g.stringLiberties[s] == 3 && g.pointStatus[s] > 1)
                generator(g, o, m, s);
        });
}

// The root's assessment of the position before the move, with its trace lines.
void rootAssessment(GameState& g) {
    // The margin is taken from the computer's side. For example, with the computer black, scores
    // of 60 and 55 give a margin of 5. Without handicap, assessedMargin drops to 0 while rawMargin
    // stays at 5.
    scoreEstimate(g);
    g.blackScore += g.tactics.blackAssessBonus;
    g.whiteScore += g.tactics.whiteAssessBonus;
    const int margin = g.computerIsBlack ? g.blackScore - g.whiteScore : g.whiteScore - g.blackScore;
    g.assessedMargin = g.choice.rawMargin = margin;
    g.screen->appendTrace("前局面形勢");
    g.screen->appendTrace(std::to_string(g.blackScore) + "  " + std::to_string(g.whiteScore) + "  " +
                          std::to_string(margin));
    if (g.handicap == 0) {
        g.assessedMargin += g.computerIsBlack ? -5 : 5;
        g.screen->appendTrace(estimateText(g, g.assessedMargin));
    }
    g.screen->appendTrace("-----------");
}

// The ko point next to the last move p (stringId 600), or 0.
Point koBeside(const GameState& g, Point p) {
    // Returns the first neighbour carrying the ko mark, in kNeighbourSteps order.
    for (int d : kNeighbourSteps)
        if (g.stringId[p + d] == MARK_KO) return p + d;
    return 0;
}

// Marks the strings beside the ko point K that have more than one liberty.
void markKoSides(GameState& g, Point K) {
    // Cleared first, so marks from an earlier ko never carry over.
    g.koSideString.fill(0);
    for (int d : kNeighbourSteps) {
        const Point n = K + d;
        if (g.board[n] > 0 && g.stringLiberties[n] > 1) g.koSideString[g.stringId[n]] = 1;
    }
}

// Removes key-point marks that a weak neighbouring string makes pointless.
void cleanKeyPoints(GameState& g) {
    // Only stones with positive status are considered. The skip at an own weak diagonal leaves
    // marks near a weak own stone untouched.
    for (int i = g.moveCount; i >= 1; --i) {
        const Point q = g.moveList[i];
        if (q <= 0 || g.board[q] <= 0 || g.pointStatus[q] <= 0) continue;
        // c ^ 4 is taken as the opposite colour. The mark is 1 for a black stone's points and 2
        // for a white stone's points.
        const int c = g.board[q], e = c ^ 4, mark = c == BLACK ? 1 : 2;
        auto weakOwn = [&](Point x) { return g.board[x] == c && g.pointStatus[x] < 0; };
        if (weakOwn(q - 22) || (weakOwn(q - 20) && weakOwn(q + 20)) || weakOwn(q + 22)) continue;
        for (int d : kNeighbourSteps) {
            const Point n = q + d;
            if (g.board[n] != e || g.stringLiberties[n] >= 4 || g.pointStatus[n] >= 0) continue;
            // For example, with the weak enemy below q (d = 21), x is q ± 1 and between is x + 21.
            // The mark on x is cleared only if between holds c with q's status.
            const int across = (d == 21 || d == -21) ? 1 : 21;
            for (int side : {across, -across}) {
                const Point x = q + side;
                const Point between = x + d;
                if (g.keyPointMark[x] == mark && g.board[between] == c && g.pointStatus[between] == g.pointStatus[q])
                    g.keyPointMark[x] = 0;
            }
        }
        for (int d : {-22, -20, 20, 22}) {
            const Point n = q + d;
            if (g.board[n] != e || g.stringLiberties[n] >= 3 || g.pointStatus[n] >= 0) continue;
            // For example, with d = -22 the two cleared points are q - 21 and q - 1. Both also
            // touch the weak diagonal stone.
            const int vertical = (d == -22 || d == -20) ? -21 : 21;
            const int horizontal = (d == -22 || d == 20) ? -1 : 1;
            for (Point x : {q + vertical, q + horizontal})
                if (g.keyPointMark[x] == 15 || g.keyPointMark[x] == mark) g.keyPointMark[x] = 0;
        }
    }
}

// Net generators for strings with two or three liberties that are not already lost.
void netGenerators(GameState& g) {
    forEachString(g, [&](Point s, int) {
        const int libs = g.stringLiberties[s];
        // Strings with status 1 or below, or with liberty counts other than 2 or 3, get no net.
        if (g.pointStatus[s] <= 1 || (libs != 2 && libs != 3)) return;
        const int c = g.board[s];
        // No net is generated for a string that twoMoveCapture already reports as capturable by
        // the opposite colour.
        if (tactics::twoMoveCapture(g, c ^ 4, s, 2)) return;
        if (libs == 2)
            tactics::netGenerator2(g, c, c ^ 4, s);
        else
            tactics::netGenerator3(g, c, c ^ 4, s);
    });
}

// Shows a knowledge stage's proposal at the root (remembered in *field when given) and
// proposes it with the bonus s.
void knowledgeProposal(GameState& g, const char* label, const PatternMatch& match, int s, int* field) {
    if (!match) return;
    // The trace and the remembered field are written only at the root, but the proposal is made at
    // every depth. Rows and columns are shown minus 5.
    if (g.searchDepth == 0) {
        const Point p = match.point;
        g.screen->appendTrace(std::string(label) + std::to_string(match.record));
        g.screen->appendTrace(std::to_string(g.rowOf[p] - 5) + "  " + std::to_string(g.colOf[p] - 5) + "   " +
                              std::to_string(s));
        g.screen->appendTrace("------------");
        if (field != nullptr) *field = p;
    }
    propose(g, match.point, s);
}

// The knowledge stages: corner, corner area, edge, band and guarded band patterns.
void knowledgeStages(GameState& g) {
    // The bonus is 1 at look-ahead level 1 and 3 otherwise. The four file stages stop at depth 6,
    // and the shape stage and guarded band stage stop at depth 7.
    const int s = g.lookAheadLevel == 1 ? 1 : 3;
    auto& c = g.choice;
    if (g.searchDepth < 6) {
        knowledgeProposal(g, "四隅  No.", matchCornerPatterns(g, analysis::kYonsumi1), s, &c.patternMoveCorner1);
        knowledgeProposal(g, "隅(2)  No.", matchAreaPatterns(g, analysis::kPattern2), s, &c.patternMoveCorner2);
        knowledgeProposal(g, "四辺  No.", matchOffsetPatterns(g, analysis::kYonhen0, Placement::Edge, BodyTest::Plain), s,
                          &c.patternMoveSide);
        knowledgeProposal(g, "*全局 No.", matchOffsetPatterns(g, analysis::kMidway0, Placement::Band, BodyTest::Plain), s,
                          &c.patternMoveAll1);
    }
    if (g.searchDepth < 7) {
        const Point p = proposeTacticalShape(g, c.otherColour, c.moverColour);
        // A root shape proposal sets trustSingleCandidate, which makes comPassTest keep the
        // searched value.
        if (p > 0 && g.searchDepth == 0) g.trustSingleCandidate = 1;
        knowledgeProposal(g, "P(1)  No.", PatternMatch{p, c.shapeRuleNo}, s, nullptr);
        knowledgeProposal(g, "全局  No.", matchOffsetPatterns(g, analysis::kMidway2, Placement::Band, BodyTest::Guarded),
                          s, &c.patternMoveAll2);
    }
}

// True when the chosen move came from one of the knowledge stages of this turn.
bool isPatternMove(const GameState& g, Point p) {
    const auto& c = g.choice;
    return p == c.patternMoveAll1 || p == c.patternMoveAll2 || p == c.patternMoveCorner1 ||
           p == c.patternMoveCorner2 || p == c.patternMoveSide;
}

// The Com Pass test at the root: refuses the best move (carry-over, 4500) when passing
// is worth more to the mover; otherwise returns v.
int comPassTest(GameState& g, int o, int m, int k, int v) {
    const int raw = g.choice.rawMargin;
    // The probe is skipped in the opening (5 moves or fewer), with more than 3 picks, when the
    // value already reaches the raw margin, and when a knowledge stage chose the move.
    if (g.moveCount <= 5 || k > 3 || g.trustSingleCandidate != 0 || v >= raw || isPatternMove(g, g.chosenMove))
        return v;
    // For example, an assessed margin of 12 with raw 8 and v 7 keeps v, since the loss of 1 is
    // below 2.
    if (g.assessedMargin > 10 && raw - v < 2) return v;
    const Point p = g.chosenMove;
    g.screen->appendTrace("Com Pass");
    g.screen->appendTrace(std::to_string(g.rowOf[p]) + "  " + std::to_string(g.colOf[p]));
    const int w = passProbe(g, o, m);
    g.screen->appendTrace(std::to_string(raw) + "  " + std::to_string(v) + "  " + std::to_string(w));
    if (w > v) g.screen->appendTrace("- 繰り越し -");
    g.screen->appendTrace("------------");
    // For example, with v = 3 and pass value w = 6, the pass wins. The snapshot taken before the
    // search then undoes the tables that passProbe's reanalysis overwrote. The chosen point is
    // marked in stringId so it is not chosen on the next pass.
    if (w <= v) return v;
    restoreSnapshot(g);
    g.stringId[p] = MARK_PASS_REFUSED;
    return kSelectCarryOver;
}

}  // namespace

void buildWeakGroupTables(GameState& g) {
    g.weakGroupPriority.fill(0);
    g.smallGroupDone.fill(0);
    g.weakNeighbourSize.fill(0);
    forEachString(g, [&](Point s, int v) {
        if (!isWeakString(g, s, v)) return;
        g.fillCount = v;
        g.fillOther = g.board[s] ^ 4;
        g.fillTally = g.groupSize[v];
        addNearStrings(g);
        // For example, digit 2 with status 1800 gives priority 22, and digit 2 with status 2500
        // gives 12.
        g.weakGroupPriority[v] = g.stringGroupDigit[v] + (g.pointStatus[s] <= 2000 ? 20 : 10);
    });
}

namespace {

// The analysis tables the selector saves before its look-ahead, in snapshot order.
constexpr rules::Grid GameState::*kSnapshotGrids[] = {&GameState::stringLiberties, &GameState::stringId,
                                                       &GameState::pointStatus, &GameState::keyPointMark};
constexpr rules::StringTable GameState::*kSnapshotTables[] = {
    &GameState::stringSize,       &GameState::groupSize,        &GameState::atariLiberty,
    &GameState::atariIsKo,        &GameState::atariEscape,      &GameState::recaptureOf,
    &GameState::twoLibertyFirst,  &GameState::twoLibertySecond, &GameState::stringGroupDigit,
    &GameState::stringGroupCode,  &GameState::enclosingGroup,   &GameState::atariNeighbour};

}  // namespace

void takeSnapshot(GameState& g) {
    for (std::size_t i = 0; i < std::size(kSnapshotGrids); ++i) g.selectorSnapshot[i] = g.*kSnapshotGrids[i];
    for (std::size_t i = 0; i < std::size(kSnapshotTables); ++i) g.selectorStringSnapshot[i] = g.*kSnapshotTables[i];
    g.choice.snapshotStringTotal = g.stringTotal;
    g.choice.snapshotSideCode = g.tactics.computerSideCode;
}

void restoreSnapshot(GameState& g) {
    for (std::size_t i = 0; i < std::size(kSnapshotGrids); ++i) g.*kSnapshotGrids[i] = g.selectorSnapshot[i];
    for (std::size_t i = 0; i < std::size(kSnapshotTables); ++i) g.*kSnapshotTables[i] = g.selectorStringSnapshot[i];
    g.stringTotal = g.choice.snapshotStringTotal;
    g.tactics.computerSideCode = g.choice.snapshotSideCode;
}

int selectMove(GameState& g, int o, int m) {
    if (g.abortSearch) return kSelectAborted;
    g.choice.otherColour = o;
    g.choice.moverColour = m;
    const bool root = g.searchDepth == 0;
    const Point p = g.moveList[g.moveCount];

    if (root && p > 0) {
        ruleMutualAtari(g, p);
        ruleExtendBesideTwoLiberties(g, p);
    }
    ruleLoneStoneInAtari(g);
    buildWeakGroupTables(g);
    flagWorthyStrings(g);
    atariGenerators(g, o, m);
    estimateArea(g);
    if (root && g.moveCount > 1) rootAssessment(g);
    if (p > 0) {
        const Point K = koBeside(g, p);
        if (K != 0) {
            markKoSides(g, K);
            koThreats(g, o, m, K);
        }
    }
    if (root && p > 0) {
        ruleFirstLineBlock(g, p);
        ruleSecondLineBlock(g, p);
        ruleStopSecondLineCrawl(g, p);
        ruleSecondLineSlide(g, p);
        ruleKeepLead(g, p);
    }
    cleanKeyPoints(g);
    ruleCuttingPoints(g);
    ruleClampedThreeLiberties(g);
    lateStringGenerators(g, o, m);
    netGenerators(g);
    tactics::generateTwoLibertyRules(g, o, m);
    tactics::generateThreeLibertyRules(g, o, m);
    tactics::generateFourLibertyRules(g, o, m);
    tactics::generateStoneShapes(g, o, m);
    if (g.moveCount > 2) proposeGroupShapes(g, o, m);
    if (root) tactics::showCandidates(g);
    knowledgeStages(g);

    const int k = tactics::pick(g);
    if (g.pickCount == 0) return k > 0 ? kSelectChosen : kSelectNone;
    // Taken only when the move count is above 5, which is the same bound under which comPassTest
    // may restore it.
    if (root && g.moveCount > 5) takeSnapshot(g);
    // With no pick, the static score is returned with tactics::kStaticMarker added. passProbe
    // strips the marker again from values above 2000.
    if (k == 0) return tactics::kStaticMarker + scoreFor(g, m);
    const int v = tactics::searchPicks(g, o, m, k);
    if (!root) return v;
    return comPassTest(g, o, m, k, v);
}

int passProbe(GameState& g, int o, int m) {
    clearEmptyMarks(g);
    ++g.searchDepth;
    // The pass is pushed as a 0 entry and the computer's side is flipped, so selectMove(g, m, o)
    // reads the position with the other colour to move. Depth, move count and side are undone
    // afterwards, but the analysis tables are not.
    g.moveList[++g.moveCount] = 0;
    g.lookAheadValues[0] = 0;
    afterMove(g, o, m);
    g.computerIsBlack ^= 1;
    markComputerPoints(g, m, o);
    analysis::analysePosition(g);
    int w = selectMove(g, m, o);
    g.searchBounds[1] = 1000;
    g.cutFlag = 0;
    --g.searchDepth;
    --g.moveCount;
    g.computerIsBlack ^= 1;
    return w > 2000 ? w - tactics::kStaticMarker : w;
}

}  // namespace choice
