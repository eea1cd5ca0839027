/*
 * Keeps a 9x9 Go position in cells_, indexed (y - 1) * 9 + x, so E5 (x 4, y 5) is cell 40,
 * together with the one point a simple ko forbids. play places a stone, removes neighbouring enemy
 * strings left without a liberty and records a new ko point. isLegal tries the move on a copy, and
 * randomMove draws among the legal moves that do not fill an own eye. collect's flood fill serves
 * both the capture test and the suicide test. parseMove and moveName convert between Move and GTP
 * vertices, whose column letters skip I.
 */
#include "referee_board.h"

#include <cctype>

namespace referee {

namespace {
const std::string kColumns = "ABCDEFGHJ";
}

std::vector<int> Board::neighbours(int i) const {
    std::vector<int> out;
    const int x = i % 9, y = i / 9;
    if (x > 0) out.push_back(i - 1);
    if (x < 8) out.push_back(i + 1);
    if (y > 0) out.push_back(i - 9);
    if (y < 8) out.push_back(i + 9);
    return out;
}

void Board::collect(int i, std::vector<int>& stones, bool& hasLiberty) const {
    // Iterative flood fill over stones of i's colour, with seen keeping each stone to one visit;
    // any empty neighbour of the string sets hasLiberty.
    std::vector<bool> seen(81, false);
    std::vector<int> todo{i};
    seen[i] = true;
    stones.clear();
    hasLiberty = false;
    while (!todo.empty()) {
        const int s = todo.back();
        todo.pop_back();
        stones.push_back(s);
        for (int n : neighbours(s)) {
            if (cells_[n] == kEmpty) hasLiberty = true;
            if (cells_[n] == cells_[i] && !seen[n]) {
                seen[n] = true;
                todo.push_back(n);
            }
        }
    }
}

bool Board::isLegal(int colour, Move m) const {
    if (m.isPass()) return true;
    const int i = index(m.x, m.y);
    // play clears koPoint_ every time, so the ko point only forbids the move right after the
    // capture.
    if (cells_[i] != kEmpty || i == koPoint_) return false;
    Board trial = *this;
    trial.cells_[i] = colour;
    std::vector<int> stones;
    bool liberty = false;
    for (int n : trial.neighbours(i)) {
        if (trial.cells_[n] != 3 - colour) continue;
        trial.collect(n, stones, liberty);
        if (!liberty) return true;  // captures, so it has a liberty afterwards
    }
    // Without a capture, the move is legal only if its own string keeps a liberty; otherwise it is
    // suicide.
    trial.collect(i, stones, liberty);
    return liberty;
}

int Board::play(int colour, Move m) {
    koPoint_ = -1;
    if (m.isPass()) return 0;
    const int i = index(m.x, m.y);
    cells_[i] = colour;
    int captured = 0, lastCaptured = -1;
    std::vector<int> stones;
    bool liberty = false;
    for (int n : neighbours(i)) {
        if (cells_[n] != 3 - colour) continue;
        collect(n, stones, liberty);
        if (liberty) continue;
        for (int s : stones) cells_[s] = kEmpty;
        captured += static_cast<int>(stones.size());
        lastCaptured = stones.front();
    }
    collect(i, stones, liberty);
    int liberties = 0;
    for (int n : neighbours(i)) liberties += cells_[n] == kEmpty;
    // Simple ko: exactly one stone was captured, by a lone stone whose only liberty is the
    // captured point, so retaking there at once is barred.
    if (captured == 1 && stones.size() == 1 && liberties == 1) koPoint_ = lastCaptured;
    return captured;
}

bool Board::isOwnEye(int colour, int i) const {
    for (int n : neighbours(i))
        if (cells_[n] != colour) return false;
    return true;
}

Move Board::randomMove(int colour, std::mt19937& rng) const {
    std::vector<Move> moves;
    for (int y = 1; y <= 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (isLegal(colour, {x, y}) && !isOwnEye(colour, index(x, y))) moves.push_back({x, y});
    // With no candidate the default Move is returned, which is a pass.
    if (moves.empty()) return {};
    return moves[rng() % moves.size()];
}

std::string Board::picture() const {
    std::string out;
    for (int y = 9; y >= 1; --y) {
        for (int x = 0; x < 9; ++x) {
            const int v = at(x, y);
            out += v == kBlack ? 'X' : v == kWhite ? 'O' : '.';
            out += x < 8 ? " " : "\n";
        }
    }
    return out;
}

bool parseMove(const std::string& text, Move& m) {
    std::string t;
    for (char c : text) t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t == "PASS") {
        m = {};
        return true;
    }
    // Only two characters pass, so rows are 1..9. For example, "j9" is uppercased to J9 and gives
    // x 8, y 9.
    if (t.size() != 2 || kColumns.find(t[0]) == std::string::npos || t[1] < '1' || t[1] > '9') return false;
    m = {static_cast<int>(kColumns.find(t[0])), t[1] - '0'};
    return true;
}

std::string moveName(Move m) {
    if (m.isPass()) return "pass";
    return std::string(1, kColumns[m.x]) + std::to_string(m.y);
}

}  // namespace referee
