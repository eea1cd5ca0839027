// The knowledge compiler: parsing the diagram sources and writing the integer layouts.

#include "knowledge_compiler.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/analysis/knowledge.h"

namespace knowledgec {

using analysis::KnowledgeLayout;

namespace {

// Written in front of every record by formatDat, so each output line starts with this value before
// the record's own numbers.
constexpr int kMarker = 10000;
// Added to the value of every 'O' point, absolute or offset, so 'O' stones differ from 'X' stones
// on the same point; e.g. an 'O' one column right of the anchor is written as 1 + 1050 = 1051.
constexpr int kFlag = 1050;

// One non-empty diagram cell as read from a board line; symbol is the character as drawn.
struct Cell {
    int row = 0, col = 0;  // 1..9
    char symbol = '.';
};

// One record as the parser collected it, before any values are computed; Writer and the warning
// checks both read it.
struct Source {
    std::string title;
    int line = 0;  // line of "record"
    bool hasComment = false;
    // Each field's numbers keyed by its name; a field appears at most once, since parseField
    // refuses a repeat.
    std::map<std::string, std::vector<int>> fields;
    std::map<std::string, int> fieldLines;
    std::vector<Cell> cells;  // every non-'.' cell in reading order
};

int gridPoint(int row, int col) { return 21 * (row + 5) + (col + 5); }
int filePoint(int row, int col) { return gridPoint(row, col) + 110; }

// Eye layouts carry res and vital points and take no numbered moves.
bool isEyeLayout(KnowledgeLayout l) { return l == KnowledgeLayout::CornerEye || l == KnowledgeLayout::SideEye; }
// Relative layouts store points as offsets from an '@' anchor and need the d and ref fields.
bool isRelative(KnowledgeLayout l) { return l == KnowledgeLayout::SideEye || l == KnowledgeLayout::OffsetPattern; }

// Which symbols a file accepts.
bool symbolAllowed(char s, KnowledgeLayout layout, int fileIndex) {
    // '.' never reaches here, since parseBoardLine skips it first.
    switch (s) {
        case 'X': case 'O': return true;
        case '@': return layout == KnowledgeLayout::CornerEye || isRelative(layout);
        // 'o' is taken only by mekata1 and mekata11 and 'r' only by mekata2 and mekata12; Writer
        // puts both into the same inside group.
        case 'o': return fileIndex == analysis::kMekata1 || fileIndex == analysis::kMekata11;
        case 'r': return fileIndex == analysis::kMekata2 || fileIndex == analysis::kMekata12;
        case 'e': return layout != KnowledgeLayout::AreaPattern;
        // Digits 1..9 are taken only by the pattern layouts; '0' and every other character are
        // refused.
        default: return s >= '1' && s <= '9' && !isEyeLayout(layout);
    }
}

// Fields each layout takes, and which of them it needs.
struct FieldRule {
    const char* name;
    int count;  // numbers after the name (anchor takes a word)
};
// parseField looks a name up here first, so a name missing from this table is reported as unknown
// before fieldAllowed is asked.
constexpr std::array<FieldRule, 7> kFieldRules{{
    {"res", 1}, {"vital", 2}, {"vital2", 2}, {"d", 1}, {"ref", 2}, {"anchor", 1}, {"area", 4}}};

bool fieldAllowed(const std::string& name, KnowledgeLayout layout) {
    if (name == "res" || name == "vital" || name == "vital2") return isEyeLayout(layout);
    if (name == "d" || name == "ref") return isRelative(layout);
    if (name == "anchor") return layout == KnowledgeLayout::OffsetPattern;
    if (name == "area") return layout == KnowledgeLayout::AreaPattern;
    return false;
}

// Checked by Writer::write before anything is computed; a field that fieldAllowed accepts but that
// is not listed here, such as vital or anchor, is optional.
std::vector<std::string> requiredFields(KnowledgeLayout layout) {
    switch (layout) {
        case KnowledgeLayout::CornerEye: return {"res"};
        case KnowledgeLayout::SideEye: return {"res", "d", "ref"};
        case KnowledgeLayout::OffsetPattern: return {"d", "ref"};
        case KnowledgeLayout::AreaPattern: return {"area"};
        case KnowledgeLayout::CornerPattern: return {};
    }
    return {};
}

// Reads one source text line by line into Source records and stops at the first problem, which it
// reports as a Diagnostic. A record runs: "record TITLE", field lines, "board" followed by exactly
// nine board lines, then "end", with at least one '#' line after its "record" line.
class Parser {
public:
    Parser(std::string_view text, std::string fileName, int fileIndex)
        : text_(text), file_(std::move(fileName)), fileIndex_(fileIndex),
          layout_(analysis::kKnowledgeFiles[fileIndex].layout) {}

