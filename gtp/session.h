#pragma once
// A GTP session: one game record, the engine's settings, and the command table.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "gtp/gtp_screen.h"
#include "gtp/protocol.h"
#include "engine/search/player.h"
#include "records/sgf_standard.h"
#include "rules/game_state.h"

namespace gtp {

inline constexpr const char* kEngineName = "Gomaru";
inline constexpr const char* kEngineVersion = "0.1";
// The last move number a game may reach (move clocks are kept up to this number).
inline constexpr int kMoveLimit = rules::kMaxMoves;

struct Session {
    std::unique_ptr<rules::GameState> game;
    std::unique_ptr<GtpScreen> screen;
    double komi = 5.5;
    bool quitRequested = false;
    std::ostream* report = nullptr;  // integrity reports of the computer's moves (stderr)
    std::string dataDir;             // folder holding myschool/ ("" = working directory), with a final "/"
    records::GameInfo info;          // game information of the last loadsgf, written back by printsgf
    search::SearchPlayer searchPlayer;  // levels 8 and 9: the search tree kept between moves
    std::vector<rules::ProposalNote> proposals;  // the candidate proposals at the root of the last genmove
};

// The answer to one command.
struct Reply {
    bool ok = true;
    std::string text;
};

// A session with a fresh game at `level` (1..9); `seed` fixes the random generator
// when given (>= 0), else it stays seeded with the time of day. The knowledge files
// are read from `dataDir`myschool/ at every new game, as the window does.
std::unique_ptr<Session> newSession(int level, long long seed, std::ostream& report,
                                    const std::string& dataDir = {});

// Runs one command.
Reply execute(Session& s, const Command& cmd);

// Handles one input line; returns the reply text to send, empty when the line holds no command.
std::string handleLine(Session& s, const std::string& line);

// Reads commands until quit or the end of input, writing every reply at once.
void runLoop(Session& s, std::istream& in, std::ostream& out);

// The names of all commands, in the order list_commands gives them.
std::vector<std::string> commandNames();

}  // namespace gtp
