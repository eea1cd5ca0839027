#pragma once
// Helpers for the shape-rule tests: a prepared position, the score a generator gave a
// point, and the eight board symmetries applied to a picture and a point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choice/prepared_choice.h"
#include "engine/analysis/string_tables.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

namespace shapetest {

using rules::GameState;
using rules::Point;

// The score of p in the candidate list, 0 when p is not listed.
inline int scoreAt(const GameState& g, Point p) {
    for (int i = 0; i < g.choice.candidateCount; ++i)
        if (g.candidatePoint[i] == p) return g.candidateScore[i];
    return 0;
}

// The candidate list as "row,col=score" items (1-based picture coordinates) for messages.
inline std::string listed(const GameState& g) {
    std::string s;
    for (int i = 0; i < g.choice.candidateCount; ++i) {
        const Point p = g.candidatePoint[i];
        s += std::to_string(p / 21 - 5) + "," + std::to_string(p % 21 - 5) + "=" +
             std::to_string(g.candidateScore[i]) + " ";
    }
    return s;
}

// Symmetry t (0..7) of picture cell (r, c), 1-based: t & 3 quarter turns, t & 4 a mirror.
inline std::pair<int, int> mapCell(int t, int r, int c) {
    if (t & 4) c = 10 - c;
    for (int i = 0; i < (t & 3); ++i) {
        const int nr = c, nc = 10 - r;
        r = nr;
        c = nc;
    }
    return {r, c};
}

// The picture under symmetry t.
inline std::string mapPicture(int t, const std::string& picture) {
    std::vector<char> cells;
    for (char ch : picture)
        if (ch == 'X' || ch == 'O' || ch == '.' || ch == '+') cells.push_back(ch);
    std::string out(81, '.');
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            const auto [nr, nc] = mapCell(t, r, c);
            out[9 * (nr - 1) + (nc - 1)] = cells[9 * (r - 1) + (c - 1)];
        }
    std::string text;
    for (int r = 0; r < 9; ++r) text += out.substr(9 * r, 9) + "\n";
    return text;
}

// The point p under symmetry t.
inline Point mapPoint(int t, Point p) {
    const auto [r, c] = mapCell(t, p / 21 - 5, p % 21 - 5);
    return fixture::at(r, c);
}

// What a Status entry writes: pointStatus by default.
// Partner: the race partner of the string at (r, c) is the string at picture cell
// (value / 10, value % 10); 0 clears it.
enum class Table { PointStatus, Digit, Priority, Done, KeyMark, Partner };

struct Status {
    int r, c, value;  // the value given to the whole string at (r, c), or to the empty point
    Table table = Table::PointStatus;
};

// Writes one analysis value of the prepared position (p already mapped, t the symmetry).
inline void apply(GameState& g, const Status& s, Point p, int t = 0) {
    const int v = g.stringId[p];
    switch (s.table) {
        case Table::PointStatus:
            if (g.board[p] == rules::EMPTY)
                g.pointStatus[p] = s.value;
            else
                rules::setStringStatus(g, v, s.value);
            break;
        case Table::Digit: g.stringGroupDigit[v] = s.value; break;
        case Table::Priority: g.weakGroupPriority[v] = s.value; break;
        case Table::Done: g.smallGroupDone[v] = s.value; break;
        case Table::KeyMark: g.keyPointMark[p] = s.value; break;
        case Table::Partner:
            analysis::racePartner(g)[v] = s.value == 0 ? 0 : g.stringId[mapPoint(t, fixture::at(s.value / 10, s.value % 10))];
            break;
    }
}

struct Case {
    const char* name;
    const char* picture;
    int mover;
    int r, c;   // the point looked at
    int score;  // its score after the generator ran (0: not proposed)
    std::vector<Status> statuses = {};  // analysis values written before the generator runs
    int lastR = 0, lastC = 0;           // the stone played last (0: the fixture's own order)
};

using Generator = void (*)(GameState&, int, int);

// Runs the generator on the case's picture under symmetry t; the score of its point.
inline int scoreUnder(const Case& k, int t, Generator generate, std::string* list) {
    auto g = fixture::newGame();
    const Point last = k.lastR > 0 ? mapPoint(t, fixture::at(k.lastR, k.lastC)) : 0;
    choicetest::prepare(*g, mapPicture(t, k.picture).c_str(), k.mover, last);
    for (const Status& s : k.statuses) apply(*g, s, mapPoint(t, fixture::at(s.r, s.c)), t);
    generate(*g, k.mover ^ 4, k.mover);
    *list = listed(*g);
    return scoreAt(*g, mapPoint(t, fixture::at(k.r, k.c)));
}

inline void expectInEveryOrientation(const Case& k, Generator generate) {
    for (int t = 0; t < 8; ++t) {
        std::string list;
        EXPECT_EQ(scoreUnder(k, t, generate, &list), k.score) << k.name << ", symmetry " << t << ": " << list;
    }
}

}  // namespace shapetest
