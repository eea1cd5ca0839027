#include "engine/search/player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/choice/driver.h"
#include "engine/search/game_bridge.h"
#include "platform/screen.h"
#include "rules/moves.h"

namespace search {

namespace {

// The moves played since the last root, when the game went on from it; else false.
bool movesSince(const std::vector<rules::Point>& rootMoves, const rules::GameState& g, std::vector<int>& played) {
    if (g.moveCount < static_cast<int>(rootMoves.size())) return false;
    for (std::size_t i = 0; i < rootMoves.size(); ++i)
        if (g.moveList[i + 1] != rootMoves[i]) return false;
    played.clear();
    for (int n = static_cast<int>(rootMoves.size()) + 1; n <= g.moveCount; ++n)
        played.push_back(g.moveList[n] == 0 ? kPass : cellOfPoint(g.moveList[n]));
    return true;
}

// Runs the search until `deadline` (later when it has not made the settings' least
// number of playouts by then, up to a limit), or until g.abortSearch, keeping the
// window alive.
void searchUntil(rules::GameState& g, TreeSearch& tree, std::chrono::steady_clock::time_point deadline,
                 const SearchSettings& settings, int threads) {
    std::atomic<bool> stop{false};
    std::thread search([&tree, threads, &stop] { tree.run(threads, stop); });
    const auto limit = deadline + std::chrono::milliseconds(settings.moveTimeMs * (settings.longestMoveTimes - 1));
    for (auto now = std::chrono::steady_clock::now();
         (now < deadline || (tree.playouts() < settings.minPlayouts && now < limit)) && g.abortSearch == 0;
         now = std::chrono::steady_clock::now()) {
        g.screen->processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stop.store(true);
    search.join();
}

// True when every point is owned by one side in nearly every playout.
bool everyPointSettled(const SearchReport& r, double settled) {
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const float black = r.blackOwnership[cellAt(x, y)];
            if (black < settled && black > 1 - settled) return false;
        }
    return true;
}

// True when black's area margin `margin` on `b` wins for the side to move with `komi`.
bool marginWins(const PlayoutBoard& b, int margin, double komi) {
    const double score = margin - komi;
    return b.toMove() == kBlack ? score > 0 : score < 0;
}

// True when every stone of the side to move on `b` stayed its own in nearly every
// playout of the search: none of them is dead, so the count as it stands is not
// flattering it.
bool ownStonesSafe(const SearchReport& r, const PlayoutBoard& b, double settled) {
    const int c = b.toMove();
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const int p = cellAt(x, y);
            if (b.cell(p) != c) continue;
            const float own = c == kBlack ? r.blackOwnership[p] : 1 - r.blackOwnership[p];
            if (own < settled) return false;
        }
    return true;
}

// After the opponent's pass a pass ends the game, counted by a referee who takes the
// dead stones off. When the life of every stone on `root` is known, the pass is played
// exactly when that count wins. Otherwise the tree, which counts its own double passes
// the same way, decides: the pass is played when it wins and no other move does clearly
// better, or when every other move does clearly worse. A lost game is played on.
bool passEndsWell(const PlayoutBoard& root, const OwnerMap& settled, double komi, const SearchReport& r,
                  const SearchSettings& s) {
    int margin = 0;
    OwnerMap owners{};
    if (refereeMargin(root, settled, margin, owners)) return marginWins(root, margin, komi);
    const auto pass = std::find_if(r.moves.begin(), r.moves.end(), [](const RootMove& m) { return m.move == kPass; });
    if (pass == r.moves.end() || pass->visits < s.passMinVisits) return false;
    double bestOther = -1;
    for (const RootMove& m : r.moves)
        if (m.move != kPass && m.visits >= s.passMinVisits) bestOther = std::max(bestOther, m.winRate);
    if (bestOther < 0 || pass->winRate > bestOther + s.passRateMargin) return true;
    return pass->winRate >= 0.5 && pass->winRate >= bestOther - s.passRateMargin;
}

// The most visited move other than a pass that the program's own rules allow; 0 when none.
int bestPlayableMove(const rules::GameState& g, const SearchReport& r) {
    for (const RootMove& m : r.moves)
        if (m.move != kPass && rules::isPlayable(g, pointOfCell(m.move))) return pointOfCell(m.move);
    return 0;
}

// Writes the search's summary to the trace memo.
void writeTrace(rules::GameState& g, const SearchReport& r, int answer) {
    char line[96];
    g.screen->appendTrace("モンテカルロ木探索");
    std::snprintf(line, sizeof line, "playouts %d  (tree %d)", r.playouts, r.treeVisits);
    g.screen->appendTrace(line);
    if (!r.moves.empty()) {
        std::snprintf(line, sizeof line, "win %.0f%%  visits %d", 100 * r.moves.front().winRate, r.moves.front().visits);
        g.screen->appendTrace(line);
    }
    g.screen->appendTrace(answer == kResign ? "resign" : answer == 0 ? "pass" : "point = " + std::to_string(answer));
    g.screen->appendTrace("---------------");
}

}  // namespace

