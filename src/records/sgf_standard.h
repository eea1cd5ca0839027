#pragma once
// Standard SGF (FF[1]-FF[4]) for other Go programs: reading the main line of a game
// with its game information, whatever the file's character set (CA UTF-8, Shift_JIS,
// or none: UTF-8 when the bytes are valid UTF-8, cp932 otherwise), and writing a game
// as FF[4] with CA[UTF-8] and escaped texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game_state.h"

namespace records {

// Game information as other programs write it (UTF-8 texts; empty when not given).
struct GameInfo {
    std::string blackName, whiteName, date, place, rule, event, gameName, timeLimit;
    std::string result;  // the RE value: "B+3.5", "W+R", "0" (jigo), "?" (unknown)
    std::string komi;    // the KM value as written
};

struct SgfMove {
    int colour = rules::BLACK;
    rules::Point point = 0;  // 0 = pass
};

// The main line of the first game of a file.
struct StandardGame {
    int size = 19;                     // SZ (19 when absent, as SGF says)
    std::vector<rules::Point> black;   // AB of the first node
    std::vector<rules::Point> white;   // AW of the first node
    std::vector<SgfMove> moves;        // B and W of the main line, in order
    std::optional<int> toPlay;         // PL of the first node
    bool setupInGame = false;          // AB, AW or AE after the first node
    GameInfo info;
};

// The deepest nesting of game trees the reader follows.
inline constexpr int kMaxSgfNesting = 10000;

// Why a file could not be read; Ok when it was.
enum class SgfError { Ok, NotSgf, TooDeep, NotNineByNine, BadPoint };

// Reads the main line of the first game of `text`: variations (and everything inside
// them) and comments are skipped. Points are read on a 9x9 board; another size stops
// with NotNineByNine after the information was read.
SgfError parseStandardSgf(std::string_view text, StandardGame& out);

// A short English text for an error (for GTP replies).
std::string sgfErrorText(SgfError e);

// A game to be written for other programs.
struct ExportGame {
    GameInfo info;
    int handicap = 0;           // stones (2..29) at the front of `entries`; 0 or 1 for none
    std::vector<int> entries;   // handicap stones, then the moves; 0 = pass
};

// The standard SGF text (UTF-8, LF line breaks) of a game.
std::string standardSgf(const ExportGame& game);

// A text escaped for an SGF value: '\' and ']' get a backslash before them.
std::string escapeSgfText(std::string_view text);

// The RE value of the program's result words ("黒3目半勝" -> "B+3.5", "持碁" -> "0");
// empty when the words say nothing known.
std::string resultValueOfWords(std::string_view words);

// The RE value of a record file's RE ("BW" -> "0", "--" -> "?"; others as written).
std::string resultValueOfRecord(std::string_view re);

// The record file's RE for a standard RE value ("0"/"Draw" -> "BW", "?"/"Void" -> "--",
// "B+Resign" -> "B+R"); empty when there is none.
std::string recordResultOf(std::string_view standard);

}  // namespace records
