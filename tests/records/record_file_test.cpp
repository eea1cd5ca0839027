/*
 * Tests the record files the game writes and reads: writeRecordFile turns a game and its dialog
 * fields into cp932 text with CR LF breaks, and readRecord or parseRecordFile turns such a file
 * back into game fields and a move list. The RecordTest fixture gives each test a temporary
 * folder, a fresh game and a RecordingScreen hooked to that game, so every notice a write or read
 * raises can be checked. fileText and writeSgf convert between the UTF-8 text the tests compare
 * and the cp932 bytes on disk. Reads are checked against files this code wrote, hand-made dialect
 * text, escaped files, UTF-8 files, bad or huge files, random bytes and paths that are not plain
 * files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>

#include "platform/recording_screen.h"
#include "records/cp932.h"
#include "records/record_file.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;
using recordtest::TempFolder;

namespace {

// The file's text in UTF-8 with its CR LF line breaks kept.
std::string fileText(const std::filesystem::path& path) { return fromCp932(recordtest::rawFile(path)); }

// Writes `sgf` (UTF-8, LF line breaks) as a cp932 record file with CR LF line breaks.
void writeSgf(const std::filesystem::path& path, const std::string& sgf) {
    // The line-break check runs on the converted bytes, which is sound because a cp932 second byte
    // is never below 0x40, so a 0x0A byte is always a real LF and not half of a character.
    std::string bytes;
    for (char c : toCp932(sgf)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    recordtest::writeRaw(path, bytes);
}

// Each test gets its own folder, so file() names such as kifu1.sgf never clash between tests.
struct RecordTest : ::testing::Test {
    TempFolder dir;
    std::unique_ptr<rules::GameState> g = fixture::newGame();
    platform::RecordingScreen screen;
    // Without this hook, notices raised while writing or reading have nowhere to go and
    // screen.notices would stay empty.
    void SetUp() override { g->screen = &screen; }
    std::filesystem::path file(const std::string& name = "kifu1.sgf") const { return dir.path() / name; }
};

}  // namespace

TEST_F(RecordTest, FinishedEvenGameIsWrittenInTheDialectAndReadBack) {
    const auto moves = recordtest::apartPoints(30);
    recordtest::setMoves(*g, moves, 0, 1);
    g->lookAheadLevel = 3;
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor("山田太郎", "碁丸", "3.5"), file()));

    // Builds the expected moves part: 30 moves plus the two passes of the finished game, ten
    // entries to a line.
    std::string expectedMoves;
    const char* letters = "tabcdefghijklmnopqrs";
    for (int i = 0; i < 32; ++i) {
        if (i > 0 && i % 10 == 0) expectedMoves += "\r\n";
        const int p = i < 30 ? moves[i] : 0;
        // Worked example: point 132 is 21*6+6, so both letters are letters[1], 'a', giving "aa"; a
        // pass (0) is written "tt".
        const std::string xy = p == 0 ? "tt" : std::string{letters[p / 21 - 5], letters[p % 21 - 5]};
        expectedMoves += std::string(i % 2 == 0 ? ";B[" : ";W[") + xy + "]";
    }
    // Apart from the names, KM, RE and the other header values come from the defaults of
    // recordtest::infoFor and from lookAheadLevel 3.
    const std::string expected =
        "(;\r\nGM[1]FF[1]\r\nSZ[9]\r\nPB[山田太郎]\r\nPW[碁丸]\r\nDT[2024/05/03]\r\nPC[地球]\r\nKM[5.5]\r\n"
        "TM[50]\r\nRU[日本ルール]\r\nRE[B+3.5]\r\nEV[囲碁大会]\r\nGN[仲良し対局]\r\nBS[0]\r\nWS[3]\r\nHA[0]\r\n" +
        expectedMoves + ")";
    EXPECT_EQ(fileText(file()), expected);
    EXPECT_TRUE(expectedMoves.ends_with(";B[tt];W[tt]"));
    // Writing also sets the game's result text from the margin "3.5".
    EXPECT_EQ(g->resultText, "黒3目半勝");

    auto h = fixture::newGame();
    h->screen = &screen;
    ASSERT_EQ(readRecord(*h, file()), 1);
    // The move list is 1-based; the two final passes are not counted, so the length stays 30 and
    // entry 31 reads 0.
    EXPECT_EQ(h->recordLength, 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(h->recordMoveList[i + 1], moves[i]) << i;
    EXPECT_EQ(h->recordMoveList[31], 0);
    EXPECT_EQ(h->blackName, "山田太郎");
    EXPECT_EQ(h->whiteName, "碁丸");
    EXPECT_EQ(h->resultText, "黒3目半勝");
    EXPECT_EQ(h->dateText, "2024/05/03");
    EXPECT_EQ(h->lookAheadLevel, 3);
    EXPECT_EQ(h->handicap, 0);
    EXPECT_TRUE(screen.notices.empty());
}

// With four handicap stones the first four points go to an AB line, and the first ;W move follows
// it directly.
TEST_F(RecordTest, FourStoneHandicapRecordHasSetupStonesAndWhiteMovesFirst) {
    auto points = recordtest::apartPoints(10);
    recordtest::setMoves(*g, points, 4);
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file()));
    const std::string text = fileText(file());
    std::string ab = "AB";
    for (int i = 0; i < 4; ++i) ab += "[" + pointLetters(points[i]) + "]";
    EXPECT_NE(text.find("HA[4]\r\n" + ab + "\r\n;W[" + pointLetters(points[4]) + "];B["), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(";W[" + pointLetters(points[8]) + "];B[" + pointLetters(points[9]) + "])"));

    auto h = fixture::newGame();
    ASSERT_EQ(readRecord(*h, file()), 1);
    EXPECT_EQ(h->handicap, 4);
    EXPECT_EQ(h->recordLength, 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h->recordMoveList[i + 1], points[i]);
    // Entries 1 to 4 are the black handicap stones, so entry 5 is white's and colours alternate
    // from there.
    EXPECT_EQ(entryColour(4, 4), rules::BLACK);
    EXPECT_EQ(entryColour(5, 4), rules::WHITE);
    EXPECT_EQ(entryColour(6, 4), rules::BLACK);
}

TEST_F(RecordTest, UnfinishedGameEndsWithTheMovesLineAndNoLineBreak) {
    // Worked example: 21*8+8 gives letters[3] twice, "cc"; 21*12+12 gives letters[7] twice, "gg".
    recordtest::setMoves(*g, {21 * 8 + 8, 21 * 12 + 12});
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file()));
    EXPECT_TRUE(fileText(file()).ends_with("HA[0]\r\n;B[cc];W[gg])"));
}

// Traced cases: empty names become 不明; a komi of なし gives KM[0], while "0" and 5目半 both give
// KM[5.5]; an empty time or As You Like gives TM[--].
TEST_F(RecordTest, DialogFieldsBecomeNamesKomiAndTimeLimit) {
    struct Case { std::string komi, time, km, tm; };
    for (const Case& c : {Case{"なし", "", "0", "--"}, Case{"0", "As You Like", "5.5", "--"},
                          Case{"5目半", "30分", "5.5", "30分"}}) {
        SCOPED_TRACE(c.komi + "/" + c.time);
        recordtest::setMoves(*g, {132, 134});
        RecordInfo info = recordtest::infoFor("", "");
        info.komi = c.komi;
        info.timeLimit = c.time;
        ASSERT_TRUE(writeRecordFile(*g, info, file()));
        const std::string text = fileText(file());
        EXPECT_NE(text.find("PB[不明]\r\nPW[不明]\r\n"), std::string::npos);
        EXPECT_NE(text.find("KM[" + c.km + "]\r\n"), std::string::npos);
        EXPECT_NE(text.find("TM[" + c.tm + "]\r\n"), std::string::npos);
    }
}

// Both "0" and "0.5" become 半目, and "7.0" drops its zero fraction to 7目.
TEST(RecordResults, MarginWords) {
    struct Case { const char* text; const char* words; };
    for (const Case& c : {Case{"3.5", "3目半"}, Case{"12", "12目"}, Case{"0.5", "半目"}, Case{"7.0", "7目"},
                          Case{"15.5", "15目半"}, Case{"0", "半目"}}) {
        EXPECT_EQ(marginWords(c.text), c.words) << c.text;
    }
}

// recordResult both returns the RE value and fills the game's result text; a resignation ignores
// the margin.
TEST(RecordResults, DialogOptionsGiveTheResultValueAndText) {
    auto g = fixture::newGame();
    struct Case { Outcome outcome; bool resign; const char* margin; const char* re; const char* text; };
    for (const Case& c : {Case{Outcome::Unknown, true, "", "--", "勝負不明"}, Case{Outcome::Jigo, true, "", "BW", "持碁"},
                          Case{Outcome::BlackWins, true, "", "B+R", "黒中押勝"},
                          Case{Outcome::BlackWins, false, "2.5", "B+2.5", "黒2目半勝"},
                          Case{Outcome::WhiteWins, true, "", "W+R", "白中押勝"},
                          Case{Outcome::WhiteWins, false, "12", "W+12", "白12目勝"}}) {
        RecordInfo info;
        info.outcome = c.outcome;
        info.byResignation = c.resign;
        info.margin = c.margin;
        EXPECT_EQ(recordResult(*g, info), c.re);
        EXPECT_EQ(g->resultText, c.text) << c.re;
    }
}

TEST_F(RecordTest, ResultValuesReadBackAsWords) {
    struct Case { const char* re; const char* text; };
    for (const Case& c : {Case{"--", "勝負不明"}, Case{"BW", "持碁"}, Case{"B+R", "黒中押勝"}, Case{"B+3.5", "黒3目半勝"},
                          Case{"W+R", "白中押勝"}, Case{"W+0.5", "白半目勝"}, Case{"Void", "前の結果"}}) {
        // Setting a known text first shows that an RE value it cannot read, such as Void, leaves
        // the text as it was.
        g->resultText = "前の結果";
        writeSgf(file(), std::string("(;\nSZ[9]RE[") + c.re + "]\n;B[cc];W[gg])");
        ASSERT_EQ(readRecord(*g, file()), 1);
        EXPECT_EQ(g->resultText, c.text) << c.re;
    }
}

TEST(RecordCoordinates, LettersToPointAndBack) {
    struct Case { char first, second; int point; };
    // Uppercase letters or a 't' paired with another letter give 0; 's','a' still gives a number,
    // 21*24+6, which lies outside the 9x9 columns 6 to 14.
    for (const Case& c : {Case{'a', 'a', 132}, Case{'c', 'g', 21 * 8 + 12}, Case{'i', 'i', 308}, Case{'t', 't', 0},
                          Case{'a', 't', 0}, Case{'A', 'a', 0}, Case{'s', 'a', 21 * 24 + 6}}) {
        EXPECT_EQ(lettersToPoint(c.first, c.second), c.point) << c.first << c.second;
    }
    for (int p : recordtest::apartPoints(41)) EXPECT_EQ(lettersToPoint(pointLetters(p)[0], pointLetters(p)[1]), p);
    EXPECT_EQ(pointLetters(0), "tt");
}

// Each case keeps cc and gg as its first two moves; trailing passes are not counted, and AB[aa] is
// never taken for a B move.
TEST_F(RecordTest, MovesAreFoundAfterSemicolonBlankAndLineBreaks) {
    struct Case { const char* name; std::string sgf; int length; };
    for (const Case& c : {Case{"blank between moves", "(;\nSZ[9]\n;B[cc] ;W[gg] ;B[ee])", 3},
                          Case{"line break after ;", "(;\nSZ[9]\n;\nB[cc];\nW[gg])", 2},
                          Case{"line break after ; and blank", "(;\nSZ[9]\n; \nB[cc]; \nW[gg])", 2},
                          Case{"no SZ", "(;\nPB[x]\n;B[cc];W[gg];B[tt];W[tt])", 2},
                          Case{"AB and B are not moves", "(;\nSZ[9]PB[n]AB[aa]\n;B[cc];W[gg])", 2}}) {
        SCOPED_TRACE(c.name);
        writeSgf(file(), c.sgf);
        ASSERT_EQ(readRecord(*g, file()), 1);
        EXPECT_EQ(g->recordLength, c.length);
        EXPECT_EQ(g->recordMoveList[1], lettersToPoint('c', 'c'));
        EXPECT_EQ(g->recordMoveList[2], lettersToPoint('g', 'g'));
    }
    EXPECT_TRUE(screen.notices.empty());
}

// An empty or absent name becomes 不明, while an empty PC or HA value keeps the game's earlier
// value.
TEST_F(RecordTest, MissingNamesBecomeUnknownAndEmptyValuesChangeNothing) {
    g->placeName = "元の場所";
    writeSgf(file(), "(;\nSZ[9]PB[]PC[]HA[]\n;B[cc];W[gg])");
    ASSERT_EQ(readRecord(*g, file()), 1);
    EXPECT_EQ(g->blackName, "不明");
    EXPECT_EQ(g->whiteName, "不明");
    EXPECT_EQ(g->placeName, "元の場所");
    EXPECT_EQ(g->handicap, 0);
}

TEST_F(RecordTest, HandicapAndLevelValuesAreCheckedBeforeUse) {
    struct Case { const char* ha; const char* bs; int handicap; int level; };
    for (const Case& c : {Case{"2", "5", 2, 5}, Case{"35", "12", 0, 1}, Case{"x", "0", 0, 1}, Case{"100", "9", 0, 9}}) {
        // Resetting the level each round makes a refused BS value show as 1 rather than as the
        // previous round's value.
        g->lookAheadLevel = 1;
        // Two AB stones are written only where the handicap is valid, since a handicap larger than
        // its stones is refused.
        const std::string ab = c.handicap >= 2 ? "AB[aa][ac]" : "";
        writeSgf(file(), std::string("(;\nSZ[9]HA[") + c.ha + "]BS[" + c.bs + "]\n" + ab + "\n;B[cc];W[gg])");
        ASSERT_EQ(readRecord(*g, file()), 1) << c.ha;
        EXPECT_EQ(g->handicap, c.handicap) << c.ha;
        EXPECT_EQ(g->lookAheadLevel, c.level) << c.bs;
    }
}

// Every cp932 character whose second byte is '\' (0x5C) or ']' (0x5D), in UTF-8.
std::vector<std::string> troublesomeCharacters() {
    // Walks every lead byte with a trail of 0x5C or 0x5D and keeps only codes that decode without
    // U+FFFD (EF BF BD in UTF-8) and encode back to the same two bytes.
    std::vector<std::string> out;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail : {0x5C, 0x5D}) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = fromCp932(bytes);
            if (utf8.find("\xEF\xBF\xBD") == std::string::npos && toCp932(utf8) == bytes) out.push_back(utf8);
        }
    }
    return out;
}

TEST_F(RecordTest, EveryCharacterEndingInABracketOrBackslashByteRoundTripsInEveryTextField) {
    const auto chars = troublesomeCharacters();
    // The round trip runs over every such character, placed at the start, middle and end of each
    // text field.
    ASSERT_GE(chars.size(), 100u);  // ソ 表 十 能 予 ゾ ... all of them
    recordtest::setMoves(*g, recordtest::apartPoints(6));
    for (const std::string& c : chars) {
        SCOPED_TRACE(c);
        // The character at the start, in the middle and at the end of each text.
        const std::string text = c + "あ" + c + "い" + c;
        RecordInfo info = recordtest::infoFor(text, "白" + text);
        info.date = text;
        info.place = text;
        info.timeLimit = text;
        info.rule = text;
        info.event = text;
        info.gameName = text;
        ASSERT_TRUE(writeRecordFile(*g, info, file()));
        const std::string raw = recordtest::rawFile(file());
        // The PB value on disk must be exactly the cp932 text, showing that no escape byte was
        // added before the 0x5C or 0x5D trail bytes.
        EXPECT_NE(raw.find("\r\nPB[" + toCp932(text) + "]\r\nPW["), std::string::npos);  // no escapes
        auto h = fixture::newGame();
        ASSERT_EQ(readRecord(*h, file()), 1);
        for (const std::string* field : {&h->blackName, &h->dateText, &h->placeName, &h->timeLimitText,
                                         &h->ruleName, &h->eventName, &h->gameName})
            EXPECT_EQ(*field, text);
        // The white name has a prefix so that a mix-up between the two name fields would show.
        EXPECT_EQ(h->whiteName, "白" + text);
        EXPECT_EQ(h->recordLength, 6);
    }
    EXPECT_TRUE(screen.notices.empty());
}

TEST_F(RecordTest, NamesAreWrittenByteForByteWithoutEscapes) {
    recordtest::setMoves(*g, {132, 134});
    RecordInfo info = recordtest::infoFor("ソ", "表ゾ");
    info.event = "十能予";
    ASSERT_TRUE(writeRecordFile(*g, info, file()));
    const std::string raw = recordtest::rawFile(file());
    // The expected bytes show the trail bytes: ソ is 83 5C, 表 95 5C, ゾ 83 5D, and in the event 十 8F
    // 5C, 能 94 5C, 予 97 5C.
    EXPECT_NE(raw.find("\r\nPB[\x83\x5C]\r\nPW[\x95\x5C\x83\x5D]\r\n"), std::string::npos);
    EXPECT_NE(raw.find("\r\nEV[\x8F\x5C\x94\x5C\x97\x5C]\r\n"), std::string::npos);
    // No doubled backslash appears anywhere in the file.
    EXPECT_EQ(raw.find("\\\\"), std::string::npos);
}

TEST_F(RecordTest, TextsTheFileCannotHoldAreChangedAndTheUserIsTold) {
    recordtest::setMoves(*g, {132, 134});
    // ë and the emoji have no cp932 code and become '?', and the single-byte ']' becomes a
    // full-width ］; one notice covers both names.
    RecordInfo info = recordtest::infoFor("Zoë 😀", "a]b");
    ASSERT_TRUE(writeRecordFile(*g, info, file()));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"名前の一部を置き換えて保存しました"});
    auto h = fixture::newGame();
    ASSERT_EQ(readRecord(*h, file()), 1);
    EXPECT_EQ(h->blackName, "Zo? ?");
    EXPECT_EQ(h->whiteName, "a］b");
}

TEST_F(RecordTest, FilesOfTheReleaseWithEscapesStillReadWhereTheyCanBeToldApart) {
    const struct {
        const char* what;
        std::string bytes;  // the PB value and what follows, cp932
        const char* black;
        const char* white;
    } cases[] = {
        // Plain dialect: ソ's second byte is a backslash, the next ']' ends the value.
        {"plain ソ", "\x83\x5C]\r\nPW[\x89\xD4\x8Eq]", "ソ", "花子"},
        {"plain 表 then ゾ", "\x95\x5C\x83\x5D]\r\nPW[a]", "表ゾ", "a"},
        // Escaped: ゾ was written lead, '\', ']'; the plain reading would leave a stray ']'.
        {"escaped ゾ", "\x83\x5C\x5D]\r\nPW[a]", "ゾ", "a"},
        // Escaped: ソ was written lead, '\', '\' and a single-byte ']' as "\]".
        {"escaped ソ", "\x83\x5C\x5C]\r\nPW[a]", "ソ", "a"},
        {"escaped bracket", "a\\]b]\r\nPW[c]", "a]b", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The PB value is written as raw bytes so that the escaped forms reach the reader
        // unchanged.
        recordtest::writeRaw(file(), "(;\r\nGM[1]FF[1]\r\nSZ[9]\r\nPB[" + c.bytes + "\r\nHA[0]\r\n;B[cc];W[gg])");
        ASSERT_EQ(readRecord(*g, file()), 1);
        EXPECT_EQ(g->blackName, c.black);
        EXPECT_EQ(g->whiteName, c.white);
        EXPECT_EQ(g->recordLength, 2);
    }
}

TEST_F(RecordTest, Utf8RecordFileKeepsItsValuesApart) {
    // A UTF-8 file: the last byte of 予 (E4 BA 88) must not take the closing ']'.
    recordtest::writeRaw(file(), "(;\r\nGM[1]FF[1]\r\nSZ[9]\r\nPB[山田予]\r\nPW[花子]\r\n;B[cc];W[gg])");
    ASSERT_EQ(readRecord(*g, file()), 1);
    EXPECT_EQ(g->blackName, "山田予");
    EXPECT_EQ(g->whiteName, "花子");
}

TEST_F(RecordTest, HandicapStoneThatIsNotAPointIsRefused) {
    // In each file a pass, tt, is counted among the handicap stones: in the first inside AB, in
    // the second as the third entry after two AB stones.
    for (const char* sgf : {"(;\nSZ[9]HA[2]AB[tt][cc]\n;W[gg];B[ee])", "(;\nSZ[9]HA[3]AB[cc][gg]\n;W[tt];B[ee])"}) {
        SCOPED_TRACE(sgf);
        writeSgf(file(), sgf);
        screen.notices.clear();
        EXPECT_EQ(readRecord(*g, file()), 0);
        EXPECT_EQ(screen.notices, std::vector<std::string>{"指定した棋譜が開けません！"});
    }
}

TEST_F(RecordTest, ReaderLooksAtTheStartOfAHugeFileOnly) {
    std::string text = "(;\r\nGM[1]FF[1]\r\nSZ[9]\r\nPB[a]\r\n;B[cc];W[gg]";
    // 8u << 20 is 8388608 blank bytes after the moves.
    text += std::string(8u << 20, ' ');  // 8 MB of blanks after the moves
    recordtest::writeRaw(file(), text + ")");
    ParsedRecord r;
    EXPECT_EQ(parseRecordFile(file(), r), ReadStatus::Ok);
    // The moves before the cut survive even though the parse marks the file as truncated.
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(r.entries.size(), 2u);
}

TEST_F(RecordTest, SomethingOtherThanAFileIsNeitherReadNorReplaced) {
    // A FIFO with no writer would block an ordinary open, so the read must refuse it instead of
    // waiting.
    ASSERT_EQ(mkfifo(file("pipe.sgf").c_str(), 0600), 0);  // reading it must not hang
    EXPECT_EQ(readRecord(*g, file("pipe.sgf")), 0);
    std::filesystem::create_directory(file("folder.sgf"));
    std::filesystem::create_symlink(file("elsewhere.txt"), file("link.sgf"));
    recordtest::setMoves(*g, {132, 134});
    for (const char* name : {"pipe.sgf", "folder.sgf", "link.sgf"})
        EXPECT_FALSE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file(name))) << name;
    // The write through the symlink must not create its target, and the link itself must stay a
    // link.
    EXPECT_FALSE(std::filesystem::exists(file("elsewhere.txt")));
    EXPECT_TRUE(std::filesystem::is_symlink(file("link.sgf")));
}

TEST_F(RecordTest, ScratchFileOfTheUserBesideTheRecordIsLeftAlone) {
    recordtest::writeRaw(file("test.dat"), "the user's own notes");
    recordtest::setMoves(*g, {132, 134});
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file()));
    EXPECT_EQ(recordtest::rawFile(file("test.dat")), "the user's own notes");
    // Writing leaves no temporary or extra file beside the record.
    EXPECT_EQ(recordtest::folderEntries(dir.path()), (std::vector<std::string>{"kifu1.sgf", "test.dat"}));
}

TEST_F(RecordTest, FilesWithoutBackslashesReadAsBefore) {
    // An unescaped ゾ (second byte ']') does not end the value; ソ inside a name stays whole.
    writeSgf(file(), "(;\nSZ[9]\nPB[ゾウ]\nPW[ソニー]\n;B[cc];W[gg])");
    ASSERT_EQ(readRecord(*g, file()), 1);
    EXPECT_EQ(g->blackName, "ゾウ");
    EXPECT_EQ(g->whiteName, "ソニー");
    EXPECT_EQ(g->recordLength, 2);
}

TEST_F(RecordTest, LongValuesKeepThirtyBytesAndTheFileKeepsTheWholeName) {
    recordtest::setMoves(*g, {132, 134});
    // Worked example: the reader keeps the first 15 two-byte characters, 30 bytes, and drops
    // 海砂利水魚's tail, while the file holds all 36 bytes.
    const std::string name = "寿限無寿限無五劫の擦り切れ海砂利水魚";  // 36 bytes in cp932
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor(name, "B"), file()));
    EXPECT_NE(fileText(file()).find("PB[" + name + "]"), std::string::npos);
    ASSERT_EQ(readRecord(*g, file()), 1);
    EXPECT_EQ(g->blackName, "寿限無寿限無五劫の擦り切れ海砂");
}

TEST_F(RecordTest, BadRecordFilesAreRefusedWithTheirNoticeAndChangeNothing) {
    struct Case { const char* name; std::string bytes; const char* notice; };
    const std::vector<Case> cases = {
        {"not SGF", "Hello, this is not a game record.\r\n", "指定した棋譜が開けません！"},
        {"one move", "(;\r\nSZ[9]\r\n;B[cc])", "指定した棋譜が開けません！"},
        {"other board size", "(;\r\nSZ[19]\r\nPB[x]\r\n;B[cc];W[gg])", "九路盤棋譜だけ再現できます"},
        {"point beyond 9x9", "(;\r\nSZ[9]\r\n;B[cc];W[pd])", "指定した棋譜が開けません！"},
        {"occupied point", "(;\r\nSZ[9]\r\n;B[cc];W[cc])", "指定した棋譜が開けません！"},
        {"more handicap than stones", "(;\r\nSZ[9]HA[9]\r\nAB[aa][ac]\r\n;W[cc])", "指定した棋譜が開けません！"},
        {"empty file", "", "指定した棋譜が開けません！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sentinel values that a refused file must leave untouched.
        g->blackName = "前の黒";
        g->recordLength = 7;
        g->recordMoveList[1] = 200;
        screen.notices.clear();
        recordtest::writeRaw(file(), c.bytes);
        EXPECT_EQ(readRecord(*g, file()), 0);
        ASSERT_EQ(screen.notices.size(), 1u);
        EXPECT_EQ(screen.notices[0], c.notice);
        EXPECT_EQ(g->blackName, "前の黒");
        EXPECT_EQ(g->recordLength, 7);
        EXPECT_EQ(g->recordMoveList[1], 200);
        // A refused SZ[19] file must not change the board size text either.
        EXPECT_EQ(g->boardSizeText, "9");
    }
    screen.notices.clear();
    // A missing file gets a different notice from a file that exists but is refused.
    EXPECT_EQ(readRecord(*g, dir.path() / "none.sgf"), 0);
    EXPECT_EQ(screen.notices, std::vector<std::string>{"指定した棋譜は開けません！"});
}

TEST_F(RecordTest, TruncatedFileKeepsTheMovesBeforeTheCut) {
    recordtest::setMoves(*g, recordtest::apartPoints(20));
    ASSERT_TRUE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file()));
    std::string raw = recordtest::rawFile(file());
    // cut is the first white move after the header, and the file is cut four bytes past the next
    // ";B[", inside the third move's value.
    const auto cut = raw.find(";W[", raw.find("HA[0]"));
    raw.resize(raw.find(";B[", cut) + 4);  // ends inside the third move's value
    recordtest::writeRaw(file(), raw);
    ASSERT_EQ(readRecord(*g, file()), 1);
    EXPECT_EQ(g->recordLength, 2);
    EXPECT_TRUE(screen.notices.empty());
}

TEST_F(RecordTest, OnlyTheFirst2999BytesAreReadAndTheUserIsTold) {
    // The 2900-byte comment pushes the moves up to the 2999-byte limit.
    std::string sgf = "(;\nSZ[9]\nGC[" + std::string(2900, 'x') + "]\n";
    const auto points = recordtest::apartPoints(30);
    for (int p : points) sgf += ";B[" + pointLetters(p) + "]";  // colours follow the order, not the letter
    sgf += ")";
    writeSgf(file(), sgf);
    ASSERT_EQ(readRecord(*g, file()), 1);
    // Worked example: the first ";B[" sits at 3+6+3+2900+2 = 2914, and each move takes 6 bytes, so
    // (2999-2914)/6 = 14 moves are read.
    const int inside = static_cast<int>((2999 - sgf.find(";B[")) / 6);  // CR LF counts as one byte
    EXPECT_EQ(g->recordLength, inside);
    EXPECT_LT(g->recordLength, 30);
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_NE(screen.notices[0].find("途中まで"), std::string::npos);
}

TEST_F(RecordTest, AfterAnotherBoardSizeANineByNineRecordStillReads) {
    // A refused SZ[19] read must leave nothing behind that blocks the next 9x9 read.
    writeSgf(file("big.sgf"), "(;\nSZ[19]\n;B[cc];W[gg])");
    EXPECT_EQ(readRecord(*g, file("big.sgf")), 0);
    writeSgf(file(), "(;\nSZ[9]\n;B[cc];W[gg])");
    EXPECT_EQ(readRecord(*g, file()), 1);
}

TEST_F(RecordTest, GarbageBytesNeverCrashTheReader) {
    std::mt19937 rng(7);
    // Even rounds draw from bytes that look like SGF and cp932 pairs; odd rounds use any byte
    // value.
    const std::string alphabet = "[];BW\\\r\nabcdefghistSZHAB9 \x83\x5C\x5D\x81\xFC";
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        const int length = static_cast<int>(rng() % 400);
        for (int i = 0; i < length; ++i)
            bytes += round % 2 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng() % 256);
        recordtest::writeRaw(file(), bytes);
        // Any file the reader accepts must hold at least two entries, each a pass or a point on
        // the board.
        if (readRecord(*g, file()) == 1) {
            ASSERT_GE(g->recordLength, 2);
            for (int j = 1; j <= g->recordLength; ++j)
                ASSERT_TRUE(g->recordMoveList[j] == 0 || rules::onBoard(*g, g->recordMoveList[j]));
        }
    }
}

TEST_F(RecordTest, FolderThatCannotBeWrittenGivesTheSaveNotice) {
    recordtest::setMoves(*g, {132, 134});
    {
        // The DiskFull guard lasts only for this block, so the later checks run with writing
        // allowed again.
        recordtest::DiskFull full;  // nothing can be written
        EXPECT_FALSE(writeRecordFile(*g, recordtest::infoFor("A", "B"), file()));
    }
    EXPECT_TRUE(recordtest::folderEntries(dir.path()).empty());  // no temporary file left behind
    EXPECT_EQ(screen.notices, std::vector<std::string>{"棋譜を保存できません！"});
    // The save notice must be shown once and acknowledged by one click.
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
}
