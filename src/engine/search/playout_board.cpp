#include "engine/search/playout_board.h"

#include <bitset>

namespace search {

namespace {

// The eye test of a neighbourhood code for colour c: every neighbour is c or the edge,
// and the opponent's diagonals plus one for any diagonal off the board are fewer than two.
bool codeIsEye(int code, int c) {
    int enemy = 0, edge = 0;
    for (int i = 0; i < 8; ++i) {
        const int v = (code >> (2 * i)) & 3;
        const bool orthogonal = i == 1 || i == 3 || i == 4 || i == 6;
        if (orthogonal && v != c && v != kEdge) return false;
        if (!orthogonal && v == kEdge) edge = 1;
        if (!orthogonal && v == otherColour(c)) ++enemy;
    }
    return enemy + edge < 2;
}

// For each colour, the neighbourhood codes that make an eye (built once).
struct EyeTables {
    std::bitset<65536> black, white;
    EyeTables() {
        for (int code = 0; code < 65536; ++code) {
            black[code] = codeIsEye(code, kBlack);
            white[code] = codeIsEye(code, kWhite);
        }
    }
};

const EyeTables& eyeTables() {
    static const EyeTables tables;
    return tables;
}

}  // namespace

void PlayoutBoard::clear() {
    eyeTables();  // built before any playout needs it
    colour_.fill(kEdge);
    head_.fill(0);
    next_.fill(0);
    size_.fill(0);
    libs_.fill(CellSet{});
    emptyCount_ = 0;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            colour_[cellAt(x, y)] = kEmpty;
            addEmpty(cellAt(x, y));
        }
    codes_.fill(0);
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            for (int i = 0; i < 8; ++i) codes_[cellAt(x, y)] |= colour_[cellAt(x, y) + kRing[i]] << (2 * i);
    toMove_ = kBlack;
    ko_ = 0;
    lastMove_ = kPass;
    passes_ = 0;
}

// Changes the contents of cell p (a stone put down or taken off) and the codes around it.
void PlayoutBoard::setCell(int p, int v) {
    const int old = colour_[p];
    colour_[p] = static_cast<std::uint8_t>(v);
    for (int i = 0; i < 8; ++i) codes_[p + kRing[i]] ^= static_cast<std::uint16_t>((old ^ v) << (2 * (7 - i)));
}

void PlayoutBoard::addEmpty(int p) {
    emptyIndex_[p] = static_cast<std::uint8_t>(emptyCount_);
    empties_[emptyCount_++] = static_cast<std::uint8_t>(p);
}

void PlayoutBoard::removeEmpty(int p) {
    const int i = emptyIndex_[p];
    const int last = empties_[--emptyCount_];
    empties_[i] = static_cast<std::uint8_t>(last);
    emptyIndex_[last] = static_cast<std::uint8_t>(i);
}

void PlayoutBoard::place(int p, int c) {
    setCell(p, c);
    removeEmpty(p);
    head_[p] = static_cast<std::uint8_t>(p);
    next_[p] = static_cast<std::uint8_t>(p);
    size_[p] = 1;
    libs_[p] = CellSet{};
    for (int d : kNeighbours) {
        const int n = p + d;
        if (colour_[n] == kEmpty) libs_[p].add(n);
        else if (colour_[n] != kEdge) libs_[head_[n]].remove(p);
    }
    for (int d : kNeighbours) {
        const int n = p + d;
        if (colour_[n] == c && head_[n] != head_[p]) joinStrings(head_[p], head_[n]);
    }
}

// Joins the strings with heads a and b; the smaller takes the other's head.
void PlayoutBoard::joinStrings(int a, int b) {
    if (size_[a] < size_[b]) std::swap(a, b);
    int s = b;
    do {
        head_[s] = static_cast<std::uint8_t>(a);
        s = next_[s];
    } while (s != b);
    std::swap(next_[a], next_[b]);
    size_[a] = static_cast<std::uint8_t>(size_[a] + size_[b]);
    libs_[a].merge(libs_[b]);
}

// Takes the string of p off the board; its cells become liberties of the strings around.
void PlayoutBoard::removeString(int p) {
    int s = p;
    do {
        const int following = next_[s];
        setCell(s, kEmpty);
        addEmpty(s);
        for (int d : kNeighbours) {
            const int n = s + d;
            if (colour_[n] == kBlack || colour_[n] == kWhite) libs_[head_[n]].add(s);
        }
        s = following;
    } while (s != p);
}

