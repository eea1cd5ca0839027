// The knowledge loader on small files written by the test: record markers, the
// coordinate shift, flags, the eight orientations, the area box, capacities, missing
// and unreadable files and their messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/analysis/knowledge.h"
#include "platform/recording_screen.h"
#include "support/board_fixture.h"

using namespace analysis;
namespace fs = std::filesystem;

namespace {

// A scratch folder with a myschool/ subfolder, removed afterwards.
class KnowledgeFolder {
public:
    // Each test gets a folder named after itself, so tests running in turn never share files;
    // removing it first clears anything a previous run left behind.
    KnowledgeFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("gomaru_knowledge_" + std::string(test->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "myschool");
    }
    ~KnowledgeFolder() { fs::remove_all(dir_); }
    void write(int f, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any loader opens the file.
        std::ofstream(dir_ / "myschool" / kKnowledgeFiles[f].name) << text;
    }
    // Every file gets one small valid record, so that only the file under test differs.
    void writeAllValid() const {
        for (int f = 0; f < kKnowledgeFileCount; ++f) write(f, validRecord(kKnowledgeFiles[f].layout));
    }
    // One record per layout, each beginning with the 10000 record marker; the 242 entries are file
    // points that the loader shifts down by 110 to grid point 132.
    static std::string validRecord(KnowledgeLayout layout) {
        switch (layout) {
            case KnowledgeLayout::CornerEye: return "10000 1 1 1 2 0 0 242\n";
            case KnowledgeLayout::SideEye: return "10000 2 1 2 2 0 0 0 0 1\n";
            case KnowledgeLayout::OffsetPattern: return "10000 2 1 2 0 0 1\n";
            case KnowledgeLayout::CornerPattern: return "10000 1 1 1 242\n";
            case KnowledgeLayout::AreaPattern: return "10000 11 11 12 12 1 1 242\n";
        }
        return {};
    }
    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
};

// Reads `count` consecutive values of orientation store k of file f; store 0 holds the records as
// read, and stores 1..7 hold the turned copies.
std::vector<int> store(const rules::GameState& g, int f, int k, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(g.knowledgeStore[orientationStoreStart(f, k) + i]);
    return v;
}

// The game reports load errors through the screen, so the recording screen is attached here and
// its Label19 and Label20 texts are read back by the tests.
struct Loaded {
    std::unique_ptr<rules::GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    Loaded() { g->screen = &screen; }
};

}  // namespace

TEST(KnowledgeLoader, OffsetRecordAndItsOrientations) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // An offset record of seven values after the marker; the last two, 1 and 21, are offsets one
    // column and one row apart on the 21-wide grid.
    folder.write(kMidway0, "10000 3 1 2 0 0 1 21\n");
    Loaded l;
    l.g->playMode = 1;
    loadKnowledge(*l.g, folder.path());
    EXPECT_EQ(recordCount(*l.g, kMidway0), 1);
    // The marker is not counted: seven values for one record.
    EXPECT_EQ(valueCount(*l.g, kMidway0), 7);
    EXPECT_EQ(store(*l.g, kMidway0, 0, 7), (std::vector<int>{3, 1, 2, 0, 0, 1, 21}));
    // Only the two offsets reach stores 1..7; for example, store 1 keeps the column step 1 and
    // turns the row step 21 into -21.
    const std::vector<std::vector<int>> expected = {
        {1, -21}, {-1, 21}, {-1, -21}, {21, 1}, {21, -1}, {-21, 1}, {-21, -1}};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(store(*l.g, kMidway0, k, 2), expected[k - 1]) << k;
    EXPECT_EQ(l.screen.text("Label19"), "");
    EXPECT_EQ(l.screen.text("Label20"), "");
}

