// The pattern matchers on small knowledge files written by the test, in all eight
// orientations of the board, and the edge cases of sequences, marks and area boxes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/analysis/knowledge.h"
#include "engine/choice/matchers.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using choice::BodyTest;
using choice::Placement;
namespace fs = std::filesystem;

namespace {

Point grid(int a, int b) { return 21 * a + b; }

// Board symmetry k applied to the grid point (a, b): the eight maps of the knowledge store.
Point symmetric(int k, Point p) {
    const int r = p / 21, c = p % 21;
    switch (k) {
        case 0: return grid(r, c);
        case 1: return grid(c, r);
        case 2: return grid(r, 20 - c);
        case 3: return grid(20 - c, r);
        case 4: return grid(20 - r, 20 - c);
        case 5: return grid(20 - c, 20 - r);
        case 6: return grid(20 - r, c);
        default: return grid(c, 20 - r);
    }
}

// A game whose knowledge store holds the given files (every other file empty).
struct Knowledge {
    std::unique_ptr<GameState> g = fixture::newGame();
    fs::path dir;
    explicit Knowledge(const std::map<int, std::string>& files) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("gomaru_matchers_" + std::string(test->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "myschool");
        for (int f = 0; f < analysis::kKnowledgeFileCount; ++f) {
            auto it = files.find(f);
            std::ofstream(dir / "myschool" / analysis::kKnowledgeFiles[f].name) << (it == files.end() ? "" : it->second);
        }
        g->playMode = 1;
        analysis::loadKnowledge(*g, dir.string() + "/");
        g->choice.moverColour = BLACK;
        g->choice.otherColour = WHITE;
    }
    ~Knowledge() { fs::remove_all(dir); }
    // Clears the board and places black and white stones (entered as moves, last one last).
    void place(const std::vector<Point>& black, const std::vector<Point>& white) {
        for (Point p = 0; p < kGridCells; ++p)
            if (g->board[p] == BLACK || g->board[p] == WHITE) {
                g->board[p] = EMPTY;
                g->stringId[p] = g->stringLiberties[p] = 0;
            }
        g->moveCount = 0;
        for (Point p : black) {
            g->board[p] = BLACK;
            g->moveList[++g->moveCount] = p;
        }
        for (Point p : white) {
            g->board[p] = WHITE;
            g->moveList[++g->moveCount] = p;
        }
        labelStrings(*g);
    }
};

// Corner record: black at (7,8), white at (8,7), black to play (8,8); (7,7) must be empty.
constexpr const char* kCornerRecord = "10000 4 2 3 265 1335 286 264\n";
// Area record: box rows 6..9, columns 6..9; black at (7,7), black to play (8,8).
constexpr const char* kAreaRecord = "10000 11 11 14 14 2 1 264 286\n";
// Band record (anchor anywhere): black anchor, white at +1, black at +21, black to play
// +22, +2 empty. No symmetry of the board maps the shape onto itself.
constexpr const char* kBandRecord = "10000 5 3 4 1 418 1051 21 22 2\n";
// Edge record (anchor on the first line): the same shape with the anchor on the edge.
constexpr const char* kEdgeRecord = "10000 5 3 4 1 410 1051 21 22 2\n";

}  // namespace

TEST(Matchers, CornerRecordMatchesInEveryOrientation) {
    Knowledge k({{analysis::kYonsumi1, kCornerRecord}});
    for (int s = 0; s < 8; ++s) {
        k.place({symmetric(s, grid(7, 8))}, {symmetric(s, grid(8, 7))});
        const auto m = choice::matchCornerPatterns(*k.g, analysis::kYonsumi1);
        EXPECT_EQ(m.point, symmetric(s, grid(8, 8))) << "symmetry " << s;
        EXPECT_EQ(m.record, 1);
        k.place({symmetric(s, grid(7, 8)), symmetric(s, grid(7, 7))}, {symmetric(s, grid(8, 7))});
        EXPECT_FALSE(choice::matchCornerPatterns(*k.g, analysis::kYonsumi1)) << "symmetry " << s;
    }
}

