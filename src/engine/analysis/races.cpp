#include "engine/analysis/races.h"

#include <algorithm>
#include <vector>

#include "engine/analysis/analysis.h"
#include "engine/analysis/small_group_rules.h"
#include "engine/analysis/small_groups.h"
#include "engine/tactics/reading.h"
#include "rules/count_walk.h"
#include "rules/strings.h"

namespace analysis {

using rules::EMPTY;
using rules::GameState;
using rules::isStone;
using rules::kOrthogonal;
using rules::Point;

namespace {

constexpr int kSekiLiberty = 9000;
constexpr int kRaceStone = 50;
constexpr int kRacePoint = 60;

bool inGroup(const GameState& g, Point p, int code) { return isStone(g.board[p]) && g.pointStatus[p] == code; }

bool touchesGroup(const GameState& g, Point p, int code) {
    for (int d : kOrthogonal)
        if (inGroup(g, p + d, code)) return true;
    return false;
}

// The liberty test of the race for the empty neighbour n of a stone of colour c
// (other: the code of the other group). Sets `eye` when n lies in a small eye.
bool raceLiberty(GameState& g, Point n, int c, int other, bool& eye) {
    if (g.pointStatus[n] >= 3900) {
        if (g.eyeRegionCode[n] % 1000 > 2 || !touchesGroup(g, n, other)) return false;
        if (rules::libertiesAfterPlay(g, c, n) != 2) return false;
        eye = true;
        return true;
    }
    return touchesGroup(g, n, other) && rules::libertiesAfterPlay(g, c, n) <= 1;
}

// Whether the groups a and b hold each other in a two-liberty race.
bool raceHolds(GameState& g, int a, int b) {
    bool eye = false;
    for (Point x = 132; x <= 308; ++x) {
        const int code = g.pointStatus[x];
        if (!isStone(g.board[x]) || (code != a && code != b)) continue;
        if (g.stringLiberties[x] != 2) return false;
        const int c = g.board[x], other = code == a ? b : a;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            // A stone of the other colour next to the race that belongs to neither group.
            if (g.board[n] == rules::opponent(c) && g.pointStatus[n] != other) return false;
            if (g.board[n] == EMPTY && !raceLiberty(g, n, c, other, eye)) return false;
        }
    }
    return eye;
}

void settleRace(GameState& g, int a, int b) {
    for (Point x = 132; x <= 308; ++x) {
        if (!inGroup(g, x, a) && !inGroup(g, x, b)) continue;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            if (g.board[n] != EMPTY) continue;
            if (g.pointStatus[n] >= 3900) g.keyPointMark[n] = kRacePoint;
            else g.pointStatus[n] = 3000;
        }
    }
    for (Point x = 132; x <= 308; ++x) {
        if (!inGroup(g, x, a) && !inGroup(g, x, b)) continue;
        g.pointStatus[x] = 5;
        g.keyPointMark[x] = kRaceStone;
    }
}

// The one group code of the opponent stones next to string id (colour c), or 0.
int soleOpponentGroup(const GameState& g, int id, int c) {
    int found = 0;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            if (g.board[n] != rules::opponent(c)) continue;
            if (found != 0 && g.pointStatus[n] != found) return 0;
            found = g.pointStatus[n];
        }
    }
    return found;
}

// Whether every stone of colour c next to the group `other` carries `code` or
// belongs to a group that is not unsettled (a wall that only shuts `other` in).
bool onlyNeighbourGroup(const GameState& g, int other, int c, int code) {
    for (Point x = 132; x <= 308; ++x) {
        if (!inGroup(g, x, other)) continue;
        for (int d : kOrthogonal) {
            const int n = g.pointStatus[x + d];
            if (g.board[x + d] == c && n != code && (isUnsettled(n) && lifeDigit(n) <= 3)) return false;
        }
    }
    return true;
}

// Every liberty of string id is shared with the group `other`, there are two or
// more, and neither colour can fill one without being left in atari.
bool sharedLibertySeki(GameState& g, int id, int c, int other) {
    int shared = 0;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal) {
            const Point n = x + d;
            if (g.board[n] != EMPTY) continue;
            if (!touchesGroup(g, n, other)) return false;
            if (rules::libertiesAfterPlay(g, c, n) > 1 || rules::libertiesAfterPlay(g, rules::opponent(c), n) > 1)
                return false;
            ++shared;
        }
    }
    return shared >= 2;
}

void settleSeki(GameState& g, int a, int b) {
    for (Point x = 132; x <= 308; ++x) {
        if (!inGroup(g, x, a)) continue;
        for (int d : kOrthogonal)
            if (g.board[x + d] == EMPTY && touchesGroup(g, x + d, b)) g.pointStatus[x + d] = kSekiLiberty;
    }
    recodeGroup(g, a, a + 5);
    recodeGroup(g, b, b + 5);
    for (Point x = 132; x <= 308; ++x) {
        if (!inGroup(g, x, a + 5) && !inGroup(g, x, b + 5)) continue;
        for (int d : kOrthogonal)
            if (g.board[x + d] == EMPTY && g.pointStatus[x + d] < 5100) g.pointStatus[x + d] = 0;
    }
}

