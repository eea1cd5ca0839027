#pragma once
// Finished and nearly finished games for the tests of the search's count and passes.
// Each picture is nine rows of nine points (X black, O white, . empty).

namespace end_positions {

// Black owns the left five columns (with single eyes nobody can enter), white the
// right four; the game is over. Black has 45 points of area, white 36.
inline constexpr const char* kFinished =
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . .";

// kFinished with a black stone in white's area that cannot live.
inline constexpr const char* kFinishedWithDeadStone =
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . X ."
    "X . X . X O . . ."
    "X X X X X O . . ."
    "X . X . X O . . ."
    "X X X X X O . . .";

// Black's eight-stone group inside white's area has one eye and no liberty besides it:
// white takes it whenever it likes. Counted as the board stands black has 45 points
// and white 36; with the dead group taken off black has 36 and white 45.
inline constexpr const char* kDeadGroupInside =
    "X X X X O . . . ."
    "X . X X O . . . ."
    "X X X X O O O O O"
    "X . X X O X X X O"
    "X X X X O X . X O"
    "X . X X O X X X O"
    "X X X X O O O O O"
    "X . X X O . . . ."
    "X X X X O . . . .";

}  // namespace end_positions
