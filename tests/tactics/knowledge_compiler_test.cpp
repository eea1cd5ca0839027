// The knowledge compiler: a diagram compiles to the expected integers, malformed
// sources are refused with file, line and reason, and every record of the shipped
// sources loads with orientation stores that match the diagram turned and mirrored
// by the symmetries written out here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/analysis/knowledge.h"
#include "knowledge_compiler.h"
#include "platform/recording_screen.h"
#include "support/board_fixture.h"

using namespace analysis;
namespace fs = std::filesystem;

namespace {

const std::string kEmptyRow = ". . . . . . . . .\n";

std::string board(const std::string& rows, int given) {
    std::string text = "board\n" + rows;
    for (int i = given; i < 9; ++i) text += kEmptyRow;
    return text;
}

}  // namespace

TEST(KnowledgeCompiler, SideEyeDiagramCompilesToItsIntegers) {
    const std::string source =
        "record Side two-point space\n# dead stone on the edge\nres 2\nvital 5 1\nd 2\nref 7 2\n" +
        board(". . . . . . . . .\n. . . . . . . . .\nX X . . . . . . .\no @ . . . . . . .\n"
              "e X . . . . . . .\nX X . . . . . . .\n", 6) +
        "end\n";
    std::vector<knowledgec::Record> records;
    knowledgec::Diagnostic error;
    ASSERT_TRUE(knowledgec::compileSource(source, "test.txt", kMekata11, records, error)) << error.text();
    ASSERT_EQ(records.size(), 1u);
    // n=8 (anchor, five stones, the dead stone, the empty point), k1=6, k2=7, res 2,
    // P = (5,1) - (4,2) = 20, Q none, d 2, S = grid (7,2) + 110, then the offsets.
    EXPECT_EQ(records[0], (knowledgec::Record{8, 6, 7, 2, 20, 0, 2, 369, -22, -21, 21, 41, 42, -1, 20}));
    EXPECT_EQ(knowledgec::formatDat(records), "10000 8 6 7 2 20 0 2 369 -22 -21 21 41 42 -1 20\r\n");
}

TEST(KnowledgeCompiler, CornerAndAreaDiagramsUseFilePoints) {
    std::vector<knowledgec::Record> records;
    knowledgec::Diagnostic error;
    const std::string corner = "record c\n# 3-3 block\n" +
                               board(". . . e . . . . .\n. . O 1 e . . . .\n. . 2 X . . . . .\n", 3) + "end\n";
    ASSERT_TRUE(knowledgec::compileSource(corner, "y.txt", kYonsumi1,
                                          records, error))
        << error.text();
    // O (2,3) flagged, X (3,4); moves (2,4), (3,3); empty (1,4), (2,5). Grid (r,c) = 21(r+5)+(c+5).
    const auto file = [](int r, int c) { return 21 * (r + 5) + (c + 5) + 110; };
    EXPECT_EQ(records[0], (knowledgec::Record{6, 2, 4, file(2, 3) + 1050, file(3, 4), file(2, 4), file(3, 3),
                                              file(1, 4), file(2, 5)}));
    const std::string area = "record a\n# capture\narea 1 1 2 2\n" + board("O X . . . . . . .\n1 . . . . . . . .\n", 2) + "end\n";
    ASSERT_TRUE(knowledgec::compileSource(area, "p.txt", kPattern2, records, error)) << error.text();
    EXPECT_EQ(records[0], (knowledgec::Record{11, 11, 12, 12, 3, 2, file(1, 1) + 1050, file(1, 2), file(2, 1)}));
}

