/*
 * Reads standard SGF into a StandardGame, writes an ExportGame back as SGF, and converts result
 * values between the program's words, its record files and SGF. Reading first picks a charset with
 * charsetOf. Reader then collects the main-line nodes as property lists, with escapes removed but
 * bytes not yet decoded. readRoot decodes the root's texts, and parseStandardSgf turns the AB, AW,
 * B and W values into points with sgfPoint. One point numbering runs through the file:
 * 21*(column+6)+(row+6), so "aa" is 132, "ii" is 308 and 0 is a pass; the letters lambda in
 * standardSgf reverses it.
 */
#include "records/sgf_standard.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "records/cp932.h"
#include "records/record_file.h"

namespace records {
namespace {

// The text's character set, as the reader decodes values.
enum class Charset { Utf8, Cp932 };

// The CA value of the text (read as ASCII), or empty.
std::string declaredCharset(std::string_view text) {
    // Takes the first "CA[" anywhere in the text, not only in the root node; a missing CA or a
    // missing ']' gives empty.
    const std::size_t at = text.find("CA[");
    if (at == std::string_view::npos) return {};
    const std::size_t end = text.find(']', at);
    if (end == std::string_view::npos) return {};
    // Keeps at most 40 characters and upper-cases them, so "utf-8" and "UTF-8" compare the same
    // below.
    std::string ca(text.substr(at + 3, std::min<std::size_t>(end - at - 3, 40)));
    std::transform(ca.begin(), ca.end(), ca.begin(), [](unsigned char c) { return std::toupper(c); });
    return ca;
}

// The charset values are decoded with: the declared one, else UTF-8 when the bytes are UTF-8.
Charset charsetOf(std::string_view text) {
    const std::string ca = declaredCharset(text);
    if (ca == "UTF-8" || ca == "UTF8") return Charset::Utf8;
    if (ca == "SHIFT_JIS" || ca == "SJIS" || ca == "SHIFT-JIS" || ca == "CP932" || ca == "WINDOWS-31J" || ca == "MS_KANJI")
        return Charset::Cp932;
    // Without a known CA, pure ASCII reads the same either way and counts as UTF-8; other bytes
    // count as UTF-8 only when looksLikeUtf8 accepts them, otherwise cp932.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || looksLikeUtf8(text, false) ? Charset::Utf8 : Charset::Cp932;
}

struct Property {
    std::string name;
    std::vector<std::string> values;  // escapes removed, still in the file's charset
};
using Node = std::vector<Property>;

// A cursor over the SGF text. Game trees are followed without recursion: a stack of
// open trees remembers whether each lies on the main line.
class Reader {
public:
    Reader(std::string_view t, Charset cs) : text_(t), charset_(cs) {}

