#pragma once
// Game records as SGF files: the writer takes the game from GameState and the
// record-information fields of the settings dialog; the reader fills recordMoveList,
// recordLength and the game-information texts for the record screens.
//
// Files are cp932 text with CR LF line breaks and no escapes: a value ends at the first
// ']' that is a single-byte character, so a double-byte character whose second byte is
// ']' or '\' (ゾ, ソ, 表 ...) stays inside its value. A text cannot hold a single-byte
// ']' and the writer puts the full-width '］' in its place.
//
// The reader also reads files of the release that wrote escapes (a backslash before a
// single-byte ']' or '\' and before such a second byte), and record files in UTF-8.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game_state.h"

namespace records {

// The result options of the record-information dialog.
enum class Outcome {
    Unknown,    // RadioButton8 "勝負不明"
    Jigo,       // RadioButton7 "持 碁"
    BlackWins,  // RadioButton5 "黒勝ち"
    WhiteWins,  // RadioButton6 "白勝ち"
};

// The record-information fields of the settings dialog, filled by the dialog (UTF-8).
struct RecordInfo {
    std::string blackName;      // Edit2
    std::string whiteName;      // Edit3
    std::string date;           // Edit4
    std::string place;          // Edit6
    std::string komi;           // Edit5
    std::string timeLimit;      // Edit11
    std::string rule;           // Edit9
    std::string event;          // Edit7
    std::string gameName;       // Edit8
    Outcome outcome = Outcome::Unknown;
    bool byResignation = true;  // RadioButton9 "中押勝"; otherwise RadioButton10 with the margin
    std::string margin;         // Edit10
};

// The computer player's name as it appears in player names.
inline constexpr std::string_view kComputerName = "碁丸";

// Japanese words for a winning margin: "3.5" -> "3目半", "12" -> "12目", "0.5" -> "半目".
std::string marginWords(std::string_view text);

// The RE value for the dialog's result options; sets resultText to the words shown on screen.
std::string recordResult(rules::GameState& g, const RecordInfo& info);

// The point named by two SGF letters (a = first line); 0 (a pass) unless both are a..s.
rules::Point lettersToPoint(char first, char second);

// The two SGF letters of point p; "tt" for a pass.
std::string pointLetters(rules::Point p);

// Everything the dialect file holds, as the writer takes it (texts UTF-8).
struct DialectRecord {
    std::string blackName, whiteName, date, place, komi, timeLimit, rule, result, event, gameName;
    int blackLevel = 0, whiteLevel = 0;  // BS, WS
    int handicap = 0;                    // stones when 2 or more
    std::vector<int> entries;            // handicap stones, then moves; 0 = pass
    bool finished = false;               // two passes are added after the moves
};

// The file text (cp932 bytes, LF line breaks) of a record. `changed`, when given,
// receives the names of the texts that had to be changed to fit the file (characters
// cp932 cannot hold become '?', a ']' becomes '］', line breaks become blanks).
std::string dialectText(const DialectRecord& r, std::vector<std::string>* changed = nullptr);

// The notice telling the user that texts were changed to be saved (names named first).
std::string changedTextsNotice(const std::vector<std::string>& changed);

// The bytes of a file the reader looks at.
inline constexpr std::size_t kRecordReadLimit = 2999;

// The record of the game with the dialog's information; sets the game-information
// texts of `g` from `info` as the writer does.
DialectRecord dialectRecordOf(rules::GameState& g, const RecordInfo& info);

// Writes the game as an SGF file at `path` (replacing an existing file unless
// `keepExisting`). Sets the game-information texts from `info` first. On failure plays
// the click, shows "棋譜を保存できません！" and returns false; no file is left behind
// then. When a text had to be changed to be saved, the user is told after the write.
bool writeRecordFile(rules::GameState& g, const RecordInfo& info, const std::filesystem::path& path,
                     bool keepExisting = false);

// Writes a dialect text to a new file at `path` (never replacing one); false on failure (no notice).
bool writeNewRecordFile(const std::filesystem::path& path, const std::string& cp932Text);

// What the reader takes from a record file (texts UTF-8); fields not given stay empty.
struct ParsedRecord {
    std::vector<int> entries;  // handicap stones, then moves; 0 = pass
    int handicap = 0;
    int level = 0;             // 0 when no BS/WS value gave one
    bool blackGiven = false, whiteGiven = false;
    bool hasResult = false;
    std::string blackName, whiteName, placeName, ruleName, resultText, eventName, gameName,
        dateText, timeLimitText, boardSizeText, komiText;
    std::string resultValue;   // the RE value as written (UTF-8)
    bool truncated = false;    // the file was longer than the reader's 2999 bytes
    bool escaped = false;      // read as a file of the release that wrote escapes
    bool utf8 = false;         // the file's texts are UTF-8
};

// The reader's outcome, each with the notice it gives.
enum class ReadStatus { Ok, CannotOpen, OtherBoardSize, TooFewMoves, BadMoves };

// Parses record text (LF line breaks, at most the reader's 2999 bytes are used). Handicap
// stones must be board points; moves must be legal on the board.
ReadStatus parseRecordText(std::string_view text, ParsedRecord& out);

// Puts a record that parsed without failure into recordMoveList, recordLength,
// handicap, the level and the game-information texts.
void applyParsedRecord(rules::GameState& g, const ParsedRecord& r);

// Reads the record at `path` into recordMoveList, recordLength, handicap, the level and
// the game-information texts. Returns 1 on success; 0 after telling the user why, in
// which case GameState is unchanged.
int readRecord(rules::GameState& g, const std::filesystem::path& path);

// Applies a parsed record to the game as readRecord does: 1 on success (with the notice
// for a shortened record), 0 after the failure notice of `status`.
int takeParsedRecord(rules::GameState& g, ReadStatus status, const ParsedRecord& r);

// Parses the record file at `path` (no notices); the status says why it failed.
ReadStatus parseRecordFile(const std::filesystem::path& path, ParsedRecord& out);

// The notice text for a failed read.
std::string_view readFailureNotice(ReadStatus status);

// The colour of entry j (1-based) of a record with `handicap`: BLACK or WHITE.
int entryColour(int j, int handicap);

// The stones left on the board after playing `entries` with captures (indexed by
// point); false when an entry is off the board or on an occupied point, or a stone
// would have no liberty.
bool finalPosition(const std::vector<int>& entries, int handicap, rules::Grid& board);

}  // namespace records
