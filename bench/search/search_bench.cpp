// Speed of the strong levels' tree search: light playouts per second from the empty
// board on one thread and on every core (and the scaling between them), playouts per
// second of the whole tree search on one thread and on every core, and the seconds per
// move at levels 8 and 9 on the fixed positions of bench/gtp/positions.txt, against
// their thinking time. Prints the machine's load average beside the figures, because
// the machine is shared; the playout rates are also given per second of CPU time the
// threads actually got, which is what one core does when nobody else uses it. Options: --seconds S per rate measurement (default 2),
// --moves N positions timed per level (default 6).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "engine/search/game_bridge.h"
#include "engine/search/player.h"
#include "engine/search/playout_policy.h"
#include "rules/game_state.h"
#include "rules/moves.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

// CPU seconds used by the calling thread so far.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

struct Rate {
    double perSecond;     // playouts per wall-clock second, all threads together
    double perCpuSecond;  // playouts per CPU second the threads got
};

// Light playouts from the empty board on `threads` threads for `seconds`.
Rate playoutRate(int threads, double seconds) {
    std::atomic<bool> stop{false};
    std::atomic<long> total{0};
    std::atomic<long> cpuMicros{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            search::Rng rng(1000 + t);
            const search::PlayoutBoard empty;
            long n = 0;
            const double cpuStart = threadCpuSeconds();
            while (!stop.load(std::memory_order_relaxed)) {
                search::PlayoutBoard b = empty;
                search::FirstPlays first{};
                search::runPlayout(b, rng, first);
                ++n;
            }
            total += n;
            cpuMicros += static_cast<long>(1e6 * (threadCpuSeconds() - cpuStart));
        });
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& w : workers) w.join();
    return {total / secondsSince(start), total / std::max(1e-6, cpuMicros / 1e6)};
}

// CPU seconds used by the whole process so far.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Playouts per second of the whole tree search from the empty board.
Rate searchRate(int threads, double seconds) {
    auto tree = std::make_unique<search::TreeSearch>();
    tree->setRoot(search::PlayoutBoard{}, 5.5, {}, false);
    std::atomic<bool> stop{false};
    const auto start = Clock::now();
    const double cpuStart = processCpuSeconds();
    std::thread runner([&] { tree->run(threads, stop); });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    runner.join();
    const int playouts = tree->report().playouts;
    return {playouts / secondsSince(start), playouts / std::max(1e-6, processCpuSeconds() - cpuStart)};
}

// Plays a few playouts so that the pattern and eye tables are built before any timing.
void warmUp() {
    search::Rng rng(1);
    for (int i = 0; i < 100; ++i) {
        search::PlayoutBoard b;
        search::FirstPlays first{};
        search::runPlayout(b, rng, first);
    }
}

// "G7" -> a board point (columns A..J without I, rows 1..9).
rules::Point pointOfVertex(const std::string& v) {
    static const std::string columns = "ABCDEFGHJ";
    const auto x = columns.find(v[0]);
    return 21 * (static_cast<int>(x) + 6) + (15 - (v[1] - '0'));
}

std::vector<std::vector<rules::Point>> readPositions(int limit) {
    std::vector<std::vector<rules::Point>> out;
    std::ifstream in(GOMARU_POSITIONS_FILE);
    std::string line;
    while (std::getline(in, line) && static_cast<int>(out.size()) < limit) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line.substr(line.find('\t') + 1));
        std::vector<rules::Point> moves;
        for (std::string w; words >> w;) moves.push_back(pointOfVertex(w));
        out.push_back(moves);
    }
    return out;
}

// Seconds of one computer move at `level` on each position; prints their summary.
void timeLevel(int level, const std::vector<std::vector<rules::Point>>& positions) {
    std::vector<double> times;
    for (const auto& moves : positions) {
        auto g = std::make_unique<rules::GameState>();
        rules::initGameState(*g);
        rules::resetGame(*g);
        g->playMode = 1;
        for (rules::Point p : moves) {
            g->chosenMove = p;
            rules::playColour(*g, rules::isBlackToMove(*g) ? rules::BLACK : rules::WHITE);
        }
        g->lookAheadLevel = level;
        g->computerIsBlack = rules::isBlackToMove(*g) ? 1 : 0;
        search::SearchPlayer player;
        const auto start = Clock::now();
        search::computerMove(*g, player, false, search::gameKomi(*g));
        times.push_back(secondsSince(start));
    }
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const double budget = search::settingsForLevel(level).moveTimeMs / 1000.0;
    const double median = times[times.size() / 2];
    std::printf("level %d: %zu moves, median %.3f s, max %.3f s, median / thinking time %.3f\n", level, times.size(),
                median, times.back(), median / budget);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 2;
    int moves = 6;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds") seconds = std::atof(argv[i + 1]);
        if (a == "--moves") moves = std::atoi(argv[i + 1]);
    }
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("load average before: %s\n", loadAverage().c_str());
    warmUp();
    const Rate one = playoutRate(1, seconds);
    const Rate all = playoutRate(cores, seconds);
    std::printf("light playouts/s, 1 thread: %.0f (%.0f per CPU second)\n", one.perSecond, one.perCpuSecond);
    std::printf("light playouts/s, %d threads: %.0f (%.0f per CPU second), scaling %.2f\n", cores, all.perSecond,
                all.perCpuSecond, all.perSecond / one.perSecond);
    const Rate tree1 = searchRate(1, seconds);
    const Rate treeAll = searchRate(cores, seconds);
    std::printf("tree search playouts/s, 1 thread: %.0f (%.0f per CPU second)\n", tree1.perSecond, tree1.perCpuSecond);
    std::printf("tree search playouts/s, %d threads: %.0f (%.0f per CPU second), scaling %.2f\n", cores,
                treeAll.perSecond, treeAll.perCpuSecond, treeAll.perSecond / tree1.perSecond);
    const auto positions = readPositions(moves);
    timeLevel(8, positions);
    timeLevel(9, positions);
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
