#include "records/record_file.h"

#include <algorithm>
#include <cctype>

#include "records/cp932.h"
#include "records/text_files.h"

namespace records {
namespace {

constexpr std::string_view kAlphabet = "tabcdefghijklmnopqrs";
constexpr std::size_t kReadLimit = 2999;  // bytes of a record the reader looks at
constexpr std::size_t kValueLimit = 30;   // bytes kept of one property value
constexpr int kMaxEntries = rules::kMoveSlots - 1;

// The dialog text, or `fallback` when the field is empty.
std::string orDefault(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

// One "XX[value]\n" line with the value escaped.
std::string propertyLine(std::string_view name, const std::string& utf8Value) {
    return std::string(name) + "[" + escapeValue(toCp932(utf8Value)) + "]\n";
}

// The computer's look-ahead level when `name` is the computer's, else 0.
int levelFor(const rules::GameState& g, const std::string& name) {
    return name.find(kComputerName) != std::string::npos ? g.lookAheadLevel : 0;
}

// The handicap stones and moves of the game as SGF text.
std::string movesText(const rules::GameState& g) {
    const int stones = g.handicap >= 2 ? std::min(g.handicap, g.moveCount) : 0;
    std::string out = "HA[" + std::to_string(stones >= 2 ? stones : 0) + "]\n";
    if (stones >= 2) {
        out += "AB";
        for (int i = 1; i <= stones; ++i) out += "[" + pointLetters(g.moveList[i]) + "]";
        out += "\n";
    }
    std::vector<int> moves(g.moveList.begin() + (stones >= 2 ? stones + 1 : 1),
                           g.moveList.begin() + std::max(g.moveCount, stones) + 1);
    if (g.endPhase != 0) moves.insert(moves.end(), {0, 0});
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

// Reads one value starting just after its '['; returns the index after the closing
// ']' (or npos when the value is not closed). The kept bytes go to `value`.
std::size_t readValue(std::string_view buf, std::size_t i, std::string& value) {
    value.clear();
    auto keep = [&](std::string_view bytes) {
        if (value.size() + bytes.size() <= kValueLimit) value.append(bytes);
    };
    while (i < buf.size()) {
        const auto b = static_cast<unsigned char>(buf[i]);
        if (b == ']') return i + 1;
        if (b == '\\') {  // a single-byte backslash keeps the next byte
            if (i + 1 >= buf.size()) break;
            keep(buf.substr(i + 1, 1));
            i += 2;
        } else if (isLeadByte(b)) {
            if (i + 1 >= buf.size()) break;
            if (buf[i + 1] == '\\' && i + 2 < buf.size() && (buf[i + 2] == '\\' || buf[i + 2] == ']')) {
                keep(std::string{buf[i], buf[i + 2]});  // an escaped second byte
                i += 3;
            } else {
                keep(buf.substr(i, 2));
                i += 2;
            }
        } else {
            keep(buf.substr(i, 1));
            i += 1;
        }
    }
    return std::string_view::npos;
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

// Applies a named property's value to the parse.
void applyProperty(std::string_view name, const std::string& bytes, ParsedRecord& r) {
    if (name == "PB") r.blackGiven = !bytes.empty();
    if (name == "PW") r.whiteGiven = !bytes.empty();
    if (bytes.empty()) return;
    const std::string text = fromCp932(bytes);
    if (name == "PB") r.blackName = text;
    else if (name == "PW") r.whiteName = text;
    else if (name == "PC") r.placeName = text;
    else if (name == "RU") r.ruleName = text;
    else if (name == "RE") r.hasResult = resultWords(text, r.resultText) || r.hasResult;
    else if (name == "EV") r.eventName = text;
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

// Reads the AB values that follow the first one: bracketed values right after each other.
std::size_t readHandicapStones(std::string_view buf, std::size_t next, ParsedRecord& r) {
    int taken = 1;
    std::string value;
    while (taken < r.handicap && next < buf.size() && buf[next] == '[') {
        const std::size_t after = readValue(buf, next + 1, value);
        if (after == std::string_view::npos) return buf.size();
        if (value.size() >= 2 && static_cast<int>(r.entries.size()) < kMaxEntries)
            r.entries.push_back(lettersToPoint(value[0], value[1]));
        next = after;
        ++taken;
    }
    return next;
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

std::string escapeValue(std::string_view cp932) {
    std::string out;
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (isLeadByte(b) && i + 1 < cp932.size()) {
            out.push_back(cp932[i]);
            ++i;
        }
        if (cp932[i] == ']' || cp932[i] == '\\') out.push_back('\\');
        out.push_back(cp932[i]);
    }
    return out;
}

bool writeRecordFile(rules::GameState& g, const RecordInfo& info, const std::filesystem::path& path) {
    g.blackName = orDefault(info.blackName, "不明");
    g.whiteName = orDefault(info.whiteName, "不明");
    if (!info.date.empty()) g.dateText = info.date;
    if (!info.place.empty()) g.placeName = info.place;
    g.timeLimitText = (info.timeLimit.empty() || info.timeLimit == "As You Like") ? "--" : info.timeLimit;
    if (!info.rule.empty()) g.ruleName = info.rule;
    const std::string re = recordResult(g, info);
    if (!info.event.empty()) g.eventName = info.event;
    if (!info.gameName.empty()) g.gameName = info.gameName;

    std::string text = "(;\nGM[1]FF[1]\nSZ[9]\n";
    text += propertyLine("PB", g.blackName);
    text += propertyLine("PW", g.whiteName);
    text += propertyLine("DT", g.dateText);
    text += propertyLine("PC", g.placeName);
    text += propertyLine("KM", info.komi == "なし" ? "0" : "5.5");
    text += propertyLine("TM", g.timeLimitText);
    text += propertyLine("RU", g.ruleName);
    text += propertyLine("RE", re);
    text += propertyLine("EV", g.eventName);
    text += propertyLine("GN", g.gameName);
    text += "BS[" + std::to_string(levelFor(g, g.blackName)) + "]\n";
    text += "WS[" + std::to_string(levelFor(g, g.whiteName)) + "]\n";
    text += movesText(g);
    text += ")";

    if (!replaceTextFile(path, path.parent_path() / "test.dat", text)) {
        g.screen->playClick();
        g.screen->showNotice("棋譜を保存できません！");
        return false;
    }
    return true;
}

ReadStatus parseRecordText(std::string_view text, ParsedRecord& r) {
    r = ParsedRecord{};
    r.truncated = text.size() > kReadLimit;
    const std::string_view buf = text.substr(0, kReadLimit);
    r.boardSizeText = "9";
    std::string value;
    std::size_t i = 4;
    while (i < buf.size()) {
        if (buf[i] != '[') {
            ++i;
            continue;
        }
        const std::string_view name = buf.substr(i - 2, 2);
        const std::size_t after = readValue(buf, i + 1, value);
        if (after == std::string_view::npos) break;  // a value cut off by the end of the file
        if (isMoveName(buf, i)) {
            if (!value.empty() && static_cast<int>(r.entries.size()) < kMaxEntries)
                r.entries.push_back(lettersToPoint(value[0], value.size() > 1 ? value[1] : ' '));
            i = after;
            continue;
        }
        applyProperty(name, value, r);
        if (r.boardSizeText != "9") return ReadStatus::OtherBoardSize;
        i = after;
        if (name == "AB" && r.handicap >= 1) {
            if (value.size() >= 2 && static_cast<int>(r.entries.size()) < kMaxEntries)
                r.entries.push_back(lettersToPoint(value[0], value[1]));
            i = readHandicapStones(buf, after, r);
        }
    }
    if (r.entries.size() < 2) return ReadStatus::TooFewMoves;
    const std::size_t n = r.entries.size();
    if (r.entries[n - 1] == 0 && r.entries[n - 2] == 0) r.entries.resize(n - 2);
    for (int p : r.entries)
        if (!onNineByNine(p)) return ReadStatus::OtherBoardSize;
    rules::Grid board{};
    if (r.handicap > static_cast<int>(r.entries.size()) || !finalPosition(r.entries, r.handicap, board))
        return ReadStatus::BadMoves;
    return ReadStatus::Ok;
}

ReadStatus parseRecordFile(const std::filesystem::path& path, ParsedRecord& out) {
    const auto text = readTextFile(path);
    if (!text) return ReadStatus::CannotOpen;
    return parseRecordText(*text, out);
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

int readRecord(rules::GameState& g, const std::filesystem::path& path) {
    ParsedRecord r;
    const ReadStatus status = parseRecordFile(path, r);
    if (status != ReadStatus::Ok) {
        g.screen->playClick();
        g.screen->showNotice(readFailureNotice(status));
        return 0;
    }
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
