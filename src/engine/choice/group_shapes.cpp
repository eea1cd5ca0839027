/*
 * Builds one ShapeRun for mover m against o and passes it through every shape rule in a fixed
 * order. Once the first five rule groups have run, the proposed set is emptied, and the remaining
 * rules then propose on their own set.
 */
#include "engine/choice/group_shapes.h"

#include "engine/choice/group_shapes_rules.h"

namespace choice {

void proposeGroupShapes(rules::GameState& g, int o, int m) {
    ShapeRun run{g, o, m};
    // Rule groups 1 to 5 share the proposed set, so one point is taken once among them.
    for (auto rule : {groupRuleKeyPoint77, groupRuleOwnKeyPoint, groupRuleTwoLibertyShape, groupRuleEscapeShape,
                      groupRuleCuttingPoint})
        rule(run);
    // Emptying the count here lets later rules propose points already taken by groups 1 to 5.
    run.proposedCount = 0;
    for (auto rule : {groupRuleJumpBetween, groupRuleSecondLineToFriend, groupRuleDiagonalBesideTwo,
                      groupRuleJoinDeadGroup, groupRuleConnectDead, groupRuleThirdLineSlide,
                      groupRuleThirdLineExtension, groupRuleLateLineShapes, groupRuleBlockUnder,
                      groupRuleThirdLineWeak, groupRuleExtensionMark10, groupRuleExtensionMark89,
                      groupRuleSelfAtariMark16, groupRuleMark11, groupRuleUnderBeside, groupRuleDiagonalLink,
                      groupRuleFreeSide, groupRuleEyeVital13, groupRuleMark800, groupRuleFourPointVital,
                      groupRuleEyeBeside, groupRuleMark300, groupRuleEyePoints13, groupRuleDeniedEye,
                      groupRuleAtariInEye, groupRuleKoInEye, groupRuleFourPointVital13, groupRuleEdgeDiagonal4,
                      groupRuleSmallGroupVital, groupRuleMark100, groupRuleRecordedEye, groupRuleEyeShapes})
        rule(run);
    // Each corner shape set runs twice: first with o and m swapped and first set to true, then
    // with the normal roles.
    for (bool first : {true, false}) cornerShapesA(run, first ? o : m, first ? m : o, first);
    for (bool first : {true, false}) cornerShapesB(run, first ? o : m, first ? m : o, first);
}

}  // namespace choice
