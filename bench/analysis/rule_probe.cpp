// Which shape rules fire on the positions of game records: for every position from move 6
// on, with the side to move as the computer, prints the file, the move number, the colour
// to move, the rule and its point in GTP letters.
// A rule is named by its list letter and number: b (boundary), t (territory) or c
// (cleanup; a bare number is a cleanup rule too). Number 0 stands for the whole list
// (the rule that fired is printed).
// Usage: rule_probe RULE[,RULE...] FILE.sgf...

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "engine/choice/boundary_rules.h"
#include "engine/choice/cleanup_rules.h"
#include "engine/choice/territory_rules.h"
#include "gtp/load_game.h"
#include "gtp/sgf_import.h"
#include "gtp/vertex.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

namespace {

// One rule to probe: its list letter ('b', 't' or 'c') and its number (0: the whole list).
struct Probe {
    char list;
    int number;
};

// The point the probed rule (or list) gives, with traceRuleNo left by the list.
rules::Point probePoint(rules::GameState& g, const Probe& r, int o, int m) {
    switch (r.list) {
        case 'b': return r.number == 0 ? choice::proposeBoundaryMove(g, o, m) : choice::boundaryRule(g, o, m, r.number);
        case 't': return r.number == 0 ? choice::proposeTerritoryMove(g, o, m) : choice::territoryRule(g, o, m, r.number);
        default: return r.number == 0 ? choice::proposeCleanupMove(g, o, m) : choice::cleanupRule(g, o, m, r.number);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rule_probe RULE[,RULE...] FILE.sgf...\n");
        return 2;
    }
    std::vector<Probe> probes;
    for (std::stringstream list(argv[1]); list.good();) {
        std::string n;
        std::getline(list, n, ',');
        const bool lettered = !n.empty() && (n[0] == 'b' || n[0] == 't' || n[0] == 'c');
        probes.push_back({lettered ? n[0] : 'c', std::atoi(n.c_str() + (lettered ? 1 : 0))});
    }
    for (int a = 2; a < argc; ++a) {
        std::ifstream in(argv[a]);
        std::stringstream text;
        text << in.rdbuf();
        gtp::SgfGame game;
        if (gtp::parseSgf(text.str(), game)) continue;
        for (int k = 6; k <= static_cast<int>(game.moves.size()); ++k) {
            const int mover = game.moves[k - 1].colour;
            for (const Probe& r : probes) {
                auto g = fixture::newGame();
                g->playMode = 1;
                analysis::loadEyeKnowledge(*g, std::string(GOMARU_RUN_DIR) + "/");
                if (gtp::replayGame(*g, game, k)) break;
                g->computerIsBlack = mover == rules::BLACK ? 1 : 0;
                rules::markComputerPoints(*g, mover ^ 4, mover);
                analysis::analysePosition(*g);
                const rules::Point p = probePoint(*g, r, mover ^ 4, mover);
                if (p > 0)
                    std::printf("%s %d %s %c%d %s\n", argv[a], k, mover == rules::BLACK ? "B" : "W", r.list,
                                r.number == 0 ? g->choice.traceRuleNo : r.number, gtp::vertexName(p).c_str());
            }
        }
    }
}
