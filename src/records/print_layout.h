#pragma once
// The printed game diagram, laid out in page units on an abstract page: the layout
// was made for a page about 2,500 units wide (about 300 units to the inch); font sizes
// are points at that resolution. The window's printer scales the page and renders it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/game_state.h"

namespace records {

enum class Ink { Black, White };

// What the layout draws on. Positions are page units; text positions are the top-left
// corner of the text.
class PageSink {
public:
    virtual ~PageSink() = default;
    // A straight line in the black pen.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // A filled black rectangle from (left, top) to (right, bottom).
    virtual void bar(int left, int top, int right, int bottom) = 0;
    // A circle filled with `fill`, outlined in the black pen.
    virtual void disc(int cx, int cy, int radius, Ink fill) = 0;
    // Text in the Mincho face; `opaqueWhite` paints a white background behind it.
    virtual void text(int x, int y, int pointSize, std::string_view utf8, Ink ink, bool opaqueWhite) = 0;
    // Ends the page and starts the next one.
    virtual void newPage() = 0;
};

// The work lists of the diagram, indexed by move number 1..n (index 0 unused).
struct PrintLists {
    std::vector<int> colour;   // BLACK or WHITE by move number and handicap
    std::vector<int> earlier;  // first earlier move on the same point (from move 9 on), else 0
};

// The print job's title.
inline constexpr std::string_view kPrintTitle = "碁丸  棋譜印刷";

// Builds the colour and earlier-move lists of moves 1..moveCount.
PrintLists buildPrintLists(const rules::GameState& g);

// The handicap line of the printed header.
std::string printHandicapText(int handicap);

// The printed date: four-digit year, 年, month, 月, day, 日 (no leading zeros).
std::string printDateText(int year, int month, int day);

// Position of list entry k (1-based) before the page's vertical offset: four per row.
std::pair<int, int> listPosition(int k);

// The numbered grid lines, frame and star points.
void printGrid(PageSink& page);

// Date, players, handicap text, move count with result, and the diagram's title.
void printHeader(const rules::GameState& g, PageSink& page, std::string_view date);

// A stone of colour c with its move number centred on (x, y).
void printStone(PageSink& page, int c, int number, int x, int y);

// The brackets around a list entry's earlier stone or pass word.
void printBrackets(PageSink& page, int x, int y);

// The word for a pass inside the brackets.
void printPassWord(PageSink& page, int x, int y);

// Header, stones on the grid, and the list of passes and moves on reused points
// (12 on the first page, the rest on following pages). Returns the number of pages.
int printMoves(const rules::GameState& g, PageSink& page, const PrintLists& lists, std::string_view date);

// The whole diagram of the game's moves: sets handicapText for printing, draws every
// page and returns the page count.
int printRecordLayout(rules::GameState& g, PageSink& page, std::string_view date);

}  // namespace records