    // Appends each completed record to out; on failure out keeps the records finished before the
    // error, and error names the file and line.
    bool parse(std::vector<Source>& out, Diagnostic& error) {
        std::string line;
        std::optional<Source> current;
        int boardRow = -1;  // -1: not in a board; 1..9: next board line; 10: board done
        while (nextLine(line)) {
            const std::string trimmed = trim(line);
            // The nine lines after "board" are read as board lines whatever they hold, so a blank
            // or '#' line there fails as a short or bad row.
            if (boardRow >= 1 && boardRow <= 9) {
                if (!parseBoardLine(trimmed, boardRow, *current, error)) return false;
                ++boardRow;
                continue;
            }
            if (trimmed.empty()) continue;
            // A '#' line counts toward the record's required comment only after its "record" line;
            // comments before it or between records are ignored.
            if (trimmed[0] == '#') {
                if (current) current->hasComment = true;
                continue;
            }
            std::istringstream words(trimmed);
            std::string keyword;
            words >> keyword;
            // A new "record" while one is still open is an error, so each record must be closed by
            // "end".
            if (keyword == "record") {
                if (current) return fail(error, "record without 'end' before the next record");
                current.emplace();
                current->line = lineNo_;
                // The title is the rest of the line after the keyword and its following
                // whitespace; trailing blanks were already trimmed.
                std::getline(words >> std::ws, current->title);
                if (current->title.empty()) return fail(error, "record has no title");
            } else if (!current) {
                return fail(error, "'" + keyword + "' outside a record");
            } else if (keyword == "board") {
                // A record takes one board; boardRow is -1 only before it.
                if (boardRow != -1) return fail(error, "second board in one record");
                boardRow = 1;
            } else if (keyword == "end") {
                // boardRow is 10 only after all nine board lines were read, so an "end" before any
                // board fails here.
                if (boardRow != 10) return fail(error, "record ends without a board");
                // Reported at the record's own line rather than at "end", since the comment may
                // stand anywhere inside the record.
                if (!current->hasComment) return failAt(error, current->line, "record has no '#' comment on its Go meaning");
                out.push_back(*current);
                current.reset();
                boardRow = -1;
            } else if (boardRow == 10) {
                return fail(error, "'" + keyword + "' after the board (expected 'end')");
            } else if (!parseField(keyword, words, *current, error)) {
                return false;
            }
        }
        // Reaching the end of the text with a record still open fails even if its board is
        // complete.
        if (current) return fail(error, "file ends inside record '" + current->title + "'");
        return true;
    }

    const std::string& file() const { return file_; }

private:
    // Yields the next line without its '\n' and counts lines from 1; a last line without a newline
    // is still returned, while a final newline adds no empty line. A '\r' before '\n' stays in the
    // line and is removed by trim.
    bool nextLine(std::string& line) {
        if (pos_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', pos_);
        line = std::string(text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_));
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        ++lineNo_;
        return true;
    }

    static std::string trim(const std::string& s) {
        // Strips spaces, tabs and '\r' at both ends; an all-blank line becomes empty.
        const auto b = s.find_first_not_of(" \t\r");
        if (b == std::string::npos) return {};
        const auto e = s.find_last_not_of(" \t\r");
        return s.substr(b, e - b + 1);
    }

    bool fail(Diagnostic& error, const std::string& reason) const { return failAt(error, lineNo_, reason); }
    bool failAt(Diagnostic& error, int line, const std::string& reason) const {
        error = {file_, line, reason};
        return false;
    }

    // Each character other than a space or tab is one cell, so "X . O" and "X.O" read the same; a
    // row must hold exactly nine cells, and only the non-'.' ones are stored, tagged with row and
    // column.
    bool parseBoardLine(const std::string& line, int row, Source& s, Diagnostic& error) {
        int col = 0;
        for (char ch : line) {
            if (ch == ' ' || ch == '\t') continue;
            if (++col > 9) return fail(error, "board line has more than nine cells");
            if (ch == '.') continue;
            if (!symbolAllowed(ch, layout_, fileIndex_))
                return fail(error, std::string("cell '") + ch + "' is not allowed in this file");
            s.cells.push_back({row, col, ch});
        }
        if (col < 9) return fail(error, "board line has fewer than nine cells");
        return true;
    }

