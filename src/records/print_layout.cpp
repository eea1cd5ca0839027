#include "records/print_layout.h"

#include <algorithm>

namespace records {
namespace {

constexpr int kFirstPageEntries = 12;
constexpr int kFirstPageListTop = 2644;  // vertical offset of the list on the first page
constexpr int kNextPageListTop = 200;    // and on the following pages
constexpr int kNextPageLastTop = 3000;   // the lowest entry row on a following page
// Brackets around a listed entry's inner stone (radius 90): strokes 7 units thick whose
// outer edge is 112 units from the inner stone's centre, so that they clear it by 15 units
// and clear the list stone before them (its centre 214 units, on later pages 205, to the
// left) by at least 3; the ticks reach 94 units from the centre, beside the stone's top
// and bottom.
constexpr int kBracketOuter = 112;
constexpr int kBracketStroke = 7;
constexpr int kBracketTickEnd = 94;
constexpr int kBracketHalfHeight = 86;

// Grid position of board point p.
int gridX(int p) { return (p / 21) * 200 - 750; }
int gridY(int p) { return (p % 21) * 200 - 400; }

// Prints list entry k of move i at vertical offset `top`, brackets `shift` to the right.
// Returns the entry's y.
int printListEntry(PageSink& page, const rules::GameState& g, const PrintLists& lists, int i, int k, int top,
                   int shift) {
    auto [x, y] = listPosition(k);
    y += top;
    printStone(page, lists.colour[i], i, x, y);
    x += shift;
    printBrackets(page, x, y);
    if (g.moveList[i] != 0) printStone(page, lists.colour[lists.earlier[i]], lists.earlier[i], x, y);
    else printPassWord(page, x, y);
    return y;
}

// True when move i goes to the list instead of the grid.
bool isListed(const rules::GameState& g, const PrintLists& lists, int i) {
    return g.moveList[i] == 0 || lists.earlier[i] != 0;
}

}  // namespace

PrintLists buildPrintLists(const rules::GameState& g) {
    const int n = g.moveCount;
    PrintLists lists{std::vector<int>(n + 1, 0), std::vector<int>(n + 1, 0)};
    for (int i = 1; i <= n; ++i) {
        if (g.handicap < 2) lists.colour[i] = i % 2 == 1 ? rules::BLACK : rules::WHITE;
        else if (i <= g.handicap) lists.colour[i] = rules::BLACK;
        else lists.colour[i] = (i - g.handicap) % 2 == 0 ? rules::BLACK : rules::WHITE;
        const int p = g.moveList[i];
        if (p == 0 || i - 1 <= 7) continue;
        for (int j = 1; j <= i - 2; ++j) {
            if (g.moveList[j] == p) {
                lists.earlier[i] = j;
                break;
            }
        }
    }
    return lists;
}

std::string printHandicapText(int handicap) {
    if (handicap == 0) return "互先 (コミ5目半)";
    if (handicap == 1) return "定 先";
    return "置碁  " + std::to_string(handicap) + " 子局";
}

std::string printDateText(int year, int month, int day) {
    return std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::pair<int, int> listPosition(int k) {
    const int column = k % 4 == 0 ? 4 : k % 4;
    const int row = k % 4 == 0 ? k / 4 - 1 : k / 4;
    return {492 * column - 152, 228 * row};
}

void printGrid(PageSink& page) {
    for (int k = 1; k <= 9; ++k) {
        page.text(200 * k + 224, 602, 25, std::to_string(k), Ink::Black, false);
        page.text(280, 200 * k + 544, 25, std::to_string(k), Ink::Black, false);
    }
    for (int v = 800; v <= 2400; v += 200) page.line(450, v, 2050, v);
    for (int v = 450; v <= 2050; v += 200) page.line(v, 800, v, 2400);
    page.bar(440, 790, 450, 2400);
    page.bar(440, 790, 2050, 800);
    page.bar(440, 2400, 2060, 2410);
    page.bar(2050, 790, 2060, 2410);
    for (auto [x, y] : {std::pair{850, 1200}, {850, 2000}, {1650, 1200}, {1650, 2000}}) page.disc(x, y, 16, Ink::Black);
}

void printHeader(const rules::GameState& g, PageSink& page, std::string_view date) {
    const std::string n = std::to_string(g.moveCount);
    page.text(200, 50, 18, date, Ink::Black, false);
    page.text(200, 165, 16, "黒番 ： " + g.blackName, Ink::Black, false);
    page.text(200, 265, 16, "白番 ： " + g.whiteName, Ink::Black, false);
    page.text(200, 380, 16, g.handicapText, Ink::Black, false);
    page.text(1070, 165, 16, n + "手 ： " + g.resultText, Ink::Black, false);
    page.text(1050, 450, 14, "総譜 ( 1 - " + n + " )", Ink::Black, false);
}

void printStone(PageSink& page, int c, int number, int x, int y) {
    const bool black = c == rules::BLACK;
    page.disc(x, y, 90, black ? Ink::Black : Ink::White);
    const std::string text = std::to_string(number);
    const Ink ink = black ? Ink::White : Ink::Black;
    if (number <= 9) page.text(x - 35, y - 62, 30, text, ink, !black);
    else if (number <= 99) page.text(x - 52, y - 50, 24, text, ink, !black);
    else page.text(x - 58, y - 35, 18, text, ink, !black);
}

void printBrackets(PageSink& page, int x, int y) {
    // Drawn as strokes rather than as font glyphs, so that they stand in the narrow gap
    // between the list stone and the stone or word inside them whatever the printer's font.
    for (const int side : {-1, 1}) {
        const int outer = x + side * kBracketOuter, inner = x + side * (kBracketOuter - kBracketStroke);
        const int tick = x + side * kBracketTickEnd;
        page.bar(std::min(outer, inner), y - kBracketHalfHeight, std::max(outer, inner), y + kBracketHalfHeight);
        page.bar(std::min(outer, tick), y - kBracketHalfHeight, std::max(outer, tick), y - kBracketHalfHeight + kBracketStroke);
        page.bar(std::min(outer, tick), y + kBracketHalfHeight - kBracketStroke, std::max(outer, tick), y + kBracketHalfHeight);
    }
}

// The word is centred inside the brackets, small enough to keep clear of them.
void printPassWord(PageSink& page, int x, int y) { page.text(x - 83, y - 42, 20, "パス", Ink::Black, false); }

int printMoves(const rules::GameState& g, PageSink& page, const PrintLists& lists, std::string_view date) {
    printHeader(g, page, date);
    const int n = g.moveCount;
    int k = 0, nextStart = 0;
    for (int i = 1; i <= n; ++i) {
        const int p = g.moveList[i];
        if (!isListed(g, lists, i)) {
            printStone(page, lists.colour[i], i, gridX(p), gridY(p));
            continue;
        }
        ++k;
        if (k <= kFirstPageEntries) printListEntry(page, g, lists, i, k, kFirstPageListTop, 214);
        if (k == kFirstPageEntries + 1 && nextStart == 0) nextStart = i;
    }
    if (nextStart == 0) return 1;

    // The entries after the first twelve continue on the following pages.
    int pages = 1;
    page.text(1020, 3235, 9, "棋譜ページ２に続く.....", Ink::Black, false);
    page.newPage();
    ++pages;
    int lastY = kNextPageListTop;
    k = 0;
    for (int i = nextStart; i <= n; ++i) {
        if (!isListed(g, lists, i)) continue;
        ++k;
        if (listPosition(k).second + kNextPageListTop > kNextPageLastTop) {  // this page is full
            page.newPage();
            ++pages;
            k = 1;
        }
        lastY = printListEntry(page, g, lists, i, k, kNextPageListTop, 205);
    }
    page.text(200, lastY + 200, 20, "----------------- 棋譜ページ ２ -----------------", Ink::Black, false);
    return pages;
}

int printRecordLayout(rules::GameState& g, PageSink& page, std::string_view date) {
    const PrintLists lists = buildPrintLists(g);
    g.handicapText = printHandicapText(g.handicap);
    printGrid(page);
    return printMoves(g, page, lists, date);
}

}  // namespace records
