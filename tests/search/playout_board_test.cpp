// The playout board against the program's own rules: thousands of random moves played
// on both must give the same legal points, captures, liberties and ko.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/search/game_bridge.h"
#include "engine/search/patterns.h"
#include "engine/search/playout_board.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace search;
using rules::GameState;
using rules::Point;

namespace {

// Every board point of the game.
std::vector<Point> boardPoints() {
    std::vector<Point> out;
    for (int a = 6; a <= 14; ++a)
        for (int b = 6; b <= 14; ++b) out.push_back(21 * a + b);
    return out;
}

// Stones, liberty counts, legality for the side to move and the ko cell agree.
void expectSamePosition(const GameState& g, const PlayoutBoard& b, int step) {
    int gameKo = 0;
    for (Point p : boardPoints()) {
        const int c = cellOfPoint(p);
        const int v = g.board[p];
        ASSERT_EQ(b.cell(c), v == rules::EMPTY ? kEmpty : cellColour(v)) << "step " << step << " point " << p;
        if (v != rules::EMPTY) {
            ASSERT_EQ(b.liberties(c), g.stringLiberties[p]) << "step " << step << " point " << p;
        }
        ASSERT_EQ(b.isLegal(c), rules::isPlayable(g, p)) << "step " << step << " point " << p;
        // The neighbourhood code kept up by the moves is the one read off the board.
        int code = 0;
        for (int i = 0; i < 8; ++i) code |= b.cell(c + kRing[i]) << (2 * i);
        ASSERT_EQ(b.neighbourhood(c), code) << "step " << step << " point " << p;
        if (v == rules::EMPTY && g.stringId[p] == rules::MARK_KO) gameKo = c;
    }
    ASSERT_EQ(b.ko(), gameKo) << "step " << step;
    ASSERT_EQ(b.toMove(), rules::isBlackToMove(g) ? kBlack : kWhite);
}

TEST(PlayoutBoard, RandomGamesFollowTheProgramsRules) {
    std::mt19937 rng(20261215);
    int steps = 0, captures = 0, kos = 0, refusedPoints = 0;
    for (int game = 0; game < 60; ++game) {
        auto g = fixture::newGame();
        g->playMode = 3;
        PlayoutBoard b;
        for (int move = 0; move < 140; ++move, ++steps) {
            std::vector<Point> legal;
            for (Point p : boardPoints())
                if (rules::isPlayable(*g, p)) legal.push_back(p);
                else if (g->board[p] == rules::EMPTY) ++refusedPoints;
            const int colour = rules::isBlackToMove(*g) ? rules::BLACK : rules::WHITE;
            const int stonesBefore = g->blackPrisoners + g->whitePrisoners;
            if (legal.empty() || rng() % 40 == 0) {
                rules::humanPass(*g);
                b.play(kPass);
            } else {
                const Point p = legal[rng() % legal.size()];
                g->chosenMove = p;
                if (!rules::playColour(*g, colour)) break;  // the capture log is full
                b.play(cellOfPoint(p));
            }
            captures += g->blackPrisoners + g->whitePrisoners != stonesBefore;
            kos += b.ko() != 0;
            expectSamePosition(*g, b, steps);
            if (HasFatalFailure()) return;
        }
    }
    // The games must have exercised what is compared.
    EXPECT_GT(steps, 5000);
    EXPECT_GT(captures, 300);
    EXPECT_GT(kos, 20);
    EXPECT_GT(refusedPoints, 500);
}

// A position copied from the game record gives the same board, turn and ko.
TEST(PlayoutBoard, CopiesTheGamePositionWithKo) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g,
                        ". X O . . . . . ."
                        "X O . O . . . . ."
                        ". X O . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . .",
                        rules::BLACK);
    // Black takes the white stone at row 2 column 2: a ko for white.
    g->chosenMove = fixture::at(2, 3);
    ASSERT_TRUE(rules::playColour(*g, rules::BLACK));
    const PlayoutBoard b = boardFromGame(*g);
    expectSamePosition(*g, b, 0);
    EXPECT_EQ(b.ko(), cellOfPoint(fixture::at(2, 2)));
    EXPECT_EQ(b.lastMove(), cellOfPoint(fixture::at(2, 3)));
}

struct EyeCase {
    const char* name;
    const char* board;
    Point point;
    bool blackEye;
};

