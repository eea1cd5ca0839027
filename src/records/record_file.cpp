#include "records/record_file.h"

#include <algorithm>
#include <cctype>

#include "records/cp932.h"
#include "records/text_files.h"

namespace records {
namespace {

constexpr std::string_view kAlphabet = "tabcdefghijklmnopqrs";
constexpr std::size_t kReadLimit = kRecordReadLimit;  // bytes of a record the reader looks at
constexpr std::size_t kValueLimit = 30;               // bytes kept of one property value
constexpr int kMaxEntries = rules::kMoveSlots - 1;

// The dialog text, or `fallback` when the field is empty.
std::string orDefault(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

// A text as the dialect can hold it: one line, no single-byte ']' (the full-width
// bracket stands in), cp932 bytes. `changed` is set when anything had to change.
std::string dialectValue(const std::string& utf8, bool& changed) {
    std::string text;
    for (char c : utf8) {
        if (c == '\n' || c == '\r' || c == '\t') {
            text.push_back(' ');
            changed = changed || c != '\t';
        } else if (c == ']') {
            text += "］";
            changed = true;
        } else {
            text.push_back(c);
        }
    }
    return toCp932(text, &changed);
}

// The computer's look-ahead level when `name` is the computer's, else 0.
int levelFor(const rules::GameState& g, const std::string& name) {
    return name.find(kComputerName) != std::string::npos ? g.lookAheadLevel : 0;
}

// The handicap stones and moves as SGF text.
std::string movesText(const DialectRecord& r) {
    const int stones = r.handicap >= 2 ? std::min<int>(r.handicap, static_cast<int>(r.entries.size())) : 0;
    std::string out = "HA[" + std::to_string(stones >= 2 ? stones : 0) + "]\n";
    if (stones >= 2) {
        out += "AB";
        for (int i = 0; i < stones; ++i) out += "[" + pointLetters(r.entries[i]) + "]";
        out += "\n";
    }
    std::vector<int> moves(r.entries.begin() + (stones >= 2 ? stones : 0), r.entries.end());
    if (r.finished) moves.insert(moves.end(), {0, 0});
    const bool whiteFirst = stones >= 2;
    int k = 0;
    for (int p : moves) {
        if (k == 10) {
            out += "\n";
            k = 0;
        }
        const bool black = (k % 2 == 0) != whiteFirst;
        out += std::string(black ? ";B[" : ";W[") + pointLetters(p) + "]";
        ++k;
    }
    return out;
}

// How a value's bytes are read.
enum class ValueStyle {
    Plain,    // cp932 with no escapes: the first single-byte ']' ends the value
    Escaped,  // cp932 as the release with escapes wrote it
    Utf8,     // UTF-8 text with the usual SGF escapes
};

// Reads one value starting just after its '['; returns the index after the closing
// ']' (or npos when the value is not closed). The kept bytes go to `value`;
// `backslash` is set when a single-byte backslash stands inside the value.
std::size_t readValue(std::string_view buf, std::size_t i, std::string& value, ValueStyle style,
                      bool& backslash) {
    value.clear();
    auto keep = [&](std::string_view bytes) {
        if (value.size() + bytes.size() <= kValueLimit) value.append(bytes);
    };
    bool afterTrailBackslash = false;  // the last character was double-byte with second byte '\\'
    while (i < buf.size()) {
        const auto b = static_cast<unsigned char>(buf[i]);
        if (b == ']') return i + 1;
        if (b == '\\' && style == ValueStyle::Plain) {
            // What the release with escapes wrote: a doubled backslash, a backslash before
            // ']' (read plain: at the end of the value), a backslash after a second byte '\\'.
            const bool next = i + 1 < buf.size() && (buf[i + 1] == '\\' || buf[i + 1] == ']');
            if (next || afterTrailBackslash) backslash = true;
        }
        afterTrailBackslash = false;
        if (b == '\\' && style != ValueStyle::Plain) {  // the next byte is kept as it is
            if (i + 1 >= buf.size()) break;
            keep(buf.substr(i + 1, 1));
            i += 2;
        } else if (style != ValueStyle::Utf8 && isLeadByte(b)) {
            if (i + 1 >= buf.size()) break;
            const bool escapedTrail = style == ValueStyle::Escaped && buf[i + 1] == '\\' && i + 2 < buf.size() &&
                                      (buf[i + 2] == '\\' || buf[i + 2] == ']');
            if (escapedTrail) {
                keep(std::string{buf[i], buf[i + 2]});
                i += 3;
            } else {
                keep(buf.substr(i, 2));
                afterTrailBackslash = buf[i + 1] == '\\';
                i += 2;
            }
        } else {
            keep(buf.substr(i, 1));
            i += 1;
        }
    }
    return std::string_view::npos;
}

// True when the byte after a value's closing ']' can follow a value in a record file.
bool canFollowValue(std::string_view buf, std::size_t after) {
    if (after >= buf.size()) return true;
    const auto c = static_cast<unsigned char>(buf[after]);
    return std::isspace(c) || c == '[' || c == ';' || c == ')' || c == '(' || std::isupper(c);
}

// True when `text` is one or two decimal digits.
bool isShortNumber(const std::string& text) {
    return !text.empty() && text.size() <= 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text.back()));
}

// The result words for an RE value; false when the value is not understood.
bool resultWords(const std::string& re, std::string& words) {
    if (re.starts_with("-")) words = "勝負不明";
    else if (re.starts_with("BW")) words = "持碁";
    else if (re.starts_with("B+R")) words = "黒中押勝";
    else if (re.starts_with("B+")) words = "黒" + marginWords(re.substr(2)) + "勝";
    else if (re.starts_with("W+R")) words = "白中押勝";
    else if (re.starts_with("W+")) words = "白" + marginWords(re.substr(2)) + "勝";
    else return false;
    return true;
}

// True when the property name ending just before `bracket` is a move: B or W directly
// after ';', or after a line break that follows ';' or "; ".
bool isMoveName(std::string_view buf, std::size_t bracket) {
    const char letter = buf[bracket - 1];
    if (letter != 'B' && letter != 'W') return false;
    const char before = buf[bracket - 2];
    if (before == ';') return true;
    if (before != '\n' || bracket < 3) return false;
    if (buf[bracket - 3] == ';') return true;
    return bracket >= 4 && buf[bracket - 3] == ' ' && buf[bracket - 4] == ';';
}

// A value's bytes as UTF-8 text: cp932 converted; UTF-8 without a character cut off at the end.
std::string valueText(const std::string& bytes, bool utf8) {
    if (!utf8) return fromCp932(bytes);
    std::size_t end = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (need > back) end = bytes.size() - back;
        break;
    }
    return bytes.substr(0, end);
}

