#pragma once
// GTP vertices and colours on the program's grid. GTP columns A..J (no I) run left to
// right and rows 1..9 bottom to top; the window draws a (rowOf) left to right and
// b (colOf) top to bottom, so column -> a and row 9 -> b = 6 ... row 1 -> b = 14.
// The GTP picture of a position is then the window's picture.

#include <optional>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace gtp {

// A parsed vertex: a board point, or 0 for "pass".
struct Vertex {
    rules::Point point = 0;
    bool isPass() const { return point == 0; }
};

// Parses "C4", "j9" or "pass" (any case); nothing for anything else, including "I5" and "Z1".
std::optional<Vertex> parseVertex(std::string_view text);

// The GTP name of a board point ("E5"), or "pass" for 0.
std::string vertexName(rules::Point p);

// The board point of GTP column index x (0 = A) and row y (1..9).
constexpr rules::Point pointOf(int x, int row) { return 21 * (6 + x) + (15 - row); }

// GTP column index 0..8 and row 1..9 of a board point.
constexpr int columnIndexOf(rules::Point p) { return p / 21 - 6; }
constexpr int rowNumberOf(rules::Point p) { return 15 - p % 21; }

// Parses "b", "black", "w", "white" (any case) into BLACK or WHITE; nothing otherwise.
std::optional<int> parseColour(std::string_view text);

// "black" or "white".
std::string colourName(int colour);

}  // namespace gtp
