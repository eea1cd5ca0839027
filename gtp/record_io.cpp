/*
 * Decides whether a file uses the program's own record dialect, and reads such records through the
 * record reader into the SgfGame that loadsgf replays. Records that reader cannot give whole are
 * left to the SGF importer. For printsgf, it also writes the current game as standard SGF.
 * isOwnRecord only looks at the file text, so the caller must pass the same file's path to
 * readOwnRecord.
 */
#include "gtp/record_io.h"

#include <cctype>

#include <sstream>

#include "records/record_file.h"
#include "records/sgf_exchange.h"

namespace gtp {

using namespace rules;

namespace {

// The text after leading blanks and line breaks.
std::string_view skipBlanks(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    return t;
}

// Ok maps to an empty text; it is only called for a failed read.
std::string statusText(records::ReadStatus s) {
    switch (s) {
    case records::ReadStatus::CannotOpen: return "cannot open";
    case records::ReadStatus::OtherBoardSize: return "not a 9x9 game";
    case records::ReadStatus::TooFewMoves: return "fewer than two moves";
    case records::ReadStatus::BadMoves: return "bad moves";
    case records::ReadStatus::Ok: break;
    }
    return "";
}

}  // namespace

bool isOwnRecord(std::string_view text) {
    text = skipBlanks(text);
    // Blanks may come before "(;" and after it, so "  (; GM[1]FF[1]" matches, while "(;FF[4]GM[1]"
    // does not.
    if (text.substr(0, 2) != "(;") return false;
    return skipBlanks(text.substr(2)).substr(0, 10) == "GM[1]FF[1]";
}

OwnRead readOwnRecord(const std::string& path, SgfGame& out, std::string& error) {
    records::ParsedRecord r;
    const auto status = records::parseRecordFile(path, r);
    // Either of these answers sends the caller on to the SGF importer, which reads the same file
    // text.
    if (status == records::ReadStatus::TooFewMoves || (status == records::ReadStatus::Ok && r.truncated))
        return OwnRead::UseImport;
    if (status != records::ReadStatus::Ok) {
        error = statusText(status);
        return OwnRead::Failed;
    }
    out = SgfGame{};
    // Only the komi text "0" gives no komi; every other text is read as 5.5.
    out.komi = r.komiText == "0" ? 0.0 : 5.5;
    out.info = records::exportGameOf(r).info;
    // Handicap 0 or 1 places no stones. With h = 3, entries 1 to 3 become black setup stones, and
    // entry 4 onward become moves.
    const int h = r.handicap >= 2 ? r.handicap : 0;
    // The count starts at 1 because entryColour takes the entry's number in the record.
    for (std::size_t j = 1; j <= r.entries.size(); ++j) {
        const Point p = r.entries[j - 1];
        if (static_cast<int>(j) <= h) out.black.push_back(p);
        else out.moves.push_back({records::entryColour(static_cast<int>(j), h), p});
    }
    return OwnRead::Read;
}

std::string standardRecordText(const GameState& g, double komi, const records::GameInfo& info) {
    std::ostringstream k;
    k << komi;
    records::ExportGame e = records::exportGameOf(g, k.str());
    const bool loaded = !info.blackName.empty() || !info.whiteName.empty() || !info.result.empty() ||
                        !info.date.empty() || !info.event.empty() || !info.gameName.empty();
    // A game of the engine's own has no names, date or result of its own to write.
    e.info = loaded ? info : records::GameInfo{};
    // The session's komi replaces whatever komi a loaded file's information held; for example, 6
    // prints as "6" and 5.5 as "5.5".
    e.info.komi = k.str();
    return records::standardSgf(e);
}

}  // namespace gtp