// Applies a named property's value to the parse.
void applyProperty(std::string_view name, const std::string& bytes, ParsedRecord& r) {
    if (name == "PB") r.blackGiven = !bytes.empty();
    if (name == "PW") r.whiteGiven = !bytes.empty();
    if (bytes.empty()) return;
    const std::string text = valueText(bytes, r.utf8);
    if (name == "PB") r.blackName = text;
    else if (name == "PW") r.whiteName = text;
    else if (name == "PC") r.placeName = text;
    else if (name == "RU") r.ruleName = text;
    else if (name == "RE") {
        r.resultValue = text;
        r.hasResult = resultWords(text, r.resultText) || r.hasResult;
    } else if (name == "EV") r.eventName = text;
    else if (name == "GN") r.gameName = text;
    else if (name == "DT") r.dateText = text;
    else if (name == "TM") r.timeLimitText = text;
    else if (name == "SZ") r.boardSizeText = text;
    else if (name == "KM") r.komiText = text;
    else if (name == "HA" && isShortNumber(bytes)) {
        r.handicap = std::stoi(bytes) >= 30 ? 0 : std::stoi(bytes);
    } else if ((name == "BS" || name == "WS") && isShortNumber(bytes)) {
        // Levels 1..7 are the look-ahead's, 8 and 9 the tree search's.
        const int level = std::stoi(bytes);
        if (level >= 1 && level <= 9) r.level = level;
    }
}

// One pass of the reader over the buffer with one way of reading values.
struct Scan {
    std::string_view buf;
    ValueStyle style;
    ParsedRecord r;
    bool wellFormed = true;  // every value is followed by what can follow a value
    bool backslash = false;  // a single-byte backslash stood inside a value
    bool otherSize = false;

    // Reads the value opened at `bracket`; npos when it is not closed.
    std::size_t value(std::size_t bracket, std::string& out) {
        const std::size_t after = readValue(buf, bracket + 1, out, style, backslash);
        if (after != std::string_view::npos && !canFollowValue(buf, after)) wellFormed = false;
        // The writer keeps every text on one line: a line break inside a value means the
        // value ran over into the next property.
        if (style != ValueStyle::Utf8 && out.find('\n') != std::string::npos) wellFormed = false;
        return after;
    }

