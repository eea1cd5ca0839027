#pragma once
// Reading ordinary SGF files written by other programs (GoGui, Sabaki, GNU Go, servers):
// the main line of the first game, its setup stones, moves and game information, as
// GTP needs them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/sgf_standard.h"
#include "rules/game_state.h"

namespace gtp {

using records::SgfMove;

struct SgfGame {
    int size = 9;                        // SZ, 19 when absent (the SGF default)
    std::optional<double> komi;          // KM
    std::vector<rules::Point> black;     // AB of the first node
    std::vector<rules::Point> white;     // AW of the first node
    std::vector<SgfMove> moves;          // B and W of the main line, in order
    std::optional<int> toPlay;           // PL of the first node
    records::GameInfo info;              // names, date, result ... of the first node
};

// Parses SGF text; an error text when it is not SGF or a point does not fit the board.
// Setup stones after the first node are not supported and give an error.
std::optional<std::string> parseSgf(std::string_view text, SgfGame& out);

}  // namespace gtp
