#include "engine/choice/driver.h"

#include <string>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "engine/choice/boundary_rules.h"
#include "engine/choice/cleanup_rules.h"
#include "engine/choice/endgame.h"
#include "engine/choice/invasion.h"
#include "engine/choice/matchers.h"
#include "engine/choice/opening.h"
#include "engine/choice/selector.h"
#include "engine/choice/territory_rules.h"
#include "rules/moves.h"
#include "rules/repetition.h"
#include "rules/strings.h"

namespace choice {

using namespace rules;

namespace {

// The look-ahead state remembered before the selector, for the restore check.
struct RootState {
    int moveCount, whitePrisoners, blackPrisoners, computerIsBlack;
};

RootState rememberRoot(const GameState& g) {
    return {g.moveCount, g.whitePrisoners, g.blackPrisoners, g.computerIsBlack};
}

// True when the selector left the position and the look-ahead state as they were;
// otherwise reports "tansaku err !" with the numbers that differ.
bool restoreCheck(GameState& g, const RootState& r) {
    bool ok = g.moveCount == r.moveCount && g.whitePrisoners == r.whitePrisoners &&
              g.blackPrisoners == r.blackPrisoners && g.computerIsBlack == r.computerIsBlack &&
              g.searchDepth == 0 && g.cutFlag == 0 && g.stackTop == 0;
    for (int i = 1; i <= 5; ++i) ok &= g.searchBounds[i] == (i % 2 == 1 ? 1000 : -1000);
    if (ok) return true;
    auto n = [](int v) { return std::to_string(v); };
    g.screen->setText("Label20", "tansaku err !");
    g.screen->setText("Label11", n(g.moveCount) + " " + n(r.moveCount) + " " + n(g.computerIsBlack) + " " +
                                     n(r.computerIsBlack));
    g.screen->setText("Label13", n(r.whitePrisoners) + " " + n(g.whitePrisoners) + " " + n(r.blackPrisoners) + " " +
                                     n(g.blackPrisoners));
    g.screen->setText("Label19", n(g.searchDepth) + " " + n(g.cutFlag) + " " + n(g.stackTop));
    return false;
}

// A knowledge stage of the driver: on a match the point is chosen and traced.
bool patternStage(GameState& g, const PatternMatch& match, int code) {
    if (!match) return false;
    g.chosenMove = match.point;
    g.choice.traceRuleNo = match.record;
    showStage(g, code);
    return true;
}

// A generator stage of the driver: a point > 0 is chosen and traced.
bool generatorStage(GameState& g, Point p, int code) {
    if (p <= 0) return false;
    g.chosenMove = p;
    showStage(g, code);
    return true;
}

// True when a neighbour of the last move carries the ko mark: the computer may not retake.
bool lastMoveBesideKo(const GameState& g) {
    const Point p = g.moveList[g.moveCount];
    if (p <= 0) return false;
    for (int d : kNeighbourSteps)
        if (g.stringId[p + d] == MARK_KO) return true;
    return false;
}

}  // namespace

int laterStages(GameState& g, int o, int m) {
    if (patternStage(g, matchOffsetPatterns(g, analysis::kMidway1, Placement::Edge, BodyTest::Guarded), kStageEdge1))
        return 1;
    if (generatorStage(g, proposeBoundaryMove(g, o, m), kStageBoundary)) return 1;
    if (g.moveCount > 1 &&
        patternStage(g, matchOffsetPatterns(g, analysis::kYose1, Placement::Edge, BodyTest::Guarded), kStageEdge2))
        return 1;
    if (patternStage(g, matchOffsetPatterns(g, analysis::kMidway3, Placement::Band, BodyTest::Guarded), kStageBand3))
        return 1;
    if (generatorStage(g, proposeTerritoryMove(g, o, m), kStageTerritory)) return 1;
    if (g.moveCount > 5 && g.assessedMargin < -1 && generatorStage(g, proposeInvasion(g, o, m), kStageInvasion))
        return 1;
    if (patternStage(g, matchOffsetPatterns(g, analysis::kMidway4, Placement::Band, BodyTest::Guarded), kStageBand4))
        return 1;
    if (patternStage(g, matchOffsetPatterns(g, analysis::kYose2, Placement::Edge, BodyTest::Guarded), kStageEdge3))
        return 1;
    if (generatorStage(g, proposeCleanupMove(g, o, m), kStageCleanup)) return 1;
    if (lastMoveBesideKo(g) && generatorStage(g, proposeKoThreat(g, o, m), kStageKoThreat)) return 1;
    if (g.moveCount > 5) {
        playEndgameFallback(g, o, m);
        showStage(g, kStageEndgame);
        return 1;
    }
    return 0;
}

namespace {

// The stage's label in the trace and whether the record or rule number follows it.
bool stageLabel(int code, std::string& label) {
    switch (code) {
        case kStageOpening: label = " -- 空隅 --"; return false;
        case kStageArea: label = "S(1)"; return true;
        case kStageEdge1: label = "E(1)"; return true;
        case kStageBoundary: label = "P(2)"; return true;
        case kStageEdge2: label = "E(2)"; return true;
        case kStageBand3: label = "A(3)"; return true;
        case kStageTerritory: label = "P(3)"; return true;
        case kStageInvasion: label = "- 勝負(1) -"; return false;
        case kStageBand4: label = "A(4)"; return true;
        case kStageEdge3: label = "E(3)"; return true;
        case kStageCleanup: label = "P(4)"; return true;
        case kStageKoThreat: label = "- 勝負(2) -"; return false;
        case kStageEndgame: label = "終盤 "; return true;
        default: label.clear(); return false;
    }
}

}  // namespace

void showStage(GameState& g, int code) {
    std::string label;
    const bool numbered = stageLabel(code, label);
    if (label.empty()) return;
    if (numbered) label += "--No." + std::to_string(g.choice.traceRuleNo);
    g.screen->appendTrace(label);
    const Point p = g.chosenMove;
    g.screen->appendTrace(std::to_string(g.rowOf[p] - 5) + "   " + std::to_string(g.colOf[p] - 5));
    g.screen->appendTrace("------------");
}

int chooseComputerMove(GameState& g, int o, int m) {
    auto& c = g.choice;
    c.otherColour = c.rootOtherColour = o;
    c.moverColour = c.rootMoverColour = m;
    g.screen->setText("Memo1", "");
    if (g.moveCount > 1) analysis::analysePosition(g);
    if (g.moveCount < 8 && chooseOpeningMove(g)) {
        showStage(g, kStageOpening);
        return 1;
    }
    if (patternStage(g, matchAreaPatterns(g, analysis::kPattern1), kStageArea)) return 1;

    c.patternMoveAll1 = c.patternMoveAll2 = c.patternMoveCorner1 = c.patternMoveCorner2 = c.patternMoveSide = 0;
    g.pickCount = 0;
    g.trustSingleCandidate = 0;
    const Point last = g.moveList[g.moveCount];
    if (g.showSearch && last > 0) g.screen->drawStone(last, m ^ 4, 0);

    const RootState before = rememberRoot(g);
    const int r = selectMove(g, o, m);
    if (r != kSelectNone) {
        g.searchBounds[0] = -1000;
        if (r == kSelectChosen) return 1;
        if (!restoreCheck(g, before)) return 0;
        if (r != kSelectCarryOver) return 1;
    }
    c.otherColour = c.rootOtherColour;
    c.moverColour = c.rootMoverColour;
    return laterStages(g, o, m);
}

int computerMove(GameState& g) {
    const int computer = g.computerIsBlack ? BLACK : WHITE;
    const int human = computer ^ 4;
    g.abortSearch = 0;
    markComputerPoints(g, human, computer);
    // The look-ahead and the pass probe leave the labels and marks of the positions they
    // read; the position itself is unchanged, so its own are put back for the caller.
    const Grid labels = g.stringId;
    const int chosen = chooseComputerMove(g, human, computer);
    g.stringId = labels;
    if (chosen == 0) return -1;
    // A point the position's marks refuse (suicide, ko) is never played: random choice instead.
    if (g.chosenMove > 0 && !isPlayable(g, g.chosenMove)) return -1;
    // A move that brings back an earlier whole-board position would let a double ko go
    // round for ever: the computer passes instead.
    if (g.chosenMove > 0 && repeatsEarlierPosition(g, g.chosenMove, computer)) g.chosenMove = 0;
    return g.chosenMove;
}

}  // namespace choice
