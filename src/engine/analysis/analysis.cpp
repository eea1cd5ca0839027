#include "engine/analysis/analysis.h"

#include <algorithm>

#include "engine/analysis/area_map.h"
#include "engine/analysis/corner_shapes.h"
#include "engine/analysis/eye_shapes.h"
#include "engine/analysis/edge_shapes.h"
#include "engine/analysis/groups.h"
#include "engine/analysis/races.h"
#include "engine/analysis/small_groups.h"
#include "engine/analysis/weak_groups.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::BLACK;
using rules::EMPTY;
using rules::isStone;
using rules::kOrthogonal;
using rules::WHITE;

namespace {

constexpr int kRegion = 3900;

// Step 6: strings of unsettled groups with no way out count as dead for the eye rules.
void markHopelessStrings(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        const int code = g.pointStatus[s];
        if (!isUnsettled(code)) return;
        if (g.atariIsKo[id] != 0 || g.atariEscape[id] != 0 || g.recaptureOf[id] != 0) return;
        const int own = g.board[s], opp = rules::opponent(own), area = enclosedCode(own);
        for (Point x = 132; x <= 308; ++x) {  // the stones of the group
            if (g.board[x] != own || g.pointStatus[x] != code) continue;
            for (int d : kOrthogonal) {
                const Point n = x + d;
                if (g.board[n] == EMPTY && g.pointStatus[n] == area) return;
                if (g.board[n] == opp && g.stringLiberties[n] == 1 && g.atariEscape[g.stringId[n]] == 0) return;
            }
        }
        for (Point x = 132; x <= 308; ++x)
            if (g.board[x] == own && g.stringId[x] == id) g.regionMark[x] = 1;
    });
}

// Step 7: the corner and side eye shapes of the knowledge, string by string.
void knowledgeEyeShapes(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        if (g.stringLiberties[s] <= 1 || g.eyeShapeMark[id] != 0) return;
        auto& a = g.analysis;
        a.eyeColour = g.board[s];
        a.eyeOpponent = rules::opponent(a.eyeColour);
        a.eyeString = id;
        setEyeIsComputers(g);
        const int life = matchEyeShape(g);
        if (life > 0) raiseLife(g, g.pointStatus[s], life);
    });
}

// Step 8: every enclosed region next to a group is evaluated once.
void eyeSpaces(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int own = g.board[s];
        const int area = enclosedCode(own);
        const Point candidates[8] = {s + 21, s - 21, s + 1, s - 1, s - 22, s - 20, s + 20, s + 22};
        for (int i = 0; i < 8; ++i) {
            const Point n = candidates[i];
            if (i >= 4) {  // a diagonal counts only with both points between empty
                const int vertical = i < 6 ? -21 : 21;
                const int horizontal = (i % 2 == 0) ? -1 : 1;
                if (g.board[s + vertical] != EMPTY || g.board[s + horizontal] != EMPTY) continue;
            }
            if (g.board[n] != EMPTY || g.pointStatus[n] != area || g.engineMark[n] != 0) continue;
            auto& a = g.analysis;
            a.eyeColour = own;
            a.eyeOpponent = rules::opponent(own);
            a.eyeGroupCode = g.pointStatus[s];
            evaluateEyeSpace(g, n);
        }
    });
}

// The first neighbour of stone s (south, north, east, west, each only away from the
// second line) that holds `mark` in keyPointMark, is empty and is no enclosed point.
Point markedNeighbour(const GameState& g, Point s, int mark) {
    const bool allowed[4] = {g.rowOf[s] < 13, g.rowOf[s] > 7, g.colOf[s] < 13, g.colOf[s] > 7};
    for (int i = 0; i < 4; ++i) {
        const Point n = s + kOrthogonal[i];
        if (allowed[i] && g.keyPointMark[n] == mark && g.board[n] == EMPTY && g.pointStatus[n] <= 3899) return n;
    }
    return 0;
}

// Step 9: a group with digit 3 whose knowledge vital point would kill an opponent
// stone played there gets two more.
void vitalPointsOfDigitThree(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int code = g.pointStatus[s];
        if (!isUnsettled(code) || lifeDigit(code) != 3 || g.eyeShapeMark[g.stringId[s]] != 0) return;
        const Point v = markedNeighbour(g, s, 13);
        if (v == 0) return;
        g.keyPointMark[v] = 500;
        const int own = g.board[s];
        if (tactics::tryMove(g, rules::opponent(own), own, g.moveCount, v)) recodeGroup(g, code, code + 2);
    });
    rules::forEachStone(g, [&](Point s) {
        const Point v = markedNeighbour(g, s, 500);
        if (v != 0) g.keyPointMark[v] = 13;
    });
}

