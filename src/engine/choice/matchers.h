#pragma once
// Knowledge-pattern matching: each matcher scans one pattern file's records against the
// position in the board's eight orientations and, for the first record that fits,
// returns the next move of the record's sequence for moverColour.

#include "rules/game_state.h"

namespace choice {

using rules::GameState;
using rules::Point;

// Where an offset record's anchor may stand: on a fixed line near an edge, or anywhere
// in a central band.
enum class Placement { Edge, Band };
// Plain bodies read only board and stringId; guarded ones also the analysis results.
enum class BodyTest { Plain, Guarded };

struct PatternMatch {
    Point point = 0;   // the proposed move, 0 when no record matched
    int record = 0;    // 1-based record number in its file
    explicit operator bool() const { return point != 0; }
};

// Offset records (midway, yonhen, yose files) anchored on stones of the move list.
PatternMatch matchOffsetPatterns(GameState& g, int file, Placement placement, BodyTest body);

// Corner records (yonsumi1) at absolute points.
PatternMatch matchCornerPatterns(GameState& g, int file);

// Area records (pattern1, pattern2): absolute points inside an area box that must hold
// no other stones.
PatternMatch matchAreaPatterns(GameState& g, int file);

}  // namespace choice
