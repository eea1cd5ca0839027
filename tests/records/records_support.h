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

// While it lives, no file of the process may grow beyond `bytes` (writes beyond fail
// as on a full disk), whatever the user's rights; the signal such a write raises is
// ignored meanwhile.
class DiskFull {
public:
    explicit DiskFull(unsigned long bytes = 0);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    unsigned long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

// The names of the entries of a folder (files and folders), sorted.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

// The file's bytes exactly as stored.
std::string rawFile(const std::filesystem::path& path);

// Writes bytes exactly as given.
void writeRaw(const std::filesystem::path& path, const std::string& bytes);

}  // namespace recordtest
