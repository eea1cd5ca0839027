// gomaru-gtp: the computer player over the Go Text Protocol (stdin/stdout).
// Options: --level N (1..9, default 1; 8 and 9 search the tree), --seed N (fixes the random generator),
// --data DIR (the folder holding myschool/; by default the working directory when it
// has one, else the run folder of the build beside the program).

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "gtp/session.h"

namespace {

struct Options {
    int level = 1;
    long long seed = -1;
    std::string dataDir;
};

// Parses a non-negative integer option value; false when it is not one.
bool readNumber(const char* text, long long& out) {
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end && out >= 0;
}

// Reads the command line; false (with a message) when it is not understood.
bool readOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long v = 0;
        if ((arg == "--level" || arg == "--seed") && i + 1 < argc && readNumber(argv[i + 1], v)) {
            if (arg == "--level") {
                if (v < 1 || v > 9) {
                    std::cerr << "gomaru-gtp: --level must be 1 to 9\n";
                    return false;
                }
                o.level = static_cast<int>(v);
            } else {
                o.seed = v;
            }
            ++i;
            continue;
        }
        if (arg == "--data" && i + 1 < argc) {
            o.dataDir = argv[++i];
            if (o.dataDir.back() != '/') o.dataDir += '/';
            continue;
        }
        std::cerr << "usage: gomaru-gtp [--level N (1-9)] [--seed N] [--data DIR]\n";
        return false;
    }
    return true;
}

// The folder holding myschool/ when --data did not name one ("" = working directory).
std::string defaultDataDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory("myschool", ec)) return {};
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path run = exe.parent_path().parent_path() / "run";
    return fs::is_directory(run / "myschool", ec) ? run.string() + "/" : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) return 2;
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    auto session = gtp::newSession(o.level, o.seed, std::cerr, o.dataDir);
    gtp::runLoop(*session, std::cin, std::cout);
    return 0;
}
