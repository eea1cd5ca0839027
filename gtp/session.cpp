#include "gtp/session.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

#include "gtp/board_picture.h"
#include "gtp/computer_turn.h"
#include "gtp/handicap.h"
#include "gtp/load_game.h"
#include "gtp/record_io.h"
#include "gtp/sgf_import.h"
#include "gtp/vertex.h"
#include "engine/analysis/dead_stones.h"
#include "engine/analysis/knowledge.h"
#include "rules/counting.h"
#include "records/sgf_exchange.h"
#include "records/text_files.h"
#include "rules/moves.h"

namespace gtp {

using namespace rules;

namespace {

using Args = std::vector<std::string>;
using Handler = Reply (*)(Session&, const Args&);

Reply success(std::string text = {}) { return {true, std::move(text)}; }
Reply failure(std::string text) { return {false, std::move(text)}; }

// Parses a whole word as an integer.
std::optional<long long> parseInteger(const std::string& word) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return v;
}

// Parses a whole word as a finite decimal number.
std::optional<double> parseNumber(const std::string& word) {
    std::istringstream in(word);
    double v = 0;
    if (!(in >> v) || !in.eof() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The program knows two kinds of game without stones: with komi 5.5 (handicap 0) and
// black first without komi (handicap 1). The engine reads `handicap` for its komi
// correction, so a komi below one point is taken as the second kind.
void applyKomi(Session& s) {
    GameState& g = *s.game;
    if (g.handicap >= 2) return;
    g.handicap = s.komi < 1.0 ? 1 : 0;
    g.handicapText = g.handicap == 1 ? "  定 先" : "  互先(コミ5目半)";
}

// A new empty board with the knowledge files read again; the level and the komi stay.
// Missing or broken knowledge is reported, and play goes on.
void clearBoard(Session& s) {
    resetGame(*s.game);
    s.info = {};
    s.game->playMode = 1;
    applyKomi(s);
    s.screen->clearReports();
    analysis::loadKnowledge(*s.game, s.dataDir);
    for (const auto& t : s.screen->statusTexts)
        *s.report << "gomaru-gtp: knowledge files in " << (s.dataDir.empty() ? "./" : s.dataDir)
                  << "myschool: " << t << '\n';
    s.screen->clearReports();
}

int sideToMove(const GameState& g) { return isBlackToMove(g) ? BLACK : WHITE; }

// An error text when `colour` may not move now, else nothing. Either colour may move
// at any time; a move by the side not to move needs room for the other side's pass.
std::optional<std::string> turnError(const GameState& g, int colour) {
    const int needed = colour == sideToMove(g) ? 1 : 2;
    if (g.moveCount + needed > kMoveLimit) return std::string("move list full");
    return std::nullopt;
}

// Puts `colour` to move: the other side passes first when it is to move, as a record
// with two moves of one colour in a row is kept. True when a pass was added.
bool bringToMove(GameState& g, int colour) {
    if (colour == sideToMove(g)) return false;
    humanPass(g);
    return true;
}

Reply cmdProtocolVersion(Session&, const Args&) { return success("2"); }
Reply cmdName(Session&, const Args&) { return success(kEngineName); }
Reply cmdVersion(Session&, const Args&) { return success(kEngineVersion); }

Reply cmdKnownCommand(Session&, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    for (const auto& n : commandNames())
        if (n == a[0]) return success("true");
    return success("false");
}

Reply cmdListCommands(Session&, const Args&) {
    std::string out;
    for (const auto& n : commandNames()) out += n + "\n";
    return success(out);
}

Reply cmdQuit(Session& s, const Args&) {
    s.quitRequested = true;
    return success();
}

Reply cmdBoardsize(Session& s, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    const auto n = parseInteger(a[0]);
    if (!n) return failure("syntax error");
    if (*n != 9) return failure("unacceptable size");
    clearBoard(s);
    return success();
}

Reply cmdClearBoard(Session& s, const Args&) {
    clearBoard(s);
    return success();
}

Reply cmdKomi(Session& s, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    const auto k = parseNumber(a[0]);
    if (!k) return failure("syntax error");
    s.komi = *k;
    applyKomi(s);
    return success();
}

// Records a pass by the side to move, as the program records a player's pass.
void playPass(GameState& g) { humanPass(g); }

Reply cmdPlay(Session& s, const Args& a) {
    if (a.size() != 2) return failure("syntax error");
    const auto colour = parseColour(a[0]);
    const auto vertex = parseVertex(a[1]);
    if (!colour || !vertex) return failure("syntax error");
    GameState& g = *s.game;
    if (auto err = turnError(g, *colour)) return failure("illegal move: " + *err);
    const bool passed = bringToMove(g, *colour);
    if (vertex->isPass()) {
        playPass(g);
        return success();
    }
    g.chosenMove = vertex->point;
    if (!isPlayable(g, vertex->point) || !playColour(g, *colour)) {
        if (passed) takeBack(g);  // the refused move leaves no pass behind
        return failure("illegal move");
    }
    return success();
}

Reply cmdGenmove(Session& s, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    const auto colour = parseColour(a[0]);
    if (!colour) return failure("syntax error");
    if (auto err = turnError(*s.game, *colour)) return failure(*err);
    bringToMove(*s.game, *colour);
    s.proposals.clear();
    s.game->proposalLog = &s.proposals;
    const Point p = computerTurn(*s.game, *s.screen, s.searchPlayer, *colour, s.komi, *s.report);
    s.game->proposalLog = nullptr;
    return success(p == search::kResign ? "resign" : vertexName(p));
}

Reply cmdUndo(Session& s, const Args&) {
    GameState& g = *s.game;
    if (g.moveCount == 0 || (g.handicap >= 2 && g.moveCount <= g.handicap)) return failure("cannot undo");
    takeBack(g);
    return success();
}

Reply cmdShowboard(Session& s, const Args&) { return success("\n" + boardPicture(*s.game)); }

// "B+2.5", "W+0.5" or "0" for a margin of black over white.
std::string scoreText(double margin) {
    if (margin == 0) return "0";
    std::ostringstream out;
    out << (margin > 0 ? "B+" : "W+") << std::fabs(margin);
    return out.str();
}

// The program's own count: the stones it judges dead are taken off as prisoners, then
// territory (empty regions bordered by one colour only) plus prisoners, with the komi.
Reply cmdFinalScore(Session& s, const Args&) {
    GameState& g = *s.game;
    auto judgement = std::make_unique<analysis::PositionJudgement>();
    analysis::judgePosition(g, *judgement);
    return success(scoreText(analysis::countWithoutDeadStones(g, *judgement) - s.komi));
}

// The stones of one status (dead, alive or seki) by the program's own judgement.
Reply cmdFinalStatusList(Session& s, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    static const std::pair<const char*, analysis::StoneStatus> kNames[] = {
        {"dead", analysis::StoneStatus::Dead}, {"alive", analysis::StoneStatus::Alive},
        {"seki", analysis::StoneStatus::Seki}};
    const auto* named = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return a[0] == n.first; });
    if (named == std::end(kNames)) return failure("syntax error");
    auto judgement = std::make_unique<analysis::PositionJudgement>();
    analysis::judgePosition(*s.game, *judgement);
    std::string out;
    for (Point p = 132; p <= 308; ++p)
        if (judgement->status[p] == named->second) out += (out.empty() ? "" : " ") + vertexName(p);
    return success(out);
}

// Reads the vertices of set_free_handicap; nothing when one is malformed or a pass.
std::optional<std::vector<Point>> handicapVertices(const Args& a) {
    std::vector<Point> out;
    for (const auto& w : a) {
        const auto v = parseVertex(w);
        if (!v || v->isPass()) return std::nullopt;
        out.push_back(v->point);
    }
    return out;
}

Reply cmdSetFreeHandicap(Session& s, const Args& a) {
    const auto stones = handicapVertices(a);
    if (!stones) return failure("bad vertex list");
    if (auto err = placeHandicap(*s.game, *stones)) return failure(*err);
    return success();
}

Reply cmdPlaceFreeHandicap(Session& s, const Args& a) {
    if (a.size() != 1) return failure("syntax error");
    const auto n = parseInteger(a[0]);
    if (!n) return failure("syntax error");
    if (*n < kMinHandicap || *n > kMaxHandicap) return failure("invalid number of stones");
    const auto stones = chosenHandicapPoints(static_cast<int>(*n));
    if (auto err = placeHandicap(*s.game, stones)) return failure(*err);
    std::string out;
    for (Point p : stones) out += (out.empty() ? "" : " ") + vertexName(p);
    return success(out);
}

Reply cmdLevel(Session& s, const Args& a) {
    if (a.empty()) return success(std::to_string(s.game->lookAheadLevel));
    const auto n = a.size() == 1 ? parseInteger(a[0]) : std::nullopt;
    if (!n) return failure("syntax error");
    if (*n < 1 || *n > 9) return failure("level must be 1 to 9");
    s.game->lookAheadLevel = static_cast<int>(*n);
    return success();
}

// The last genmove's proposals to the candidate list at the root, one per line, in the
// order made: "E5 +3 two_liberty_defence.cpp:247" (point, score, the source line that
// proposed it); a point off the board shows as "-".
Reply cmdProposals(Session& s, const Args&) {
    std::string out;
    for (const auto& n : s.proposals) {
        const std::string file = n.from.file_name();
        out += (rules::onBoard(*s.game, n.point) ? vertexName(n.point) : std::string("-")) + " +" +
               std::to_string(n.score) + " " + file.substr(file.find_last_of('/') + 1) + ":" +
               std::to_string(n.from.line()) + "\n";
    }
    return success(out);
}

Reply cmdTrace(Session& s, const Args&) {
    std::string out;
    for (const auto& l : s.screen->trace) out += l + "\n";
    return success(out);
}

// The start of a regular file, up to a size no game record comes near; nothing when
// unreadable or not a regular file (a pipe or a device never blocks the engine).
std::optional<std::string> readFile(const std::string& path) {
    return records::readFilePrefix(path, records::kImportLimit);
}

// The game in a file: the program's own records through the record reader, other
// SGF files through the importer.
std::optional<std::string> readGameFile(const std::string& path, const std::string& text, SgfGame& game) {
    if (isOwnRecord(text)) {
        std::string error;
        const OwnRead r = readOwnRecord(path, game, error);
        if (r == OwnRead::Read) return std::nullopt;
        if (r == OwnRead::Failed) return error;
    }
    return parseSgf(text, game);
}

Reply cmdLoadsgf(Session& s, const Args& a) {
    if (a.empty() || a.size() > 2) return failure("syntax error");
    const auto stop = a.size() == 2 ? parseInteger(a[1]) : std::optional<long long>(0);
    if (!stop || *stop < 0 || *stop > kMoveLimit + 1) return failure("syntax error");
    const auto text = readFile(a[0]);
    if (!text) return failure("cannot load file");
    SgfGame game;
    if (auto err = readGameFile(a[0], *text, game)) return failure("cannot load file: " + *err);
    if (game.komi) s.komi = *game.komi;
    clearBoard(s);
    if (auto err = replayGame(*s.game, game, static_cast<int>(*stop))) {
        clearBoard(s);
        return failure("cannot load file: " + *err);
    }
    s.info = game.info;
    return success();
}

// printsgf [file]: the game as standard SGF, into the file or, without one, as the answer.
Reply cmdPrintsgf(Session& s, const Args& a) {
    if (a.size() > 1) return failure("syntax error");
    const std::string text = standardRecordText(*s.game, s.komi, s.info);
    if (a.empty()) return success(text.substr(0, text.find_last_not_of('\n') + 1));
    std::ofstream out(a[0], std::ios::binary | std::ios::trunc);
    if (!out || !(out << text) || !out.flush()) return failure("cannot save file");
    return success();
}

// time_settings main_time byo_yomi_time byo_yomi_stones: accepted; the engine keeps no clock.
Reply cmdTimeSettings(Session&, const Args& a) {
    if (a.size() != 3) return failure("syntax error");
    for (const auto& w : a)
        if (const auto v = parseInteger(w); !v || *v < 0) return failure("syntax error");
    return success();
}

// time_left colour time stones: accepted.
Reply cmdTimeLeft(Session&, const Args& a) {
    if (a.size() != 3 || !parseColour(a[0])) return failure("syntax error");
    for (std::size_t i = 1; i < 3; ++i)
        if (const auto v = parseInteger(a[i]); !v || *v < 0) return failure("syntax error");
    return success();
}

// kgs-time_settings none | absolute T | byoyomi T P N | canadian T P N: accepted.
Reply cmdKgsTimeSettings(Session&, const Args& a) {
    if (a.empty()) return failure("syntax error");
    const std::size_t numbers = a[0] == "none" ? 0 : a[0] == "absolute" ? 1
                              : (a[0] == "byoyomi" || a[0] == "canadian") ? 3 : 99;
    if (numbers == 99 || a.size() != numbers + 1) return failure("syntax error");
    for (std::size_t i = 1; i < a.size(); ++i)
        if (const auto v = parseInteger(a[i]); !v || *v < 0) return failure("syntax error");
    return success();
}

struct Entry {
    const char* name;
    Handler run;
};

const std::vector<Entry>& commandTable() {
    static const std::vector<Entry> table = {
        {"protocol_version", cmdProtocolVersion},
        {"name", cmdName},
        {"version", cmdVersion},
        {"known_command", cmdKnownCommand},
        {"list_commands", cmdListCommands},
        {"quit", cmdQuit},
        {"boardsize", cmdBoardsize},
        {"clear_board", cmdClearBoard},
        {"komi", cmdKomi},
        {"play", cmdPlay},
        {"genmove", cmdGenmove},
        {"undo", cmdUndo},
        {"showboard", cmdShowboard},
        {"final_score", cmdFinalScore},
        {"final_status_list", cmdFinalStatusList},
        {"loadsgf", cmdLoadsgf},
        {"printsgf", cmdPrintsgf},
        {"set_free_handicap", cmdSetFreeHandicap},
        {"place_free_handicap", cmdPlaceFreeHandicap},
        {"time_settings", cmdTimeSettings},
        {"time_left", cmdTimeLeft},
        {"kgs-time_settings", cmdKgsTimeSettings},
        {"gomaru-level", cmdLevel},
        {"gomaru-trace", cmdTrace},
        {"gomaru-proposals", cmdProposals},
    };
    return table;
}

}  // namespace

