#pragma once
// Helpers for the record tests: a temporary base folder, games with given moves,
// and raw file access in cp932.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/record_file.h"
#include "rules/game_state.h"

namespace recordtest {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// `count` board points no two of which touch, so that any colour order is legal.
std::vector<int> apartPoints(int count);

// A game whose moveList holds `moves` (handicap stones first when handicap >= 2).
void setMoves(rules::GameState& g, const std::vector<int>& moves, int handicap = 0, int endPhase = 0);

// Record information with the given names and a black win by `margin` (resignation when empty).
records::RecordInfo infoFor(const std::string& black, const std::string& white, const std::string& margin = "");

// The file's bytes exactly as stored.
std::string rawFile(const std::filesystem::path& path);

// Writes bytes exactly as given.
void writeRaw(const std::filesystem::path& path, const std::string& bytes);

}  // namespace recordtest