bool PlayoutBoard::isLegal(int p) const {
    if (p == kPass) return true;
    if (colour_[p] != kEmpty || p == ko_) return false;
    if (emptyRing(p) & kOrthogonalFieldBits) return true;  // an empty neighbour
    const int c = toMove_;
    for (int d : kNeighbours) {
        const int n = p + d;
        const int v = colour_[n];
        if (v == kEmpty) return true;
        if (v == kEdge) continue;
        const bool atari = libs_[head_[n]].single();
        if (v == c ? !atari : atari) return true;
    }
    return false;
}

void PlayoutBoard::play(int p) {
    const int c = toMove_;
    toMove_ = otherColour(c);
    ko_ = 0;
    lastMove_ = p;
    if (p == kPass) {
        ++passes_;
        return;
    }
    passes_ = 0;
    place(p, c);
    int captured = 0;
    int capturedAt = 0;
    for (int d : kNeighbours) {
        const int n = p + d;
        if (colour_[n] == otherColour(c) && libs_[head_[n]].none()) {
            captured += size_[head_[n]];
            capturedAt = n;
            removeString(n);
        }
    }
    // A lone stone that took a lone stone and is left with that one liberty: the
    // opponent may not retake at once.
    if (captured == 1 && size_[head_[p]] == 1 && libs_[head_[p]].single()) ko_ = capturedAt;
}

bool PlayoutBoard::isEye(int p, int c) const {
    const EyeTables& t = eyeTables();
    return (c == kBlack ? t.black : t.white)[codes_[p]];
}

int PlayoutBoard::libertiesAfter(int p, int c, int& stones) const {
    CellSet libs;
    stones = 1;
    for (int d : kNeighbours) {
        const int n = p + d;
        if (colour_[n] == kEmpty) {
            libs.add(n);
        } else if (colour_[n] == c) {
            const int h = head_[n];
            // Count each neighbouring string's stones once.
            bool seen = false;
            for (int e : kNeighbours) {
                if (e == d) break;
                if (colour_[p + e] == c && head_[p + e] == h) seen = true;
            }
            if (!seen) stones += size_[h];
            libs.merge(libs_[h]);
        }
    }
    libs.remove(p);
    return libs.none() ? 0 : libs.single() ? 1 : 2;
}

bool PlayoutBoard::captures(int p, int c) const {
    for (int d : kNeighbours) {
        const int n = p + d;
        if (colour_[n] == otherColour(c) && libs_[head_[n]].single()) return true;
    }
    return false;
}

int PlayoutBoard::areaOwner(int p) const {
    const int v = colour_[p];
    if (v != kEmpty) return v;
    int seen = 0;
    for (int d : kNeighbours) {
        const int n = colour_[p + d];
        if (n == kBlack || n == kWhite) seen |= n;
    }
    return seen == kBlack || seen == kWhite ? seen : kEmpty;
}

int PlayoutBoard::areaMargin() const {
    int margin = 0;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const int o = areaOwner(cellAt(x, y));
            margin += o == kBlack ? 1 : o == kWhite ? -1 : 0;
        }
    return margin;
}

int PlayoutBoard::finalAreaMargin(const CellSet& removed, std::array<std::uint8_t, kCells>* owners) const {
    // The board with the removed stones taken off.
    std::array<std::uint8_t, kCells> colour = colour_;
    for (int p = 0; p < kCells; ++p)
        if (removed.has(p) && (colour[p] == kBlack || colour[p] == kWhite)) colour[p] = kEmpty;
    std::array<bool, kCells> seen{};
    std::array<int, kCells> todo{};
    std::array<int, kCells> region{};
    if (owners) owners->fill(kEmpty);
    int margin = 0;
    for (int p = 0; p < kCells; ++p) {
        if (colour[p] == kBlack || colour[p] == kWhite) {
            margin += colour[p] == kBlack ? 1 : -1;
            if (owners) (*owners)[p] = colour[p];
        }
        if (colour[p] != kEmpty || seen[p]) continue;
        // Flood one empty region, noting its cells and the colours around it.
        int size = 0, touched = 0, top = 0;
        todo[top++] = p;
        seen[p] = true;
        while (top > 0) {
            const int q = todo[--top];
            region[size++] = q;
            for (int d : kNeighbours) {
                const int n = q + d;
                if (colour[n] == kEmpty && !seen[n]) {
                    seen[n] = true;
                    todo[top++] = n;
                } else if (colour[n] == kBlack || colour[n] == kWhite) {
                    touched |= colour[n];
                }
            }
        }
        if (touched != kBlack && touched != kWhite) continue;
        margin += touched == kBlack ? size : -size;
        if (owners)
            for (int i = 0; i < size; ++i) (*owners)[region[i]] = static_cast<std::uint8_t>(touched);
    }
    return margin;
}

}  // namespace search