    // Adds an entry (a handicap stone or a move) from a value's letters.
    void addEntry(const std::string& v) {
        if (!v.empty() && static_cast<int>(r.entries.size()) < kMaxEntries)
            r.entries.push_back(lettersToPoint(v[0], v.size() > 1 ? v[1] : ' '));
    }

    // Reads the AB values that follow the first one: bracketed values right after each other.
    std::size_t handicapStones(std::size_t next) {
        int taken = 1;
        std::string v;
        while (taken < r.handicap && next < buf.size() && buf[next] == '[') {
            const std::size_t after = value(next, v);
            if (after == std::string_view::npos) return buf.size();
            if (v.size() >= 2) addEntry(v);
            next = after;
            ++taken;
        }
        return next;
    }

    // Scans the whole buffer.
    void run() {
        r.boardSizeText = "9";
        r.utf8 = style == ValueStyle::Utf8;
        r.escaped = style == ValueStyle::Escaped;
        std::string v;
        std::size_t i = 4;
        while (i < buf.size()) {
            if (buf[i] != '[') {
                ++i;
                continue;
            }
            const std::string_view name = buf.substr(i - 2, 2);
            const std::size_t after = value(i, v);
            if (after == std::string_view::npos) break;  // a value cut off by the end of the file
            if (isMoveName(buf, i)) {
                addEntry(v);
                i = after;
                continue;
            }
            applyProperty(name, v, r);
            if (r.boardSizeText != "9") {
                otherSize = true;
                return;
            }
            i = after;
            if (name == "AB" && r.handicap >= 1) {
                if (v.size() >= 2) addEntry(v);
                i = handicapStones(after);
            }
        }
    }
};

// The scan the file is read with: UTF-8 files as UTF-8; cp932 files without escapes,
// unless the plain reading shows the marks of the release that wrote escapes (a value
// closed by a ']' that no property or move follows, a backslash before a backslash or
// at the end of a value, a backslash right after a second byte '\\') and the escaped
// reading is whole: every value closed on its own line and followed by a property,
// a move or a line break.
Scan chooseScan(std::string_view buf) {
    if (looksLikeUtf8(buf, true)) {
        Scan utf8{buf, ValueStyle::Utf8, {}};
        utf8.run();
        return utf8;
    }
    Scan plain{buf, ValueStyle::Plain, {}};
    plain.run();
    if (plain.wellFormed && !plain.backslash) return plain;
    Scan escaped{buf, ValueStyle::Escaped, {}};
    escaped.run();
    return escaped.wellFormed ? escaped : plain;
}

// True when p is a point of the 9x9 board (or a pass).
bool onNineByNine(int p) {
    if (p == 0) return true;
    const int a = p / 21, b = p % 21;
    return a >= 6 && a <= 14 && b >= 6 && b <= 14;
}

// Removes the string of colour c through p if it has no liberty.
void captureIfDead(rules::Grid& board, int p, int c) {
    std::vector<int> stack{p}, seen{p};
    std::vector<bool> mark(rules::kGridCells, false);
    mark[p] = true;
    while (!stack.empty()) {
        const int q = stack.back();
        stack.pop_back();
        for (int d : {21, -21, 1, -1}) {
            const int n = q + d;
            if (mark[n]) continue;
            if (board[n] == rules::EMPTY) return;  // a liberty: the string lives
            if (board[n] == c) {
                mark[n] = true;
                stack.push_back(n);
                seen.push_back(n);
            }
        }
    }
    for (int q : seen) board[q] = rules::EMPTY;
}

}  // namespace

std::string marginWords(std::string_view text) {
    if (text.starts_with('0')) return "半目";
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::string(text) + "目";
    const bool half = dot + 1 < text.size() && text[dot + 1] == '5';
    return std::string(text.substr(0, dot)) + (half ? "目半" : "目");
}

std::string recordResult(rules::GameState& g, const RecordInfo& info) {
    switch (info.outcome) {
    case Outcome::Unknown:
        g.resultText = "勝負不明";
        return "--";
    case Outcome::Jigo:
        g.resultText = "持碁";
        return "BW";
    case Outcome::BlackWins:
    case Outcome::WhiteWins: {
        const bool black = info.outcome == Outcome::BlackWins;
        const std::string side = black ? "黒" : "白";
        const std::string letter = black ? "B+" : "W+";
        if (info.byResignation) {
            g.resultText = side + "中押勝";
            return letter + "R";
        }
        g.resultText = side + marginWords(info.margin) + "勝";
        return letter + info.margin;
    }
    }
    return "--";
}

