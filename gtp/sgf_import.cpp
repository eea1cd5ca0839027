/*
 * Converts standard SGF text into the SgfGame that loadsgf replays. It parses with the records
 * parser, then moves its fields across.
 */
#include "gtp/sgf_import.h"

#include <cmath>
#include <cstdlib>

namespace gtp {

std::optional<std::string> parseSgf(std::string_view text, SgfGame& out) {
    // Resetting first means a failed parse leaves a default game, not a partial one.
    out = SgfGame{};
    records::StandardGame sg;
    if (const auto e = records::parseStandardSgf(text, sg); e != records::SgfError::Ok)
        return records::sgfErrorText(e);
    if (sg.setupInGame) return std::string("setup stones inside the game");
    out.size = sg.size;
    if (!sg.info.komi.empty()) {
        char* end = nullptr;
        // strtod reads only a leading number, so "6.5x" gives 6.5. An error comes only with no
        // digits or a non-finite value.
        const double k = std::strtod(sg.info.komi.c_str(), &end);
        if (end == sg.info.komi.c_str() || !std::isfinite(k)) return std::string("bad KM");
        out.komi = k;
    }
    out.black = std::move(sg.black);
    out.white = std::move(sg.white);
    out.moves = std::move(sg.moves);
    out.toPlay = sg.toPlay;
    out.info = std::move(sg.info);
    return std::nullopt;
}

}  // namespace gtp
