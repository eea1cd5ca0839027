#pragma once
// Exhaustive local reading of one eye space: the owner's wall around it is taken as
// safe (connected, never short of liberties), the enemy may have stones inside; the
// solver reads every sequence inside the space, with the owner and with the enemy to
// move, and says whether the owner lives, dies or gets a ko, and where the vital
// points are.

#include <optional>
#include <vector>

namespace eyes {

// A board point by its lines, 1..9 from the top-left of the diagram.
struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

// An eye space on the 9x9 board: its points, and which of them hold enemy stones.
// Every board point next to the space that is not part of it is a wall stone.
struct EyeSpace {
    std::vector<Cell> points;     // orthogonally connected, at most kMaxPoints
    std::vector<Cell> attackers;  // a subset of points holding the enemy's stones
};

inline constexpr int kMaxPoints = 8;

enum class Status { Dead, Ko, Alive };

// The outcome with one side to move, and the first move that reaches it (none when
// passing, or any move, does as well).
struct Outcome {
    Status status = Status::Dead;
    std::optional<Cell> move;
};

struct Verdict {
    Outcome ownerFirst;  // the owner of the wall moves first
    Outcome enemyFirst;  // the enemy moves first
};

// Reads the space out. The enemy's stones must all have a liberty inside the space.
Verdict solveEyeSpace(const EyeSpace& space);

// The life value of a verdict for the knowledge files: 6 two eyes whoever moves,
// 4 alive or ko, 3 alive or dead by who moves first (or ko either way), 2 one eye.
int lifeValue(const Verdict& v);

// The wall: the board points next to the space that are not part of it, reading order.
std::vector<Cell> wallOf(const std::vector<Cell>& points);

// True when the points are orthogonally connected.
bool connected(const std::vector<Cell>& points);

}  // namespace eyes
