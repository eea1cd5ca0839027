// How often the knowledge stages fire: replays the games of a folder of SGF records
// (for instance the strength run's strength-sgf/) and, before every move, lets the
// computer choose for the side to move with the knowledge files of the run folder. The
// trace of each turn tells which knowledge stage proposed (selector) or played (driver)
// a move; the analysis tells how many strings matched an eye shape of mekata1/mekata11
// and how many vital points the eye knowledge marked. Prints the counts per file, in all
// and per game, and the records that fired most often.
//
// Usage: knowledge_count SGF_DIR [--level L] [--list FILE]
//        (GOMARU_RUN_DIR selects the run folder; --list writes every firing as
//         "sgf moves colour file record row col ...", read by agreement.py)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis/knowledge.h"
#include "engine/choice/driver.h"
#include "platform/recording_screen.h"
#include "rules/game_state.h"
#include "rules/moves.h"

namespace {

using rules::GameState;
using rules::Point;

// The moves of an SGF game record (B[xy] / W[xy], an empty value a pass = 0).
std::vector<Point> sgfMoves(const std::string& text) {
    std::vector<Point> moves;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != ';' || (text[i + 1] != 'B' && text[i + 1] != 'W') || text[i + 2] != '[') continue;
        const std::size_t close = text.find(']', i);
        const std::string v = text.substr(i + 3, close - i - 3);
        if (v.size() == 2 && v[0] >= 'a' && v[0] <= 'i' && v[1] >= 'a' && v[1] <= 'i')
            moves.push_back(21 * (v[0] - 'a' + 6) + (v[1] - 'a' + 6));
        else
            moves.push_back(0);
    }
    return moves;
}

// The knowledge stage labels of the trace and the file each one reads.
const std::vector<std::pair<std::string, std::string>> kStages = {
    {"S(1)", "pattern1 (driver)"},   {"E(1)", "midway1 (driver)"},  {"E(2)", "yose1 (driver)"},
    {"A(3)", "midway3 (driver)"},    {"A(4)", "midway4 (driver)"},  {"E(3)", "yose2 (driver)"},
    {"四隅  No.", "yonsumi1 (selector)"}, {"隅(2)  No.", "pattern2 (selector)"}, {"四辺  No.", "yonhen0 (selector)"},
    {"*全局 No.", "midway0 (selector)"}, {"全局  No.", "midway2 (selector)"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: knowledge_count SGF_DIR [--level L]\n");
        return 2;
    }
    int level = 3;
    std::ofstream list;  // --list FILE: one line per firing, for bench/knowledge/agreement.py
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--level") level = std::atoi(argv[i + 1]);
        if (std::string(argv[i]) == "--list") list.open(argv[i + 1]);
    }
    const char* env = std::getenv("GOMARU_RUN_DIR");
    const std::string runDir = env ? env : GOMARU_RUN_DIR_DEFAULT;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(argv[1]))
        if (e.path().extension() == ".sgf") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    auto g = std::make_unique<GameState>();
    rules::initGameState(*g);
    platform::RecordingScreen screen;
    g->screen = &screen;
    std::map<std::string, long> fired, byRecord;
    long turns = 0, eyeShapes = 0, eyeVitals = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const auto moves = sgfMoves(text.str());
        for (std::size_t n = 0; n < moves.size(); ++n) {
            rules::resetGame(*g);
            g->playMode = 1;
            analysis::loadKnowledge(*g, runDir + "/");
            g->lookAheadLevel = level;
            g->rng.seed(static_cast<unsigned>(n));
            for (std::size_t i = 0; i < n; ++i) {
                g->chosenMove = moves[i];
                rules::playColour(*g, rules::isBlackToMove(*g) ? rules::BLACK : rules::WHITE);
            }
            const bool black = rules::isBlackToMove(*g);
            g->computerIsBlack = black ? 1 : 0;
            g->computerColour = black ? rules::BLACK : rules::WHITE;
            g->humanColour = g->computerColour ^ 4;
            screen.trace.clear();
            screen.calls.clear();
            choice::computerMove(*g);
            ++turns;
            for (std::size_t t = 0; t < screen.trace.size(); ++t) {
                const std::string& line = screen.trace[t];
                for (const auto& [label, name] : kStages) {
                    if (line.rfind(label, 0) != 0) continue;
                    ++fired[name];
                    const auto number = line.find_last_not_of("0123456789");
                    ++byRecord[name + " no. " + line.substr(number + 1)];
                    // The next trace line holds the proposal's grid row and column (less 5).
                    if (list.is_open() && t + 1 < screen.trace.size())
                        list << file.string() << ' ' << n << ' ' << (black ? 'B' : 'W') << ' '
                             << name.substr(0, name.find(' ')) << ' ' << line.substr(number + 1) << ' '
                             << screen.trace[t + 1] << '\n';
                }
            }
            for (int s = 0; s < static_cast<int>(g->eyeShapeMark.size()); ++s) eyeShapes += g->eyeShapeMark[s] == 5;
            for (int p = 0; p < rules::kGridCells; ++p) eyeVitals += g->keyPointMark[p] == 13;
        }
    }
    const double games = files.empty() ? 1.0 : static_cast<double>(files.size());
    std::printf("%zu games, %ld turns (every position, side to move), level %d, knowledge from %s\n", files.size(),
                turns, level, runDir.c_str());
    std::printf("%-22s %8s %10s\n", "stage (file)", "fired", "per game");
    for (const auto& [label, name] : kStages)
        std::printf("%-22s %8ld %10.2f\n", name.c_str(), fired[name], static_cast<double>(fired[name]) / games);
    std::printf("%-22s %8ld %10.2f\n", "eye shapes (mekata1/11)", eyeShapes, eyeShapes / games);
    std::printf("%-22s %8ld %10.2f\n", "eye vital points (13)", eyeVitals, eyeVitals / games);
    // The records that fired most often.
    std::vector<std::pair<long, std::string>> top;
    for (const auto& [record, count] : byRecord) top.push_back({count, record});
    std::sort(top.rbegin(), top.rend());
    std::printf("most frequent records:\n");
    for (std::size_t i = 0; i < top.size() && i < 12; ++i) std::printf("  %6ld  %s\n", top[i].first, top[i].second.c_str());
    return 0;
}
