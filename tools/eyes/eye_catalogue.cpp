// Enumerating the eye spaces of the corner and the side, choosing what fits the stores,
// and writing the diagram sources of the eye files.

#include "eye_catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/analysis/knowledge.h"

namespace eyes {

namespace {

using Shape = std::vector<Cell>;

// Moves a shape so that its smallest row and column are `row` and `col`, sorted.
Shape placed(Shape s, int row, int col) {
    int r0 = 99, c0 = 99;
    for (Cell c : s) r0 = std::min(r0, c.row), c0 = std::min(c0, c.col);
    for (Cell& c : s) c = {c.row - r0 + row, c.col - c0 + col};
    std::sort(s.begin(), s.end());
    return s;
}

// Every fixed shape (translations identified) of `size` connected points.
std::set<Shape> fixedShapes(int size) {
    std::set<Shape> current{{Cell{0, 0}}};
    for (int n = 1; n < size; ++n) {
        std::set<Shape> grown;
        for (const Shape& s : current)
            for (Cell c : s)
                for (Cell d : {Cell{c.row - 1, c.col}, Cell{c.row + 1, c.col}, Cell{c.row, c.col - 1}, Cell{c.row, c.col + 1}}) {
                    if (std::find(s.begin(), s.end(), d) != s.end()) continue;
                    Shape t = s;
                    t.push_back(d);
                    grown.insert(placed(t, 0, 0));
                }
        current = grown;
    }
    return current;
}

Shape transposed(const Shape& s) {
    Shape t;
    for (Cell c : s) t.push_back({c.col, c.row});
    std::sort(t.begin(), t.end());
    return t;
}

Shape flippedRows(const Shape& s, int top, int bottom) {
    Shape t;
    for (Cell c : s) t.push_back({top + bottom - c.row, c.col});
    std::sort(t.begin(), t.end());
    return t;
}

int height(const Shape& s) {
    int lo = 99, hi = 0;
    for (Cell c : s) lo = std::min(lo, c.row), hi = std::max(hi, c.row);
    return hi - lo + 1;
}

// The map of a space onto itself (transpose in the corner, top-bottom flip on the side),
// or an empty function result when the space has no such symmetry.
std::map<Cell, Cell> selfSymmetry(const Shape& s, bool corner) {
    int top = 99, bottom = 0;
    for (Cell c : s) top = std::min(top, c.row), bottom = std::max(bottom, c.row);
    std::map<Cell, Cell> m;
    for (Cell c : s) m[c] = corner ? Cell{c.col, c.row} : Cell{top + bottom - c.row, c.col};
    for (const auto& [from, to] : m)
        if (std::find(s.begin(), s.end(), to) == s.end()) return {};
    return m;
}

const char* statusText(Status s) {
    switch (s) {
        case Status::Alive: return "lives";
        case Status::Ko: return "gets a ko";
        case Status::Dead: return "dies";
    }
    return "";
}

std::string at(const std::optional<Cell>& c) {
    if (!c) return "";
    return " (playing " + std::to_string(c->row) + "-" + std::to_string(c->col) + ")";
}

// Names of the textbook shapes among the empty spaces, by their fixed form.
std::string shapeName(const Shape& s) {
    const Shape n = placed(s, 0, 0);
    const Shape t = transposed(n);
    auto is = [&](const Shape& ref) { return n == placed(ref, 0, 0) || t == placed(ref, 0, 0); };
    auto anyOrientation = [&](std::initializer_list<Cell> cells) {
        Shape ref(cells);
        for (int k = 0; k < 4; ++k) {
            if (is(ref)) return true;
            Shape r;
            for (Cell c : ref) r.push_back({c.col, -c.row});  // a quarter turn
            ref = placed(r, 0, 0);
        }
        return false;
    };
    switch (s.size()) {
        case 3:
            if (anyOrientation({{0, 0}, {0, 1}, {0, 2}})) return "straight three";
            return "bent three";
        case 4:
            if (anyOrientation({{0, 0}, {0, 1}, {1, 0}, {1, 1}})) return "square four";
            if (anyOrientation({{0, 0}, {0, 1}, {0, 2}, {0, 3}})) return "straight four";
            if (anyOrientation({{0, 0}, {0, 1}, {0, 2}, {1, 1}})) return "pyramid four";
            if (anyOrientation({{0, 0}, {0, 1}, {1, 1}, {1, 2}}) || anyOrientation({{0, 1}, {0, 2}, {1, 0}, {1, 1}}))
                return "zigzag four";
            return "bent four";
        case 5:
            if (anyOrientation({{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}})) return "crossed five";
            if (anyOrientation({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}) || anyOrientation({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}))
                return "bulky five";
            return "five-point space";
        case 6:
            if (anyOrientation({{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}) ||
                anyOrientation({{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 0}}))
                return "rabbity six";
            if (anyOrientation({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}})) return "rectangular six";
            return "six-point space";
        default: return std::to_string(s.size()) + "-point space";
    }
}

bool isCorner(EyeFile f) { return f == EyeFile::CornerShapes || f == EyeFile::CornerSpaces; }
bool withEnemy(EyeFile f) { return f == EyeFile::CornerShapes || f == EyeFile::SideShapes; }

int fileIndex(EyeFile f) {
    switch (f) {
        case EyeFile::CornerShapes: return analysis::kMekata1;
        case EyeFile::CornerSpaces: return analysis::kMekata2;
        case EyeFile::SideShapes: return analysis::kMekata11;
        case EyeFile::SideSpaces: return analysis::kMekata12;
    }
    return 0;
}

// What a verdict means, in two comment lines.
std::string meaning(const Entry& e, EyeFile f) {
    std::ostringstream out;
    const auto& v = e.verdict;
    out << "# " << (withEnemy(f) ? "Space of " + std::to_string(e.space.points.size()) + " points holding " +
                                       std::to_string(e.space.attackers.size()) + " enemy stone" +
                                       (e.space.attackers.size() > 1 ? "s" : "")
                                 : "A " + shapeName(e.space.points))
        << (isCorner(f) ? " in the corner" : " on the side") << ", wall safe.\n";
    out << "# Owner to move: " << statusText(v.ownerFirst.status) << at(v.ownerFirst.move)
        << "; enemy to move: the owner " << statusText(v.enemyFirst.status) << at(v.enemyFirst.move) << ".\n";
    switch (e.value) {
        case 6: out << "# Two eyes whoever plays first: no move needed here.\n"; break;
        case 4: out << "# Alive, the enemy can at most make a ko: the vital point is worth a move late.\n"; break;
        case 3: out << "# Unsettled: whoever plays the vital point first decides life or death.\n"; break;
        default: out << "# One eye only" << (v.ownerFirst.status == Status::Ko ? " unless the owner wins a ko" : "")
                     << ": the group needs another eye elsewhere.\n";
    }
    return out.str();
}

// True when a point of the wall has all its board neighbours inside the space (the 1-1
// point cut off by the space, or a hole): such a stone is no part of a safe wall, and the
// solver's reading would not hold.
bool enclosesWallPoint(const Shape& s) {
    for (Cell w : wallOf(s)) {
        bool outside = false;
        for (Cell d : {Cell{w.row - 1, w.col}, Cell{w.row + 1, w.col}, Cell{w.row, w.col - 1}, Cell{w.row, w.col + 1}})
            if (d.row >= 1 && d.row <= 9 && d.col >= 1 && d.col <= 9 && std::find(s.begin(), s.end(), d) == s.end())
                outside = true;
        if (!outside) return true;
    }
    return false;
}

}  // namespace

std::vector<std::vector<Cell>> cornerSpaces(int size) {
    std::set<Shape> out;
    for (const Shape& s : fixedShapes(size)) {
        const Shape a = placed(s, 1, 1), b = placed(transposed(s), 1, 1);
        if (!enclosesWallPoint(a)) out.insert(std::min(a, b));
    }
    return {out.begin(), out.end()};
}

std::vector<std::vector<Cell>> sideSpaces(int size) {
    std::set<Shape> out;
    for (const Shape& s : fixedShapes(size)) {
        const int h = height(s);
        if (h > 7) continue;
        const int top = h <= 6 ? 3 : 2;
        const Shape a = placed(s, top, 1);
        if (!enclosesWallPoint(a)) out.insert(std::min(a, flippedRows(a, top, top + h - 1)));
    }
    return {out.begin(), out.end()};
}

std::vector<EyeSpace> withEnemyStones(const std::vector<Cell>& points, int maxStones, bool corner) {
    const auto sym = selfSymmetry(points, corner);
    std::set<std::vector<Cell>> seen;
    std::vector<EyeSpace> out;
    const int n = static_cast<int>(points.size());
    for (int mask = 1; mask < (1 << n); ++mask) {
        if (__builtin_popcount(mask) > maxStones || __builtin_popcount(mask) == n) continue;
        std::vector<Cell> stones;
        for (int i = 0; i < n; ++i)
            if (mask >> i & 1) stones.push_back(points[i]);
        std::vector<Cell> key = stones;
        if (!sym.empty()) {
            std::vector<Cell> mirrored;
            for (Cell c : stones) mirrored.push_back(sym.at(c));
            std::sort(mirrored.begin(), mirrored.end());
            key = std::min(key, mirrored);
        }
        if (!seen.insert(key).second) continue;
        // Every enemy stone needs an empty point of the space next to its chain: with at
        // most two stones, next to itself or to its partner.
        bool legal = true;
        for (Cell c : stones) {
            bool free = false;
            for (Cell d : points) {
                const bool adjacent = std::abs(d.row - c.row) + std::abs(d.col - c.col) == 1;
                if (!adjacent) continue;
                if (std::find(stones.begin(), stones.end(), d) == stones.end()) free = true;
                else
                    for (Cell e : points)
                        if (std::abs(e.row - d.row) + std::abs(e.col - d.col) == 1 &&
                            std::find(stones.begin(), stones.end(), e) == stones.end())
                            free = true;
            }
            legal = legal && free;
        }
        if (legal) out.push_back({points, stones});
    }
    return out;
}

int baseValues(EyeFile file, const EyeSpace& space) {
    const int n = static_cast<int>(wallOf(space.points).size() + space.points.size());
    return isCorner(file) ? n + 6 : n + 7;
}

int orientationValues(EyeFile file, const EyeSpace& space) {
    const int n = static_cast<int>(wallOf(space.points).size() + space.points.size());
    return isCorner(file) ? n + 2 : n + 1;
}

std::string sourceText(EyeFile file, const std::vector<Entry>& entries) {
    std::ostringstream out;
    out << "# Generated by tools/eyes (eyegen): do not edit by hand, run eyegen and commit.\n";
    out << "# " << (isCorner(file) ? "Corner" : "Side (left edge)") << " eye spaces"
        << (withEnemy(file) ? " holding enemy stones ('o'), matched against the strings of the wall;\n# 'e' the empty points of the space."
                            : " ('r'), matched against the empty region examined;")
        << "\n# The wall 'X' (with the anchor '@') is every point next to the space; it is taken\n"
           "# as safe when reading. res: 6 two eyes, 4 alive or ko, 3 unsettled, 2 one eye.\n"
           "# vital: the enemy's killing point; vital2: the owner's living point where it differs.\n\n";
    int number = 0;
    for (const Entry& e : entries) {
        ++number;
        const auto wall = wallOf(e.space.points);
        std::map<Cell, char> board;
        for (Cell c : wall) board[c] = 'X';
        for (Cell c : e.space.points) board[c] = withEnemy(file) ? 'e' : 'r';
        for (Cell c : e.space.attackers) board[c] = 'o';
        const bool side = !isCorner(file);
        Cell anchor = wall.front();
        if (side || withEnemy(file)) board[anchor] = '@';
        out << "record " << (isCorner(file) ? "Corner" : "Side") << " " << e.space.points.size() << "-point "
            << (withEnemy(file) ? "shape" : "space") << " no. " << number << "\n";
        out << meaning(e, file);
        out << "res " << e.value << "\n";
        const auto& killing = e.verdict.enemyFirst.move;
        const auto& living = e.verdict.ownerFirst.move;
        if (e.value != 6 && (killing || living)) {
            const Cell first = killing ? *killing : *living;
            out << "vital " << first.row << " " << first.col << "\n";
            if (killing && living && *living != *killing) out << "vital2 " << living->row << " " << living->col << "\n";
        }
        if (side) out << "d 1\nref 9 " << anchor.col << "\n";
        out << "board\n";
        for (int r = 1; r <= 9; ++r) {
            for (int c = 1; c <= 9; ++c) {
                const auto it = board.find({r, c});
                out << (it == board.end() ? '.' : it->second) << (c < 9 ? " " : "\n");
            }
        }
        out << "end\n\n";
    }
    return out.str();
}

std::vector<Entry> catalogue(EyeFile file, double share) {
    const auto& info = analysis::kKnowledgeFiles[fileIndex(file)];
    const double baseBudget = share * (info.baseCapacity - 1), orientBudget = share * info.orientationCapacity;
    // Candidates in order of priority: tier, then size, then fewer enemy stones.
    struct Candidate {
        int tier;
        Entry entry;
    };
    std::vector<Candidate> candidates;
    const int smallest = withEnemy(file) ? 2 : 4, largest = withEnemy(file) ? 6 : 7;
    for (int size = smallest; size <= largest; ++size) {
        const auto spaces = isCorner(file) ? cornerSpaces(size) : sideSpaces(size);
        for (const auto& points : spaces) {
            std::vector<EyeSpace> variants;
            if (withEnemy(file))
                variants = withEnemyStones(points, size <= 5 ? 2 : 1, isCorner(file));
            else
                variants = {EyeSpace{points, {}}};
            for (const EyeSpace& s : variants) {
                Entry e{s, solveEyeSpace(s), 0};
                e.value = lifeValue(e.verdict);
                // Simply alive empty spaces of the largest size tell the least, and one enemy
                // stone inside comes before two: those come later.
                const int tier = withEnemy(file) ? static_cast<int>(s.attackers.size()) - 1
                                                 : (size == largest && e.value == 6 ? 1 : 0);
                candidates.push_back({tier, e});
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.entry.space.points.size() != b.entry.space.points.size())
            return a.entry.space.points.size() < b.entry.space.points.size();
        return a.entry.space.attackers.size() < b.entry.space.attackers.size();
    });
    std::vector<Entry> chosen;
    double base = 0, orient = 0;
    for (const Candidate& c : candidates) {
        const int b = baseValues(file, c.entry.space), o = orientationValues(file, c.entry.space);
        if (base + b > baseBudget || orient + o > orientBudget) continue;
        base += b;
        orient += o;
        chosen.push_back(c.entry);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Entry& a, const Entry& b) {
        return a.space.points.size() < b.space.points.size();
    });
    return chosen;
}

}  // namespace eyes