TEST(Matchers, CornerAndAreaAcceptTheSelfAtariMarkButNotTheOwnEyeMark) {
    Knowledge k({{analysis::kYonsumi1, kCornerRecord}, {analysis::kPattern2, kAreaRecord}});
    k.place({grid(7, 8)}, {grid(8, 7)});
    k.g->stringId[grid(8, 8)] = MARK_SELF_ATARI;
    EXPECT_EQ(choice::matchCornerPatterns(*k.g, analysis::kYonsumi1).point, grid(8, 8));
    k.g->stringId[grid(8, 8)] = MARK_OWN_EYE;
    EXPECT_FALSE(choice::matchCornerPatterns(*k.g, analysis::kYonsumi1));
}

TEST(Matchers, AreaRecordMatchesInEveryOrientationOnlyWithAnEmptyBox) {
    Knowledge k({{analysis::kPattern2, kAreaRecord}});
    for (int s = 0; s < 8; ++s) {
        k.place({symmetric(s, grid(7, 7))}, {});
        const auto m = choice::matchAreaPatterns(*k.g, analysis::kPattern2);
        EXPECT_EQ(m.point, symmetric(s, grid(8, 8))) << "symmetry " << s;
        // A stone elsewhere in the box (even a white one) spoils the record.
        k.place({symmetric(s, grid(7, 7))}, {symmetric(s, grid(9, 6))});
        EXPECT_FALSE(choice::matchAreaPatterns(*k.g, analysis::kPattern2)) << "symmetry " << s;
        // Outside the box it does not.
        k.place({symmetric(s, grid(7, 7))}, {symmetric(s, grid(12, 12))});
        EXPECT_EQ(choice::matchAreaPatterns(*k.g, analysis::kPattern2).point, symmetric(s, grid(8, 8)));
        for (int c = 0; c < kGridCells; ++c) ASSERT_EQ(k.g->regionMark[c], 0);
    }
}

TEST(Matchers, BandRecordMatchesInEveryOrientation) {
    Knowledge k({{analysis::kMidway0, kBandRecord}});
    for (int s = 0; s < 8; ++s) {
        k.place({symmetric(s, grid(9, 9)), symmetric(s, grid(10, 9))}, {symmetric(s, grid(9, 10))});
        const auto m = choice::matchOffsetPatterns(*k.g, analysis::kMidway0, Placement::Band, BodyTest::Plain);
        EXPECT_EQ(m.point, symmetric(s, grid(10, 10))) << "symmetry " << s;
        k.place({symmetric(s, grid(9, 9)), symmetric(s, grid(10, 9))},
                {symmetric(s, grid(9, 10)), symmetric(s, grid(9, 11))});
        EXPECT_FALSE(choice::matchOffsetPatterns(*k.g, analysis::kMidway0, Placement::Band, BodyTest::Plain));
    }
}

TEST(Matchers, EdgeRecordMatchesOnEachEdgeOnlyOnItsLine) {
    Knowledge k({{analysis::kYonhen0, kEdgeRecord}});
    for (int s = 0; s < 8; ++s) {
        k.place({symmetric(s, grid(10, 6)), symmetric(s, grid(11, 6))}, {symmetric(s, grid(10, 7))});
        const auto m = choice::matchOffsetPatterns(*k.g, analysis::kYonhen0, Placement::Edge, BodyTest::Plain);
        EXPECT_EQ(m.point, symmetric(s, grid(11, 7))) << "symmetry " << s;
        // The same shape one line further in is not on the record's line.
        k.place({symmetric(s, grid(10, 7)), symmetric(s, grid(11, 7))}, {symmetric(s, grid(10, 8))});
        EXPECT_FALSE(choice::matchOffsetPatterns(*k.g, analysis::kYonhen0, Placement::Edge, BodyTest::Plain))
            << "symmetry " << s;
    }
}

