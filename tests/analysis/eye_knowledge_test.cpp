// The eye-shape knowledge matchers on records compiled from diagrams, in all eight
// orientations of the board, and their data-error and placement-band cases.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/analysis/eye_shapes.h"
#include "engine/analysis/knowledge.h"
#include "engine/tactics/reading.h"
#include "knowledge_compiler.h"
#include "platform/recording_screen.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;

namespace {

// Writes the four eye files (sources given per file, empty otherwise) into a fresh
// folder and loads them into g.
void loadEyeSources(GameState& g, const std::string& mekata1, const std::string& mekata11,
                    const std::string& mekata1Dat = {}) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("gomaru_eye_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "myschool");
    const char* names[4] = {"mekata1", "mekata2", "mekata11", "mekata12"};
    const std::string sources[4] = {mekata1, "", mekata11, ""};
    for (int f = 0; f < 4; ++f) {
        std::string dat;  // a file without records when no source is given
        if (!sources[f].empty()) {
            std::vector<knowledgec::Record> records;
            knowledgec::Diagnostic error;
            ASSERT_TRUE(knowledgec::compileSource(sources[f], names[f], f, records, error)) << error.text();
            dat = knowledgec::formatDat(records);
        }
        if (f == 0 && !mekata1Dat.empty()) dat = mekata1Dat;
        std::ofstream(dir / "myschool" / (std::string(names[f]) + ".dat"), std::ios::binary) << dat;
    }
    analysis::loadEyeKnowledge(g, dir.string() + "/");
    std::filesystem::remove_all(dir);
}

// A picture of nine lines of nine cells, transformed by one of the board's eight
// symmetries (k: bit 0 transposes, bit 1 mirrors rows, bit 2 mirrors columns).
std::string transformed(const std::string& picture, int k) {
    std::vector<char> cells;
    for (char ch : picture)
        if (ch == 'X' || ch == 'O' || ch == '.') cells.push_back(ch);
    std::string out;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            int sr = r, sc = c;
            if (k & 2) sr = 8 - sr;
            if (k & 4) sc = 8 - sc;
            if (k & 1) std::swap(sr, sc);
            out += cells[sr * 9 + sc];
            out += ' ';
        }
        out += '\n';
    }
    return out;
}

// Where the point (r, c) of the original picture lands under the same symmetry.
Point transformedPoint(int r, int c, int k) {
    int tr = r - 1, tc = c - 1;
    if (k & 1) std::swap(tr, tc);
    if (k & 2) tr = 8 - tr;
    if (k & 4) tc = 8 - tc;
    return at(tr + 1, tc + 1);
}

constexpr const char* kCornerSource = R"(
record Corner two-point space with a dead stone on the 1-1 point
# The enemy stone on the 1-1 point cannot escape: one sure eye in the corner.
res 2
vital 1 2
board
o e X . . . . . .
X @ X . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
end
)";

// The same shape on the board: black string with the white stone at 1-1 in atari.
constexpr const char* kCornerBoard = R"(
    O . X . . . . . .
    X X X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

void setEyeContext(GameState& g, Point stone) {
    auto& a = g.analysis;
    a.eyeColour = g.board[stone];
    a.eyeOpponent = opponent(a.eyeColour);
    a.eyeString = g.stringId[stone];
    analysis::setEyeIsComputers(g);
}

}  // namespace

TEST(EyeKnowledge, CornerShapeMatchesInAllEightOrientations) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("orientation " + std::to_string(k));
        auto g = fixture::newGame();
        fixture::setupBoard(*g, transformed(kCornerBoard, k));  // a reset clears the knowledge counts
        loadEyeSources(*g, kCornerSource, "");
        ASSERT_EQ(analysis::recordCount(*g, analysis::kMekata1), 1);
        tactics::perStringFacts(*g);
        const Point anchor = transformedPoint(2, 2, k);
        setEyeContext(*g, anchor);
        EXPECT_EQ(analysis::matchEyeShape(*g), 2);
        const Point vital = transformedPoint(1, 2, k);
        EXPECT_EQ(g->keyPointMark[vital], 13);
        EXPECT_EQ(g->eyeShapeMark[g->stringId[anchor]], 5);
        EXPECT_EQ(g->eyeShapeMark[g->stringId[transformedPoint(1, 1, k)]], 1);
        EXPECT_EQ(g->engineMark[vital], 2);
    }
}

