#pragma once
// The read-only neighbourhood tests the group shape rules ask about a point: whether
// strong or friendly stones stand near it, whether it touches another group, whether the
// points around an eye are denied to the opponent, and the eye points of a group.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// A strong stone of c (status below 1000 or digit above 3) next to x, diagonal to it, or
// one jump or a knight's move away through an empty neighbour of x.
bool strongNear(const GameState& g, int c, Point x);
// x is next to c's stones, unless a diagonal c stone is in danger (status -14..-1) and no ko stone.
bool touchesColour(const GameState& g, int c, Point x);
// A c stone next to x (orthogonal ones of a group larger than one stone, or diagonal) or
// one line beyond an empty neighbour belongs to another group of positive status than code.
bool touchesOtherGroup(const GameState& g, int c, Point x, int code);
// A c stone among the eight neighbours of x or one jump away through an empty neighbour.
bool nearColour(const GameState& g, int c, Point x);
// No stone of group code touches a string that the two-liberty generators put in danger (-2).
bool noDangerNeighbour(const GameState& g, int code);
// All four orthogonal neighbours of x are empty.
bool openPoint(const GameState& g, Point x);
// No orthogonal neighbour of x is a c stone of a string with more than five stones.
bool noLargeNeighbour(const GameState& g, int c, Point x);
// A c stone played on x (a self-atari) still does work: it joins a small string, or c's
// safe diagonal stones make x part of an eye shape.
bool selfAtariUseful(GameState& g, int c, Point x);
// Next to x a c stone whose two shared diagonal cells with x are empty and would leave an
// e stone on them at most one liberty each.
bool diagonalsDenied(GameState& g, int c, int e, Point x);
// Next to x a c stone whose two shared diagonal cells with x are enclosed area or mark 25.
bool enclosedBeside(const GameState& g, int c, Point x);
// The first neighbour carrying mark of the listed stones of group code; 0 when none.
Point groupNeighbourMark(const GameState& g, int code, int mark);
// The other liberty of the first two-liberty e string next to x, when free; else 0.
Point otherLibertyOfNeighbour(const GameState& g, int e, Point x);
// The first free diagonal eye point marked k of group code's stones with settled area
// beside it; 0 when none.
Point diagonalEyePoint(const GameState& g, int code, int k);

}  // namespace choice