std::vector<std::string> commandNames() {
    std::vector<std::string> out;
    for (const auto& e : commandTable()) out.emplace_back(e.name);
    return out;
}

std::unique_ptr<Session> newSession(int level, long long seed, std::ostream& report, const std::string& dataDir) {
    auto s = std::make_unique<Session>();
    s->dataDir = dataDir;
    s->game = std::make_unique<GameState>();
    s->screen = std::make_unique<GtpScreen>();
    s->report = &report;
    initGameState(*s->game);
    s->game->screen = s->screen.get();
    if (seed >= 0) s->game->rng.seed(static_cast<std::uint32_t>(seed));
    s->game->lookAheadLevel = level;
    clearBoard(*s);
    return s;
}

Reply execute(Session& s, const Command& cmd) {
    for (const auto& e : commandTable())
        if (cmd.name == e.name) return e.run(s, cmd.args);
    return failure("unknown command");
}

std::string handleLine(Session& s, const std::string& line) {
    const auto cmd = parseCommandLine(line);
    if (!cmd) return {};
    const Reply r = execute(s, *cmd);
    return formatReply(cmd->id, r.ok, r.text);
}

void runLoop(Session& s, std::istream& in, std::ostream& out) {
    for (std::string line; !s.quitRequested && std::getline(in, line);) {
        const std::string reply = handleLine(s, line);
        if (!reply.empty()) out << reply << std::flush;
    }
}

}  // namespace gtp
