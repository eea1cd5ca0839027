#pragma once
// The text layer of the Go Text Protocol: cleaning and splitting a command line,
// formatting a reply.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gtp {

// One command as sent by the controller.
struct Command {
    std::optional<long> id;          // the optional numeric id in front of the name
    std::string name;
    std::vector<std::string> args;
};

// Cleans a raw line (control characters other than tab dropped, tabs to blanks,
// "#" comments cut) and splits it; nothing when no command is left on the line.
std::optional<Command> parseCommandLine(std::string_view line);

// "=id text\n\n" or "?id text\n\n"; empty lines inside text are dropped, since an
// empty line ends a reply.
std::string formatReply(const std::optional<long>& id, bool ok, std::string_view text);

}  // namespace gtp