// Stones of string id (colour c) touch a stone of string other.
bool stringsTouch(const GameState& g, int id, int c, int other) {
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal)
            if (isStone(g.board[x + d]) && g.stringId[x + d] == other) return true;
    }
    return false;
}

// An eyeless two-liberty string of an unsettled group.
bool eyelessTwoLiberties(const GameState& g, Point s) {
    const int id = g.stringId[s], code = g.pointStatus[s];
    return g.stringLiberties[s] == 2 && isUnsettled(code) && lifeDigit(code) == 0 && g.eyeShapeMark[id] == 0;
}

// The first string (walk order) of colour o touching string id that is eyeless with two
// liberties, not yet examined, and does not share both liberties with it; 0 if none.
Point evenRaceOpponent(const GameState& g, int id, int c, int o) {
    Point found = 0;
    rules::forEachString(g, [&](Point w, int wid) {
        if (found != 0 || g.board[w] != o || g.smallGroupDone[wid] != 0 || !eyelessTwoLiberties(g, w)) return;
        if (stringsTouch(g, id, c, wid) && sharedLiberties(g, id, wid) < 2) found = w;
    });
    return found;
}

// Whether the eyeless two-liberty string at s (colour c) is lost whoever moves first:
// the reader takes it by a ladder or a net, and a stone on either liberty would still
// have two liberties at most, taken the same way. The reader reads from the last stone
// played, so after a pass (or before the first move) the string is not judged.
bool lostWhoeverMoves(GameState& g, Point s, int c) {
    const int o = rules::opponent(c);
    if (g.moveCount < 1 || g.moveList[g.moveCount] == 0) return false;
    if (!tactics::stringCapturable(g, c, o, g.moveCount, s)) return false;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != g.stringId[s]) continue;
        for (int d : kOrthogonal)
            if (g.board[x + d] == EMPTY && tactics::safeExtension(g, c, o, x + d)) return false;
    }
    return true;
}

// A lost two-liberty string that no single group shuts in (those are valued by the
// small-group step): every unsettled opponent group touching it gains 2 for the capture.
void captureShape(GameState& g, Point s, int id) {
    const int c = g.board[s], o = rules::opponent(c);
    if (enclosingOwnGroup(g, s) != 0 || !lostWhoeverMoves(g, s, c)) return;
    g.smallGroupDone[id] = 1;
    std::vector<int> raised;
    for (Point x = 132; x <= 308; ++x) {
        if (g.board[x] != c || g.stringId[x] != id) continue;
        for (int d : kOrthogonal) {
            const int code = g.pointStatus[x + d];
            if (g.board[x + d] != o || !isUnsettled(code) || std::ranges::find(raised, code) != raised.end()) continue;
            raiseLife(g, code, 2);
            raised.push_back(g.pointStatus[x + d]);
        }
    }
}

}  // namespace

void twoLibertyRaces(GameState& g) {
    std::fill(g.smallGroupDone.begin(), g.smallGroupDone.end(), 0);
    rules::forEachString(g, [&](Point s, int id) {
        const int code = g.pointStatus[s], c = g.board[s], o = rules::opponent(c);
        if (g.stringLiberties[s] != 2 || !isUnsettled(code) || g.eyeShapeMark[id] != 0 || g.smallGroupDone[id] != 0)
            return;
        if (lifeDigit(code) != 0) return;  // a one-eyed string is met as the other side of a race
        if (g.stringSize[id] > 1 && raceComparison(g, o, s, 2)) return;
        const Point w = evenRaceOpponent(g, id, c, o);
        if (w != 0) pairInRace(g, id, g.stringId[w]);
        else captureShape(g, s, id);
    });
}

void semeaiStep(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        const int a = g.pointStatus[s], b = g.enclosingGroup[id];
        if (g.stringLiberties[s] != 2 || !isUnsettled(a) || !isUnsettled(b) || a == b) return;
        if (raceHolds(g, a, b)) settleRace(g, a, b);
    });
}

void sekiStep(GameState& g) {
    rules::forEachString(g, [&](Point s, int id) {
        const int code = g.pointStatus[s], c = g.board[s], size = g.stringSize[id];
        if (g.keyPointMark[s] != 0 || !isUnsettled(code) || lifeDigit(code) != 0 || g.eyeShapeMark[id] != 0) return;
        for (Point x = 132; x <= 308; ++x)
            if (g.board[x] == c && g.stringId[x] == id) g.keyPointMark[x] = kRaceStone;
        const int other = soleOpponentGroup(g, id, c);
        if (!isUnsettled(other) || lifeDigit(other) != 0 || !onlyNeighbourGroup(g, other, c, code)) return;
        if (size < 3 || size > 6 || !sharedLibertySeki(g, id, c, other)) return;
        settleSeki(g, code, other);
    });
    for (Point x = 132; x <= 308; ++x)
        if (isStone(g.board[x]) && lifeDigit(g.pointStatus[x]) == 0 && g.keyPointMark[x] == kRaceStone) g.keyPointMark[x] = 0;
}

}  // namespace analysis
