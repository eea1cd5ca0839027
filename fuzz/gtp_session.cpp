// A whole GTP session from any text: every line is a command (files are neither read
// nor written: loadsgf and printsgf with a file name are left out). The engine must
// answer every line and never break its state.

#include <sstream>
#include <string>

#include "gtp/session.h"
#include "harness.h"
#include "rules/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    std::ostringstream report;
    static const std::string runDir = [] {
        const char* d = std::getenv("GOMARU_RUN_DIR");
        return d ? std::string(d) + "/" : std::string();
    }();
    auto session = gtp::newSession(1, 1, report, runDir);
    std::istringstream in{std::string(fuzz::text(data, size))};
    int computerMoves = 0;
    for (std::string raw; std::getline(in, raw) && !session->quitRequested;) {
        // The line as the protocol reads it: control characters dropped, tabs as blanks.
        std::string line;
        for (char c : raw) {
            if (c == '\t') line.push_back(' ');
            else if (static_cast<unsigned char>(c) >= 32 && c != 127) line.push_back(c);
        }
        if (line.find("loadsgf") != std::string::npos) continue;
        if (line.find("printsgf") != std::string::npos && line.find_first_not_of(' ', line.find("printsgf") + 8) != std::string::npos)
            continue;
        if (line.find("genmove") != std::string::npos && ++computerMoves > 4) continue;
        const std::string reply = gtp::handleLine(*session, raw);
        fuzz::require(reply.empty() || reply[0] == '=' || reply[0] == '?', "every reply is a GTP reply");
    }
    fuzz::require(rules::checkIntegrity(*session->game) == 0, "state whole after the session");
    return 0;
}