TEST(KnowledgeCompiler, MalformedSourcesAreRefusedWithLineAndReason) {
    const std::string ok = "record r\n# meaning\nd 1\nref 9 9\n" +
                           board(". @ 1 . . . . . .\n", 1) + "end\n";
    const struct {
        const char* name;
        std::string text;
        int file;
        int line;
        const char* reason;
    } cases[] = {
        {"short board line", "record r\n# m\nd 1\nref 9 9\nboard\n. @ 1 . .\n", kMidway0, 6, "fewer than nine"},
        {"unknown field", "record r\n# m\ncolour 1\n", kMidway0, 3, "unknown field 'colour'"},
        {"field of another layout", "record r\n# m\nres 2\n", kMidway0, 3, "not used in this file"},
        {"no comment", "record r\nd 1\nref 9 9\n" + board(". @ 1 . . . . . .\n", 1) + "end\n", kMidway0, 1,
         "no '#' comment"},
        {"symbol not allowed", "record r\n# m\nres 2\n" + board("r X . . . . . . .\n", 1), kMekata1, 5, "'r' is not allowed"},
        {"no anchor", "record r\n# m\nd 1\nref 9 9\n" + board(". X 1 . . . . . .\n", 1) + "end\n", kMidway0, 1,
         "needs an anchor"},
        {"gap in the sequence", "record r\n# m\nd 1\nref 9 9\n" + board(". @ 2 . . . . . .\n", 1) + "end\n", kMidway0,
         1, "move 1 is missing"},
        {"missing end", ok.substr(0, ok.size() - 4), kMidway0, 14, "file ends inside record"},
        {"res out of range", "record r\n# m\nres 12\n", kMekata1, 3, "res must be 0..8"},
        {"missing field", "record r\n# m\nd 1\n" + board(". @ 1 . . . . . .\n", 1) + "end\n", kMidway0, 1,
         "needs the field 'ref'"},
        {"empty file", "# nothing here\n", kMidway0, 0, "no records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<knowledgec::Record> records;
        knowledgec::Diagnostic error;
        EXPECT_FALSE(knowledgec::compileSource(c.text, "src.txt", c.file, records, error));
        EXPECT_EQ(error.file, "src.txt");
        EXPECT_EQ(error.line, c.line) << error.text();
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.text();
    }
    std::vector<knowledgec::Record> records;
    knowledgec::Diagnostic error;
    EXPECT_TRUE(knowledgec::compileSource(ok, "src.txt", kMidway0, records, error)) << error.text();
}

namespace {

// The eight board symmetries written as moves of a display cell (r, c), 1..9.
std::pair<int, int> turnCell(int k, int r, int c) {
    switch (k) {
        case 1: return {c, r};            // mirror in the main diagonal
        case 2: return {r, 10 - c};       // mirror left-right
        case 3: return {10 - c, r};       // quarter turn
        case 4: return {10 - r, 10 - c};  // half turn
        case 5: return {10 - c, 10 - r};  // mirror in the other diagonal
        case 6: return {10 - r, c};       // mirror top-bottom
        case 7: return {c, 10 - r};       // three-quarter turn
        default: return {r, c};
    }
}

// Relative stores pair store k with this symmetry of the picture.
constexpr int kOffsetSymmetry[8] = {0, 6, 2, 4, 1, 7, 3, 5};

// A stored absolute value (grid point, maybe flagged) after turning the picture by k.
int turnPoint(int value, int k) {
    if (value == 0) return 0;
    const int flag = value > 1000 ? 1050 : 0;
    const int grid = value - flag;
    const auto [r, c] = turnCell(k, grid / 21 - 5, grid % 21 - 5);
    return 21 * (r + 5) + (c + 5) + flag;
}

// A stored offset after turning the picture by the symmetry paired with store k:
// the offset from a cell in the middle of the board to the cell it points at, turned.
int turnOffset(int value, int k) {
    if (value == 0) return 0;
    const int flag = value > 500 ? 1050 : 0;
    const int target = 220 + value - flag;  // from the centre (5,5), offsets stay on the grid
    const int s = kOffsetSymmetry[k];
    return turnPoint(target, s) - turnPoint(220, s) + flag;
}

std::string sourceDir() { return GOMARU_SOURCE_DIR "/data/knowledge"; }

}  // namespace

TEST(KnowledgeCompiler, ShippedSourcesLoadInAllEightOrientations) {
    const fs::path dir = fs::temp_directory_path() / "gomaru_knowledge_shipped";
    fs::remove_all(dir);
    knowledgec::Diagnostic error;
    ASSERT_TRUE(knowledgec::compileFolder(sourceDir(), (dir / "myschool").string(), error)) << error.text();
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    g->playMode = 1;
    loadKnowledge(*g, dir.string());
    checkPatternKnowledge(*g);
    EXPECT_EQ(screen.text("Label19"), "");
    EXPECT_EQ(screen.text("Label20"), "");
    for (int f = 0; f < kKnowledgeFileCount; ++f) {
        SCOPED_TRACE(kKnowledgeFiles[f].name);
        std::ifstream in(fs::path(sourceDir()) / (std::string(kKnowledgeFiles[f].name, 0,
                                                              std::string(kKnowledgeFiles[f].name).size() - 4) + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        std::vector<knowledgec::Record> records;
        ASSERT_TRUE(knowledgec::compileSource(text.str(), "src", f, records, error)) << error.text();
        ASSERT_EQ(recordCount(*g, f), static_cast<int>(records.size()));
        const KnowledgeLayout layout = kKnowledgeFiles[f].layout;
        int base = 0;
        std::array<int, 8> cursor{};
        for (const knowledgec::Record& r : records) {
            // The values each orientation store holds for this record, in the picture's terms.
            std::vector<int> points;     // absolute grid points, or offsets
            std::vector<int> boxes;      // area records: R1', C1', R2', C2'
            bool absolute = true;
            switch (layout) {
                case KnowledgeLayout::CornerEye:
                    for (std::size_t i = 4; i < r.size(); ++i) points.push_back(r[i] ? r[i] - 110 : 0);
                    break;
                case KnowledgeLayout::CornerPattern:
                    for (std::size_t i = 3; i < r.size(); ++i) points.push_back(r[i] - 110);
                    break;
                case KnowledgeLayout::AreaPattern:
                    boxes = {r[0] - 5, r[1] - 5, r[2] - 5, r[3] - 5};
                    for (std::size_t i = 6; i < r.size(); ++i) points.push_back(r[i] - 110);
                    break;
                case KnowledgeLayout::SideEye:
                    absolute = false;
                    points = {r[4], r[5]};
                    points.insert(points.end(), r.begin() + 8, r.end());
                    break;
                case KnowledgeLayout::OffsetPattern:
                    absolute = false;
                    points.assign(r.begin() + 5, r.end());
                    break;
            }
            for (int k = 1; k <= 7; ++k) {
                int at = orientationStoreStart(f, k) + cursor[k];
                if (!boxes.empty()) {
                    // The area box: first and last rows and columns of the turned corners.
                    const auto a = turnCell(k, boxes[0] - 5, boxes[1] - 5);
                    const auto b = turnCell(k, boxes[2] - 5, boxes[3] - 5);
                    const std::vector<int> expected = {std::min(a.first, b.first) + 5, std::min(a.second, b.second) + 5,
                                                       std::max(a.first, b.first) + 6, std::max(a.second, b.second) + 6};
                    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->knowledgeStore[at + i], expected[i]) << "box k=" << k;
                    at += 4;
                    cursor[k] += 4;
                }
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const int expected = absolute ? turnPoint(points[i], k) : turnOffset(points[i], k);
                    EXPECT_EQ(g->knowledgeStore[at + i], expected) << "k=" << k << " point " << i;
                }
                cursor[k] += static_cast<int>(points.size());
            }
            base += static_cast<int>(r.size());
        }
        EXPECT_EQ(valueCount(*g, f), base);
    }
    fs::remove_all(dir);
}

TEST(KnowledgeCompiler, WarnsAboutRepeatedAndUnmatchableRecords) {
    // A band record, the same shape turned a quarter (a repeat), an edge record and its
    // left-right mirror on the same edge (a different pattern: no warning), an edge record
    // whose points fall off the board wherever its anchor may stand, and an eye space in
    // two pieces.
    const std::string band = "record a\n# m\nd 1\nref 9 9\n" + board(". . . . . . . . .\n. . . . O . . . .\n. . . . @ 1 . . .\n", 3) + "end\n";
    const std::string turned = "record b\n# m\nd 1\nref 9 9\n" + board(". . . . . . . . .\n. . . . . . . . .\n. . . O @ . . . .\n. . . . 1 . . . .\n", 4) + "end\n";
    const struct {
        const char* name;
        std::string text;
        int file;
        int line;            // 0: no warning expected
        const char* reason;
    } cases[] = {
        {"repeat in another orientation", band + turned, kMidway0, 16, "repeats record 'a' (line 1) in another orientation"},
        {"mirror on the same edge is another pattern",
         "record a\n# m\nd 2\nref 8 2\n" + board(". . . . . . . . .\n. @ 1 . . . . . .\n", 2) + "end\n" +
             "record b\n# m\nd 2\nref 8 2\n" + board(". . . . . . . . .\n1 @ . . . . . . .\n", 2) + "end\n",
         kYonhen0, 0, ""},
        {"edge record off the board",
         "record a\n# m\nd 2\nref 8 1\n" + board("@ . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                                                  ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                                                  ". . . . . . . . .\n. . . . . . . . .\n1 . . . . . . . .\n", 9) + "end\n",
         kYonhen0, 1, "can never match"},
        {"eye space in two pieces",
         "record a\n# m\nres 2\n" + board("r r X r r . . . .\nX X X X X . . . .\n", 2) + "end\n", kMekata2, 1,
         "not connected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<knowledgec::Record> records;
        knowledgec::Diagnostic error;
        std::vector<knowledgec::Diagnostic> warnings;
        ASSERT_TRUE(knowledgec::compileSource(c.text, "src.txt", c.file, records, error, &warnings)) << error.text();
        if (c.line == 0) {
            EXPECT_TRUE(warnings.empty()) << warnings.front().text();
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].line, c.line) << warnings[0].text();
        EXPECT_NE(warnings[0].reason.find(c.reason), std::string::npos) << warnings[0].text();
        EXPECT_EQ(warnings[0].reason.rfind("warning: ", 0), 0u) << warnings[0].text();
    }
}

TEST(KnowledgeCompiler, ShippedSourcesCompileWithoutWarnings) {
    const fs::path dir = fs::temp_directory_path() / "gomaru_knowledge_warnings";
    knowledgec::Diagnostic error;
    std::vector<knowledgec::Diagnostic> warnings;
    ASSERT_TRUE(knowledgec::compileFolder(sourceDir(), (dir / "myschool").string(), error, &warnings)) << error.text();
    for (const auto& w : warnings) ADD_FAILURE() << w.text();
    fs::remove_all(dir);
}
