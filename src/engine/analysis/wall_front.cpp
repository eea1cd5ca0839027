#include "engine/analysis/wall_front.h"

#include "engine/analysis/frames.h"
#include "rules/count_walk.h"

namespace analysis {

using rules::BORDER;
using rules::EMPTY;
using rules::GameState;
using rules::Point;

namespace {

constexpr int kSuicideMark = 1501;

// One orientation of the wall in front of p: f points to the side faced, r along the
// wall. `upward` selects the variant of the first exception the upward wall uses.
struct WallFront {
    GameState& g;
    EdgeFrame fr;
    Point p;
    int c, o;
    bool upward;

    Point at(int forward, int right) const { return fr.at(p, forward, right); }
    int cell(int forward, int right) const { return g.board[at(forward, right)]; }
    bool is(int forward, int right, int v) const { return cell(forward, right) == v; }
    bool off(int forward, int right) const { return is(forward, right, BORDER); }
    bool emptyOrTheirs(int forward, int right) const { return is(forward, right, EMPTY) || is(forward, right, o); }

    // A side post: off-board, or a strong own stone with another own stone behind it.
    bool post(int right) const {
        if (off(1, right)) return true;
        return is(1, right, c) && g.stringLiberties[at(1, right)] > 2 && is(2, right, c);
    }
    // The stone stands on the third line from the faced edge and the second from a side.
    bool specialPoint() const {
        return lineToward(g, p, fr.f) == 3 && (lineToward(g, p, fr.r) == 2 || lineToward(g, p, -fr.r) == 2);
    }
    bool shape() const {
        if (!post(2) || !post(-2)) return false;
        if (!off(3, 0) && !(is(3, -1, c) && is(3, 0, c) && is(3, 1, c))) return false;
        for (auto [a, b] : {std::pair{1, -1}, {1, 1}, {2, -1}, {2, 1}})
            if (!emptyOrTheirs(a, b)) return false;
        const bool crossed = (is(1, -1, EMPTY) && is(2, 1, EMPTY) && is(1, 1, o) && is(2, -1, o)) ||
                             (is(1, 1, EMPTY) && is(2, -1, EMPTY) && is(1, -1, o) && is(2, 1, o));
        return !crossed;
    }
    bool exception() const {
        const bool besideTheirs = is(0, 2, o) && is(0, -2, o);
        const bool frontTheirs = is(1, -1, o) || is(1, 1, o);
        if (is(1, 0, o) && is(2, -1, EMPTY) && is(2, 1, EMPTY)) {
            if (!upward && besideTheirs && (specialPoint() || frontTheirs)) return true;
            if (upward && frontTheirs && (specialPoint() || besideTheirs)) return true;
        }
        return is(2, 0, o) && is(1, -1, EMPTY) && is(1, 1, EMPTY) && is(3, -2, o) && is(3, 2, o) &&
               (is(2, -1, o) || is(2, 1, o));
    }
    bool markable(Point q) const {
        return g.board[q] == EMPTY && g.keyPointMark[q] == 0 && g.stringId[q] != kSuicideMark;
    }
    void run() const {
        if (!is(0, -1, c) || !is(0, 1, c) || !shape() || exception()) return;
        if (markable(at(1, 0)) && is(2, 0, o)) g.keyPointMark[at(1, 0)] = c + 100;
        if (markable(at(2, 0)) && is(1, 0, o)) g.keyPointMark[at(2, 0)] = c + 100;
    }
};

}  // namespace

void wallFrontMarks(GameState& g, Point p) {
    const int c = g.board[p];
    if (!rules::isStone(c)) return;
    const int o = rules::opponent(c);
    const EdgeFrame frames[4] = {{21, 1}, {-21, 1}, {1, 21}, {-1, 21}};  // down, up, right, left
    for (int i = 0; i < 4; ++i) WallFront{g, frames[i], p, c, o, i == 1}.run();
}

}  // namespace analysis