// Absolute 132 is grid row 6, column 6, display cell (1,1); k=2 sends it to (1,9), 21*6+14 = 140,
// and k=4 to (9,9), 21*14+14 = 308. Relative 1051 is flag 1050 plus offset 1, and k=6 keeps the
// flag while turning 1 into -21, giving 1029.
TEST(KnowledgeLoader, TransformsOfSingleValues) {
    const struct {
        int value;
        bool absolute;
        int k;
        int expected;
    } cases[] = {
        {20, false, 2, 22},     {20, false, 3, -20},   {1051, false, 1, 1051},
        {1051, false, 6, 1029}, {1051, false, 4, 1071}, {0, false, 5, 0},
        {132, true, 2, 140},    {132, true, 4, 308},   {132, true, 0, 132},
        {133, true, 1, 153},    {1050 + 133, true, 1, 1050 + 153}, {0, true, 7, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transformedValue(c.value, c.absolute, c.k), c.expected)
            << c.value << (c.absolute ? " absolute" : " relative") << " k=" << c.k;
}

TEST(KnowledgeLoader, CornerEyePointsAreShiftedAndTransformed) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // n=2, k1=1, k2=2, res=3, P1=243 (grid 133), P2=0, points 242 and 0.
    folder.write(kMekata1, "10000 2 1 2 3 243 0 242 0\n");
    Loaded l;
    // Loads only the eye files, so no play mode is set.
    loadEyeKnowledge(*l.g, folder.path());
    EXPECT_EQ(recordCount(*l.g, kMekata1), 1);
    EXPECT_EQ(store(*l.g, kMekata1, 0, 8), (std::vector<int>{2, 1, 2, 3, 133, 0, 132, 0}));
    // Orientation stores hold P1, P2 and the points; 133 is cell (1,2), which k=2 mirrors to
    // (1,8), 126+13 = 139; zeros stay zero.
    EXPECT_EQ(store(*l.g, kMekata1, 2, 4), (std::vector<int>{139, 0, 140, 0}));
    EXPECT_EQ(store(*l.g, kMekata1, 4, 4), (std::vector<int>{307, 0, 308, 0}));
}

TEST(KnowledgeLoader, SideEyeSwapsFieldsAndTransformsVitalOffsets) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // n=2, k1=1, k2=2, res=4, P=1, Q=1071 (flagged 21), d=1, S=400, offset 21.
    folder.write(kMekata11, "10000 2 1 2 4 1 1071 1 400 21\n");
    Loaded l;
    loadEyeKnowledge(*l.g, folder.path());
    // Store 0 swaps Q and S: the sixth value becomes S (400) and the eighth becomes Q (1071).
    EXPECT_EQ(store(*l.g, kMekata11, 0, 9), (std::vector<int>{2, 1, 2, 4, 1, 400, 1, 1071, 21}));
    // Store 4 holds P, Q and the offset, transposed: 1 becomes 21, flagged 21 becomes flagged 1
    // (1051), and 21 becomes 1.
    EXPECT_EQ(store(*l.g, kMekata11, 4, 3), (std::vector<int>{21, 1051, 1}));
}

TEST(KnowledgeLoader, AreaBoxInEveryOrientation) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // Rows 11..13, columns 12..15 in file lines (grid 6..8, 7..10); one point, x=1.
    folder.write(kPattern2, "10000 11 12 13 15 1 1 243\n");
    Loaded l;
    l.g->playMode = 1;
    loadKnowledge(*l.g, folder.path());
    // Store 0 moves the two counts in front of the box, subtracts 5 from the box bounds and makes
    // the ends exclusive: rows 6 to 9, columns 7 to 11.
    EXPECT_EQ(store(*l.g, kPattern2, 0, 7), (std::vector<int>{1, 1, 6, 7, 9, 11, 133}));
    const int R1 = 6, C1 = 7, R2 = 8, C2 = 10;
    // Turned boxes come from mirroring grid coordinates about 10 (x to 20 - x), taking the minimum
    // and maximum of the turned corners and adding one to each end; for k=2, columns 7..10 become
    // 10..13, with end 14 = 21 - C1.
    const std::vector<std::vector<int>> boxes = {
        {C1, R1, C2 + 1, R2 + 1},           {R1, 20 - C2, R2 + 1, 21 - C1},
        {20 - C2, R1, 21 - C1, R2 + 1},     {20 - R2, 20 - C2, 21 - R1, 21 - C1},
        {20 - C2, 20 - R2, 21 - C1, 21 - R1}, {20 - R2, C1, 21 - R1, C2 + 1},
        {C1, 20 - R2, C2 + 1, 21 - R1}};
    for (int k = 1; k <= 7; ++k) {
        std::vector<int> box = store(*l.g, kPattern2, k, 5);
        EXPECT_EQ(std::vector<int>(box.begin(), box.begin() + 4), boxes[k - 1]) << k;
        EXPECT_EQ(box[4], transformedValue(133, true, k)) << k;
    }
    EXPECT_EQ(l.screen.text("Label19"), "");
    // Rows given in reverse order raise the area error on Label19, yet the record still counts.
    folder.write(kPattern2, "10000 13 12 11 15 1 1 243\n");
    loadKnowledge(*l.g, folder.path());
    EXPECT_EQ(l.screen.text("Label19"), "4 han error! ");
    EXPECT_EQ(recordCount(*l.g, kPattern2), 1);
}

