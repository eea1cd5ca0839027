// Prints how many typical reader calls per second this machine makes on a fixed
// mid-game position: tryMove on every empty point for both colours, and the
// per-string facts of the position. A measurement to compare builds, not a test.

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/tactics/reading.h"
#include "rules/game_state.h"
#include "rules/moves.h"
#include "rules/strings.h"

namespace {

using namespace rules;

// A mid-game position (grid picture: row 1 at the top), black to move.
constexpr const char* kPosition =
    ". . O X . . . . ."
    ". O X . X . O . ."
    ". O X X . O . . ."
    ". . O X O . . X ."
    ". O . O X X X O ."
    ". . O X O . O . ."
    ". . O X . . . O ."
    ". . . O X X O . ."
    ". . . . . . . . .";

void setUp(GameState& g) {
    initGameState(g);
    g.rng.seed(1);
    resetGame(g);
    for (int i = 0, cell = 0; kPosition[i]; ++i) {
        const char ch = kPosition[i];
        if (ch == ' ') continue;
        const Point p = 21 * (cell / 9 + 6) + (cell % 9 + 6);
        ++cell;
        if (ch == 'X' || ch == 'O') {
            g.board[p] = ch == 'X' ? BLACK : WHITE;
            g.moveList[++g.moveCount] = p;
        }
    }
    afterMove(g, BLACK, WHITE);
}

template <typename Body>
double callsPerSecond(Body body, int& callsPerRound) {
    using Clock = std::chrono::steady_clock;
    int rounds = 0;
    const auto start = Clock::now();
    double seconds = 0;
    do {
        callsPerRound = body();
        ++rounds;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } while (seconds < 1.0);
    return rounds * static_cast<double>(callsPerRound) / seconds;
}

}  // namespace

int main() {
    auto g = std::make_unique<GameState>();
    setUp(*g);
    int calls = 0;
    int capturable = 0;
    const double tryRate = callsPerSecond(
        [&] {
            int n = 0;
            capturable = 0;
            for (Point p = 132; p <= 308; ++p) {
                if (g->board[p] != EMPTY) continue;
                for (int c : {BLACK, WHITE}) {
                    capturable += tactics::tryMove(*g, c, opponent(c), g->moveCount, p);
                    ++n;
                }
            }
            return n;
        },
        calls);
    std::printf("tryMove: %d calls per round (%d capturable), %.0f calls per second\n", calls, capturable, tryRate);
    const double factsRate = callsPerSecond(
        [&] {
            tactics::perStringFacts(*g);
            return 1;
        },
        calls);
    std::printf("perStringFacts: %.0f calls per second (%d strings)\n", factsRate, g->stringTotal);
    return 0;
}
