// The text layer, the vertex mapping, and the engine binary's options and loop.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "gtp/protocol.h"
#include "gtp/session.h"
#include "run_dir.h"
#include "gtp/vertex.h"

namespace {

using gtp::parseCommandLine;

// Control characters are dropped, tabs count as spaces, and text from '#' on is a comment; a line
// left empty gives no command, while a lone number is a command with that id and an empty name.
TEST(GtpProtocol, LinesAreCleanedAndSplit) {
    // An id of -1 in a case stands for a line without an id, matching the value_or(-1) below.
    struct Case { std::string line; bool command; long id; std::string name; std::vector<std::string> args; };
    const Case cases[] = {
        {"play b e5", true, -1, "play", {"b", "e5"}},
        {"  42\tgenmove\tw\r", true, 42, "genmove", {"w"}},
        {"pl\x01\x7f" "ay b\x1b e5", true, -1, "play", {"b", "e5"}},
        {"name # what is it called", true, -1, "name", {}},
        {"# only a comment", false, -1, "", {}},
        {" \t \r", false, -1, "", {}},
        {"", false, -1, "", {}},
        {"5", true, 5, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto cmd = parseCommandLine(c.line);
        ASSERT_EQ(cmd.has_value(), c.command);
        if (!cmd) continue;
        EXPECT_EQ(cmd->id.value_or(-1), c.id);
        EXPECT_EQ(cmd->name, c.name);
        EXPECT_EQ(cmd->args, c.args);
    }
}

// Empty and blank lines inside the body are dropped, so "a\n\n  \nb\n" gives "= a\nb\n\n", but a
// leading newline keeps the status line "= " on its own.
TEST(GtpProtocol, RepliesEndWithOneEmptyLineAndHoldNoOtherEmptyLine) {
    EXPECT_EQ(gtp::formatReply(std::nullopt, true, ""), "= \n\n");
    EXPECT_EQ(gtp::formatReply(3, false, "illegal move"), "?3 illegal move\n\n");
    EXPECT_EQ(gtp::formatReply(std::nullopt, true, "a\n\n  \nb\n"), "= a\nb\n\n");
    EXPECT_EQ(gtp::formatReply(std::nullopt, true, "\nrow 1\nrow 2"), "= \nrow 1\nrow 2\n\n");
}

TEST(GtpProtocol, LineWithOnlyAnIdIsAnUnknownCommand) {
    std::ostringstream report;
    auto s = gtp::newSession(1, 1, report, gtptest::runDir());
    // An id-only line is answered as an unknown command under that id; a blank line gets no reply
    // at all.
    EXPECT_EQ(gtp::handleLine(*s, "5"), "?5 unknown command\n\n");
    EXPECT_EQ(gtp::handleLine(*s, "   "), "");
}

TEST(GtpVertex, CornersMapOntoTheWindowsPicture) {
    // The window draws a left to right and b top to bottom: A9 is the top-left corner.
    struct Case { const char* name; int a, b; };
    for (const Case c : {Case{"A9", 6, 6}, Case{"J9", 14, 6}, Case{"A1", 6, 14}, Case{"J1", 14, 14},
                         Case{"E5", 10, 10}, Case{"H3", 13, 12}}) {
        SCOPED_TRACE(c.name);
        const auto v = gtp::parseVertex(c.name);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->point, 21 * c.a + c.b);
        EXPECT_EQ(gtp::vertexName(v->point), c.name);
    }
}

TEST(GtpVertex, EveryBoardPointRoundTripsAndOnlyThose) {
    int names = 0;
    // Of the 441 grid points only the 9 by 9 window with a and b in 6..14 has names.
    for (int p = 0; p < 441; ++p) {
        const int a = p / 21, b = p % 21;
        if (a < 6 || a > 14 || b < 6 || b > 14) continue;
        const auto v = gtp::parseVertex(gtp::vertexName(p));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->point, p);
        ++names;
    }
    EXPECT_EQ(names, 81);
    // "PaSs" below shows that pass is read in any case.
    for (const char* bad : {"I5", "K1", "A0", "A10", "5E", "", "E", "passs", "e 5"})
        EXPECT_FALSE(gtp::parseVertex(bad)) << bad;
    EXPECT_TRUE(gtp::parseVertex("PaSs")->isPass());
}

// Runs the engine binary with `options` on `input`; returns its standard output.
std::string runEngine(const std::string& options, const std::string& input, int& status) {
    // The input sits inside printf's single quotes, so the tests write "\\n" for printf to turn
    // into newlines; stderr is discarded.
    const std::string command = std::string("printf '") + input + "' | " + GTP_ENGINE_BINARY + " " +
                                options + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // pclose yields the engine's exit status, or -1 stands in when popen failed.
    status = pipe ? pclose(pipe) : -1;
    return out;
}

TEST(GtpBinary, ReadsUntilQuitAndRefusesBadOptions) {
    int status = 0;
    // The empty line gets no reply and the "name" after quit is never answered.
    EXPECT_EQ(runEngine("--level 7 --seed 3", "1 name\\n\\n2 gomaru-level\\nquit\\nname\\n", status),
              "=1 Gomaru\n\n=2 7\n\n= \n\n");
    EXPECT_EQ(status, 0);
    for (const char* bad : {"--level 10", "--level 0", "--level", "--seed -1", "--colour black"}) {
        runEngine(bad, "name\\n", status);
        EXPECT_NE(status, 0) << bad;
    }
}

TEST(GtpBinary, SameSeedSameGame) {
    const std::string game = "play b C4\\ngenmove w\\ngenmove b\\ngenmove w\\ngenmove b\\n";
    int status = 0;
    // Both runs of the same seed must print the same moves.
    EXPECT_EQ(runEngine("--seed 11", game, status), runEngine("--seed 11", game, status));
}

}  // namespace
