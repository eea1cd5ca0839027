#pragma once
// Records and other Go programs: a record or a game written as standard SGF, and a
// standard SGF file taken into the catalogue as a new record through the record writer.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "records/catalogue.h"
#include "records/record_file.h"
#include "records/sgf_standard.h"
#include "rules/game_state.h"

namespace records {

// The game of a record file as read by the record reader.
ExportGame exportGameOf(const ParsedRecord& r);

// The game on the board (moves 1..moveCount, handicap stones first) with its
// information texts; `komi` as it is to be written ("5.5", "0", "6.5").
ExportGame exportGameOf(const rules::GameState& g, const std::string& komi);

// The komi of a game of the program: 5.5 in an even game, none otherwise.
std::string programKomi(const rules::GameState& g);

// Writes standard SGF text to `path` (replacing a file there); false on failure.
bool writeStandardSgf(const std::filesystem::path& path, const std::string& text);

// A standard SGF file made ready for the catalogue, or the reason it cannot be.
struct ImportPlan {
    bool ok = false;
    std::string notice;                  // the refusal, or what the user is told after the store
    std::string komiNotice;              // told when the record keeps another komi than the file's
    std::string text;                    // the record file (cp932, LF line breaks)
    CatalogueTexts texts;                // the catalogue line's texts
    std::vector<std::string> changed;    // texts changed to fit the record file
    int moves = 0;                       // moves of the record (handicap stones not counted)
};

// Turns standard SGF text into a record: the main line only, black setup stones as the
// handicap, a pass put in where one colour moves twice. Refused (with a Japanese
// notice) when the record cannot hold the game: another board size, white or later
// setup stones, a handicap of one or more than 29 stones, fewer than two moves, more
// moves than the record file holds, or a move that is not legal.
ImportPlan planImport(std::string_view sgf);

// Reads the SGF file at `path` and stores it as the next record of the catalogue. On a
// refusal or failure plays the click, shows the notice and saves nothing; on success
// tells the user how many moves were taken in.
bool importRecord(platform::Screen& screen, const std::filesystem::path& base, CatalogueCounters& counters,
                  const std::filesystem::path& path);

// The largest SGF file the importer reads.
inline constexpr std::size_t kImportLimit = std::size_t{1} << 20;

}  // namespace records
