#pragma once
// The settings of the strong levels, in one place: thinking time per move, threads,
// when the program resigns, and the constants of the tree search.

namespace search {

// The levels played by the tree search; 1..7 are the rule-based player's.
inline constexpr int kFirstSearchLevel = 8;
inline constexpr int kTopLevel = 9;

struct SearchSettings {
    int moveTimeMs = 1000;        // thinking time per move
    int minPlayouts = 1000;       // on a busy machine the search goes on until it made these ...
    int longestMoveTimes = 5;     // ... but not longer than this many thinking times
    int threads = 0;              // search threads; 0 = one per core of the machine
    double resignBelow = 0.05;    // resign when the best move wins less often than this ...
    int resignMinPlayouts = 5000; // ... after at least this many playouts
    int resignMinMove = 20;       // ... and not before this move number
    double settledOwnership = 0.9;  // a point is settled when one side owns it this often
    double decidedWinRate = 0.85;   // the game is decided when a side wins this often
    int passCheckMs = 150;        // after the opponent's pass, a short search first checks a pass
    int passMinVisits = 30;       // after the opponent's pass, root moves with fewer visits are not compared
    double passRateMargin = 0.05; // win rates closer than this count as equal when choosing to pass
};

// True for the levels played by the tree search.
constexpr bool isSearchLevel(int level) { return level >= kFirstSearchLevel && level <= kTopLevel; }

// Level 8 thinks about one second a move, level 9 about three seconds.
constexpr SearchSettings settingsForLevel(int level) {
    SearchSettings s;
    s.moveTimeMs = level >= kTopLevel ? 3000 : 1000;
    return s;
}

// Constants of the tree search.
inline constexpr int kExpandAfterVisits = 8;     // a leaf grows its children after this many visits
inline constexpr double kRaveBias = 1.0 / 3000;  // how fast the all-moves-as-first values fade
inline constexpr double kExploration = 0.05;     // the upper-confidence term's weight
inline constexpr int kNodeCapacity = 1 << 20;    // nodes of one tree (two trees are kept for reuse)
// When both sides pass in the tree, the game is counted as a referee would: a stone is
// dead when the other side owns its point in this share of light playouts from the root.
inline constexpr double kDeadOwnership = 0.7;
inline constexpr int kSettledPlayouts = 512;     // the playouts that judge it, once per root

}  // namespace search