TEST(KnowledgeLoader, FullBaseStoreDropsTheRecordBeingRead) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // midway4 holds 1599 values; records of 7 values: the 229th reaches the limit.
    std::string text;
    // 228 records take 1596 values, and the 229th fills the base up to its 1599 values without
    // being counted.
    for (int i = 0; i < 240; ++i) text += "10000 3 1 2 0 0 1 21\n";
    folder.write(kMidway4, text);
    Loaded l;
    l.g->playMode = 1;
    loadKnowledge(*l.g, folder.path());
    EXPECT_EQ(valueCount(*l.g, kMidway4), 1599);
    EXPECT_EQ(recordCount(*l.g, kMidway4), 228);
    EXPECT_EQ(store(*l.g, kMidway4, 7, 2), (std::vector<int>{-21, -1}));
    // The dropped record gets no turned copy: the slot after the 228 offset pairs of store 1 stays
    // zero.
    EXPECT_EQ(l.g->knowledgeStore[orientationStoreStart(kMidway4, 1) + 2 * 228], 0);
    // The next file was read as usual.
    EXPECT_EQ(recordCount(*l.g, kYonhen0), 1);
}

TEST(KnowledgeLoader, MissingFilesStopTheirLoaderAndAreReported) {
    struct Case {
        const char* name;
        std::vector<int> missing;
        int playMode;
        std::vector<int> empty;  // files left with no records
        const char* label19;
        const char* label20;
    };
    // A missing file stops its own loader, so the files that loader reads after it stay empty.
    // Outside play mode 1 no pattern file is read, and the pattern check then reports.
    const Case cases[] = {
        {"mekata2 missing", {kMekata2}, 1, {kMekata2, kMekata11, kMekata12}, "", "eye data error!"},
        {"pattern1 missing", {kPattern1}, 1, {kPattern1, kPattern2}, "pattern data error!", ""},
        {"yonsumi1 missing", {kYonsumi1}, 1, {kYonsumi1, kPattern1, kPattern2}, "pattern data error!", ""},
        {"against a human", {}, 3, {kMidway0, kYonsumi1, kPattern1, kPattern2}, "pattern data error!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowledgeFolder folder;
        folder.writeAllValid();
        for (int f : c.missing) fs::remove(fs::path(folder.path()) / "myschool" / kKnowledgeFiles[f].name);
        Loaded l;
        l.g->playMode = c.playMode;
        loadKnowledge(*l.g, folder.path());
        checkPatternKnowledge(*l.g);
        for (int f = 0; f < kKnowledgeFileCount; ++f) {
            const bool shouldBeEmpty = std::find(c.empty.begin(), c.empty.end(), f) != c.empty.end();
            // Files from kEyeFileCount on are pattern files, and they are empty whenever the play
            // mode is not 1.
            const bool humanGamePattern = c.playMode != 1 && f >= kEyeFileCount;
            EXPECT_EQ(recordCount(*l.g, f) == 0, shouldBeEmpty || humanGamePattern) << kKnowledgeFiles[f].name;
        }
        EXPECT_EQ(l.screen.text("Label19"), c.label19);
        EXPECT_EQ(l.screen.text("Label20"), c.label20);
    }
}

TEST(KnowledgeLoader, TextThatIsNotANumberEndsTheFile) {
    const struct {
        const char* text;
        int records;
        int values;
    } cases[] = {
        {"10000 3 1 2 0 0 1 21 10000 3 1 oops 0 0 1 21\n", 1, 7},
        {"10000 3 1 2 0 0 1 21 # comment\n", 1, 7},
        {"10000 3 1 2 0 0 1 2x1\n", 0, 0},
        {"12abc", 0, 0},
        {"10000 3 1 2 0 0 1 21 10000 99999999999 1\n", 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        KnowledgeFolder folder;
        folder.writeAllValid();
        folder.write(kMidway2, c.text);
        folder.write(kMekata12, c.text);
        Loaded l;
        l.g->playMode = 1;
        loadKnowledge(*l.g, folder.path());
        EXPECT_EQ(recordCount(*l.g, kMidway2), c.records);
        EXPECT_EQ(valueCount(*l.g, kMidway2), c.values);
        EXPECT_EQ(l.screen.text("Label19"), "pattern data error!");
        EXPECT_EQ(l.screen.text("Label20"), "eye data error!");
        // Loading went on with the next files.
        EXPECT_EQ(recordCount(*l.g, kMidway3), 1);
    }
}

TEST(KnowledgeLoader, RecordCutShortAtTheEndIsDropped) {
    KnowledgeFolder folder;
    folder.writeAllValid();
    // The second record ends before all its values are read, so only the first one counts.
    folder.write(kYose1, "10000 3 1 2 0 0 1 21\n10000 5 1 2 0 0 1\n");
    Loaded l;
    l.g->playMode = 1;
    loadKnowledge(*l.g, folder.path());
    EXPECT_EQ(recordCount(*l.g, kYose1), 1);
}
