/*
 * Test helpers for the record tests. TempFolder gives each test its own folder under the system
 * temporary folder and removes it on destruction. DiskFull lowers the process's soft file-size
 * limit while it lives and restores it afterwards. The free functions build game states and record
 * information, list a folder, and read or write files byte for byte.
 */
#include "records_support.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>

namespace recordtest {

TempFolder::TempFolder() {
    std::random_device rd;
    // The number from std::random_device keeps folders of separate runs apart; create_directories
    // also succeeds if the folder already exists.
    path_ = std::filesystem::temp_directory_path() / ("gomaru-records-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

DiskFull::DiskFull(unsigned long bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process; the old handler is kept so the destructor can restore it.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    // Only the soft limit changes; the hard limit read here goes back to setrlimit unchanged.
    oldSoft_ = lim.rlim_cur;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
}

DiskFull::~DiskFull() {
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = oldSoft_;
    setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, oldHandler_);
}

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Sorting lets lists taken before and after an action compare equal whatever order the
    // directory yields.
    std::sort(names.begin(), names.end());
    return names;
}

// Walks the 9x9 block of the 21-wide grid (a and b from 6 to 14) and keeps the cells with an even
// a + b, a checkerboard with no two orthogonal neighbours: 6,6 gives 132, then 6,8 gives 134. Only
// 41 such cells exist, so a larger count yields 41 points.
std::vector<int> apartPoints(int count) {
    std::vector<int> points;
    for (int a = 6; a <= 14; ++a)
        for (int b = 6; b <= 14; ++b)
            if ((a + b) % 2 == 0 && static_cast<int>(points.size()) < count) points.push_back(21 * a + b);
    return points;
}

void setMoves(rules::GameState& g, const std::vector<int>& moves, int handicap, int endPhase) {
    // Index 0 stays 0 and the moves start at index 1; clearing first drops entries left by an
    // earlier, longer list.
    g.moveList.fill(0);
    for (std::size_t i = 0; i < moves.size(); ++i) g.moveList[i + 1] = moves[i];
    g.moveCount = static_cast<int>(moves.size());
    g.handicap = handicap;
    g.endPhase = endPhase;
}

records::RecordInfo infoFor(const std::string& black, const std::string& white, const std::string& margin) {
    records::RecordInfo info;
    info.blackName = black;
    info.whiteName = white;
    info.date = "2024/05/03";
    info.komi = "5目半";
    info.timeLimit = "50";
    info.outcome = records::Outcome::BlackWins;
    info.byResignation = margin.empty();
    info.margin = margin;
    return info;
}

std::string rawFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line endings and multibyte bytes unchanged.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace recordtest