int SearchPlayer::chooseSearchMove(rules::GameState& g, const SearchSettings& settings, double komi, bool allowResign) {
    // The thinking time counts from here; the last few milliseconds are left for
    // stopping the threads and choosing.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(settings.moveTimeMs - 20);
    const PlayoutBoard root = boardFromGame(g);
    std::vector<int> played;
    const bool keep = haveRoot_ && movesSince(rootMoves_, g, played);
    tree_.setRoot(root, komi, played, keep);
    rootMoves_.assign(g.moveList.begin() + 1, g.moveList.begin() + 1 + g.moveCount);
    haveRoot_ = true;
    const int threads = settings.threads > 0 ? settings.threads : std::max(1u, std::thread::hardware_concurrency());
    // After the opponent's pass, a pass that wins the count as the board stands ends the
    // game: when a short search finds none of the mover's stones dead, it answers at once.
    const bool opponentPassed = root.passes() > 0;
    if (opponentPassed && marginWins(root, root.finalAreaMargin(), komi)) {
        searchUntil(g, tree_, std::min(deadline, start + std::chrono::milliseconds(settings.passCheckMs)), settings,
                    threads);
        report_ = tree_.report();
        if (g.abortSearch == 0 && ownStonesSafe(report_, root, settings.settledOwnership)) return 0;
    }
    searchUntil(g, tree_, deadline, settings, threads);
    report_ = tree_.report();
    if (report_.moves.empty() || report_.moves.front().visits == 0) return -1;
    const RootMove& best = report_.moves.front();
    if (allowResign && best.winRate < settings.resignBelow && report_.playouts >= settings.resignMinPlayouts &&
        g.moveCount >= settings.resignMinMove)
        return kResign;
    if (opponentPassed)
        return passEndsWell(root, tree_.settledOwners(), komi, report_, settings) ? 0 : bestPlayableMove(g, report_);
    if (best.move == kPass) return 0;
    // When the game is decided and no point is in doubt, another stone changes nothing.
    const bool decided = best.winRate > settings.decidedWinRate || best.winRate < 1 - settings.decidedWinRate;
    if (decided && everyPointSettled(report_, settings.settledOwnership)) return 0;
    return bestPlayableMove(g, report_);
}

int computerMove(rules::GameState& g, SearchPlayer& player, bool allowResign, double komi) {
    if (!isSearchLevel(g.lookAheadLevel)) return choice::computerMove(g);
    g.abortSearch = 0;
    const int answer = player.chooseSearchMove(g, settingsForLevel(g.lookAheadLevel), komi, allowResign);
    writeTrace(g, player.lastReport(), answer);
    if (answer >= 0) g.chosenMove = answer;
    return answer;
}

}  // namespace search
