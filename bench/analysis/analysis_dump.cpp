// Shows what the analysis makes of a game record at a given move: the board, each
// stone's group code, the stones the dead-stone review judges dead or in seki, and the
// area estimate that values the look-ahead's leaves.
// Usage: analysis_dump FILE.sgf [stop-before-move]

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/analysis/analysis.h"
#include "engine/analysis/dead_stones.h"
#include "engine/analysis/knowledge.h"
#include "gtp/load_game.h"
#include "rules/count_estimate.h"
#include "rules/count_walk.h"
#include "gtp/sgf_import.h"
#include "support/board_fixture.h"

namespace {

char stoneLetter(const rules::GameState& g, rules::Point p) {
    return g.board[p] == rules::BLACK ? 'X' : g.board[p] == rules::WHITE ? 'O' : '.';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: analysis_dump FILE.sgf [stop-before-move]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    gtp::SgfGame game;
    if (auto err = gtp::parseSgf(text.str(), game)) {
        std::fprintf(stderr, "%s\n", err->c_str());
        return 1;
    }
    auto g = fixture::newGame();
    g->playMode = 1;
    analysis::loadEyeKnowledge(*g, std::string(GOMARU_RUN_DIR) + "/");
    if (auto err = gtp::replayGame(*g, game, argc > 2 ? std::atoi(argv[2]) : 0)) std::fprintf(stderr, "%s\n", err->c_str());
    auto j = std::make_unique<analysis::PositionJudgement>();
    analysis::analysePosition(*g);
    std::printf("stone codes after the analysis (group/closure/digit):\n");
    for (int b = 6; b <= 14; ++b) {  // as GTP shows it: row 9 at the top, column A on the left
        for (int a = 6; a <= 14; ++a) {
            const rules::Point p = 21 * a + b;
            if (rules::isStone(g->board[p])) std::printf(" %c%5d", stoneLetter(*g, p), g->pointStatus[p]);
            else std::printf(" %6d", g->pointStatus[p]);
        }
        std::printf("\n");
    }
    std::printf("key point marks:\n");
    for (int b = 6; b <= 14; ++b) {
        for (int a = 6; a <= 14; ++a) std::printf(" %3d", g->keyPointMark[21 * a + b]);
        std::printf("\n");
    }
    analysis::judgePosition(*g, *j);
    std::printf("judgement (x/o dead, s seki, ? unsettled):\n");
    for (int b = 6; b <= 14; ++b) {  // as GTP shows it: row 9 at the top, column A on the left
        for (int a = 6; a <= 14; ++a) {
            const rules::Point p = 21 * a + b;
            char c = stoneLetter(*g, p);
            if (j->status[p] == analysis::StoneStatus::Dead) c = c == 'X' ? 'x' : 'o';
            if (j->status[p] == analysis::StoneStatus::Seki) c = 's';
            if (rules::isStone(g->board[p]) && g->pointStatus[p] > 2000 && g->pointStatus[p] % 10 < 3) c = '?';
            std::printf(" %c", c);
        }
        std::printf("\n");
    }
    std::printf("count without dead stones: %d (black minus white, no komi)\n", analysis::countWithoutDeadStones(*g, *j));
    analysis::analysePosition(*g);
    rules::estimateArea(*g);
    rules::scoreEstimate(*g);
    std::printf("area estimate codes (stones below -10 count as dead):\n");
    for (int b = 6; b <= 14; ++b) {
        for (int a = 6; a <= 14; ++a) {
            const rules::Point p = 21 * a + b;
            std::printf(" %c%5d", rules::isStone(g->board[p]) ? stoneLetter(*g, p) : ' ', g->pointStatus[p]);
        }
        std::printf("\n");
    }
    std::printf("area estimate: black %d, white %d\n", g->blackScore, g->whiteScore);
}