    // Collects the nodes of the main line of the first game tree.
    SgfError mainLine(std::vector<Node>& line) {
        // main: the tree lies on the main line; hadChild: a subtree has opened inside it, after
        // which no node may follow in it.
        struct Open {
            bool main;
            bool hadChild;
        };
        std::vector<Open> open;
        skipTo('(');
        while (true) {
            const char c = next();
            if (c == '(') {
                // Only the first child of a main-line tree is on the main line. Example: in
                // "(;B[aa](;W[bb])(;W[cc]))" the first subtree is main and yields W[bb]; the
                // second is read but its nodes are dropped.
                const bool main = open.empty() || (open.back().main && !open.back().hadChild);
                if (!open.empty()) open.back().hadChild = true;
                // Checked before the push, so at most kMaxSgfNesting trees are open at once.
                if (static_cast<int>(open.size()) >= kMaxSgfNesting) return SgfError::TooDeep;
                open.push_back({main, false});
            } else if (c == ')') {
                if (open.empty()) return SgfError::NotSgf;
                open.pop_back();
                // Closing the outermost tree ends reading, and any later game trees are never
                // looked at. An empty main line is NotSgf, which lets parseStandardSgf use
                // line.front().
                if (open.empty()) return line.empty() ? SgfError::NotSgf : SgfError::Ok;
            } else if (c == ';') {
                // A node that follows a subtree in the same tree is malformed.
                if (open.empty() || open.back().hadChild) return SgfError::NotSgf;
                Node node;
                // Nodes of side variations are parsed too, so a malformed value anywhere in the
                // first game tree refuses the file.
                if (!properties(node)) return SgfError::NotSgf;
                if (open.back().main) line.push_back(std::move(node));
            } else {
                return SgfError::NotSgf;  // the end of the text inside a tree, or stray text
            }
        }
    }

private:
    void skipTo(char c) {
        while (pos_ < text_.size() && text_[pos_] != c) ++pos_;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    char next() {
        const char c = peek();
        if (c != '\0') ++pos_;
        return c;
    }
    bool properties(Node& node) {
        // A node's properties end at the first character that is not a letter, such as ';', '(' or
        // ')'.
        while (std::isalpha(static_cast<unsigned char>(peek()))) {
            Property p;
            while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
                // Only capitals make the name, so "AddBlack" is read as "AB".
                if (std::isupper(static_cast<unsigned char>(text_[pos_]))) p.name += text_[pos_];
                ++pos_;
            }
            while (peek() == '[') {
                ++pos_;
                std::string v;
                if (!value(v)) return false;
                p.values.push_back(std::move(v));
            }
            // A name without a bracketed value is malformed; this is also what lets readers of a
            // Property take values.front().
            if (p.values.empty()) return false;
            node.push_back(std::move(p));
        }
        return true;
    }
    // Reads a value up to its closing ']' (just after the '['): a backslash keeps the
    // next character, a backslash before a line break removes both; in cp932 a lead
    // byte keeps its second byte, whatever it is.
    bool value(std::string& v) {
        while (pos_ < text_.size()) {
            const auto b = static_cast<unsigned char>(text_[pos_]);
            if (b == ']') {
                ++pos_;
                return true;
            }
            if (b == '\\') {
                // A backslash as the last byte leaves the value unclosed.
                if (++pos_ >= text_.size()) return false;
                if (text_[pos_] == '\r' || text_[pos_] == '\n') {
                    const char first = text_[pos_++];
                    // CR LF and LF CR count as one break; two equal breaks, such as CR CR, drop
                    // only the first.
                    if (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n') && text_[pos_] != first) ++pos_;
                    continue;
                }
            }
            // An escaped character also reaches this step, so an escaped cp932 lead byte still
            // keeps its trail byte, and a trail byte is never taken for ']' or '\'.
            const bool pair = charset_ == Charset::Cp932 && isLeadByte(static_cast<unsigned char>(text_[pos_])) &&
                              pos_ + 1 < text_.size();
            v.append(text_.substr(pos_, pair ? 2 : 1));
            pos_ += pair ? 2 : 1;
        }
        return false;
    }

    std::string_view text_;
    Charset charset_;
    std::size_t pos_ = 0;
};

// A point on the 9x9 board from SGF letters; 0 for a pass ("" or "tt"); nothing when off the board.
std::optional<rules::Point> sgfPoint(const std::string& v) {
    // Example: "cd" gives x 2 and y 3, so 21*8+9 = 177; "ja" is off the board because x is 9.
    if (v.empty() || v == "tt") return 0;
    if (v.size() != 2) return std::nullopt;
    const int x = v[0] - 'a', y = v[1] - 'a';
    if (x < 0 || x > 8 || y < 0 || y > 8) return std::nullopt;
    return 21 * (x + 6) + (y + 6);
}

// Setup stones: single points and rectangles "aa:cc"; false on a value that is not one.
bool addStones(const Property& p, std::vector<rules::Point>& out) {
    for (const auto& v : p.values) {
        const auto colon = v.find(':');
        const auto a = sgfPoint(v.substr(0, colon));
        const auto b = colon == std::string::npos ? a : sgfPoint(v.substr(colon + 1));
        // Passes and off-board letters are refused; either corner of a rectangle may come first.
        if (!a || !b || *a == 0 || *b == 0) return false;
        // Rows and columns are p/21 and p%21. For example, "aa:cc" gives 132 and 176, so rows 6..8
        // by columns 6..8 make nine points.
        for (int r = std::min(*a / 21, *b / 21); r <= std::max(*a / 21, *b / 21); ++r)
            for (int c = std::min(*a % 21, *b % 21); c <= std::max(*a % 21, *b % 21); ++c) out.push_back(21 * r + c);
    }
    return true;
}

// One line of text: line breaks and tabs become blanks, blanks at the ends go.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads the game information and the board size of the first node.
void readRoot(const Node& root, Charset cs, StandardGame& out) {
    // cp932 texts are turned into UTF-8 before they are put on one line; UTF-8 texts pass through
    // unchanged.
    auto text = [cs](const std::string& v) { return oneLine(cs == Charset::Cp932 ? fromCp932(v) : v); };
    for (const auto& p : root) {
        // Only the first value of each property counts. If a property appears twice, its later
        // value wins.
        const std::string& v = p.values.front();
        // atoi stops at ':', so "9:9" reads as 9; an unreadable value gives 0 and so
        // NotNineByNine.
        if (p.name == "SZ") out.size = std::atoi(v.c_str());  // "9" or "9:9"
        else if (p.name == "PL") out.toPlay = (v == "W" || v == "w") ? rules::WHITE : rules::BLACK;
        else if (p.name == "PB") out.info.blackName = text(v);
        else if (p.name == "PW") out.info.whiteName = text(v);
        else if (p.name == "DT") out.info.date = text(v);
        else if (p.name == "PC") out.info.place = text(v);
        else if (p.name == "RU") out.info.rule = text(v);
        else if (p.name == "EV") out.info.event = text(v);
        else if (p.name == "GN") out.info.gameName = text(v);
        else if (p.name == "RE") out.info.result = text(v);
        else if (p.name == "TM") out.info.timeLimit = text(v);
        else if (p.name == "KM") out.info.komi = text(v);
    }
}

// The margin of a result value ("B+3.5" -> "3.5").
std::string_view marginOf(std::string_view re) { return re.size() > 2 ? re.substr(2) : std::string_view{}; }

}  // namespace

SgfError parseStandardSgf(std::string_view text, StandardGame& out) {
    // Reset first, so nothing from an earlier game stays in out on any return.
    out = StandardGame{};
    const Charset cs = charsetOf(text);
    std::vector<Node> line;
    Reader reader(text, cs);
    if (const SgfError e = reader.mainLine(line); e != SgfError::Ok) return e;
    readRoot(line.front(), cs, out);
    // Checked after readRoot, so the caller still gets the game information along with
    // NotNineByNine.
    if (out.size != 9) return SgfError::NotNineByNine;
    // Setup stones are taken from the root only; setup in later nodes just sets setupInGame.
    for (const auto& p : line.front()) {
        if ((p.name == "AB" && !addStones(p, out.black)) || (p.name == "AW" && !addStones(p, out.white)))
            return SgfError::BadPoint;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (const auto& p : line[i]) {
            if (i > 0 && (p.name == "AB" || p.name == "AW" || p.name == "AE")) out.setupInGame = true;
            if (p.name != "B" && p.name != "W") continue;
            // Each B or W takes its first value, and "" or "tt" become the pass 0. Moves in the
            // root count as well.
            const auto point = sgfPoint(p.values.front());
            if (!point) return SgfError::BadPoint;
            out.moves.push_back({p.name == "B" ? rules::BLACK : rules::WHITE, *point});
        }
    }
    return SgfError::Ok;
}

std::string sgfErrorText(SgfError e) {
    switch (e) {
        case SgfError::Ok: return "";
        case SgfError::NotSgf: return "not an SGF file";
        case SgfError::TooDeep: return "variations nested too deeply";
        case SgfError::NotNineByNine: return "not a 9x9 game";
        case SgfError::BadPoint: return "bad point";
    }
    return "";
}

std::string escapeSgfText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == ']') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string standardSgf(const ExportGame& game) {
    // Reverses sgfPoint: 177 gives 'a'+8-6 = 'c' and 'a'+9-6 = 'd'. Values of 0 or less give
    // empty, so a pass is written as B[] or W[].
    auto letters = [](int p) {
        if (p <= 0) return std::string();
        return std::string{static_cast<char>('a' + p / 21 - 6), static_cast<char>('a' + p % 21 - 6)};
    };
    auto prop = [](std::string_view name, const std::string& v) {
        // Empty texts are left out altogether.
        return v.empty() ? std::string() : std::string(name) + "[" + escapeSgfText(v) + "]";
    };
    const GameInfo& i = game.info;
    // A handicap of 0 or 1 means no stones, and a larger one is capped by the entries there are.
    // Example: handicap 3 with 10 entries puts entries 0..2 in AB and writes entries 3..9 as
    // moves.
    const int stones = game.handicap >= 2 ? std::min<int>(game.handicap, static_cast<int>(game.entries.size())) : 0;
    std::string out = "(;FF[4]CA[UTF-8]GM[1]AP[Gomaru:0.1]SZ[9]\n";
    // KM is always written, as "0" when the game has none.
    out += prop("KM", i.komi.empty() ? "0" : i.komi);
    if (stones >= 2) out += "HA[" + std::to_string(stones) + "]";
    out += "\n" + prop("PB", i.blackName) + prop("PW", i.whiteName) + "\n";
    const std::string more = prop("DT", i.date) + prop("RE", i.result) + prop("EV", i.event) + prop("GN", i.gameName) +
                             prop("PC", i.place) + prop("RU", i.rule);
    if (!more.empty()) out += more + "\n";
    if (stones >= 2) {
        out += "AB";
        for (int j = 0; j < stones; ++j) out += "[" + letters(game.entries[static_cast<std::size_t>(j)]) + "]";
        out += "PL[W]\n";
    }
    int onLine = 0;
    for (std::size_t j = static_cast<std::size_t>(stones); j < game.entries.size(); ++j) {
        // The colour comes from entryColour, given the 1-based entry number and the stone count;
        // it is not alternated here.
        const bool black = entryColour(static_cast<int>(j) + 1, stones) == rules::BLACK;
        out += std::string(black ? ";B[" : ";W[") + letters(game.entries[j]) + "]";
        // Ten moves per line.
        if (++onLine == 10) {
            out += "\n";
            onLine = 0;
        }
    }
    out += ")\n";
    return out;
}

std::string resultValueOfWords(std::string_view words) {
    std::string w(words);
    // Trailing blanks are cut; all-blank words become empty and give empty.
    w.erase(w.find_last_not_of(' ') + 1);
    if (w == "持碁") return "0";
    if (w == "勝負不明") return "?";
    const bool black = w.starts_with("黒"), white = w.starts_with("白");
    if ((!black && !white) || !w.ends_with("勝")) return {};
    // Each of these Japanese characters takes three bytes in UTF-8. Example: "黒3目半勝" is 13 bytes,
    // so middle is the 7 bytes "3目半"; that ends in "目半" and gives "B+3.5".
    std::string middle = w.substr(3, w.size() - 6);  // between the colour and 勝 (3 bytes each)
    const std::string side = black ? "B+" : "W+";
    if (middle == "中押") return side + "R";
    if (middle == "半目") return side + "0.5";
    if (middle.ends_with("目半")) return side + middle.substr(0, middle.size() - 6) + ".5";
    // "5目" in the middle gives "B+5"; a middle with neither ending gives empty.
    if (middle.ends_with("目")) return side + middle.substr(0, middle.size() - 3);
    return {};
}

std::string resultValueOfRecord(std::string_view re) {
    // These are prefix tests, so any text starting "BW" is a jigo and any starting '-' is unknown.
    if (re.starts_with("BW")) return "0";
    if (re.starts_with("-")) return "?";
    return std::string(re);
}

std::string recordResultOf(std::string_view standard) {
    if (standard.empty()) return {};
    // Empty stays empty, meaning no RE; "0", "Draw" and "draw" become BW.
    if (standard == "0" || standard == "Draw" || standard == "draw") return "BW";
    if (standard.starts_with("?") || standard == "Void") return "--";
    if ((standard.starts_with("B+") || standard.starts_with("W+"))) {
        const std::string_view m = marginOf(standard);
        const std::string side(standard.substr(0, 2));
        // A missing margin, or one starting R, T or F, is stored as R: "W+Resign" gives "W+R",
        // while "B+2.5" stays "B+2.5".
        if (m.empty() || m.starts_with("R") || m.starts_with("T") || m.starts_with("F")) return side + "R";
        return side + std::string(m);
    }
    // Any other value is stored as "--".
    return "--";
}

}  // namespace records