// An eye: every neighbour black or the edge; the opponent may hold one diagonal in the
// middle of the board, none on the edge.
const EyeCase kEyes[] = {
    {"corner eye", ". X . . . . . . ." "X X . . . . . . ." ". . . . . . . . ." ". . . . . . . . ."
     ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . .",
     fixture::at(1, 1), true},
    {"edge eye with an opponent's diagonal", "X . X . . . . . ." "O X . . . . . . ." ". . . . . . . . ."
     ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ."
     ". . . . . . . . .", fixture::at(1, 2), false},
    {"centre eye with one opponent's diagonal", ". . . . . . . . ." ". . . . . . . . ." ". . . O X . . . ."
     ". . . X . X . . ." ". . . . X . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ."
     ". . . . . . . . .", fixture::at(4, 5), true},
    {"centre point with two opponent's diagonals", ". . . . . . . . ." ". . . . . . . . ." ". . . O X . . . ."
     ". . . X . X . . ." ". . . . X O . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ."
     ". . . . . . . . .", fixture::at(4, 5), false},
    {"a neighbour empty", ". . . . . . . . ." ". . . . . . . . ." ". . . . X . . . ." ". . . X . . . . ."
     ". . . . X . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . ." ". . . . . . . . .",
     fixture::at(4, 5), false},
};

TEST(PlayoutBoard, EyesFollowTheDiagonalRule) {
    for (const EyeCase& c : kEyes) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board);
        const PlayoutBoard b = boardFromGame(*g);
        EXPECT_EQ(b.isEye(cellOfPoint(c.point), kBlack), c.blackEye) << c.name;
        EXPECT_FALSE(b.isEye(cellOfPoint(c.point), kWhite)) << c.name;
    }
}

// Area count: stones plus empty cells bordered by one colour only.
TEST(PlayoutBoard, AreaMarginCountsStonesAndOneColourPoints) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g,
                        ". X O . . . . . ."
                        "X X O . . . . . ."
                        "X . O . . . . . ."
                        "X X O . . . . . ."
                        "O O O . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        ". . . . . . . . ."
                        "X . . . . . . . .");
    const PlayoutBoard b = boardFromGame(*g);
    // Black: 7 stones and the corner points 1-1, 8-1 and 9-2; white: 7 stones, column 4
    // of rows 1-5 and row 6 columns 1-3. Row 3 column 2 touches both colours: nobody's.
    int black = 0, white = 0;
    for (Point p : boardPoints()) {
        const int o = b.areaOwner(cellOfPoint(p));
        black += o == kBlack;
        white += o == kWhite;
    }
    EXPECT_EQ(black, 7 + 3);
    EXPECT_EQ(white, 7 + 5 + 3);
    EXPECT_EQ(b.areaMargin(), black - white);
    // Counted as the board stands, the corner 1-1 is black's only region; the large
    // empty region touches both colours.
    EXPECT_EQ(b.finalAreaMargin(), 7 + 1 - 7);
}

}  // namespace

namespace {

// The cell at offset (dx, dy) from the centre (5, 5), turned by symmetry s (0..7).
int turnedCell(int dx, int dy, int s) {
    if (s & 1) dx = -dx;
    if (s & 2) dy = -dy;
    if (s & 4) std::swap(dx, dy);
    return cellAt(5 + dx, 5 + dy);
}

// The hane that leaves no cut (X diagonally above-left, O straight above, the centre and
// the cells beside and below it empty) matches in all eight orientations and with the
// colours exchanged; a lone diagonal stone matches nothing.
TEST(PlayoutPatterns, HaneMatchesInEveryOrientationAndLoneStoneDoesNot) {
    for (int s = 0; s < 8; ++s)
        for (int x : {kBlack, kWhite}) {
            PlayoutBoard hane;
            hane.place(turnedCell(-1, -1, s), x);
            hane.place(turnedCell(0, -1, s), otherColour(x));
            EXPECT_TRUE(matchesPattern(hane, cellAt(5, 5))) << "symmetry " << s << " colour " << x;
            PlayoutBoard lone;
            lone.place(turnedCell(-1, -1, s), x);
            EXPECT_FALSE(matchesPattern(lone, cellAt(5, 5))) << "symmetry " << s << " colour " << x;
        }
}

}  // namespace
