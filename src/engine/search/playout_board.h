#pragma once
// A compact 9x9 board made for fast playouts: an 11x11 grid with a one-cell edge,
// strings kept as circular stone lists with liberty bit sets, simple ko and no
// suicide, the same rules as the program's own board. Copying it is a plain memcpy.

#include <array>
#include <cstdint>

namespace search {

inline constexpr int kStride = 11;         // cells per grid row, edge included
inline constexpr int kCells = kStride * kStride;
inline constexpr int kBoardPoints = 81;
inline constexpr int kPass = 0;            // the pass; cell 0 is an edge cell, never a move

// Cell contents. The opponent of colour c (1 or 2) is 3 - c.
enum Cell : std::uint8_t { kEmpty = 0, kBlack = 1, kWhite = 2, kEdge = 3 };
constexpr int otherColour(int c) { return 3 - c; }

// Neighbour offsets in the order the board walks them, and the diagonals.
inline constexpr std::array<int, 4> kNeighbours{kStride, -kStride, 1, -1};
inline constexpr std::array<int, 4> kDiagonals{kStride - 1, kStride + 1, -kStride - 1, -kStride + 1};
// The eight cells around a point, row by row from the top-left (centre left out): the
// order of the two-bit fields of a neighbourhood code. It reads the same backwards
// negated, so the cell p is field 7 - i of the code of p + kRing[i].
inline constexpr std::array<int, 8> kRing{-kStride - 1, -kStride, -kStride + 1, -1, 1, kStride - 1, kStride, kStride + 1};

// The cell of the 9x9 point in column x and row y, both 1..9.
constexpr int cellAt(int x, int y) { return y * kStride + x; }

// The fields of a neighbourhood code that hold kEmpty: bit 2i set for field i.
constexpr int emptyFieldBits(int code) { return ~(code | code >> 1) & 0x5555; }
// The fields of a neighbourhood code that hold colour c, in the same form.
constexpr int colourFieldBits(int code, int c) { return emptyFieldBits(code ^ (c * 0x5555)); }
// The bits of emptyFieldBits for the four orthogonal neighbours (kRing 1, 3, 4 and 6).
inline constexpr int kOrthogonalFieldBits = 1 << 2 | 1 << 6 | 1 << 8 | 1 << 12;

// A set of cells as 128 bits: the liberties of one string.
struct CellSet {
    std::uint64_t bits[2]{0, 0};

    void add(int p) { bits[p >> 6] |= std::uint64_t{1} << (p & 63); }
    void remove(int p) { bits[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }
    bool has(int p) const { return (bits[p >> 6] >> (p & 63)) & 1; }
    void merge(const CellSet& o) { bits[0] |= o.bits[0]; bits[1] |= o.bits[1]; }
    int count() const { return __builtin_popcountll(bits[0]) + __builtin_popcountll(bits[1]); }
    // Cheaper than count() where only none, one or more matters.
    bool none() const { return (bits[0] | bits[1]) == 0; }
    bool single() const {
        // Without branches: the playouts ask this for every string next to a move.
        const std::uint64_t a = bits[0], b = bits[1];
        const bool some = (a | b) != 0;
        const bool severalInOneWord = ((a & (a - 1)) | (b & (b - 1))) != 0;
        const bool inBothWords = (a != 0) & (b != 0);
        return some & !severalInOneWord & !inBothWords;
    }
    // The lowest cell of the set; the set must not be empty.
    int first() const { return bits[0] ? __builtin_ctzll(bits[0]) : 64 + __builtin_ctzll(bits[1]); }
};

class PlayoutBoard {
public:
    PlayoutBoard() { clear(); }