    // Checks in order that the name is known, that this layout uses it and that it was not given
    // before; then reads its values, refuses any trailing word, and records the line in
    // fieldLines.
    bool parseField(const std::string& name, std::istringstream& words, Source& s, Diagnostic& error) {
        const FieldRule* rule = nullptr;
        for (const FieldRule& r : kFieldRules)
            if (name == r.name) rule = &r;
        if (!rule) return fail(error, "unknown field '" + name + "'");
        if (!fieldAllowed(name, layout_)) return fail(error, "field '" + name + "' is not used in this file");
        if (s.fields.count(name)) return fail(error, "field '" + name + "' given twice");
        std::vector<int> numbers;
        if (name == "anchor") {
            std::string who;
            words >> who;
            if (who != "mover" && who != "other") return fail(error, "anchor must be 'mover' or 'other'");
            // Stored as a number so anchor fits the same map: mover is 0, other is 1, and Writer
            // negates the ref value for 1.
            numbers.push_back(who == "other" ? 1 : 0);
        } else {
            for (int i = 0; i < rule->count; ++i) {
                int v = 0;
                if (!(words >> v)) return fail(error, "field '" + name + "' needs " + std::to_string(rule->count) + " numbers");
                numbers.push_back(v);
            }
            // Every numbered field except res names a board line or column, so vital, vital2, ref,
            // d and all four area numbers must lie in 1..9.
            const bool isLine = name != "res";
            for (int v : numbers)
                if (isLine && (v < 1 || v > 9)) return fail(error, "field '" + name + "': board lines run 1..9");
            if (name == "res" && (numbers[0] < 0 || numbers[0] > 8)) return fail(error, "res must be 0..8");
        }
        // A leftover word means too many values, e.g. "vital 3 4 5".
        std::string extra;
        if (words >> extra) return fail(error, "unexpected '" + extra + "' after field '" + name + "'");
        s.fields[name] = numbers;
        s.fieldLines[name] = lineNo_;
        return true;
    }

    // A view, not a copy: the text given to the constructor must outlive the parser.
    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNo_ = 0;
    std::string file_;
    int fileIndex_;
    KnowledgeLayout layout_;
};

// Turns one parsed record into its values.
class Writer {
public:
    // Keeps references to the record and the file name, so both must outlive the writer; the
    // layout comes from the file's entry in kKnowledgeFiles.
    Writer(const Source& s, const std::string& file, int fileIndex)
        : s_(s), file_(file), fileIndex_(fileIndex), layout_(analysis::kKnowledgeFiles[fileIndex].layout) {}

    // Fills out with the record's integers in the file's layout. Every layout starts from the
    // ordered points: n is their count, k1 counts the anchor and stones, k2 adds the inside points
    // and moves, and 'e' empties lie after k2. E.g. an eye record with two 'X', four 'r' and one
    // 'e' gives n = 7, k1 = 2, k2 = 6.
    bool write(Record& out, Diagnostic& error) {
        for (const std::string& f : requiredFields(layout_))
            if (!s_.fields.count(f)) return fail(error, "record needs the field '" + f + "'");
        // Must run before the switch: it sets points_, group1_ and group2_, and checks the anchor
        // that the relative layouts take offsets from.
        if (!orderPoints(error)) return false;
        const int n = static_cast<int>(points_.size());
        const int k1 = group1_, k2 = group1_ + group2_;
        switch (layout_) {
            case KnowledgeLayout::CornerEye:
                out = {n, k1, k2, field("res"), vitalPoint("vital"), vitalPoint("vital2")};
                for (const Cell& c : points_) out.push_back(absolute(c));
                break;
            case KnowledgeLayout::CornerPattern:
                out = {n, k1, k2};
                for (const Cell& c : points_) out.push_back(absolute(c));
                break;
            case KnowledgeLayout::AreaPattern: {
                const auto& a = s_.fields.at("area");
                if (a[2] < a[0] || a[3] < a[1]) return fail(error, "area ends before it starts");
                out = {a[0] + 10, a[1] + 10, a[2] + 10, a[3] + 10, n, k1};
                for (const Cell& c : points_) out.push_back(absolute(c));
                break;
            }
            case KnowledgeLayout::SideEye:
                // ref is written as an absolute point, the vital points as offsets from the
                // anchor, then every point but the anchor itself, which is points_[0] and whose
                // own offset would be 0.
                out = {n, k1, k2, field("res"), vitalOffset("vital"), vitalOffset("vital2"), field("d"), refPoint()};
                for (std::size_t i = 1; i < points_.size(); ++i) out.push_back(offset(points_[i]));
                break;
            case KnowledgeLayout::OffsetPattern: {
                const bool otherAnchor = s_.fields.count("anchor") && s_.fields.at("anchor")[0] == 1;
                // With anchor "other" the ref value is written negated, e.g. ref 3 5 gives -(21*8
                // + 10 + 110) = -288.
                out = {n, k1, k2, field("d"), otherAnchor ? -refPoint() : refPoint()};
                for (std::size_t i = 1; i < points_.size(); ++i) out.push_back(offset(points_[i]));
                break;
            }
        }
        return true;
    }

private:
    bool fail(Diagnostic& error, const std::string& reason) const {
        error = {file_, s_.line, "record '" + s_.title + "': " + reason};
        return false;
    }

