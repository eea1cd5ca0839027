// gomaru-gtp: the computer player over the Go Text Protocol (stdin/stdout).
// Options: --level N (1..7, default 1), --seed N (fixes the random generator).

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "gtp/session.h"

namespace {

struct Options {
    int level = 1;
    long long seed = -1;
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
                if (v < 1 || v > 7) {
                    std::cerr << "gomaru-gtp: --level must be 1 to 7\n";
                    return false;
                }
                o.level = static_cast<int>(v);
            } else {
                o.seed = v;
            }
            ++i;
            continue;
        }
        std::cerr << "usage: gomaru-gtp [--level N (1-7)] [--seed N]\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) return 2;
    auto session = gtp::newSession(o.level, o.seed, std::cerr);
    gtp::runLoop(*session, std::cin, std::cout);
    return 0;
}
