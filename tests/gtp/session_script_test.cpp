// Runs session.gtp through a GTP session and compares every reply.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "gtp/session.h"
#include "run_dir.h"

namespace {

struct Exchange {
    int line = 0;         // line of the command in the script
    std::string command;
    std::string expected;
};

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// The reply as the script writes it: the lines without trailing blanks, no closing empty line.
std::string normalised(const std::string& reply) {
    std::istringstream in(reply);
    std::string out;
    // Each line loses its trailing blanks, and then the closing empty lines go. For example, "=
    // \n\n" becomes "=", because the blank after the sign is dropped too.
    for (std::string l; std::getline(in, l);) out += trimRight(l) + "\n";
    return trimRight(out);
}

std::vector<Exchange> readScript(const std::string& path) {
    std::ifstream in(path);
    std::vector<Exchange> script;
    std::string line;
    bool inReply = false;
    for (int n = 1; std::getline(in, line); ++n) {
        // A line starting "> " opens an exchange. The non-blank lines after it form its expected
        // reply, and a blank line closes it. Other lines outside a reply are ignored.
        if (line.rfind("> ", 0) == 0) {
            script.push_back({n, line.substr(2), {}});
            inReply = true;
            std::string& command = script.back().command;
            // The first $DATA and the first $OUT in each command become the GTP_TEST_DATA and
            // GTP_TEST_OUT paths.
            for (const auto& [name, value] : {std::pair<std::string, std::string>{"$DATA", GTP_TEST_DATA},
                                              {"$OUT", GTP_TEST_OUT}}) {
                const auto at = command.find(name);
                if (at != std::string::npos) command.replace(at, name.size(), value);
            }
        } else if (trimRight(line).empty()) {
            inReply = false;
        } else if (inReply) {
            script.back().expected += trimRight(line) + "\n";
        }
    }
    for (auto& e : script) e.expected = trimRight(e.expected);
    return script;
}

TEST(GtpSession, ScriptGetsTheExpectedReplies) {
    const auto script = readScript(GTP_SESSION_SCRIPT);
    // More than fifty exchanges shows that the file was read; an empty script would otherwise pass
    // with no checks at all.
    ASSERT_GT(script.size(), 50u);  // the script was found and read
    std::ostringstream report;
    auto session = gtp::newSession(1, 1, report, gtptest::runDir());
    for (const auto& e : script) {
        SCOPED_TRACE("session.gtp line " + std::to_string(e.line) + ": " + e.command);
        EXPECT_EQ(normalised(gtp::handleLine(*session, e.command)), e.expected);
    }
    // The script has to end the session with quit.
    EXPECT_TRUE(session->quitRequested);
    EXPECT_EQ(report.str(), "");
}

TEST(GtpSession, ListCommandsNamesExactlyTheCommandsThatRun) {
    std::ostringstream report;
    auto session = gtp::newSession(1, 1, report, gtptest::runDir());
    const std::string listed = gtp::handleLine(*session, "list_commands");
    // substr(2) drops the "= " at the start of the reply.
    std::istringstream in(listed.substr(2));
    std::vector<std::string> names;
    for (std::string n; std::getline(in, n);)
        if (!trimRight(n).empty()) names.push_back(trimRight(n));
    // The list must match commandNames in both content and order.
    EXPECT_EQ(names, gtp::commandNames());
    for (const char* n : {"time_settings", "time_left", "kgs-time_settings", "printsgf", "loadsgf"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    for (const auto& n : names) {
        EXPECT_EQ(gtp::handleLine(*session, "known_command " + n), "= true\n\n") << n;
        // quit is checked with known_command but not run, so the session keeps answering the
        // remaining names.
        if (n == "quit") continue;
        EXPECT_EQ(gtp::handleLine(*session, n).find("unknown command"), std::string::npos) << n;
    }
    // These names must be reported as unknown.
    for (const char* n : {"final_status", "kgs-genmove_cleanup", "time"})
        EXPECT_EQ(gtp::handleLine(*session, std::string("known_command ") + n), "= false\n\n") << n;
}

}  // namespace