// The code shared by every opponent stone next to the group, or 0.
int surroundingGroup(const GameState& g, int code, int own) {
    int found = 0;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != own || g.pointStatus[x] != code) continue;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            if (g.board[n] != rules::opponent(own)) continue;
            if (found != 0 && g.pointStatus[n] != found) return 0;
            found = g.pointStatus[n];
        }
    }
    return found;
}

// Step 10: the group codes per string and the group around each unsettled group.
void recordGroupCodes(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        const int code = g.pointStatus[s];
        g.stringGroupCode[id] = code;
        if (isUnsettled(code) && g.enclosingGroup[id] == 0) g.enclosingGroup[id] = surroundingGroup(g, code, g.board[s]);
    });
}

void restoreRegion(GameState& g, Point q, int code) {
    g.pointStatus[q] = code;
    for (int d : kOrthogonal)
        if (g.board[q + d] == EMPTY && g.pointStatus[q + d] == kRegion) restoreRegion(g, q + d, code);
}

// Step 12: regions left at 3900 by the eye analysis get their enclosed code back.
void restoreExaminedRegions(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int code = enclosedCode(g.board[s]);
        for (int d : kOrthogonal)
            if (g.board[s + d] == EMPTY && g.pointStatus[s + d] == kRegion) restoreRegion(g, s + d, code);
        for (int d : rules::kDiagonal) {
            const int vertical = d > 0 ? 21 : -21;
            if (g.board[s + d] == EMPTY && g.pointStatus[s + d] == kRegion && g.board[s + vertical] == EMPTY &&
                g.board[s + d - vertical] == EMPTY)
                restoreRegion(g, s + d, code);
        }
    });
}

// Step 16: the working marks of the life rules next to stones become area codes.
void settleWorkingMarks(GameState& g) {
    rules::forEachStone(g, [&](Point s) {
        const int provisional = provisionalCode(g.board[s]);
        auto settle = [&](Point n, bool between) {
            if (g.pointStatus[n] == 3800 && between) g.pointStatus[n] = provisional;
            else if (g.pointStatus[n] == 3803) g.pointStatus[n] = 3000;
        };
        for (int d : kOrthogonal) settle(s + d, true);
        for (int d : rules::kDiagonal) {
            const int vertical = d > 0 ? 21 : -21;
            settle(s + d, g.board[s + vertical] == EMPTY && g.board[s + d - vertical] == EMPTY);
        }
    });
}

void clearScratch(rules::Grid& grid) { std::fill(grid.begin(), grid.begin() + rules::kClearCells, 0); }

}  // namespace

void raiseLife(GameState& g, int code, int n) {
    const int digit = lifeDigit(code);
    if (digit >= 8) return;
    int add = std::min(n, 8 - digit);
    add = std::max(add, -digit);  // a lowering keeps the digit at 0 or more
    if (add == 0) return;
    recodeGroup(g, code, code + add);
}

void recodeGroup(GameState& g, int oldCode, int newCode) {
    for (Point p = 132; p <= 308; ++p)
        if (isStone(g.board[p]) && g.pointStatus[p] == oldCode) g.pointStatus[p] = newCode;
}

void analysePosition(GameState& g) {
    tactics::perStringFacts(g);   // 1: the reader's facts per string
    buildAreaMap(g);              // 2
    formGroups(g);                // 3-5: strings in atari, groups, closure
    markHopelessStrings(g);       // 6
    knowledgeEyeShapes(g);        // 7
    eyeSpaces(g);                 // 8
    vitalPointsOfDigitThree(g);   // 9
    recordGroupCodes(g);          // 10
    twoLibertyRaces(g);           // 11
    restoreExaminedRegions(g);    // 12
    lifeFromSurroundings(g);      // 13
    clearScratch(g.engineMark);   // 14
    clearScratch(g.regionMark);
    edgeDiagonalShapes(g);        // 15: weak edge shapes, key points of weak groups,
    weakGroupKeyPoints(g, false); //     races and seki,
    semeaiStep(g);                //     then small dead groups
    sekiStep(g);
    smallGroupStep(g);
    settleWorkingMarks(g);        // 16
    fixedCornerShapes(g);         // 17: corner shapes of both colours,
    cornerOneOneLife(g, rules::BLACK, rules::WHITE);
    cornerOneOneLife(g, rules::WHITE, rules::BLACK);
    weakGroupKeyPoints(g, true);  // then final key points, digits and corrections
}

}  // namespace analysis
