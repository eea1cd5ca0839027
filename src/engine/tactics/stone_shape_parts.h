#pragma once
// The pieces of the stone-shape chain, kept one concept per file: the shapes along
// the edges (stone_shapes_edge.cpp), the corner shapes (stone_shapes_corner.cpp) and
// the whole-board passes after the main loop (stone_shapes_passes.cpp). The main loop
// in stone_shapes.cpp runs them in the chain's order. Each rule reads p through one
// frame; the chain runs it in every frame of its list.

#include "engine/tactics/shape_cells.h"

namespace tactics::stoneshape {

using rules::GameState;
using rules::Point;
using shape::View;

// ---- shapes along the edges (stone_shapes_edge.cpp) ----

void blockSecondLineLink(const View& v);       // rule 4
void splitSecondLineGap(const View& v);        // rule 5
void secondLineApproach(const View& v);        // rule 6
void thirdLineExtension(const View& v);        // rule 9
void thirdLineJumpOut(const View& v);          // rule 12
void haneTowardDeadStone(const View& v);       // rule 17
void fourthLineWallExtension(const View& v);   // rule 19
void shortStringExtension(const View& v);      // rule 25
void firstLineBetweenGaps(const View& v);      // rule 29
void secondLineKnightLink(const View& v);      // rule 30
void extendShortSecondLineStone(const View& v);  // rule 31
void wedgedOnSecondLine(const View& v);        // rule 33
void counterFromPinchedStone(const View& v);   // rule 34
void blockUnderThirdLine(const View& v);       // rule 35
void blockFirstLineSlide(const View& v);       // rule 36
void blockNearFirstLineStone(const View& v);   // rule 37
void weakThirdLineRun(const View& v);          // rule 39
void secondLineJump(const View& v);            // rule 40
void blockFirstLineHane(const View& v);        // rule 22, first-line hane
void firstLineUnderEndStone(const View& v);    // rule 22, first-line open
void crawlUnderWall(const View& v);            // rule 41, second-line family
void secondLineUnderDiagonal(const View& v);   // rule 42

// ---- corner shapes (stone_shapes_corner.cpp) ----

void cornerTwoTwo(const View& v);  // rule 26
// Pass: the 1-1 eye of an unsettled 2-2 group that takes a dead stone in atari.
void cornerEyeCaptures(GameState& g);
// Pass: the fixed corner-enclosure shapes; the first point found, with score 3.
void cornerEnclosures(GameState& g);

// ---- passes after the main loop (stone_shapes_passes.cpp) ----

// Dead strings of both colours side by side: the mover's race point.
void deadAgainstDead(GameState& g);
// The key points of weak groups and the links to own dead stones beside them.
void weakGroupKeyPoints(GameState& g, Point p);
// The race points of the mover's unsettled strings.
void raceAttacks(GameState& g);
// The mover's strings paired with a race partner by the analysis.
void partnerStrings(GameState& g);

}  // namespace tactics::stoneshape
