#include "engine/search/patterns.h"

#include <array>
#include <string>
#include <vector>

namespace search {

namespace {

// A pattern is three rows of three cells around the move in the centre.
// X and O are stones of either colour (X the one, O the other), x "not X" and o "not O"
// (empty, the other colour or the edge), . empty, ? anything, a blank the edge.
using Shape = std::array<std::string, 3>;

const std::array<Shape, 13> kShapes{{
    {"XOX", "...", "???"},  // hane enclosing a stone
    {"XO.", "...", "?.?"},  // hane that leaves no cut
    {"XO?", "X..", "x.?"},  // bend around a stone
    {".O.", "X..", "..."},  // diagonal attachment
    {"XO?", "O.o", "?o?"},  // unprotected cut
    {"XO?", "O.X", "???"},  // cut after a peep
    {"?X?", "O.O", "ooo"},  // pushing out between two stones
    {"OX?", "o.O", "???"},  // cutting a knight's move
    {"X.?", "O.?", "   "},  // chasing along the edge
    {"OX?", "X.O", "   "},  // blocking a cut on the edge
    {"?X?", "x.O", "   "},  // blocking a connection on the edge
    {"?XO", "x.x", "   "},  // descending to the edge
    {"?OX", "X.O", "   "},  // cutting on the edge
}};

// The shape turned a quarter turn clockwise.
Shape rotated(const Shape& s) {
    Shape r = s;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) r[y][x] = s[2 - x][y];
    return r;
}

// The shape mirrored left to right.
Shape mirrored(const Shape& s) {
    Shape r = s;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) r[y][x] = s[y][2 - x];
    return r;
}

// True when the cell value v fits the pattern character ch, X being colour `x`.
bool fits(char ch, int v, int x) {
    const int o = otherColour(x);
    switch (ch) {
        case 'X': return v == x;
        case 'O': return v == o;
        case 'x': return v != x;
        case 'o': return v != o;
        case '.': return v == kEmpty;
        case ' ': return v == kEdge;
        default: return true;
    }
}

// Marks in `table` every neighbourhood code that matches the shape with X as colour x:
// the codes are built cell by cell from the values each cell of the shape allows.
void markMatches(const Shape& s, int x, std::bitset<65536>& table, int field = 0, int code = 0) {
    if (field == 8) {
        table[code] = true;
        return;
    }
    const int cellIndex = field < 4 ? field : field + 1;  // skip the centre
    const char ch = s[cellIndex / 3][cellIndex % 3];
    for (int v = kEmpty; v <= kEdge; ++v)
        if (fits(ch, v, x)) markMatches(s, x, table, field + 1, code | v << (2 * field));
}

// Every orientation of every shape.
std::vector<Shape> allOrientations() {
    std::vector<Shape> out;
    for (const Shape& base : kShapes) {
        Shape s = base;
        for (int turn = 0; turn < 4; ++turn) {
            out.push_back(s);
            out.push_back(mirrored(s));
            s = rotated(s);
        }
    }
    return out;
}

std::bitset<65536> buildTable() {
    std::bitset<65536> table;
    for (const Shape& s : allOrientations()) {
        markMatches(s, kBlack, table);
        markMatches(s, kWhite, table);
    }
    return table;
}

}  // namespace

const std::bitset<65536>& patternTable() {
    static const std::bitset<65536> table = buildTable();
    return table;
}

}  // namespace search
