#pragma once
// loadsgf and printsgf through the program's own record files: the record reader for
// files in the program's dialect, the record writer for printsgf.

#include <optional>
#include <string>
#include <string_view>

#include "gtp/sgf_import.h"
#include "rules/game_state.h"

namespace gtp {

// True for text that starts like the program's own record files ("(;" then "GM[1]FF[1]").
bool isOwnRecord(std::string_view text);

enum class OwnRead {
    Read,       // `out` holds the game
    UseImport,  // the reader cannot give the whole game (too long, or under two moves): import it instead
    Failed,     // `error` says why
};

// Reads a record in the program's dialect through the record reader.
OwnRead readOwnRecord(const std::string& path, SgfGame& out, std::string& error);

// Writes the game with the record writer; komi below one point is written as none.
// False when the file cannot be written.
bool writeOwnRecord(rules::GameState& g, double komi, const std::string& path);

}  // namespace gtp
