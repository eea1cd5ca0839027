#pragma once
// loadsgf and printsgf: the record reader for files in the program's own dialect,
// standard SGF for everything printsgf writes.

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

// The game as standard SGF (FF[4], CA[UTF-8]) with the session's komi and the game
// information of `info` (the loaded file's; none for a game of the engine's own).
std::string standardRecordText(const rules::GameState& g, double komi, const records::GameInfo& info);

}  // namespace gtp