rules::Point lettersToPoint(char first, char second) {
    const auto a = kAlphabet.find(first), b = kAlphabet.find(second);
    if (a == std::string_view::npos || b == std::string_view::npos || a == 0 || b == 0) return 0;
    return 21 * static_cast<int>(a) + static_cast<int>(b) + 110;
}

std::string pointLetters(rules::Point p) {
    if (p <= 0) return "tt";
    return {kAlphabet[p / 21 - 5], kAlphabet[p % 21 - 5]};
}

std::string dialectText(const DialectRecord& r, std::vector<std::string>* changed) {
    auto line = [&](std::string_view name, const std::string& utf8) {
        bool lossy = false;
        const std::string bytes = dialectValue(utf8, lossy);
        if (lossy && changed) changed->emplace_back(name);
        return std::string(name) + "[" + bytes + "]\n";
    };
    std::string text = "(;\nGM[1]FF[1]\nSZ[9]\n";
    text += line("PB", r.blackName);
    text += line("PW", r.whiteName);
    text += line("DT", r.date);
    text += line("PC", r.place);
    text += line("KM", r.komi);
    text += line("TM", r.timeLimit);
    text += line("RU", r.rule);
    text += line("RE", r.result);
    text += line("EV", r.event);
    text += line("GN", r.gameName);
    text += "BS[" + std::to_string(r.blackLevel) + "]\n";
    text += "WS[" + std::to_string(r.whiteLevel) + "]\n";
    text += movesText(r);
    text += ")";
    return text;
}

std::string changedTextsNotice(const std::vector<std::string>& changed) {
    const bool name = std::find(changed.begin(), changed.end(), "PB") != changed.end() ||
                      std::find(changed.begin(), changed.end(), "PW") != changed.end();
    return name ? "名前の一部を置き換えて保存しました" : "一部の文字を置き換えて保存しました";
}

DialectRecord dialectRecordOf(rules::GameState& g, const RecordInfo& info) {
    g.blackName = orDefault(info.blackName, "不明");
    g.whiteName = orDefault(info.whiteName, "不明");
    if (!info.date.empty()) g.dateText = info.date;
    if (!info.place.empty()) g.placeName = info.place;
    g.timeLimitText = (info.timeLimit.empty() || info.timeLimit == "As You Like") ? "--" : info.timeLimit;
    if (!info.rule.empty()) g.ruleName = info.rule;
    DialectRecord r;
    r.result = recordResult(g, info);
    if (!info.event.empty()) g.eventName = info.event;
    if (!info.gameName.empty()) g.gameName = info.gameName;
    r.blackName = g.blackName;
    r.whiteName = g.whiteName;
    r.date = g.dateText;
    r.place = g.placeName;
    r.komi = info.komi == "なし" ? "0" : "5.5";
    r.timeLimit = g.timeLimitText;
    r.rule = g.ruleName;
    r.event = g.eventName;
    r.gameName = g.gameName;
    r.blackLevel = levelFor(g, g.blackName);
    r.whiteLevel = levelFor(g, g.whiteName);
    r.handicap = g.handicap >= 2 ? std::min(g.handicap, g.moveCount) : 0;
    const int last = std::clamp(std::max(g.moveCount, r.handicap), 0, rules::kMoveSlots - 1);
    r.entries.assign(g.moveList.begin() + 1, g.moveList.begin() + last + 1);
    r.finished = g.endPhase != 0;
    return r;
}

bool writeNewRecordFile(const std::filesystem::path& path, const std::string& cp932Text) {
    return replaceTextFile(path, cp932Text, Existing::Keep);
}

bool writeRecordFile(rules::GameState& g, const RecordInfo& info, const std::filesystem::path& path,
                     bool keepExisting) {
    std::vector<std::string> changed;
    const std::string text = dialectText(dialectRecordOf(g, info), &changed);
    if (!replaceTextFile(path, text, keepExisting ? Existing::Keep : Existing::Replace)) {
        g.screen->playClick();
        g.screen->showNotice("棋譜を保存できません！");
        return false;
    }
    if (!changed.empty()) {
        g.screen->playClick();
        g.screen->showNotice(changedTextsNotice(changed));
    }
    return true;
}

