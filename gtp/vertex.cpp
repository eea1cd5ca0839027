/*
 * Translates GTP vertex and colour words into the program's points and colour constants and back.
 * It ignores case and uses the column letters A to J, which skip I.
 */
#include "gtp/vertex.h"

#include <cctype>

namespace gtp {

namespace {

constexpr std::string_view kColumns = "ABCDEFGHJ";

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

std::optional<Vertex> parseVertex(std::string_view text) {
    const std::string t = lowerCase(text);
    // "PASS" matches too, since the word is lowered first.
    if (t == "pass") return Vertex{0};
    if (t.size() != 2) return std::nullopt;
    // For "c4", the letter is upper-cased back to 'C', giving x = 2 and row 4, so pointOf gives
    // 21*8 + 11 = 179.
    const auto x = kColumns.find(static_cast<char>(std::toupper(static_cast<unsigned char>(t[0]))));
    if (x == std::string_view::npos || t[1] < '1' || t[1] > '9') return std::nullopt;
    return Vertex{pointOf(static_cast<int>(x), t[1] - '0')};
}

std::string vertexName(rules::Point p) {
    if (p == 0) return "pass";
    // Point 179 gives 179/21 - 6 = 2 ('C') and 15 - 179%21 = 4, which is "C4".
    return std::string(1, kColumns[columnIndexOf(p)]) + std::to_string(rowNumberOf(p));
}

std::optional<int> parseColour(std::string_view text) {
    const std::string t = lowerCase(text);
    if (t == "b" || t == "black") return rules::BLACK;
    if (t == "w" || t == "white") return rules::WHITE;
    return std::nullopt;
}

// Any colour other than BLACK is named "white".
std::string colourName(int colour) { return colour == rules::BLACK ? "black" : "white"; }

}  // namespace gtp
