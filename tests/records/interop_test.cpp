// Records written by the program are read by GNU Go with every move in place, also when
// names hold cp932 characters whose second byte is ']' or '\'.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/recording_screen.h"
#include "records/catalogue.h"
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
std::vector<std::string> gnugoMoves(const fs::path& file, const fs::path& scratch) {
    const fs::path commands = scratch / "commands.gtp";
    recordtest::writeRaw(commands, "loadsgf " + file.string() + "\nmove_history\nquit\n");
    const std::string command = std::string(kGnuGo) + " --mode gtp < " + commands.string();
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[512];
    while (pipe != nullptr && std::fgets(chunk, sizeof chunk, pipe) != nullptr) output += chunk;
    if (pipe != nullptr) pclose(pipe);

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

TEST(Interop, GnuGoReadsEveryMoveOfRecordsWithTroublesomeNames) {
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
        EXPECT_EQ(gnugoMoves(recordPath(dir.path(), counters.lastSerial), dir.path()), expected);
    }
    EXPECT_TRUE(screen.notices.empty());
}