TEST(Matchers, SequenceRulesCompletePartialAndGaps) {
    // Black (6,8) and white (7,6) present; then black (7,7), a gap on the other's turn, black (8,8).
    Knowledge gap({{analysis::kYonsumi1, "10000 5 2 5 244 1313 264 0 286\n"}});
    auto match = [](Knowledge& k) { return choice::matchCornerPatterns(*k.g, analysis::kYonsumi1); };
    gap.place({grid(6, 8)}, {grid(7, 6)});
    EXPECT_EQ(match(gap).point, grid(7, 7));
    gap.place({grid(6, 8), grid(7, 7)}, {grid(7, 6)});  // the gap keeps the parity of the position
    EXPECT_EQ(match(gap).point, grid(8, 8));
    gap.place({grid(6, 8), grid(7, 7), grid(8, 8)}, {grid(7, 6)});  // complete: nothing
    EXPECT_FALSE(match(gap));

    // The same with white's answer (8,7) in place of the gap.
    Knowledge reply({{analysis::kYonsumi1, "10000 5 2 5 244 1313 264 285 286\n"}});
    reply.place({grid(6, 8), grid(7, 7)}, {grid(7, 6)});  // white's answer missing: nothing
    EXPECT_FALSE(match(reply));
    reply.place({grid(6, 8), grid(7, 7)}, {grid(7, 6), grid(8, 7)});
    EXPECT_EQ(match(reply).point, grid(8, 8));
}

TEST(Matchers, GuardedRecordsRefuseMarkedPointsAndSettledArea) {
    Knowledge k({{analysis::kMidway2, kBandRecord}});
    k.place({grid(9, 9), grid(10, 9)}, {grid(9, 10)});
    auto match = [&] { return choice::matchOffsetPatterns(*k.g, analysis::kMidway2, Placement::Band, BodyTest::Guarded); };
    k.g->pointStatus[grid(9, 9)] = k.g->pointStatus[grid(10, 9)] = 15;
    k.g->pointStatus[grid(9, 10)] = 25;
    k.g->searchDepth = 1;  // skips the capture-danger reading
    EXPECT_EQ(match().point, grid(10, 10));
    for (int mark : {MARK_KO, MARK_SUICIDE, MARK_SELF_ATARI, MARK_OWN_EYE}) {
        k.g->stringId[grid(10, 10)] = mark;
        EXPECT_FALSE(match()) << "mark " << mark;
    }
    k.g->stringId[grid(10, 10)] = 0;
    k.g->pointStatus[grid(10, 10)] = 5000;  // settled area
    EXPECT_FALSE(match());
}

TEST(Matchers, GuardedRecordNeedsAWeakOtherStoneToBeTheLastMoveOutOfAtari) {
    Knowledge k({{analysis::kMidway2, kBandRecord}});
    k.place({grid(9, 9), grid(10, 9)}, {grid(9, 10)});  // the white stone is the last move
    auto match = [&] { return choice::matchOffsetPatterns(*k.g, analysis::kMidway2, Placement::Band, BodyTest::Guarded); };
    k.g->searchDepth = 1;
    k.g->pointStatus[grid(9, 9)] = k.g->pointStatus[grid(10, 9)] = 15;
    k.g->pointStatus[grid(9, 10)] = -1;  // weak, and the last move with two liberties or more
    EXPECT_EQ(match().point, grid(10, 10));
    k.g->moveList[++k.g->moveCount] = grid(13, 13);  // no longer the last move
    k.g->board[grid(13, 13)] = BLACK;
    EXPECT_FALSE(match());
}

TEST(Matchers, EmptyFilesFindNothing) {
    Knowledge k({});
    k.place({grid(9, 9)}, {grid(10, 10)});
    EXPECT_FALSE(choice::matchCornerPatterns(*k.g, analysis::kYonsumi1));
    EXPECT_FALSE(choice::matchAreaPatterns(*k.g, analysis::kPattern1));
    EXPECT_FALSE(choice::matchOffsetPatterns(*k.g, analysis::kMidway3, Placement::Band, BodyTest::Guarded));
}
