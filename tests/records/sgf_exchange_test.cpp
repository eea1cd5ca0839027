// Standard SGF out and in: the export of a record or a game, the import of other
// programs' files into the catalogue, and the refusals that save nothing.

#include <gtest/gtest.h>

#include "platform/recording_screen.h"
#include "records/catalogue.h"
#include "records/cp932.h"
#include "records/sgf_exchange.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;
namespace fs = std::filesystem;

namespace {

// counters carry lastSerial and recordCount across saves and imports; lastRecord parses the file
// for the latest serial.
struct ExchangeTest : ::testing::Test {
    recordtest::TempFolder dir;
    platform::RecordingScreen screen;
    CatalogueCounters counters;
    fs::path file(const std::string& name) const { return dir.path() / name; }

    // Imports `sgf` (bytes as given); returns importRecord's answer.
    bool import(const std::string& sgf) {
        recordtest::writeRaw(file("in.sgf"), sgf);
        return importRecord(screen, dir.path(), counters, file("in.sgf"));
    }
    ParsedRecord lastRecord() const {
        ParsedRecord r;
        EXPECT_EQ(parseRecordFile(recordPath(dir.path(), counters.lastSerial), r), ReadStatus::Ok);
        return r;
    }
};

}  // namespace

// Of the 12 apart points, the first four (132 to 138) become setup stones aa, ac, ae and ag. White
// then plays 140, which is ai, and black plays 154 (a = 7, b = 7), which is bb.
TEST_F(ExchangeTest, ExportThenImportGivesTheSameMovesAndTexts) {
    auto g = fixture::newGame();
    g->screen = &screen;
    recordtest::setMoves(*g, recordtest::apartPoints(12), 4, 1);
    // The non-empty margin makes a black win by points, which the export writes as RE[B+3.5].
    RecordInfo info = recordtest::infoFor("山田 ソ表", "碁丸", "3.5");
    info.event = "九路盤大会";
    info.gameName = "決勝";
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(saveRecord(*g, info, dir.path(), counters));
    const ParsedRecord saved = lastRecord();

    // The export is built from the parsed file, not from the game state, so the round trip covers
    // the record format both ways.
    const std::string sgf = standardSgf(exportGameOf(saved));
    EXPECT_TRUE(sgf.starts_with("(;FF[4]CA[UTF-8]GM[1]"));
    EXPECT_NE(sgf.find("SZ[9]"), std::string::npos);
    EXPECT_NE(sgf.find("HA[4]"), std::string::npos);
    EXPECT_NE(sgf.find("PB[山田 ソ表]PW[碁丸]"), std::string::npos);
    EXPECT_NE(sgf.find("RE[B+3.5]"), std::string::npos);
    EXPECT_NE(sgf.find("AB[aa][ac][ae][ag]PL[W]"), std::string::npos);
    EXPECT_NE(sgf.find(";W[ai];B[bb]"), std::string::npos);

    ASSERT_TRUE(import(sgf));
    const ParsedRecord back = lastRecord();
    EXPECT_EQ(back.entries, saved.entries);
    EXPECT_EQ(back.handicap, 4);
    for (auto [a, b] : {std::pair{&back.blackName, &saved.blackName}, {&back.whiteName, &saved.whiteName},
                        {&back.eventName, &saved.eventName}, {&back.gameName, &saved.gameName},
                        {&back.dateText, &saved.dateText}, {&back.resultText, &saved.resultText}})
        EXPECT_EQ(*a, *b);
    // One record comes from saveRecord and one from the import.
    EXPECT_EQ(counters.recordCount, 2);
    EXPECT_EQ(recordItemText(readCatalogue(dir.path())->back()).find("山田 ソ表") != std::string::npos, true);
}

TEST_F(ExchangeTest, TextsAreEscapedForOtherPrograms) {
    ExportGame e;
    e.info.blackName = "a]b\\c";
    e.entries = {132, 134};
    const std::string sgf = standardSgf(e);
    EXPECT_NE(sgf.find("PB[a\\]b\\\\c]"), std::string::npos);
    StandardGame sg;
    ASSERT_EQ(parseStandardSgf(sgf, sg), SgfError::Ok);
    EXPECT_EQ(sg.info.blackName, "a]b\\c");
}

// resultValueOfWords ignores trailing spaces and maps unknown words to an empty value.
// recordResultOf reads a bare "B+" as a resignation, reads "0" and Draw alike, and maps "?" and
// Void to the same text.
TEST_F(ExchangeTest, ResultWordsAndValues) {
    const std::pair<const char*, const char*> words[] = {
        {"黒3目半勝", "B+3.5"}, {"白12目勝", "W+12"}, {"黒半目勝", "B+0.5"}, {"白中押勝", "W+R"},
        {"持碁", "0"},         {"勝負不明", "?"},    {"黒3目半勝   ", "B+3.5"}, {"何か", ""}};
    for (auto [w, v] : words) EXPECT_EQ(resultValueOfWords(w), v) << w;
    const std::pair<const char*, const char*> values[] = {
        {"B+3.5", "B+3.5"}, {"W+Resign", "W+R"}, {"B+", "B+R"}, {"0", "BW"}, {"Draw", "BW"}, {"?", "--"}, {"Void", "--"}};
    for (auto [s, r] : values) EXPECT_EQ(recordResultOf(s), r) << s;
}

