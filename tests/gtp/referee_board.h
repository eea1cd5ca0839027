#pragma once
// A plain 9x9 Go board for the tests, written apart from the program's rules so that
// it can referee the engine: captures, suicide refused, simple ko. Coordinates are
// GTP's: x 0..8 = columns A..J, y 1..9 = rows from the bottom.

#include <random>
#include <string>
#include <vector>

namespace referee {

inline constexpr int kEmpty = 0, kBlack = 1, kWhite = 2;

struct Move {
    int x = -1, y = 0;  // x = -1: pass
    bool isPass() const { return x < 0; }
};

class Board {
public:
    // True when `colour` may play `m` now (passes always may).
    bool isLegal(int colour, Move m) const;
    // Plays a legal move; returns the number of stones it captured.
    int play(int colour, Move m);
    int at(int x, int y) const { return cells_[index(x, y)]; }
    // Rows 9..1, one line each, cells as X, O and '.' separated by blanks.
    std::string picture() const;
    // A random legal move that does not fill one of the mover's own eyes; pass when none.
    Move randomMove(int colour, std::mt19937& rng) const;

private:
    static int index(int x, int y) { return (y - 1) * 9 + x; }
    std::vector<int> neighbours(int i) const;
    // Stones of the string through i, and whether it has a liberty.
    void collect(int i, std::vector<int>& stones, bool& hasLiberty) const;
    bool isOwnEye(int colour, int i) const;

    std::vector<int> cells_ = std::vector<int>(81, kEmpty);
    int koPoint_ = -1;
};

// Parses a GTP vertex ("E5", "pass"); false when it is neither.
bool parseMove(const std::string& text, Move& m);
// The GTP name of a move.
std::string moveName(Move m);

}  // namespace referee
