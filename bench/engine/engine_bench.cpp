// Seconds per computer move (the driver with its pre-move marks, as the window calls it)
// for each look-ahead level on the fixed positions of bench/gtp/positions.txt. Prints per
// level the number of moves timed, the median and the 95th percentile (nearest rank) and
// the median as a multiple of level 1's median, and how many of the moves went through
// the look-ahead (searched) with how many leaf evaluations in all.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis/knowledge.h"
#include "engine/choice/driver.h"
#include "rules/game_state.h"
#include "rules/moves.h"

namespace {

using rules::GameState;
using rules::Point;

struct Position {
    std::string name;
    std::vector<Point> moves;
};

// "G7" -> a board point (columns A..J without I along a, rows 1..9 along b).
Point pointOfVertex(const std::string& v) {
    static const std::string columns = "ABCDEFGHJ";
    const auto x = columns.find(v[0]);
    const int row = v[1] - '0';
    return 21 * (static_cast<int>(x) + 6) + (15 - row);
}

std::vector<Position> readPositions(const std::string& file) {
    std::vector<Position> positions;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Position p;
        fields >> p.name;
        std::string v;
        while (fields >> v) p.moves.push_back(pointOfVertex(v));
        positions.push_back(p);
    }
    return positions;
}

// Sets up the position for a computer move of the side to move.
void setUp(GameState& g, const Position& pos, int level, const std::string& runDir) {
    rules::resetGame(g);
    g.playMode = 1;
    analysis::loadKnowledge(g, runDir + "/");
    g.lookAheadLevel = level;
    for (Point p : pos.moves) {
        g.chosenMove = p;
        rules::playColour(g, rules::isBlackToMove(g) ? rules::BLACK : rules::WHITE);
    }
    const bool black = rules::isBlackToMove(g);
    g.computerIsBlack = black ? 1 : 0;
    g.computerColour = black ? rules::BLACK : rules::WHITE;
    g.humanColour = g.computerColour ^ 4;
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    int repetitions = 3;
    std::vector<int> levels{1, 2, 3, 4, 5, 6, 7};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--repetitions") repetitions = std::atoi(argv[i + 1]);
        if (opt == "--levels") {
            levels.clear();
            std::istringstream in(argv[i + 1]);
            std::string n;
            while (std::getline(in, n, ',')) levels.push_back(std::atoi(n.c_str()));
        }
    }
    const char* env = std::getenv("GOMARU_RUN_DIR");
    const std::string runDir = env ? env : GOMARU_RUN_DIR_DEFAULT;
    const auto positions = readPositions(GOMARU_POSITIONS_FILE);
    auto g = std::make_unique<GameState>();
    rules::initGameState(*g);
    std::printf("%zu positions x %d repetitions; knowledge from %s\n", positions.size(), repetitions, runDir.c_str());
    std::printf("level  moves   median s      p95 s   median/level1  searched  evaluations\n");
    double level1 = 0;
    for (int level : levels) {
        std::vector<double> seconds;
        int searched = 0;
        long evaluations = 0;
        for (int r = 0; r < repetitions; ++r)
            for (const Position& pos : positions) {
                g->rng.seed(static_cast<unsigned>(r));
                setUp(*g, pos, level, runDir);
                const auto start = std::chrono::steady_clock::now();
                choice::computerMove(*g);
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                seconds.push_back(took.count());
                searched += g->pickCount > 0;
                evaluations += g->evaluationCount;
            }
        const double median = percentile(seconds, 0.5);
        if (level == levels.front()) level1 = median;
        std::printf("%5d %6zu %10.6f %10.6f %10.2f %9d %12ld\n", level, seconds.size(), median,
                    percentile(seconds, 0.95), level1 > 0 ? median / level1 : 0.0, searched, evaluations);
        std::fflush(stdout);
    }
    return 0;
}