TEST(EyeKnowledge, CornerShapeNeedsTheDeadStoneToBeThere) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, R"(
        . . X . . . . . .
        X X X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . O .
        . . . . . . . . .)");
    loadEyeSources(*g, kCornerSource, "");
    tactics::perStringFacts(*g);
    setEyeContext(*g, at(2, 2));
    EXPECT_EQ(analysis::matchEyeShape(*g), -1);
    EXPECT_EQ(g->keyPointMark[at(1, 2)], 0);
}

TEST(EyeKnowledge, VitalPointOffTheBoardIsReportedAndStillMatches) {
    // The record of kCornerSource written by hand with its vital point outside the
    // board (grid point 100, file value 210): n k1 k2 res P1 P2 and the points.
    const std::string dat = "10000 6 4 5 2 210 0 264 244 263 265 242 243\r\n";
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kCornerBoard);
    loadEyeSources(*g, "", "", dat);
    ASSERT_EQ(analysis::recordCount(*g, analysis::kMekata1), 1);
    tactics::perStringFacts(*g);
    setEyeContext(*g, at(2, 2));
    EXPECT_EQ(analysis::matchEyeShape(*g), 2);
    EXPECT_EQ(screen.text("Label19"), "四隅の目急所エラー");
    for (Point p = 0; p < kGridCells; ++p) EXPECT_NE(g->keyPointMark[p], 13);
}

TEST(EyeKnowledge, SideShapeIsTriedOnlyWithinItsPlacementBand) {
    constexpr const char* kSideSource = R"(
record Side two-point space with a dead stone on the first line
# Capturing the edge stone gives one sure eye on the side.
res 2
vital 6 1
d 5
ref 7 2
board
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
X X . . . . . . .
o @ . . . . . . .
e X . . . . . . .
X X . . . . . . .
. . . . . . . . .
. . . . . . . . .
end
)";
    // The shape with its anchor on row r (column 2).
    auto shapeAt = [](int r) {
        std::string rows[9];
        for (auto& row : rows) row = ". . . . . . . . .";
        rows[r - 2] = "X X . . . . . . .";
        rows[r - 1] = "O X . . . . . . .";
        rows[r] = ". X . . . . . . .";
        rows[r + 1] = "X X . . . . . . .";
        rows[8] = ". . . . . . . O .";
        std::string out;
        for (auto& row : rows) out += row + "\n";
        return out;
    };
    struct Case { int anchorRow; int result; };
    for (const Case& c : {Case{5, 2}, Case{6, 2}, Case{3, -1}}) {
        SCOPED_TRACE("anchor on row " + std::to_string(c.anchorRow));
        auto g = fixture::newGame();
        fixture::setupBoard(*g, shapeAt(c.anchorRow));
        loadEyeSources(*g, "", kSideSource);
        ASSERT_EQ(analysis::recordCount(*g, analysis::kMekata11), 1);
        tactics::perStringFacts(*g);
        setEyeContext(*g, at(c.anchorRow, 2));
        EXPECT_EQ(analysis::matchEyeShape(*g), c.result);
        EXPECT_EQ(g->keyPointMark[at(c.anchorRow + 1, 1)], c.result == -1 ? 0 : 13);
    }
}

TEST(EyeKnowledge, GameStartReportsMissingPatternDataOnlyAgainstTheComputer) {
    for (const auto& [playMode, expected] : {std::pair{1, "pattern data error!"}, std::pair{3, ""}}) {
        SCOPED_TRACE(playMode);
        auto g = fixture::newGame();
        platform::RecordingScreen screen;
        g->screen = &screen;
        g->playMode = playMode;
        analysis::loadKnowledge(*g, "/nonexistent-knowledge-folder/");
        EXPECT_EQ(screen.text("Label19"), expected);
        EXPECT_EQ(screen.text("Label20"), "eye data error!");
    }
}
