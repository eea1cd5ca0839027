// Records exported as standard SGF are read by GNU Go with every move in place, also when
// names hold characters whose cp932 second byte is ']' or '\'; games written by GNU Go
// are taken into the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/recording_screen.h"
#include "records/catalogue.h"
#include "records/sgf_exchange.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;
namespace fs = std::filesystem;

namespace {

constexpr const char* kGnuGo = "/usr/games/gnugo";

// The GTP vertex of a board point ("PASS" for 0): column from a, row counted from the bottom.
std::string vertex(int p) {
    if (p == 0) return "PASS";
    return std::string(1, "ABCDEFGHJ"[p / 21 - 6]) + std::to_string(15 - p % 21);
}

// The moves GNU Go loaded from `file`, oldest first, as "black C7" lines.
// GNU Go's output for a shell command line.
std::string run(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[512];
    while (pipe != nullptr && std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    if (pipe != nullptr) pclose(pipe);
    return output;
}

std::vector<std::string> gnugoMoves(const fs::path& file, const fs::path& scratch) {
    const fs::path commands = scratch / "commands.gtp";
    recordtest::writeRaw(commands, "loadsgf " + file.string() + "\nmove_history\nquit\n");
    const std::string output = run(std::string(kGnuGo) + " --mode gtp < " + commands.string());

    // Replies: "= black" for loadsgf, then the history newest first, each reply ending in a blank line.
    std::istringstream in(output);
    std::string line;
    std::vector<std::string> replies(1);
    while (std::getline(in, line)) {
        if (line.empty()) {
            replies.emplace_back();
            continue;
        }
        if (line.starts_with("= ")) line = line.substr(2);
        replies.back() += line + "\n";
    }
    std::vector<std::string> moves;
    if (replies.size() < 2) return moves;
    std::istringstream history(replies[1]);
    while (std::getline(history, line))
        if (!line.empty()) moves.insert(moves.begin(), line);
    return moves;
}

}  // namespace

TEST(Interop, GnuGoReadsEveryMoveOfExportedRecordsWithTroublesomeNames) {
    if (!fs::exists(kGnuGo)) GTEST_SKIP() << "GNU Go is not installed at " << kGnuGo << "; interoperability not checked";
    recordtest::TempFolder dir;
    platform::RecordingScreen screen;
    ASSERT_TRUE(prepareRecordFolder(screen, dir.path()));
    CatalogueCounters counters;

    struct Case { std::string black, white, event; int handicap, moves, endPhase; };
    const std::vector<Case> cases = {
        {"ソニー", "表", "ゾウ杯", 0, 30, 1},
        {"表ソ", "ゾ", "決勝]戦\\", 0, 21, 0},
        {"十能ソ", "碁丸", "余り", 4, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.black + " / " + c.white);
        auto g = fixture::newGame();
        g->screen = &screen;
        const auto points = recordtest::apartPoints(c.moves);
        recordtest::setMoves(*g, points, c.handicap, c.endPhase);
        RecordInfo info = recordtest::infoFor(c.black, c.white, "4.5");
        info.event = c.event;
        ASSERT_TRUE(saveRecord(*g, info, dir.path(), counters));

        std::vector<std::string> expected;
        const int first = c.handicap >= 2 ? c.handicap : 0;
        for (int i = first; i < c.moves; ++i)
            expected.push_back(std::string(entryColour(i + 1, c.handicap) == rules::BLACK ? "black " : "white ") +
                               vertex(points[i]));
        if (c.endPhase != 0) {
            const bool blackNext = entryColour(c.moves + 1, c.handicap) == rules::BLACK;
            expected.push_back(blackNext ? "black PASS" : "white PASS");
            expected.push_back(blackNext ? "white PASS" : "black PASS");
        }
        ParsedRecord r;
        ASSERT_EQ(parseRecordFile(recordPath(dir.path(), counters.lastSerial), r), ReadStatus::Ok);
        const std::string sgf = standardSgf(exportGameOf(r));
        EXPECT_NE(sgf.find("PB[" + c.black + "]PW[" + c.white + "]"), std::string::npos);  // UTF-8 names
        const fs::path exported = dir.path() / "exported.sgf";
        ASSERT_TRUE(writeStandardSgf(exported, sgf));
        // The record drops the two final passes; the export has the moves the record holds.
        if (c.endPhase != 0) expected.resize(expected.size() - 2);
        EXPECT_EQ(gnugoMoves(exported, dir.path()), expected);
    }
    // The record cannot hold the single-byte ']' of the second event.
    EXPECT_EQ(screen.notices, std::vector<std::string>{"一部の文字を置き換えて保存しました"});
}

TEST(Interop, GamesWrittenByGnuGoAreTakenIntoTheCatalogueAndPositionsAreRefused) {
    if (!fs::exists(kGnuGo)) GTEST_SKIP() << "GNU Go is not installed at " << kGnuGo;
    recordtest::TempFolder dir;
    platform::RecordingScreen screen;
    CatalogueCounters counters;
    // A whole game of GNU Go against itself, with its moves.
    const fs::path game = dir.path() / "gnugo-game.sgf";
    run(std::string(kGnuGo) + " --boardsize 9 --level 1 --seed 7 --benchmark 1 -o " + game.string() + " > /dev/null 2>&1");
    const std::string text = recordtest::rawFile(game);
    ASSERT_NE(text.find(";B["), std::string::npos);
    ASSERT_TRUE(importRecord(screen, dir.path(), counters, game));
    ParsedRecord r;
    ASSERT_EQ(parseRecordFile(recordPath(dir.path(), counters.lastSerial), r), ReadStatus::Ok);
    StandardGame sg;
    ASSERT_EQ(parseStandardSgf(text, sg), SgfError::Ok);
    std::vector<int> played;
    for (const auto& m : sg.moves) played.push_back(m.point);
    EXPECT_EQ(r.entries, played);
    EXPECT_NE(std::find(screen.notices.begin(), screen.notices.end(),
                        "棋譜を取り込みました（" + std::to_string(played.size()) + " 手）"),
              screen.notices.end());

    // GNU Go's printsgf writes the position as setup stones of both colours.
    const fs::path position = dir.path() / "gnugo-position.sgf";
    recordtest::writeRaw(dir.path() / "c.gtp", "boardsize 9\nplay b C7\nplay w G3\nprintsgf " + position.string() + "\nquit\n");
    run(std::string(kGnuGo) + " --mode gtp < " + (dir.path() / "c.gtp").string() + " > /dev/null");
    screen.notices.clear();
    EXPECT_FALSE(importRecord(screen, dir.path(), counters, position));
    EXPECT_EQ(screen.notices, std::vector<std::string>{"白石や途中の置き石は取り込めません"});
    EXPECT_EQ(counters.recordCount, 1);
}
