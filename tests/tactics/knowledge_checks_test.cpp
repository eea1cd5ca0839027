// The knowledge loader refuses records whose values their layout does not allow (a
// point off the board, an offset out of reach, a count the record does not hold) with
// the file's check message, and keeps the good records around them; the computer then
// plays from what was kept.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/analysis/knowledge.h"
#include "platform/recording_screen.h"
#include "support/board_fixture.h"

using namespace analysis;
namespace fs = std::filesystem;

namespace {

// One good record of each layout.
std::string goodRecord(KnowledgeLayout layout) {
    // One well-formed line per layout. It is written alone into every file by Folder and placed
    // around each bad line in the first test. The fallback empty string is reached only for a
    // value outside the listed layouts.
    switch (layout) {
        case KnowledgeLayout::CornerEye: return "10000 1 1 1 2 0 0 242\n";
        case KnowledgeLayout::SideEye: return "10000 2 1 2 2 0 0 0 0 1\n";
        case KnowledgeLayout::OffsetPattern: return "10000 3 1 2 0 0 1 21\n";
        case KnowledgeLayout::CornerPattern: return "10000 1 1 1 242\n";
        case KnowledgeLayout::AreaPattern: return "10000 11 11 12 12 1 1 242\n";
    }
    return {};
}

// A myschool folder with one good record in every file.
struct Folder {
    // The process id and the current test name make the folder distinct, so concurrent runs and
    // tests do not share files.
    fs::path dir = fs::temp_directory_path() /
                   ("gomaru_checks_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Folder() {
        // Clearing first removes anything left from an earlier run with the same path.
        fs::remove_all(dir);
        fs::create_directories(dir / "myschool");
        for (int f = 0; f < kKnowledgeFileCount; ++f) write(f, goodRecord(kKnowledgeFiles[f].layout));
    }
    ~Folder() { fs::remove_all(dir); }
    // Each call truncates the file, so the text given replaces the good record written by the
    // constructor.
    void write(int f, const std::string& text) const { std::ofstream(dir / "myschool" / kKnowledgeFiles[f].name) << text; }
};

}  // namespace

// Each case gets its own folder and game, so a refused record cannot carry over into the next
// case.
TEST(KnowledgeChecks, BadRecordIsRefusedWithTheCheckMessageAndTheGoodOnesStay) {
    const struct {
        const char* what;
        int file;
        const char* bad;
    } cases[] = {
        {"huge offsets (crashed the matchers)", kMidway0, "10000 3 3 3 1 418 -300000000 -300000000"},
        {"point count beyond the record", kMidway0, "10000 9 1 2 0 0 1 21"},
        {"group bound beyond the points", kMidway0, "10000 3 1 5 0 0 1 21"},
        {"group bounds crossed", kMidway0, "10000 3 2 1 0 0 1 21"},
        {"reference point off the grid", kMidway0, "10000 3 1 2 0 5000 1 21"},
        {"offset of seven rows", kMidway0, "10000 3 1 2 0 0 1 147"},
        {"flagged offset of seven columns", kYose1, "10000 3 1 2 0 0 1057 21"},
        {"corner point off the board", kMekata1, "10000 1 1 1 2 0 0 100"},
        {"vital point off the grid", kMekata1, "10000 1 1 1 2 9999 0 242"},
        {"no points", kMekata2, "10000 0 0 0 2 0 0"},
        {"side reference off the grid", kMekata11, "10000 2 1 2 2 0 0 0 5000 1"},
        {"side offset beyond the grid", kMekata12, "10000 2 1 2 2 0 0 0 0 460"},
        {"corner pattern point off the board", kYonsumi1, "10000 1 1 1 9"},
        {"area beyond the board", kPattern1, "10000 11 11 30 12 1 1 242"},
        {"area count above the points", kPattern2, "10000 11 11 12 12 1 5 242"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const std::string good = goodRecord(kKnowledgeFiles[c.file].layout);
        // The bad record sits between two good ones. A count of 2 shows that the loader dropped
        // only the bad line and kept reading after it.
        folder.write(c.file, good + c.bad + "\n" + good);
        auto g = fixture::newGame();
        platform::RecordingScreen screen;
        g->screen = &screen;
        g->playMode = 1;
        loadKnowledge(*g, folder.dir.string());
        EXPECT_EQ(recordCount(*g, c.file), 2);
        // Files with an index below kEyeFileCount are eye files and report on Label20; pattern
        // files report on Label19.
        const bool eye = c.file < kEyeFileCount;
        EXPECT_EQ(screen.text(eye ? "Label20" : "Label19"), eye ? "eye data error!" : "pattern data error!");
        // Every other file still holds its one good record from Folder, so a bad record in one
        // file leaves the rest unchanged.
        for (int f = 0; f < kKnowledgeFileCount; ++f) {
            if (f != c.file) {
                EXPECT_EQ(recordCount(*g, f), 1) << kKnowledgeFiles[f].name;
            }
        }
    }
}

TEST(KnowledgeChecks, ValuesBeforeTheFirstRecordBelongToNone) {
    Folder folder;
    // The two numbers ahead of 10000 belong to no record. The test expects the seven values after
    // 10000 to be stored, with 3 at the start of orientation 0, so neither 5 nor 7 is kept, and
    // the stray values still raise the pattern error.
    folder.write(kMidway0, "5 7 10000 3 1 2 0 0 1 21\n");
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    g->playMode = 1;
    loadKnowledge(*g, folder.dir.string());
    EXPECT_EQ(recordCount(*g, kMidway0), 1);
    EXPECT_EQ(valueCount(*g, kMidway0), 7);
    EXPECT_EQ(g->knowledgeStore[orientationStoreStart(kMidway0, 0)], 3);
    EXPECT_EQ(screen.text("Label19"), "pattern data error!");
}

// The files shipped in the run folder given by GOMARU_RUN_DIR are loaded, and
// checkPatternKnowledge is run on them. The test is skipped when the variable is unset or the
// folder has no myschool directory.
TEST(KnowledgeChecks, TheProgramsOwnFilesPassEveryCheck) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    g->playMode = 1;
    const char* run = std::getenv("GOMARU_RUN_DIR");
    if (run == nullptr || !fs::exists(fs::path(run) / "myschool")) GTEST_SKIP() << "no run folder";
    loadKnowledge(*g, run);
    checkPatternKnowledge(*g);
    for (int f = 0; f < kKnowledgeFileCount; ++f) EXPECT_GT(recordCount(*g, f), 0) << kKnowledgeFiles[f].name;
    // Both labels staying empty means neither the loader nor the pattern check reported an error.
    EXPECT_EQ(screen.text("Label19"), "");
    EXPECT_EQ(screen.text("Label20"), "");
}