ReadStatus parseRecordText(std::string_view text, ParsedRecord& out) {
    const std::string_view buf = text.substr(0, kReadLimit);
    Scan scan = chooseScan(buf);
    out = std::move(scan.r);
    out.truncated = text.size() > kReadLimit;
    if (scan.otherSize) return ReadStatus::OtherBoardSize;
    if (out.entries.size() < 2) return ReadStatus::TooFewMoves;
    const std::size_t n = out.entries.size();
    if (out.entries[n - 1] == 0 && out.entries[n - 2] == 0) out.entries.resize(n - 2);
    // A point beyond the nine lines is a broken move, not a record of another board size.
    for (int p : out.entries)
        if (!onNineByNine(p)) return ReadStatus::BadMoves;
    if (out.handicap > static_cast<int>(out.entries.size())) return ReadStatus::BadMoves;
    for (int j = 0; out.handicap >= 2 && j < out.handicap; ++j)
        if (out.entries[static_cast<std::size_t>(j)] == 0) return ReadStatus::BadMoves;  // a stone must be a point
    rules::Grid board{};
    if (!finalPosition(out.entries, out.handicap, board)) return ReadStatus::BadMoves;
    return ReadStatus::Ok;
}

ReadStatus parseRecordFile(const std::filesystem::path& path, ParsedRecord& out) {
    // Enough raw bytes for the reader's 2999 after CR LF became LF, and one more to
    // know that the file is longer.
    const auto raw = readFilePrefix(path, 2 * kReadLimit + 2);
    if (!raw) return ReadStatus::CannotOpen;
    return parseRecordText(fromCrLf(*raw), out);
}

std::string_view readFailureNotice(ReadStatus status) {
    switch (status) {
    case ReadStatus::CannotOpen: return "指定した棋譜は開けません！";
    case ReadStatus::OtherBoardSize: return "九路盤棋譜だけ再現できます";
    case ReadStatus::TooFewMoves:
    case ReadStatus::BadMoves: return "指定した棋譜が開けません！";
    case ReadStatus::Ok: break;
    }
    return {};
}

void applyParsedRecord(rules::GameState& g, const ParsedRecord& r) {
    g.recordMoveList.fill(0);
    for (std::size_t j = 0; j < r.entries.size(); ++j) g.recordMoveList[j + 1] = r.entries[j];
    g.recordLength = static_cast<int>(r.entries.size());
    g.handicap = r.handicap;
    if (r.level != 0) g.lookAheadLevel = r.level;
    g.blackName = r.blackGiven ? r.blackName : "不明";
    g.whiteName = r.whiteGiven ? r.whiteName : "不明";
    for (auto [field, text] : {std::pair{&g.placeName, &r.placeName}, {&g.ruleName, &r.ruleName},
                               {&g.eventName, &r.eventName}, {&g.gameName, &r.gameName},
                               {&g.dateText, &r.dateText}, {&g.timeLimitText, &r.timeLimitText},
                               {&g.komiText, &r.komiText}})
        if (!text->empty()) *field = *text;
    if (r.hasResult) g.resultText = r.resultText;
    g.boardSizeText = "9";
}

int readRecord(rules::GameState& g, const std::filesystem::path& path) {
    ParsedRecord r;
    return takeParsedRecord(g, parseRecordFile(path, r), r);
}

int takeParsedRecord(rules::GameState& g, ReadStatus status, const ParsedRecord& r) {
    if (status != ReadStatus::Ok) {
        g.screen->playClick();
        g.screen->showNotice(readFailureNotice(status));
        return 0;
    }
    applyParsedRecord(g, r);
    if (r.truncated) {
        g.screen->playClick();
        g.screen->showNotice("棋譜が長すぎるため、途中までしか再現できません");
    }
    return 1;
}

int entryColour(int j, int handicap) {
    if (handicap < 2) return j % 2 == 1 ? rules::BLACK : rules::WHITE;
    if (j <= handicap) return rules::BLACK;
    return (j - handicap) % 2 == 0 ? rules::BLACK : rules::WHITE;
}

bool finalPosition(const std::vector<int>& entries, int handicap, rules::Grid& board) {
    board.fill(rules::BORDER);
    for (int a = 6; a <= 14; ++a)
        for (int b = 6; b <= 14; ++b) board[21 * a + b] = rules::EMPTY;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        const int p = entries[j];
        if (p == 0) continue;
        if (!onNineByNine(p) || board[p] != rules::EMPTY) return false;
        const int c = entryColour(static_cast<int>(j) + 1, handicap);
        board[p] = c;
        for (int d : {21, -21, 1, -1})
            if (board[p + d] == rules::opponent(c)) captureIfDead(board, p + d, rules::opponent(c));
        captureIfDead(board, p, c);
        if (board[p] == rules::EMPTY) return false;  // a stone without liberty
    }
    return true;
}

}  // namespace records
