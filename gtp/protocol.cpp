/*
 * Splits a GTP input line into an optional numeric id, a command name and arguments. It also
 * builds replies: '=' or '?', the id, then the body with blank lines removed, ending with an empty
 * line.
 */
#include "gtp/protocol.h"

#include <cctype>
#include <sstream>

namespace gtp {

namespace {

// The line with control characters removed, tabs as blanks, and the comment cut off.
std::string cleanLine(std::string_view line) {
    std::string out;
    for (char ch : line) {
        const auto u = static_cast<unsigned char>(ch);
        // Everything from '#' onward is a comment and is dropped.
        if (ch == '#') break;
        if (ch == '\t') out.push_back(' ');
        else if (u >= 32 && u != 127) out.push_back(ch);
    }
    return out;
}

bool allDigits(const std::string& word) {
    // The limit of nine digits keeps std::stol from overflowing.
    if (word.empty() || word.size() > 9) return false;
    for (char ch : word)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

}  // namespace

std::optional<Command> parseCommandLine(std::string_view line) {
    std::istringstream in(cleanLine(line));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return std::nullopt;
    Command cmd;
    std::size_t first = 0;
    // A line that is only a number gives a command with that id and an empty name.
    if (allDigits(words[0])) {
        cmd.id = std::stol(words[0]);
        first = 1;
    }
    if (first < words.size()) cmd.name = words[first];
    cmd.args.assign(words.begin() + static_cast<long>(std::min(first + 1, words.size())), words.end());
    return cmd;
}

std::string formatReply(const std::optional<long>& id, bool ok, std::string_view text) {
    std::string out(ok ? "=" : "?");
    if (id) out += std::to_string(*id);
    std::string body;
    std::istringstream lines{std::string(text)};
    for (std::string l; std::getline(lines, l);) {
        bool blank = true;
        // A line of only blanks and carriage returns counts as blank. An empty line ends a GTP
        // reply, so one inside the body would cut the reply short.
        for (char ch : l) blank = blank && (ch == ' ' || ch == '\r');
        if (blank) continue;
        if (!body.empty()) body += '\n';
        body += l;
    }
    out += ' ';
    if (!text.empty() && text.front() == '\n') out += '\n';  // a picture starts on its own line
    out += body;
    // For example, id 3, ok and text "C3" give "=3 C3" followed by an empty line.
    out += "\n\n";
    return out;
}

}  // namespace gtp