    // Sorts the cells into the order anchor, X and O stones, inside points, moves 1..n, then
    // empties, each group in reading order, and checks the diagram's own rules on the way.
    bool orderPoints(Diagnostic& error) {
        // moves has one slot per digit 1..9; the default symbol '.' marks a slot no cell has
        // filled.
        std::vector<Cell> anchor, stones, inside, moves(9), empties;
        int moveCount = 0;
        for (const Cell& c : s_.cells) {
            switch (c.symbol) {
                case '@': anchor.push_back(c); break;
                case 'X': case 'O': stones.push_back(c); break;
                case 'o': case 'r': inside.push_back(c); break;
                case 'e': empties.push_back(c); break;
                // Only digits reach here, since parseBoardLine let no other symbol through.
                default: {
                    const int i = c.symbol - '1';
                    if (moves[i].symbol != '.') return fail(error, std::string("move ") + c.symbol + " appears twice");
                    moves[i] = c;
                    // moveCount is the highest move number seen; with moves 1 and 3 it is 3, and
                    // the loop below reports move 2 as missing.
                    moveCount = std::max(moveCount, i + 1);
                }
            }
        }
        if (anchor.size() > 1) return fail(error, "more than one anchor '@'");
        if (anchor.empty() && isRelative(layout_)) return fail(error, "the diagram needs an anchor '@'");
        for (int i = 0; i < moveCount; ++i)
            if (moves[i].symbol == '.') return fail(error, "move " + std::to_string(i + 1) + " is missing from the sequence");
        // Eye layouts take no digits, so only the patterns need a move.
        if (!isEyeLayout(layout_) && moveCount == 0) return fail(error, "a pattern needs at least the move '1'");
        if (fileIndex_ == analysis::kMekata2 || fileIndex_ == analysis::kMekata12) {
            // The connectivity warning relies on this, since it starts its search from the first
            // 'r' point.
            if (inside.size() < 4) return fail(error, "an eye space record needs at least four 'r' points");
        }
        points_ = anchor;
        points_.insert(points_.end(), stones.begin(), stones.end());
        group1_ = static_cast<int>(points_.size());
        points_.insert(points_.end(), inside.begin(), inside.end());
        points_.insert(points_.end(), moves.begin(), moves.begin() + moveCount);
        // group2_ counts inside points plus moves; empties are added after it so they lie beyond
        // k2.
        group2_ = static_cast<int>(points_.size()) - group1_;
        points_.insert(points_.end(), empties.begin(), empties.end());
        // A vital point may sit on an 'r' or 'e' cell or on a '.' point, but not on a stone, the
        // anchor, an 'o' point or a move.
        for (const char* v : {"vital", "vital2"}) {
            if (!s_.fields.count(v)) continue;
            const auto& p = s_.fields.at(v);
            for (const Cell& c : s_.cells)
                if (c.row == p[0] && c.col == p[1] && c.symbol != 'r' && c.symbol != 'e')
                    return fail(error, std::string(v) + " point is not empty in the diagram");
        }
        return true;
    }

