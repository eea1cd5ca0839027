/*
 * Chooses and places free handicap stones. chosenHandicapPoints builds a layout from fixed vertex
 * names. placeHandicap checks a list and plays it as black moves 1..n, so the engine's own choice
 * and a controller's list end in the same state.
 */
#include "gtp/handicap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "gtp/vertex.h"
#include "rules/moves.h"

namespace gtp {

using namespace rules;

namespace {

// Points named in GTP terms.
std::vector<Point> pointsNamed(std::initializer_list<std::string_view> names) {
    std::vector<Point> out;
    for (auto n : names) out.push_back(parseVertex(n)->point);
    return out;
}

// The first nine stones: the usual balanced layouts on the 3-3 points, the sides and the centre.
std::vector<Point> firstNine(int n) {
    // For 4 the result is the four corners, and 5 adds E5. 6 adds C5 and G5, and 7 adds those and
    // E5. 8 adds C5, G5, E3 and E7, and 9 adds E5 to those. 2 and 3 return early.
    std::vector<Point> out = pointsNamed({"G7", "C3", "G3", "C7"});
    if (n == 2) return pointsNamed({"G7", "C3"});
    if (n == 3) return pointsNamed({"G7", "C3", "G3"});
    if (n == 6 || n == 7) {
        const auto sides = pointsNamed({"C5", "G5"});
        out.insert(out.end(), sides.begin(), sides.end());
    }
    if (n >= 8) {
        const auto sides = pointsNamed({"C5", "G5", "E3", "E7"});
        out.insert(out.end(), sides.begin(), sides.end());
    }
    if (n % 2 == 1) out.push_back(parseVertex("E5")->point);
    return out;
}

}  // namespace

std::vector<Point> chosenHandicapPoints(int n) {
    n = std::clamp(n, kMinHandicap, kMaxHandicap);
    std::vector<Point> out = firstNine(std::min(n, 9));
    const auto ring = pointsNamed({"D4", "F6", "D6", "F4", "B5", "H5", "E8", "E2", "C8", "G2",
                                   "B7", "H3", "G8", "C2", "H7", "B3", "D2", "F8", "B4", "H6"});
    // Stones beyond nine come from the ring in order. For example, 12 stones add D4, F6 and D6,
    // and 29 stones use all 20 ring points.
    for (int i = 0; i < n - 9; ++i) out.push_back(ring[static_cast<std::size_t>(i)]);
    return out;
}

std::optional<std::string> placeHandicap(GameState& g, const std::vector<Point>& stones) {
    if (g.moveCount != 0) return "board not empty";
    const int n = static_cast<int>(stones.size());
    if (n < kMinHandicap || n > kMaxHandicap) return "bad vertex list";
    for (std::size_t i = 0; i < stones.size(); ++i) {
        if (!onBoard(g, stones[i])) return "bad vertex list";
        // Each stone is compared only with the stones before it, so a repeated point is caught at
        // its second occurrence.
        if (std::find(stones.begin(), stones.begin() + static_cast<long>(i), stones[i]) != stones.begin() + static_cast<long>(i))
            return "bad vertex list";
    }
    g.handicap = n;
    g.handicapText = "  置碁 " + std::to_string(n) + " 子局";
    // The flag is raised only while the stones are played and is lowered afterwards. The handicap
    // count is set before the first stone.
    g.placingHandicap = 1;
    for (Point p : stones) {
        g.chosenMove = p;
        playBlack(g);
    }
    g.placingHandicap = 0;
    return std::nullopt;
}

}  // namespace gtp