    // An empty board, black to move.
    void clear();
    // Puts a stone of colour c on the empty cell p without captures (setting up a
    // position); strings and liberties are kept right.
    void place(int p, int c);
    // Sets the side to move and the cell it may not retake (0 = none).
    void setTurn(int toMove, int ko) { toMove_ = toMove; ko_ = ko; }
    // Sets the last move and the number of passes in a row before it (for patterns and the end).
    void setHistory(int lastMove, int passes) { lastMove_ = lastMove; passes_ = passes; }

    // True when the side to move may play on p (empty, not the ko cell, not suicide).
    bool isLegal(int p) const;
    // Plays a legal move (or kPass) for the side to move, with captures and ko.
    void play(int p);

    int toMove() const { return toMove_; }
    int ko() const { return ko_; }
    int lastMove() const { return lastMove_; }
    int passes() const { return passes_; }
    int cell(int p) const { return colour_[p]; }
    int emptyCount() const { return emptyCount_; }
    int emptyAt(int i) const { return empties_[i]; }
    // The string of the stone on p: its liberty count, one liberty, and its size.
    int liberties(int p) const { return libs_[head_[p]].count(); }
    bool inAtari(int p) const { return libs_[head_[p]].single(); }
    int someLiberty(int p) const { return libs_[head_[p]].first(); }
    int stringSize(int p) const { return size_[head_[p]]; }
    int stringHead(int p) const { return head_[p]; }
    int nextStone(int p) const { return next_[p]; }

    // The neighbourhood code of cell p (1..9 in both directions): two bits (kEmpty,
    // kBlack, kWhite, kEdge) for each cell of kRing, kept up to date by every move.
    int neighbourhood(int p) const { return codes_[p]; }
    // The cells of kRing around p that are empty, as emptyFieldBits.
    int emptyRing(int p) const { return emptyFieldBits(codes_[p]); }
    // The cells of kRing around p that hold colour c, in the same form.
    int colourRing(int p, int c) const { return colourFieldBits(codes_[p], c); }

    // True when p is an eye of colour c: its neighbours are c's stones or the edge, and
    // at most one diagonal (none at the edge) is the opponent's.
    bool isEye(int p, int c) const;
    // The liberties colour c's string would have after a stone on the empty p, not
    // counting captures, as 0, 1 or 2 (two or more); `stones` gets its size. Used to
    // spot self-atari.
    int libertiesAfter(int p, int c, int& stones) const;
    // True when a stone of colour c on p would capture an opponent string.
    bool captures(int p, int c) const;
    // Black's area minus white's: stones plus empty cells bordered by one colour only.
    int areaMargin() const;
    // Who owns cell p by area at the end of a playout: kBlack, kWhite or kEmpty.
    int areaOwner(int p) const;
    // Black's area minus white's when the game stops now: stones plus every empty region
    // that touches stones of one colour only. The stones on the cells of `removed` are
    // taken off first as dead (none by default: every stone counts as alive). When
    // `owners` is given it gets each cell's owner by that count (kEmpty for neutral).
    int finalAreaMargin(const CellSet& removed = {}, std::array<std::uint8_t, kCells>* owners = nullptr) const;

private:
    void addEmpty(int p);
    void removeEmpty(int p);
    void removeString(int p);
    void joinStrings(int a, int b);
    void setCell(int p, int v);

    std::array<std::uint8_t, kCells> colour_{};
    std::array<std::uint16_t, kCells> codes_{};  // neighbourhood codes, right for cells 1..9
    std::array<std::uint8_t, kCells> head_{};   // the string's head cell, for stones
    std::array<std::uint8_t, kCells> next_{};   // the next stone of the same string (circular)
    std::array<std::uint8_t, kCells> size_{};   // stones, kept at the head
    std::array<CellSet, kCells> libs_{};        // liberties, kept at the head
    std::array<std::uint8_t, kCells> empties_{};
    std::array<std::uint8_t, kCells> emptyIndex_{};
    int emptyCount_ = 0;
    int toMove_ = kBlack;
    int ko_ = 0;
    int lastMove_ = kPass;
    int passes_ = 0;
};

}  // namespace search