// Each case must keep only the first branch and store passes as 0. Old-format tt is a pass. Two
// moves in a row by one colour get a pass between them. A game that white opens starts with a pass
// for black. An escaped ] in a name is stored as a full-width bracket. Text in C[] that looks like
// "(;" does not open a node.
TEST_F(ExchangeTest, ImportReadsCharsetsEscapesAndTheMainLineOnly) {
    const struct {
        const char* what;
        std::string bytes;
        const char* black;
        std::vector<int> entries;
    } cases[] = {
        {"UTF-8 declared", "(;FF[4]CA[UTF-8]SZ[9]PB[山田予]PW[花子];B[cc];W[gg])", "山田予", {176, 264}},
        {"UTF-8 undeclared", "(;FF[3]SZ[9]PB[山田予];B[cc];W[gg])", "山田予", {176, 264}},
        {"Shift_JIS declared", "(;FF[4]CA[Shift_JIS]SZ[9]PB[" + toCp932("ソ表") + "];B[cc];W[gg])", "ソ表", {176, 264}},
        {"cp932 undeclared", "(;FF[4]SZ[9]PB[" + toCp932("ゾウ") + "];B[cc];W[gg])", "ゾウ", {176, 264}},
        {"escapes and comments", "(;FF[4]SZ[9]PB[a\\]b]C[x\\]y(;];B[cc]C[(;W[aa\\])];W[gg])", "a］b", {176, 264}},
        {"variations skipped", "(;FF[4]SZ[9]PB[v];B[cc](;W[gg];B[ee])(;W[aa]))", "v", {176, 264, 220}},
        {"old FF[1] with tt passes", "(;GM[1]SZ[9]PB[p];B[cc];W[tt];B[gg])", "p", {176, 0, 264}},
        {"colour twice gets a pass", "(;SZ[9]PB[q];B[cc];B[gg])", "q", {176, 0, 264}},
        {"white first", "(;SZ[9]PB[w];W[cc];B[gg])", "w", {0, 176, 264}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so notices from earlier imports do not carry over.
        screen.notices.clear();
        ASSERT_TRUE(import(c.bytes));
        const ParsedRecord r = lastRecord();
        EXPECT_EQ(r.blackName, c.black);
        EXPECT_EQ(r.entries, c.entries);
    }
}

// Each refusal must give exactly one notice and leave both the kifu folder and the record count as
// they were. The long game has 600 empty-move passes before its two stones. A file without SZ is
// taken as 19x19.
TEST_F(ExchangeTest, WhatTheRecordCannotHoldIsRefusedAndNothingIsSaved) {
    std::string longGame = "(;SZ[9]";
    for (int i = 0; i < 600; ++i) longGame += i % 2 == 0 ? ";B[]" : ";W[]";
    longGame += ";B[cc];W[gg])";
    const struct {
        const char* what;
        std::string sgf;
        const char* notice;
    } cases[] = {
        {"19x19", "(;SZ[19];B[cc];W[gg])", "九路盤の棋譜だけ取り込めます"},
        {"no size is 19x19", "(;FF[4];B[cc];W[gg])", "九路盤の棋譜だけ取り込めます"},
        {"white setup", "(;SZ[9]AB[cc][gg]AW[ee];W[dd];B[ff])", "白石や途中の置き石は取り込めません"},
        {"setup in the game", "(;SZ[9];B[cc];W[gg]AB[ee];B[dd])", "白石や途中の置き石は取り込めません"},
        {"one setup stone", "(;SZ[9]AB[cc];W[gg];B[ee])", "置き石は2～29子だけ取り込めます"},
        {"one move", "(;SZ[9];B[cc])", "着手が2手未満で取り込めません"},
        {"move on a stone", "(;SZ[9];B[cc];W[cc])", "着手に誤りがあり取り込めません"},
        {"too many moves", longGame, "手数が多すぎて取り込めません"},
        {"not SGF", "hello", "SGF棋譜として読めません"},
        {"unclosed", "(;SZ[9];B[cc];W[gg]", "SGF棋譜として読めません"},
        {"nested too deeply", std::string(50000, '(') + ";SZ[9];B[cc];W[gg]" + std::string(50000, ')'),
         "変化が深すぎて読めません"},
    };
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    // Snapshot of the kifu folder that every refused import must leave untouched.
    const auto before = recordtest::folderEntries(dir.path() / "kifu");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen.notices.clear();
        EXPECT_FALSE(import(c.sgf));
        EXPECT_EQ(screen.notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(recordtest::folderEntries(dir.path() / "kifu"), before);
        EXPECT_EQ(counters.recordCount, 0);
    }
}

// The imported komi is stored as 5.5, and a second notice names the value given. The first notice
// gives 2 as the count, though the game ends with two passes after its two stones.
TEST_F(ExchangeTest, KomiTheRecordCannotHoldIsNamedInTheNotice) {
    ASSERT_TRUE(import("(;FF[4]SZ[9]KM[6.5]PB[a]PW[b];B[cc];W[gg];B[];W[])"));
    EXPECT_EQ(screen.notices, (std::vector<std::string>{"棋譜を取り込みました（2 手）", "コミ6.5は5目半で記録しました"}));
    const ParsedRecord r = lastRecord();
    EXPECT_EQ(r.komiText, "5.5");
}
