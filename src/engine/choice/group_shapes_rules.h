#pragma once
// The rule groups of the group shape generator, in the order proposeGroupShapes runs
// them. Each walks the stones from the last move back, looks for one kind of local
// shape around an unsettled or weak group and proposes the point that strengthens the
// group for the mover or attacks it for the other side.

#include "engine/choice/group_shapes_walk.h"

namespace choice {

// ---- key points of weak groups (the proposed set is shared by 1 to 5) ----
void groupRuleKeyPoint77(ShapeRun& run);         // 1: key point of both sides
void groupRuleOwnKeyPoint(ShapeRun& run);        // 2: the weak group's own key point
void groupRuleTwoLibertyShape(ShapeRun& run);    // 3: marks 1 / 2 backed by a strong stone
void groupRuleEscapeShape(ShapeRun& run);        // 4: marked points that join another group
void groupRuleCuttingPoint(ShapeRun& run);       // 5: cutting points marked 15

// ---- links and extensions along the lines ----
void groupRuleJumpBetween(ShapeRun& run);        // 6: two-point jump between the other's stones
void groupRuleSecondLineToFriend(ShapeRun& run); // 7: second-line extension towards a friend
void groupRuleDiagonalBesideTwo(ShapeRun& run);  // 8: diagonal beside a two-liberty string
void groupRuleJoinDeadGroup(ShapeRun& run);      // 9: join a dead group to its colour
void groupRuleConnectDead(ShapeRun& run);        // 10: the point between two dead groups
void groupRuleThirdLineSlide(ShapeRun& run);     // 11: diagonal slide from the third line
void groupRuleThirdLineExtension(ShapeRun& run); // 12: third-line extension towards an opponent
void groupRuleLateLineShapes(ShapeRun& run);     // 13: second-line jumps, third-line shapes
void groupRuleBlockUnder(ShapeRun& run);         // 14: block under a third-line stone
void groupRuleThirdLineWeak(ShapeRun& run);      // 15: third-line shapes of weak groups
void groupRuleExtensionMark10(ShapeRun& run);    // 16: extension marks 10
void groupRuleExtensionMark89(ShapeRun& run);    // 17: extension marks 8 / 9

// ---- eye points and vital points ----
void groupRuleSelfAtariMark16(ShapeRun& run);    // 18
void groupRuleMark11(ShapeRun& run);             // 19
void groupRuleUnderBeside(ShapeRun& run);        // 20
void groupRuleDiagonalLink(ShapeRun& run);       // 21
void groupRuleFreeSide(ShapeRun& run);           // 22
void groupRuleEyeVital13(ShapeRun& run);         // 23
void groupRuleMark800(ShapeRun& run);            // 24
void groupRuleFourPointVital(ShapeRun& run);     // 25
void groupRuleEyeBeside(ShapeRun& run);          // 26
void groupRuleMark300(ShapeRun& run);            // 27
void groupRuleEyePoints13(ShapeRun& run);        // 28
void groupRuleDeniedEye(ShapeRun& run);          // 29
void groupRuleAtariInEye(ShapeRun& run);         // 30
void groupRuleKoInEye(ShapeRun& run);            // 31
void groupRuleFourPointVital13(ShapeRun& run);   // 32
void groupRuleEdgeDiagonal4(ShapeRun& run);      // 33
void groupRuleSmallGroupVital(ShapeRun& run);    // 34
void groupRuleMark100(ShapeRun& run);            // 35
void groupRuleRecordedEye(ShapeRun& run);        // 36
void groupRuleEyeShapes(ShapeRun& run);          // 37

// ---- the fixed corner shapes ----
void cornerShapesA(ShapeRun& run, int f, int g, bool firstPass);
void cornerShapesB(ShapeRun& run, int f, int g, bool firstPass);

}  // namespace choice