    int field(const char* name) const { return s_.fields.at(name)[0]; }
    int absolute(const Cell& c) const { return filePoint(c.row, c.col) + (c.symbol == 'O' ? kFlag : 0); }
    // Offset from the anchor, points_[0], in the 21-wide grid: one column right is +1 and one line
    // down +21, so an 'X' down and left of the anchor gives 20.
    int offset(const Cell& c) const {
        return gridPoint(c.row, c.col) - gridPoint(points_[0].row, points_[0].col) + (c.symbol == 'O' ? kFlag : 0);
    }
    // Absolute file value of a vital point, or 0 when the field is absent.
    int vitalPoint(const char* name) const {
        if (!s_.fields.count(name)) return 0;
        const auto& p = s_.fields.at(name);
        return filePoint(p[0], p[1]);
    }
    int vitalOffset(const char* name) const {
        if (!s_.fields.count(name)) return 0;
        const auto& p = s_.fields.at(name);
        return gridPoint(p[0], p[1]) - gridPoint(points_[0].row, points_[0].col);
    }
    // Both relative layouts require ref, so at() finds it.
    int refPoint() const {
        const auto& p = s_.fields.at("ref");
        return filePoint(p[0], p[1]);
    }

    const Source& s_;
    const std::string& file_;
    int fileIndex_;
    KnowledgeLayout layout_;
    std::vector<Cell> points_;
    // Sizes of the first two point groups, set by orderPoints.
    int group1_ = 0, group2_ = 0;
};


// ---- warnings: records that repeat another one, records that can never match ----

// A record's drawing reduced to what matching sees: each point (absolute grid point, or
// offset from the anchor) with its symbol, plus the record's plain fields.
struct Drawing {
    // Sorted and compared as a whole by the warning checks; the symbols keep stones, moves and
    // vital points apart.
    std::vector<std::pair<int, char>> points;
    std::vector<int> fields;
};

// In these files a relative record may stand on any column from its ref column to that column's
// mirror, not only on the ref column.
bool isBandFile(int fileIndex) {
    return fileIndex == analysis::kMidway0 || fileIndex == analysis::kMidway2 || fileIndex == analysis::kMidway3 ||
           fileIndex == analysis::kMidway4;
}

// The record's points with vital points as 'V' and 'W', relative to the anchor in the
// relative layouts; the area box as its two corners 'A' and 'B'.
Drawing drawingOf(const Source& s, KnowledgeLayout layout) {
    Drawing d;
    // By the time this runs Writer has checked that a relative record has exactly one anchor;
    // absolute layouts do not use it.
    Cell anchor{};
    for (const Cell& c : s.cells)
        if (c.symbol == '@') anchor = c;
    const bool relative = isRelative(layout);
    auto value = [&](int row, int col) {
        return relative ? gridPoint(row, col) - gridPoint(anchor.row, anchor.col) : gridPoint(row, col);
    };
    for (const Cell& c : s.cells) d.points.push_back({value(c.row, c.col), c.symbol});
    for (const auto& [name, symbol] : {std::pair<const char*, char>{"vital", 'V'}, {"vital2", 'W'}})
        if (s.fields.count(name)) d.points.push_back({value(s.fields.at(name)[0], s.fields.at(name)[1]), symbol});
    if (s.fields.count("area")) {
        const auto& a = s.fields.at("area");
        // Both area corners go in unsorted as 'A'; turned rebuilds them into a box after
        // transforming.
        d.points.push_back({gridPoint(a[0], a[1]), 'A'});
        d.points.push_back({gridPoint(a[2], a[3]), 'A'});
    }
    // Plain fields are compared as they stand and in this order, so two records with the same
    // drawing but a different res, d or ref are not repeats.
    for (const char* f : {"res", "d", "ref", "anchor"})
        if (s.fields.count(f)) d.fields.insert(d.fields.end(), s.fields.at(f).begin(), s.fields.at(f).end());
    return d;
}

// The same drawing turned into orientation k (area corners re-sorted into a box).
std::vector<std::pair<int, char>> turned(const Drawing& d, bool relative, int k) {
    // Transforms each point with analysis::transformedValue, as an offset for relative records,
    // keeping the anchor's 0 as 0, or as an absolute point otherwise, then sorts, so the order of
    // points in the diagram does not matter.
    std::vector<std::pair<int, char>> out;
    std::vector<int> box;
    for (const auto& [v, symbol] : d.points) {
        const int t = relative ? (v == 0 ? 0 : analysis::transformedValue(v, false, k)) : analysis::transformedValue(v, true, k);
        if (symbol == 'A')
            box.push_back(t);
        else
            out.push_back({t, symbol});
    }
    // A transformed box may have its corners swapped, so rows and columns are re-paired into
    // top-left 'A' and bottom-right 'B', making equal boxes compare equal.
    if (box.size() == 2) {
        const int r1 = std::min(box[0] / 21, box[1] / 21), r2 = std::max(box[0] / 21, box[1] / 21);
        const int c1 = std::min(box[0] % 21, box[1] % 21), c2 = std::max(box[0] % 21, box[1] % 21);
        out.push_back({21 * r1 + c1, 'A'});
        out.push_back({21 * r2 + c2, 'B'});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// True when some anchor and orientation allowed by the record's placement keep every
// point of a relative record on the board.
bool somePlacementFits(const Source& s, int fileIndex) {
    // Tries every orientation and every anchor point on the board; for each one that the ref and d
    // fields allow, it checks that all turned points stay on the board.
    const Drawing d = drawingOf(s, analysis::kKnowledgeFiles[fileIndex].layout);
    const auto& ref = s.fields.at("ref");
    const int R = ref[0] + 5, C = ref[1] + 5, L = s.fields.at("d")[0] + 5;
    const bool band = isBandFile(fileIndex);
    for (int k = 0; k < 8; ++k)
        for (int a = 6; a <= 14; ++a)
            for (int b = 6; b <= 14; ++b) {
                const int along = k < 4 ? a : b, across = k < 4 ? b : a;
                const bool inBand = k % 2 == 1 ? (20 - R <= along && along <= 20 - L) : (L <= along && along <= R);
                const bool mirrorLine = k == 2 || k == 3 || k == 6 || k == 7;
                // Outside band files the anchor stands exactly on the ref column, or on its mirror
                // 20 - C in orientations 2, 3, 6 and 7; band files accept any column from 20 - C
                // to C.
                const bool line = band ? (20 - C <= across && across <= C) : across == (mirrorLine ? 20 - C : C);
                if (!inBand || !line) continue;
                bool fits = true;
                for (const auto& [v, symbol] : turned(d, true, k)) {
                    // p leaves rows or columns 6..14 exactly when that point would fall off the
                    // board for this anchor and orientation.
                    const int p = 21 * a + b + v;
                    fits = fits && p / 21 >= 6 && p / 21 <= 14 && p % 21 >= 6 && p % 21 <= 14;
                }
                if (fits) return true;
            }
    return false;
}

// The reason an eye-space record can never be tried, or "".
std::string eyeSpaceProblem(const Source& s) {
    std::vector<Cell> region;
    for (const Cell& c : s.cells)
        if (c.symbol == 'r') region.push_back(c);
    if (region.size() > 12) return "an eye space of more than twelve points is never looked up";
    std::vector<bool> seen(region.size(), false);
    // Depth-first flood fill from the first 'r' point over orthogonal neighbours; orderPoints
    // already required at least four 'r' points, so region is not empty.
    std::vector<std::size_t> todo{0};
    seen[0] = true;
    std::size_t reached = 1;
    while (!todo.empty()) {
        const Cell c = region[todo.back()];
        todo.pop_back();
        for (std::size_t j = 0; j < region.size(); ++j)
            if (!seen[j] && std::abs(region[j].row - c.row) + std::abs(region[j].col - c.col) == 1) {
                seen[j] = true;
                ++reached;
                todo.push_back(j);
            }
    }
    return reached == region.size() ? "" : "its eye space is not connected, and a region examined always is";
}

// Warnings for the parsed records of one file.
void lintSources(const std::vector<Source>& sources, const std::string& file, int fileIndex,
                 std::vector<Diagnostic>& warnings) {
    const KnowledgeLayout layout = analysis::kKnowledgeFiles[fileIndex].layout;
    const bool relative = isRelative(layout);
    // Keyed on each kept record's unturned drawing and its fields; the value is that record's
    // index, used in the warning text.
    std::map<std::pair<std::vector<std::pair<int, char>>, std::vector<int>>, std::size_t> seen;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        auto warn = [&](const std::string& reason) {
            warnings.push_back({file, s.line, "warning: record '" + s.title + "': " + reason});
        };
        const Drawing d = drawingOf(s, layout);
        bool repeated = false;
        // A record anchored on a fixed line next to the edge repeats another only when
        // mirrored along that edge (orientation 1); elsewhere every orientation counts.
        const int orientations = relative && !isBandFile(fileIndex) ? 2 : 8;
        // Each orientation of the new record is looked up against the stored unturned drawings, so
        // one stored form per record finds repeats in every orientation tried.
        for (int k = 0; k < orientations && !repeated; ++k) {
            const auto it = seen.find({turned(d, relative, k), d.fields});
            if (it == seen.end()) continue;
            const Source& other = sources[it->second];
            warn("repeats record '" + other.title + "' (line " + std::to_string(other.line) + ")" +
                 (k == 0 ? "" : " in another orientation"));
            repeated = true;
        }
        // Only the first of a set of repeats is stored, so every later copy names that first
        // record.
        if (!repeated) seen[{turned(d, relative, 0), d.fields}] = i;
        // Checked for every relative record, repeated or not.
        if (relative && !somePlacementFits(s, fileIndex))
            warn("can never match: no anchor its placement allows keeps every point on the board");
        if (fileIndex == analysis::kMekata2 || fileIndex == analysis::kMekata12) {
            const std::string problem = eyeSpaceProblem(s);
            if (!problem.empty()) warn("can never match: " + problem);
        }
    }
}

}  // namespace

// Formats as "file:line: reason".
std::string Diagnostic::text() const { return file + ":" + std::to_string(line) + ": " + reason; }

// Parses the whole text first, then turns each record into values; the first failure stops
// everything and leaves records holding what was done so far. Warnings are gathered only when
// every record compiled.
bool compileSource(std::string_view text, const std::string& fileName, int fileIndex,
                   std::vector<Record>& records, Diagnostic& error, std::vector<Diagnostic>* warnings) {
    records.clear();
    Parser parser(text, fileName, fileIndex);
    std::vector<Source> sources;
    if (!parser.parse(sources, error)) return false;
    int values = 0;
    for (const Source& s : sources) {
        Record r;
        if (!Writer(s, fileName, fileIndex).write(r, error)) return false;
        values += static_cast<int>(r.size());
        // The running total counts record values only, not the marker written before each; it must
        // stay below baseCapacity, so the largest total allowed is baseCapacity - 1.
        if (values >= analysis::kKnowledgeFiles[fileIndex].baseCapacity) {
            error = {fileName, s.line, "the file holds more values than its store (" +
                                           std::to_string(analysis::kKnowledgeFiles[fileIndex].baseCapacity - 1) + ")"};
            return false;
        }
        records.push_back(std::move(r));
    }
    if (records.empty()) {
        error = {fileName, 0, "no records"};
        return false;
    }
    if (warnings) lintSources(sources, fileName, fileIndex, *warnings);
    return true;
}

// One line per record: the marker, then its values each after a single space, ending in "\r\n";
// the binary stream in compileFolder keeps that ending unchanged.
std::string formatDat(const std::vector<Record>& records) {
    std::string out;
    for (const Record& r : records) {
        out += std::to_string(kMarker);
        for (int v : r) out += " " + std::to_string(v);
        out += "\r\n";
    }
    return out;
}

bool compileFolder(const std::string& sourceDir, const std::string& outDir, Diagnostic& error,
                   std::vector<Diagnostic>* warnings) {
    namespace fs = std::filesystem;
    fs::create_directories(outDir);
    // Files are compiled in kKnowledgeFiles order and the first error stops the loop, so outputs
    // already written for earlier files remain.
    for (int f = 0; f < analysis::kKnowledgeFileCount; ++f) {
        const std::string datName = analysis::kKnowledgeFiles[f].name;
        // Drops the last four characters of the output name and looks for the source under that
        // stem with ".txt".
        const std::string stem = datName.substr(0, datName.size() - 4);
        const fs::path source = fs::path(sourceDir) / (stem + ".txt");
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            error = {source.string(), 0, "missing source"};
            return false;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::vector<Record> records;
        if (!compileSource(buffer.str(), source.string(), f, records, error, warnings)) return false;
        // Opened only after the whole source compiled, so a failing source leaves its output file
        // untouched.
        std::ofstream out(fs::path(outDir) / datName, std::ios::binary);
        out << formatDat(records);
        if (!out) {
            error = {(fs::path(outDir) / datName).string(), 0, "cannot write"};
            return false;
        }
    }
    return true;
}

}  // namespace knowledgec
