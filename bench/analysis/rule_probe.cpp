// Which cleanup rules fire on the positions of game records: for every position from
// move 6 on, with the side to move as the computer, prints the file, the move number,
// the colour to move, the rule and its point in GTP letters.
// Rule 0 stands for the whole list (the rule that fired is printed).
// Usage: rule_probe RULE[,RULE...] FILE.sgf...

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "engine/choice/cleanup_rules.h"
#include "gtp/load_game.h"
#include "gtp/sgf_import.h"
#include "gtp/vertex.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rule_probe RULE[,RULE...] FILE.sgf...\n");
        return 2;
    }
    std::vector<int> numbers;
    for (std::stringstream list(argv[1]); list.good();) {
        std::string n;
        std::getline(list, n, ',');
        numbers.push_back(std::atoi(n.c_str()));
    }
    for (int a = 2; a < argc; ++a) {
        std::ifstream in(argv[a]);
        std::stringstream text;
        text << in.rdbuf();
        gtp::SgfGame game;
        if (gtp::parseSgf(text.str(), game)) continue;
        for (int k = 6; k <= static_cast<int>(game.moves.size()); ++k) {
            const int mover = game.moves[k - 1].colour;
            for (int number : numbers) {
                auto g = fixture::newGame();
                g->playMode = 1;
                analysis::loadEyeKnowledge(*g, std::string(GOMARU_RUN_DIR) + "/");
                if (gtp::replayGame(*g, game, k)) break;
                g->computerIsBlack = mover == rules::BLACK ? 1 : 0;
                rules::markComputerPoints(*g, mover ^ 4, mover);
                analysis::analysePosition(*g);
                const rules::Point p = number == 0 ? choice::proposeCleanupMove(*g, mover ^ 4, mover)
                                                   : choice::cleanupRule(*g, mover ^ 4, mover, number);
                if (p > 0)
                    std::printf("%s %d %s %d %s\n", argv[a], k, mover == rules::BLACK ? "B" : "W",
                                number == 0 ? g->choice.traceRuleNo : number, gtp::vertexName(p).c_str());
            }
        }
    }
}
