#include "engine/search/playout_board.h"

namespace search {

void PlayoutBoard::clear() {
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
    toMove_ = kBlack;
    ko_ = 0;
    lastMove_ = kPass;
    passes_ = 0;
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
    colour_[p] = static_cast<std::uint8_t>(c);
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
        colour_[s] = kEmpty;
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
    for (int d : kNeighbours) {
        const int v = colour_[p + d];
        if (v != c && v != kEdge) return false;
    }
    int enemy = 0;
    int edge = 0;
    for (int d : kDiagonals) {
        const int v = colour_[p + d];
        if (v == kEdge) edge = 1;
        else if (v == otherColour(c)) ++enemy;
    }
    return enemy + edge < 2;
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

int PlayoutBoard::finalAreaMargin() const {
    std::array<bool, kCells> seen{};
    std::array<int, kCells> todo{};
    int margin = 0;
    for (int p = 0; p < kCells; ++p) {
        if (colour_[p] == kBlack || colour_[p] == kWhite) margin += colour_[p] == kBlack ? 1 : -1;
        if (colour_[p] != kEmpty || seen[p]) continue;
        // Flood one empty region, noting the colours around it.
        int size = 0, touched = 0, top = 0;
        todo[top++] = p;
        seen[p] = true;
        while (top > 0) {
            const int q = todo[--top];
            ++size;
            for (int d : kNeighbours) {
                const int n = q + d;
                if (colour_[n] == kEmpty && !seen[n]) {
                    seen[n] = true;
                    todo[top++] = n;
                } else if (colour_[n] == kBlack || colour_[n] == kWhite) {
                    touched |= colour_[n];
                }
            }
        }
        margin += touched == kBlack ? size : touched == kWhite ? -size : 0;
    }
    return margin;
}

}  // namespace search
