#include "gtp/sgf_import.h"

#include <cctype>

#include "gtp/vertex.h"

namespace gtp {

using namespace rules;

namespace {

struct Property {
    std::string name;
    std::vector<std::string> values;
};
using Node = std::vector<Property>;

// A cursor over the SGF text with the small grammar: tree = "(" node+ tree* ")".
class Reader {
public:
    explicit Reader(std::string_view t) : text_(t) {}

    // Reads one game tree, appending the nodes of its main line (first variations) to `line`.
    bool tree(std::vector<Node>& line, bool mainLine) {
        skipBlanks();
        if (!take('(')) return false;
        bool any = false;
        while (peek() == ';') {
            ++pos_;
            Node node;
            if (!properties(node)) return false;
            if (mainLine) line.push_back(std::move(node));
            any = true;
        }
        bool first = true;
        while (peek() == '(') {
            if (!tree(line, mainLine && first)) return false;
            first = false;
        }
        return any && take(')');
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    bool take(char c) {
        if (peek() != c) return false;
        ++pos_;
        return true;
    }
    bool properties(Node& node) {
        while (std::isupper(static_cast<unsigned char>(peek()))) {
            Property p;
            while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
                if (std::isupper(static_cast<unsigned char>(text_[pos_]))) p.name += text_[pos_];
                ++pos_;
            }
            while (peek() == '[') {
                ++pos_;
                std::string v;
                while (pos_ < text_.size() && text_[pos_] != ']') {
                    if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
                    v += text_[pos_++];
                }
                if (pos_ >= text_.size()) return false;
                ++pos_;
                p.values.push_back(v);
            }
            if (p.values.empty()) return false;
            node.push_back(std::move(p));
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The board point of SGF letters on a 9x9 board; 0 for a pass ("" or "tt"); nothing when off the board.
std::optional<Point> sgfPoint(const std::string& v) {
    if (v.empty() || v == "tt") return 0;
    if (v.size() != 2) return std::nullopt;
    const int x = v[0] - 'a', fromTop = v[1] - 'a';
    if (x < 0 || x > 8 || fromTop < 0 || fromTop > 8) return std::nullopt;
    return pointOf(x, 9 - fromTop);
}

// Setup stones: single points and rectangles "aa:cc".
bool addStones(const Property& p, std::vector<Point>& out) {
    for (const auto& v : p.values) {
        const auto colon = v.find(':');
        const auto a = sgfPoint(v.substr(0, colon));
        const auto b = colon == std::string::npos ? a : sgfPoint(v.substr(colon + 1));
        if (!a || !b || *a == 0 || *b == 0) return false;
        for (int x = std::min(columnIndexOf(*a), columnIndexOf(*b)); x <= std::max(columnIndexOf(*a), columnIndexOf(*b)); ++x)
            for (int r = std::min(rowNumberOf(*a), rowNumberOf(*b)); r <= std::max(rowNumberOf(*a), rowNumberOf(*b)); ++r)
                out.push_back(pointOf(x, r));
    }
    return true;
}

std::optional<std::string> readRoot(const Node& root, SgfGame& out) {
    for (const auto& p : root) {
        if (p.name == "SZ") {
            try {
                out.size = std::stoi(p.values[0]);
            } catch (...) {
                return std::string("bad SZ");
            }
        } else if (p.name == "KM") {
            try {
                out.komi = std::stod(p.values[0]);
            } catch (...) {
                return std::string("bad KM");
            }
        } else if (p.name == "PL") {
            out.toPlay = p.values[0] == "W" || p.values[0] == "w" ? WHITE : BLACK;
        }
    }
    if (out.size != 9) return std::string("not a 9x9 game");
    for (const auto& p : root) {
        if ((p.name == "AB" && !addStones(p, out.black)) || (p.name == "AW" && !addStones(p, out.white)))
            return std::string("bad setup point");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> parseSgf(std::string_view text, SgfGame& out) {
    out = SgfGame{};
    out.size = 19;
    std::vector<Node> line;
    Reader reader(text);
    if (!reader.tree(line, true)) return std::string("not an SGF file");
    if (auto err = readRoot(line.front(), out)) return err;
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (const auto& p : line[i]) {
            if (i > 0 && (p.name == "AB" || p.name == "AW" || p.name == "AE"))
                return std::string("setup stones inside the game");
            if (p.name != "B" && p.name != "W") continue;
            const auto point = sgfPoint(p.values[0]);
            if (!point) return std::string("bad move point");
            out.moves.push_back({p.name == "B" ? BLACK : WHITE, *point});
        }
    }
    return std::nullopt;
}

}  // namespace gtp
