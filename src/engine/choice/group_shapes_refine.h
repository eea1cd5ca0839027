#pragma once
// The sounder form of an extension: given a stone a of colour c (opponent e) and the
// empty orthogonal neighbour x chosen to extend it, a nearby point that makes the same
// extension in better shape - a diagonal or knight's step that keeps the connection, or a
// point the reader confirms - or 0 to keep x.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

Point refineExtension(GameState& g, int e, int c, Point a, Point x);

}  // namespace choice
