/*
 * Tests the record folder kifu. Each saved game becomes kifuN.sgf, where N is a serial, plus one
 * CP932 line in kifumenu.dat, and the counters "recordCount lastSerial" are kept in kifuinfo.dat.
 * The fixture gives each test an empty TempFolder, a game whose screen collects notices, and
 * counters that saveRecord and deleteRecord update. The cases cover: serials that are never reused
 * after deletes; names fitted to 15-byte fields; counters or catalogue rebuilt from the files
 * present; failures that must leave every file below kifu unchanged, checked with snapshot.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/recording_screen.h"
#include "records/catalogue.h"
#include "records/cp932.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;
using recordtest::TempFolder;
namespace fs = std::filesystem;

namespace {

// n blanks.
std::string blanks(int n) { return std::string(n, ' '); }

struct CatalogueTest : ::testing::Test {
    TempFolder dir;
    std::unique_ptr<rules::GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    CatalogueCounters counters;

    // Notices go to screen so that tests can compare screen.notices.
    void SetUp() override { g->screen = &screen; }
    fs::path kifu(const std::string& name) const { return dir.path() / "kifu" / name; }
    std::string info() const { return recordtest::rawFile(kifu("kifuinfo.dat")); }
    // The catalogue is decoded from CP932 so that expectations can be written as plain string
    // literals.
    std::string menu() const { return fromCp932(recordtest::rawFile(kifu("kifumenu.dat"))); }

    // Saves a short game between the two names; returns saveRecord's answer.
    bool save(const std::string& black, const std::string& white, const std::string& margin = "2.5") {
        // The game gets the moves from apartPoints(4) before saving; margin shows up in the result
        // field of the catalogue line.
        recordtest::setMoves(*g, recordtest::apartPoints(4));
        return saveRecord(*g, recordtest::infoFor(black, white, margin), dir.path(), counters);
    }
    // Everything on disk below kifu, for checking that a failure changed nothing.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        // Only regular files are kept, keyed by file name, so a directory placed where a file
        // belongs is never read.
        for (const auto& e : fs::directory_iterator(dir.path() / "kifu"))
            if (e.is_regular_file()) files[e.path().filename().string()] = recordtest::rawFile(e.path());
        return files;
    }
};

}  // namespace

// A new folder starts at counters "0 0" with an empty menu and no notice. The first save takes
// serial 1. Its line holds list number, serial, date, two 15-byte name fields and the result,
// followed by two blanks and CR LF.
TEST_F(CatalogueTest, FreshFolderIsPreparedSilentlyAndTheFirstRecordIsKifu1) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    EXPECT_EQ(info(), "0 0");
    EXPECT_EQ(menu(), "");
    // No test.dat is left in kifu after preparing or saving.
    EXPECT_FALSE(fs::exists(kifu("test.dat")));
    EXPECT_TRUE(screen.notices.empty());
    ASSERT_TRUE(save("山田太郎", "碁丸", "3.5"));
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_EQ(info(), "1 1");
    EXPECT_EQ(menu(), "1 1 2024/05/03 山田太郎" + blanks(7) + "碁丸" + blanks(11) + "黒3目半勝  \r\n");
    EXPECT_EQ(counters.recordCount, 1);
    EXPECT_EQ(counters.lastSerial, 1);
    EXPECT_EQ(catalogueTotalText(counters), "棋譜総数 = 1");
    EXPECT_TRUE(screen.notices.empty());
}

// Deleting renumbers the list but keeps serials: entry 2 now names serial 3, and entry 3 gives 0.
// The counters "2 3" keep lastSerial, so the next save is kifu4 even though kifu2's name is free.
TEST_F(CatalogueTest, SaveThreeDeleteTheSecondAndTheNextIsKifu4) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    ASSERT_TRUE(save("二郎", "碁丸"));
    ASSERT_TRUE(save("三郎", "碁丸"));
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 2));
    EXPECT_FALSE(fs::exists(kifu("kifu2.sgf")));
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_TRUE(fs::exists(kifu("kifu3.sgf")));
    EXPECT_EQ(info(), "2 3");
    EXPECT_EQ(serialOfEntry(dir.path(), 1), 1);
    EXPECT_EQ(serialOfEntry(dir.path(), 2), 3);
    EXPECT_EQ(serialOfEntry(dir.path(), 3), 0);

    const auto entries = readCatalogue(dir.path());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ(recordItemText((*entries)[1]),
              "  2  * 2024/05/03  * 黒 三郎" + blanks(11) + "  * 白 碁丸" + blanks(11) + "     * 黒2目半勝");
    // The rewritten line keeps the name fields and drops the result's padding.
    EXPECT_EQ(fromCp932((*entries)[1].raw), "2 3 2024/05/03 三郎" + blanks(11) + "碁丸" + blanks(11) + "黒2目半勝");

    ASSERT_TRUE(save("四郎", "碁丸"));
    EXPECT_TRUE(fs::exists(kifu("kifu4.sgf")));
    EXPECT_EQ(serialOfEntry(dir.path(), 3), 4);
    EXPECT_EQ(info(), "3 4");
    EXPECT_FALSE(fs::exists(kifu("test.dat")));
}

// Each field is the name cut to at most 14 bytes at a character boundary and padded to 15. In the
// second case a cut at 14 would split き, whose bytes are 14 and 15, so き is dropped and two blanks
// fill the field.
TEST_F(CatalogueTest, NamesAreFittedToTheirFieldsAtCharacterBoundaries) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    struct Case { std::string name, field; };
    const std::vector<Case> cases = {
        {"ちょうど七文字", "ちょうど七文字 "},            // exactly 14 bytes: no padding
        {"aあいうえおかき", "aあいうえおか  "},          // 15 bytes: the cut falls inside き
        {"abcdefghijklmnopq", "abcdefghijklmn "},       // single bytes cut at 14
        {"短い", "短い" + blanks(11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save(c.name, "碁丸"));
        const auto entries = readCatalogue(dir.path());
        const CatalogueEntry& e = entries->back();
        EXPECT_EQ(fromCp932(e.blackField), c.field);
        EXPECT_EQ(e.blackField.size(), 15u);
        EXPECT_EQ(fromCp932(e.whiteField), "碁丸" + blanks(11));
        EXPECT_EQ(fromCp932(e.result), "黒2目半勝");
        EXPECT_EQ(g->blackName, c.name);  // the program's text is not shortened
        auto h = fixture::newGame();
        ASSERT_EQ(readRecord(*h, recordPath(dir.path(), e.serial)), 1);
        EXPECT_EQ(h->blackName, c.name);  // and the record keeps the whole name
    }
}

// Each blank in a typed date becomes a two-byte full-width blank, so eight bytes grow to ten, the
// width of the slashed form. The name field is still 15 bytes: two for the name and thirteen
// blanks.
TEST_F(CatalogueTest, DateBlanksBecomeFullWidthSoTheFieldsStayInPlace) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    recordtest::setMoves(*g, recordtest::apartPoints(4));
    RecordInfo i = recordtest::infoFor("黒", "白");
    i.date = "2024 5 3";
    ASSERT_TRUE(saveRecord(*g, i, dir.path(), counters));
    const auto e = readCatalogue(dir.path())->front();
    EXPECT_EQ(fromCp932(e.date), "2024　5　3");
    EXPECT_EQ(fromCp932(e.blackField), "黒" + blanks(13));
    EXPECT_EQ(e.serial, 1);
    EXPECT_EQ(g->dateText, "2024 5 3");  // the record itself keeps the typed date
}

TEST(CatalogueItems, ListNumbersLineUp) {
    struct Case { int number; const char* start; };
    // The item starts with a blank and the list number right-aligned to two columns, then two
    // blanks and "* "; a three-digit number takes one more column.
    for (const Case& c : {Case{1, "  1  * "}, Case{9, "  9  * "}, Case{10, " 10  * "}, Case{123, " 123  * "}}) {
        const std::string line = std::to_string(c.number) + " 5 2024/01/02 " + toCp932("太郎" + blanks(11) + "花子" + blanks(11) + "持碁");
        // The serial is the second number on the line, 5 here, whatever the list number is.
        const CatalogueEntry e = parseCatalogueLine(line);
        ASSERT_TRUE(e.wellFormed);
        EXPECT_TRUE(recordItemText(e).starts_with(c.start)) << recordItemText(e);
        EXPECT_EQ(e.serial, 5);
    }
}

// With kifuinfo.dat gone, prepareRecordFolder rebuilds the counters as "2 2": two lines, and the
// highest serial still named by a line or a file, since kifu3.sgf was deleted. The next save then
// takes kifu3 and leaves kifu1 unchanged.
TEST_F(CatalogueTest, MissingCountersAreRebuiltAndNoRecordIsOverwritten) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    ASSERT_TRUE(save("二郎", "碁丸"));
    ASSERT_TRUE(save("三郎", "碁丸"));
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 3));  // lastSerial 3 is now in no line
    fs::remove(kifu("kifuinfo.dat"));
    const std::string first = recordtest::rawFile(kifu("kifu1.sgf"));

    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    EXPECT_EQ(info(), "2 2");  // rebuilt from the catalogue and the files present
    EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜の目録[kifuinfo.dat]を作り直しました"});
    ASSERT_TRUE(save("四郎", "碁丸"));
    EXPECT_TRUE(fs::exists(kifu("kifu3.sgf")));
    EXPECT_EQ(recordtest::rawFile(kifu("kifu1.sgf")), first);
}

// The counters "2 1" lag behind kifu2.sgf, yet the save takes serial 3 instead of overwriting
// kifu2, and the counters become "3 3".
TEST_F(CatalogueTest, CountersBehindTheRecordFilesNeverReuseAFileName) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    ASSERT_TRUE(save("二郎", "碁丸"));
    const std::string second = recordtest::rawFile(kifu("kifu2.sgf"));
    recordtest::writeRaw(kifu("kifuinfo.dat"), "2 1");  // stale counters
    ASSERT_TRUE(save("三郎", "碁丸"));
    EXPECT_EQ(recordtest::rawFile(kifu("kifu2.sgf")), second);
    EXPECT_EQ(serialOfEntry(dir.path(), 3), 3);
    EXPECT_EQ(info(), "3 3");
}

TEST_F(CatalogueTest, UnreadableCountersStopTheSaveAndChangeNothing) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    // Each bad counters text makes both the direct read and the save fail with the same notice.
    // Every file and the in-memory counters stay as they were.
    for (const std::string garbage : {"", "abc", "1", "1 2 3", "-1 4"}) {
        SCOPED_TRACE(garbage);
        recordtest::writeRaw(kifu("kifuinfo.dat"), garbage);
        const auto before = snapshot();
        const CatalogueCounters kept = counters;
        screen.notices.clear();
        EXPECT_FALSE(readCatalogueInfo(screen, dir.path(), counters));
        EXPECT_FALSE(save("二郎", "碁丸"));
        EXPECT_EQ(screen.notices, (std::vector<std::string>{"[kifuinfo.dat]が開けません", "[kifuinfo.dat]が開けません"}));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(counters.recordCount, kept.recordCount);
        EXPECT_EQ(counters.lastSerial, kept.lastSerial);
    }
    // Opening the program again repairs the counters from the catalogue.
    screen.notices.clear();
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    // Preparing again rebuilds "1 1" from the single record, and saving works again.
    EXPECT_EQ(info(), "1 1");
    ASSERT_TRUE(save("二郎", "碁丸"));
    EXPECT_EQ(info(), "2 2");
}

TEST_F(CatalogueTest, CountersThatCannotBeOpenedOrWrittenGiveTheNotice) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    fs::remove(kifu("kifuinfo.dat"));
    fs::create_directory(kifu("kifuinfo.dat"));  // neither readable nor replaceable
    const auto before = snapshot();
    screen.notices.clear();
    EXPECT_FALSE(save("二郎", "碁丸"));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"[kifuinfo.dat]が開けません"});
    // A direct write of {5, 5} fails in the same way.
    EXPECT_FALSE(writeCatalogueInfo(screen, dir.path(), CatalogueCounters{5, 5}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(counters.lastSerial, 1);
    EXPECT_FALSE(fs::exists(kifu("test.dat")));
}

TEST_F(CatalogueTest, MissingOrEmptiedCatalogueIsRebuiltFromTheRecordFiles) {
    // Whether kifumenu.dat is deleted or emptied, prepareRecordFolder rebuilds it from kifu1.sgf
    // and kifu3.sgf, reading the names back from the records. The notice counts the two records.
    // The counters keep lastSerial 3, so the next save is kifu4.
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied" : "missing");
        fs::remove_all(dir.path() / "kifu");
        screen.notices.clear();
        ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
        ASSERT_TRUE(save("一郎", "碁丸"));
        ASSERT_TRUE(save("二郎", "碁丸"));
        ASSERT_TRUE(save("三郎", "碁丸"));
        ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 2));
        auto listed = [this] {
            std::vector<std::string> items;
            const auto entries = readCatalogue(dir.path());
            for (const auto& e : *entries) items.push_back(recordItemText(e));
            return items;
        };
        const auto before = listed();
        ASSERT_EQ(before.size(), 2u);
        if (emptied) recordtest::writeRaw(kifu("kifumenu.dat"), "");
        else fs::remove(kifu("kifumenu.dat"));
        screen.notices.clear();
        ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
        // Both records are listed again with their names, in serial order.
        EXPECT_EQ(listed(), before);
        EXPECT_EQ(info(), "2 3");
        EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜目録を棋譜 2 局から作り直しました"});
        ASSERT_TRUE(save("四郎", "碁丸"));
        EXPECT_EQ(serialOfEntry(dir.path(), 3), 4);
    }
}

TEST_F(CatalogueTest, UnreadableCatalogueStopsSaveAndDeleteWithoutLoss) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    const std::string menuText = recordtest::rawFile(kifu("kifumenu.dat"));
    fs::rename(kifu("kifumenu.dat"), dir.path() / "kept.dat");
    // A directory in place of kifumenu.dat makes the catalogue unreadable. Save and delete each
    // give their own notice, entry 1 yields no serial, and nothing below kifu changes.
    fs::create_directory(kifu("kifumenu.dat"));
    const auto before = snapshot();
    screen.notices.clear();
    EXPECT_FALSE(save("二郎", "碁丸"));
    EXPECT_FALSE(deleteRecord(screen, dir.path(), counters, 1));
    EXPECT_EQ(screen.notices, (std::vector<std::string>{"棋譜を保存できません！", "棋譜を削除できません！"}));
    EXPECT_EQ(serialOfEntry(dir.path(), 1), 0);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_EQ(counters.recordCount, 1);
}

TEST_F(CatalogueTest, FolderThatCannotBeWrittenFailsTheSaveAndCountsNothing) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    const auto before = snapshot();
    screen.notices.clear();
    {
        // While full is in scope, writing fails: the save gives one notice, creates no kifu2.sgf
        // and keeps the counters at 1 and 1.
        recordtest::DiskFull full;
        EXPECT_FALSE(save("二郎", "碁丸"));
    }
    EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜を保存できません！"});
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(fs::exists(kifu("kifu2.sgf")));
    EXPECT_EQ(counters.recordCount, 1);
    EXPECT_EQ(counters.lastSerial, 1);

    fs::remove_all(dir.path() / "kifu");
    // A regular file named kifu blocks creating the folder; prepareRecordFolder refuses and leaves
    // that file's content alone.
    recordtest::writeRaw(dir.path() / "kifu", "a file where the folder should be");
    screen.notices.clear();
    EXPECT_FALSE(prepareRecordFolder(screen, dir.path()));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜フォルダ[kifu]を作れません"});
    EXPECT_EQ(recordtest::rawFile(dir.path() / "kifu"), "a file where the folder should be");
}

TEST_F(CatalogueTest, DeletingKeepsLinesItCannotReadAndRefusesABadNumber) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    // An unparsable line is appended. It stays in the catalogue as raw text when entry 1 is
    // deleted, and the later record moves up to list number 2 with serial 2.
    recordtest::writeRaw(kifu("kifumenu.dat"), recordtest::rawFile(kifu("kifumenu.dat")) + "garbage line\r\n");
    ASSERT_TRUE(save("三郎", "碁丸"));
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 1));
    const auto entries = readCatalogue(dir.path());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].raw, "garbage line");
    EXPECT_FALSE((*entries)[0].wellFormed);
    EXPECT_EQ((*entries)[1].listNumber, 2);
    EXPECT_EQ((*entries)[1].serial, 2);
    EXPECT_EQ(counters.recordCount, 2);

    const auto before = snapshot();
    screen.notices.clear();
    // There is no entry 5, so the delete is refused with a notice and nothing changes.
    EXPECT_FALSE(deleteRecord(screen, dir.path(), counters, 5));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜を削除できません！"});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CatalogueTest, DamagedLineNamesNoFileForDeletingOrOpening) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    for (const char* name : {"一郎", "二郎", "三郎", "四郎"}) ASSERT_TRUE(save(name, "碁丸"));
    // The last line cut short to "4 1": it must not stand for record 1's file.
    const std::string menuBytes = recordtest::rawFile(kifu("kifumenu.dat"));
    // Cuts the fourth line to "4 1". serialOfEntry gives 0 for it instead of serial 1. Opening it
    // fails even with a kifu0.sgf present, and deleting it removes only the line, so both
    // kifu1.sgf and kifu4.sgf stay.
    const auto lastLine = menuBytes.rfind("4 4 ");
    recordtest::writeRaw(kifu("kifumenu.dat"), menuBytes.substr(0, lastLine) + "4 1\r\n");
    EXPECT_EQ(serialOfEntry(dir.path(), 4), 0);
    EXPECT_EQ(serialOfEntry(dir.path(), 1), 1);
    // Opening it refuses with the notice of a missing file, even when a "kifu0" file is there.
    recordtest::writeRaw(kifu("kifu0.sgf"), recordtest::rawFile(kifu("kifu1.sgf")));
    screen.notices.clear();
    EXPECT_EQ(readEntryRecord(*g, dir.path(), 4), 0);
    EXPECT_EQ(screen.notices, std::vector<std::string>{"指定した棋譜は開けません！"});
    EXPECT_EQ(readEntryRecord(*g, dir.path(), 1), 1);
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 4));
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_TRUE(fs::exists(kifu("kifu4.sgf")));  // its line was damaged; the file stays on disk
    ASSERT_EQ(readCatalogue(dir.path())->size(), 3u);
    EXPECT_EQ(serialOfEntry(dir.path(), 1), 1);
}

TEST_F(CatalogueTest, LineCutShortAnywhereIsNotAWholeLine) {
    // A whole line holds list number, serial, date, two 15-byte name fields and the result. Any
    // prefix of it, a zero list number or serial, or a non-digit list number must not parse as
    // well formed.
    const std::string whole = "3 7 2024/05/03 " + std::string("A") + blanks(13) + " " + "B" + blanks(13) + " 黒中押勝";
    EXPECT_TRUE(parseCatalogueLine(toCp932(whole)).wellFormed);
    const std::string rest = whole.substr(15);
    for (const std::string& cut : std::vector<std::string>{"3", "3 7", "3 7 ", "3 7 2024/05/03", "3 7 2024/05/03 A", "0 7 2024/05/03 " + rest,
                                  "3 0 2024/05/03 " + rest, "x 7 2024/05/03 " + rest})
        EXPECT_FALSE(parseCatalogueLine(toCp932(cut)).wellFormed) << cut;
}

TEST_F(CatalogueTest, FileTwoLinesNameStaysWhenOneOfThemIsDeleted) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    const std::string line = recordtest::rawFile(kifu("kifumenu.dat"));
    // Adds a second line with list number 2 but the same serial 1. Deleting it must keep
    // kifu1.sgf, which the first entry still names.
    recordtest::writeRaw(kifu("kifumenu.dat"), line + "2" + line.substr(1));  // a copy of the line
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 2));
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_EQ(serialOfEntry(dir.path(), 1), 1);
}

TEST_F(CatalogueTest, CountersAtTheirLimitRefuseTheSaveInsteadOfOverflowing) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    // Each of these counter pairs must refuse the save with exactly one notice and leave the disk
    // unchanged.
    for (const std::string info : {"1 2147483646", "2147483646 1", "1 2147483647"}) {
        SCOPED_TRACE(info);
        recordtest::writeRaw(kifu("kifuinfo.dat"), info);
        const auto before = snapshot();
        screen.notices.clear();
        EXPECT_FALSE(save("二郎", "碁丸"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(screen.notices.size(), 1u);
    }
}

TEST_F(CatalogueTest, SaveLeavesTheUsersOwnScratchFileAlone) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    // A file the user left named test.dat survives a save and a delete. Afterwards the folder
    // holds only the two catalogue files and test.dat, so no other file is left behind.
    recordtest::writeRaw(kifu("test.dat"), "mine");
    ASSERT_TRUE(save("一郎", "碁丸"));
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 1));
    EXPECT_EQ(recordtest::rawFile(kifu("test.dat")), "mine");
    EXPECT_EQ(recordtest::folderEntries(dir.path() / "kifu"),
              (std::vector<std::string>{"kifuinfo.dat", "kifumenu.dat", "test.dat"}));
}

TEST_F(CatalogueTest, CatalogueFileThatIsALinkIsNeverReplaced) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    recordtest::writeRaw(dir.path() / "outside.dat", "not the program's");
    fs::rename(kifu("kifumenu.dat"), dir.path() / "menu.keep");
    // kifumenu.dat becomes a link to a file outside kifu. The save must fail without writing
    // through the link, keep the link, and leave no kifu2.sgf.
    fs::create_symlink(dir.path() / "outside.dat", kifu("kifumenu.dat"));
    screen.notices.clear();
    EXPECT_FALSE(save("二郎", "碁丸"));
    EXPECT_EQ(recordtest::rawFile(dir.path() / "outside.dat"), "not the program's");
    EXPECT_TRUE(fs::is_symlink(kifu("kifumenu.dat")));
    EXPECT_FALSE(fs::exists(kifu("kifu2.sgf")));
}

TEST_F(CatalogueTest, RecordDeletedBehindTheCataloguesBackLosesNothingElse) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    for (const char* name : {"一郎", "二郎", "三郎"}) ASSERT_TRUE(save(name, "碁丸"));
    // kifu2.sgf disappears outside the program. After preparing again, deleting entry 2 still
    // removes only its line, and the next save is kifu4.
    fs::remove(kifu("kifu2.sgf"));
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(deleteRecord(screen, dir.path(), counters, 2));  // its line goes, nothing else
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
    EXPECT_TRUE(fs::exists(kifu("kifu3.sgf")));
    ASSERT_TRUE(save("四郎", "碁丸"));
    EXPECT_EQ(serialOfEntry(dir.path(), 3), 4);
}

TEST_F(CatalogueTest, CountersThatCannotBeReplacedUndoTheSave) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    ASSERT_TRUE(save("一郎", "碁丸"));
    // kifuinfo.dat reads through a link but is never replaced through one.
    fs::rename(kifu("kifuinfo.dat"), dir.path() / "info.dat");
    // The save must be rolled back: one notice, the menu as it was, and no kifu2.sgf, while
    // kifu1.sgf stays.
    fs::create_symlink(dir.path() / "info.dat", kifu("kifuinfo.dat"));
    const auto menuBefore = menu();
    screen.notices.clear();
    EXPECT_FALSE(save("二郎", "碁丸"));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"[kifuinfo.dat]が開けません"});
    EXPECT_EQ(menu(), menuBefore);  // the line is taken back, and then the file goes
    EXPECT_FALSE(fs::exists(kifu("kifu2.sgf")));
    EXPECT_TRUE(fs::exists(kifu("kifu1.sgf")));
}

TEST_F(CatalogueTest, DeletingWithFreshCountersKeepsTheLastSerial) {
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    for (const char* name : {"一郎", "二郎", "三郎"}) ASSERT_TRUE(save(name, "碁丸"));
    // With default counters that were never read from disk, the delete still writes lastSerial 3,
    // so the next save is kifu4.
    CatalogueCounters fresh;  // a caller that never read the counters
    ASSERT_TRUE(deleteRecord(screen, dir.path(), fresh, 3));
    EXPECT_EQ(info(), "2 3");
    ASSERT_TRUE(save("四郎", "碁丸"));
    EXPECT_EQ(serialOfEntry(dir.path(), 3), 4);  // kifu3.sgf's name is not used again
}
