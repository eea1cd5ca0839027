// Soak run (label: slow; meant for ./test.sh --sanitize -L slow): games of the engine
// against GNU Go level 1 and against itself at levels 1, 3 and 7, with random komi,
// handicap stones and take-backs; every few moves the game goes out through printsgf and
// back in through loadsgf, and the board must come back the same.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gtp/session.h"
#include "run_dir.h"

namespace {

constexpr const char* kGnuGo = "/usr/games/gnugo";

// GNU Go over two pipes.
class GnuGo {
public:
    // Starts the program at kGnuGo as a child whose stdin and stdout are pipes. If a pipe cannot
    // be made, in_ and out_ stay null and pid_ stays -1.
    GnuGo() {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        // In the child, the pipe ends become fds 0 and 1; exit code 127 shows that execl failed.
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            execl(kGnuGo, kGnuGo, "--mode", "gtp", "--level", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent closes the child's ends, so a read sees end of file once the child exits.
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    // Sends quit, closes both streams and then waits for the child.
    ~GnuGo() {
        if (in_) {
            std::fputs("quit\n", in_);
            std::fclose(in_);
        }
        if (out_) std::fclose(out_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    // The reply text after "= ", or "?" and the text on failure.
    std::string send(const std::string& command) {
        std::fputs((command + "\n").c_str(), in_);
        // Flushes so that the command reaches the child before the blocking read.
        std::fflush(in_);
        std::string reply;
        char line[1024];
        while (std::fgets(line, sizeof line, out_) != nullptr && std::string(line) != "\n") reply += line;
        const auto end = reply.find_last_not_of('\n');
        // "= C3\n" gives "C3" (end is 3, so two characters from index 2), and "= \n" gives an
        // empty string.
        if (reply.size() >= 2 && reply[0] == '=') return end < 2 ? std::string() : reply.substr(2, end - 1);
        return "?" + reply;
    }

private:
    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

// The reply text after "= ", or "?" + text on failure.
std::string ask(gtp::Session& s, const std::string& command) {
    const std::string r = gtp::handleLine(s, command);
    const auto end = r.find_last_not_of('\n');
    // Works like GnuGo::send: "= D4\n\n" gives "D4". A failure keeps its own text, starting with
    // "?", minus the trailing line breaks.
    return r.starts_with("= ") ? r.substr(2, end - 1) : r.substr(0, end + 1);
}

// Plays one game; `gnugo` answers for the other colour when given.
void playGame(gtp::Session& s, GnuGo* gnugo, std::mt19937& rng, const std::string& scratch) {
    // Komi is a whole number 0..7 plus a half; rng() % 8 == 3 gives "3.5". Both programs receive
    // the same setup commands.
    const std::string komi = std::to_string(static_cast<int>(rng() % 8)) + ".5";
    for (const std::string& c : std::vector<std::string>{"boardsize 9", "clear_board", "komi " + komi}) {
        ask(s, c);
        if (gnugo) {
            ASSERT_EQ(gnugo->send(c), "") << c;
        }
    }
    if (rng() % 3 == 0) {
        // In about a third of games the session places 2..5 stones, and the vertices it returns
        // are handed to the other program.
        const std::string stones = ask(s, "place_free_handicap " + std::to_string(2 + rng() % 4));
        ASSERT_FALSE(stones.starts_with("?"));
        if (gnugo) {
            ASSERT_EQ(gnugo->send("set_free_handicap " + stones), "");
        }
    }
    int passes = 0;
    for (int move = 0; move < 120 && passes < 2; ++move) {
        // The side to move is read from showboard, so handicap and undo need no bookkeeping here.
        const bool blackToMove = ask(s, "showboard").find("black to move") != std::string::npos;
        const std::string colour = blackToMove ? "b" : "w";
        std::string v;
        // Against the other program, that program always plays white and the session plays black.
        if (gnugo && !blackToMove) {
            v = gnugo->send("genmove w");
            ASSERT_FALSE(v.empty() || v.starts_with("?")) << v;
            if (v == "resign") break;
            ASSERT_EQ(ask(s, "play w " + v), "") << v;
        } else {
            v = ask(s, "genmove " + colour);
            ASSERT_FALSE(v.starts_with("?")) << v;
            if (gnugo) {
                ASSERT_EQ(gnugo->send("play " + colour + " " + v), "") << v;
            }
        }
        // Passes are counted in either case, and any other move resets the count.
        passes = v == "PASS" || v == "pass" ? passes + 1 : 0;
        // Take-backs happen only in self-play; in a game against the other program only the
        // session's board would be undone.
        if (!gnugo && rng() % 10 == 0) ask(s, "undo");
        // At moves 7, 22, 37 and so on, the position is written with printsgf and read back with
        // loadsgf, and showboard must come back unchanged.
        if (move % 15 == 7) {
            const std::string before = ask(s, "showboard");
            ASSERT_EQ(ask(s, "printsgf " + scratch), "");
            ASSERT_EQ(ask(s, "loadsgf " + scratch), "");
            EXPECT_EQ(ask(s, "showboard"), before);
        }
    }
}

}  // namespace

TEST(SgfSoak, GamesAgainstGnuGoAndSelfPlayThroughPrintsgfAndLoadsgf) {
    // The process id keeps scratch files of separate runs apart.
    const std::string scratch = (std::filesystem::temp_directory_path() / ("gomaru-soak-" + std::to_string(getpid()) + ".sgf")).string();
    std::ostringstream report;
    std::mt19937 rng(2026);
    for (const int level : {1, 3, 7}) {
        auto s = gtp::newSession(level, level, report, gtptest::runDir());
        // Three games per level, but only one at level 7.
        const int games = level == 7 ? 1 : 3;
        for (int i = 0; i < games && !HasFailure(); ++i) {
            SCOPED_TRACE("self-play level " + std::to_string(level) + " game " + std::to_string(i));
            playGame(*s, nullptr, rng, scratch);
        }
        // Games against the other program run only when it is installed at kGnuGo.
        if (std::filesystem::exists(kGnuGo)) {
            GnuGo gnugo;
            for (int i = 0; i < games && !HasFailure(); ++i) {
                SCOPED_TRACE("against GNU Go, level " + std::to_string(level) + " game " + std::to_string(i));
                playGame(*s, &gnugo, rng, scratch);
            }
        }
    }
    std::filesystem::remove(scratch);
    // Only the word "integrity" in the report fails the test; other report text is allowed.
    EXPECT_EQ(report.str().find("integrity"), std::string::npos) << report.str();
}
