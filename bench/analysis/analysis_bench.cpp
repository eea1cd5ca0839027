// How many analysis passes per second the engine gets on a few mid-game positions.
// The pass runs at every look-ahead node, so it is measured with the eye knowledge
// loaded (as in a game) and reported per position, with the spread of five rounds.
// Time is the process's processor time, so that a machine shared with other work
// still gives the cost of the pass itself.

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "support/board_fixture.h"

namespace {

struct Position {
    const char* name;
    const char* picture;
};

const Position kPositions[] = {
    {"opening, 10 stones", R"(
        . . . . . . . . .
        . . . . . . . . .
        . . X . . . O . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . O . . .
        . . O . . . X . .
        . . . . . . . . .
        . . . . . . . . .)"},
    {"middle game, 26 stones", R"(
        . . . . . . . . .
        . . X O . . . . .
        . X . X O . O . .
        . . X O . . . . .
        . . X O . X O . .
        . X O . X . X O .
        . X O . . X O . .
        . . X O . . . . .
        . . . . . . . . .)"},
    {"fights, 38 stones", R"(
        . . X O . . . . .
        . X X O . O . . .
        X O O X O . O X .
        . . O X X O O X .
        . O . O X . X O .
        . X O . O X X O .
        . X O . X O . O .
        . . X O X . O . .
        . . . X . . . . .)"},
    {"late middle game, 46 stones", R"(
        . X O . O . . . .
        X X O O . O O . .
        . X X O O X O O .
        X . X X O X X O .
        . X . X O . X O O
        X O X O O X . X O
        . O O X X X X X O
        O . O O X . X O .
        . . . O X . X O .)"},
};

double runsPerSecond(rules::GameState& g, double seconds) {
    const std::clock_t start = std::clock();
    long runs = 0;
    double elapsed = 0;
    do {
        for (int i = 0; i < 50; ++i) analysis::analysePosition(g);
        runs += 50;
        elapsed = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    } while (elapsed < seconds);
    return runs / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.4;
    auto g = fixture::newGame();
    std::printf("analysis pass, %.1f s of processor time per round, 5 rounds per position\n", seconds);
    for (const Position& p : kPositions) {
        fixture::setupBoard(*g, p.picture);
        analysis::loadEyeKnowledge(*g, std::string(GOMARU_RUN_DIR) + "/");
        std::vector<double> rates;
        for (int round = 0; round < 5; ++round) rates.push_back(runsPerSecond(*g, seconds));
        std::sort(rates.begin(), rates.end());
        const double median = rates[2];
        std::printf("%-26s %9.0f runs/s  (%.0f .. %.0f)  %7.1f us per pass  (%.2f of a 1 ms budget)\n", p.name,
                    median, rates.front(), rates.back(), 1e6 / median, 1e3 / median);
    }
    std::printf("eye knowledge records: %d corner, %d side\n", analysis::recordCount(*g, analysis::kMekata1) +
                analysis::recordCount(*g, analysis::kMekata2), analysis::recordCount(*g, analysis::kMekata11) +
                analysis::recordCount(*g, analysis::kMekata12));
}
