#include <gtest/gtest.h>

#include <algorithm>

#include "records/print_layout.h"
#include "records_support.h"
#include "support/board_fixture.h"

using namespace records;

namespace {

// A page that remembers what was drawn, page by page.
struct RecordedPage final : PageSink {
    struct Item {
        std::string kind;  // line, bar, disc, text
        int x = 0, y = 0, size = 0;
        std::string text;
        Ink ink = Ink::Black;
        bool opaque = false;
        int page = 0;
    };
    std::vector<Item> items;
    int page = 0;

    void line(int x1, int y1, int, int) override { items.push_back({"line", x1, y1, 0, {}, Ink::Black, false, page}); }
    // A bar keeps its left, top and (as its size) right edge.
    void bar(int l, int t, int r, int) override { items.push_back({"bar", l, t, r, {}, Ink::Black, false, page}); }
    void disc(int cx, int cy, int r, Ink fill) override { items.push_back({"disc", cx, cy, r, {}, fill, false, page}); }
    void text(int x, int y, int size, std::string_view t, Ink ink, bool opaque) override {
        items.push_back({"text", x, y, size, std::string(t), ink, opaque, page});
    }
    void newPage() override { ++page; }

    int count(const std::string& kind) const {
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Item& i) { return i.kind == kind; }));
    }
    // The stone (radius 90) drawn at (x, y) on `onPage`, with its number; nullptr when none.
    const Item* stoneAt(int x, int y, int onPage = 0) const {
        for (const auto& i : items)
            if (i.kind == "disc" && i.size == 90 && i.x == x && i.y == y && i.page == onPage) return &i;
        return nullptr;
    }
    // A narrow upright bar (a bracket's stroke) below the grid, with its left edge in
    // [from, to) on `onPage`; the grid's frame bars stand above 2410.
    const Item* uprightBetween(int from, int to, int onPage = 0) const {
        for (const auto& i : items)
            if (i.kind == "bar" && i.x >= from && i.x < to && i.page == onPage && i.size - i.x < 20 &&
                (onPage > 0 || i.y > 2410))
                return &i;
        return nullptr;
    }
    // The first text item equal to `t`; nullptr when none.
    const Item* findText(const std::string& t) const {
        for (const auto& i : items)
            if (i.kind == "text" && i.text == t) return &i;
        return nullptr;
    }
};

int gridX(int p) { return (p / 21) * 200 - 750; }
int gridY(int p) { return (p % 21) * 200 - 400; }

// A game of n moves on points no two of which touch, with `reuse` entries (move, earlier move)
// putting a later move on an earlier move's point, and passes at the given moves.
std::unique_ptr<rules::GameState> gameWith(int n, std::vector<std::pair<int, int>> reuse, std::vector<int> passes = {}) {
    auto g = fixture::newGame();
    auto points = recordtest::apartPoints(41);
    std::vector<int> moves;
    for (int i = 1; i <= n; ++i) moves.push_back(points[(i - 1) % 41]);
    for (auto [later, first] : reuse) moves[later - 1] = moves[first - 1];
    for (int i : passes) moves[i - 1] = 0;
    recordtest::setMoves(*g, moves);
    return g;
}

}  // namespace

TEST(PrintLayout, ListPositionsFourToARow) {
    struct Case { int k, x, y; };
    for (const Case& c : {Case{1, 340, 0}, Case{2, 832, 0}, Case{4, 1816, 0}, Case{5, 340, 228}, Case{8, 1816, 228},
                          Case{12, 1816, 456}, Case{13, 340, 684}}) {
        EXPECT_EQ(listPosition(c.k), std::make_pair(c.x, c.y)) << c.k;
    }
}

TEST(PrintLayout, GridHasNumbersLinesFrameAndStarPoints) {
    RecordedPage page;
    printGrid(page);
    EXPECT_EQ(page.count("line"), 18);
    EXPECT_EQ(page.count("bar"), 4);
    EXPECT_EQ(page.count("disc"), 4);
    EXPECT_EQ(page.count("text"), 18);
    ASSERT_NE(page.findText("9"), nullptr);
    EXPECT_EQ(page.findText("9")->x, 2024);
    EXPECT_EQ(page.findText("9")->y, 602);
}

TEST(PrintLayout, StoneNumbersChangeSizeWithTheirDigits) {
    struct Case { int c, number, size, dx, dy; };
    for (const Case& c : {Case{rules::BLACK, 5, 30, -35, -62}, Case{rules::WHITE, 42, 24, -52, -50},
                          Case{rules::BLACK, 123, 18, -58, -35}}) {
        RecordedPage page;
        printStone(page, c.c, c.number, 1000, 1000);
        ASSERT_EQ(page.items.size(), 2u);
        EXPECT_EQ(page.items[0].ink, c.c == rules::BLACK ? Ink::Black : Ink::White);
        const auto& t = page.items[1];
        EXPECT_EQ(t.text, std::to_string(c.number));
        EXPECT_EQ(t.size, c.size);
        EXPECT_EQ(t.x, 1000 + c.dx);
        EXPECT_EQ(t.y, 1000 + c.dy);
        EXPECT_EQ(t.ink, c.c == rules::BLACK ? Ink::White : Ink::Black);
        EXPECT_EQ(t.opaque, c.c != rules::BLACK);  // black numbers on a white background only on white stones
    }
}

TEST(PrintLayout, HeaderShowsDatePlayersHandicapAndResult) {
    auto g = gameWith(30, {});
    g->blackName = "山田";
    g->whiteName = "碁丸";
    g->resultText = "黒3目半勝";
    for (auto [handicap, text] : {std::pair{0, "互先 (コミ5目半)"}, {1, "定 先"}, {4, "置碁  4 子局"}}) {
        g->handicap = handicap;
        RecordedPage page;
        printRecordLayout(*g, page, printDateText(2024, 5, 3));
        EXPECT_EQ(g->handicapText, text);
        for (const char* t : {"2024年5月3日", "黒番 ： 山田", "白番 ： 碁丸", "30手 ： 黒3目半勝", "総譜 ( 1 - 30 )", text})
            EXPECT_NE(page.findText(t), nullptr) << t;
        EXPECT_EQ(page.findText("30手 ： 黒3目半勝")->x, 1070);
    }
}

TEST(PrintLayout, MoveOnTheReusedPointOfACapturedStoneGoesToTheList) {
    auto g = gameWith(25, {{20, 5}});
    const int p = g->moveList[5];
    RecordedPage page;
    EXPECT_EQ(printRecordLayout(*g, page, "d"), 1);
    const auto* onGrid = page.stoneAt(gridX(p), gridY(p));
    ASSERT_NE(onGrid, nullptr);
    EXPECT_EQ(std::count_if(page.items.begin(), page.items.end(),
                            [&](const auto& i) { return i.kind == "disc" && i.x == gridX(p) && i.y == gridY(p); }),
              1);  // only stone 5 stands on its point
    ASSERT_NE(page.stoneAt(340, 2644), nullptr);
    EXPECT_EQ(page.stoneAt(340, 2644)->ink, Ink::White);  // move 20 is white
    ASSERT_NE(page.stoneAt(554, 2644), nullptr);          // stone 5 inside the brackets
    EXPECT_EQ(page.stoneAt(554, 2644)->ink, Ink::Black);
    // The bracket strokes stand clear of both stones: the left one between the list stone
    // (340 + 90) and the inner stone (554 - 90), the right one beyond the inner stone.
    const auto* left = page.uprightBetween(340 + 90, 554 - 90);
    ASSERT_NE(left, nullptr);
    EXPECT_LT(left->size, 554 - 90);
    EXPECT_EQ(left->y, 2644 - 86);
    EXPECT_NE(page.uprightBetween(554 + 90, 554 + 130), nullptr);
    EXPECT_EQ(page.findText("["), nullptr) << "no font glyph that could run into the stones";
    EXPECT_NE(page.findText("20"), nullptr);
}

TEST(PrintLayout, ReuseWithinTheFirstEightMovesIsDrawnOnTheGrid) {
    auto g = gameWith(10, {{7, 3}});
    const int p = g->moveList[3];
    RecordedPage page;
    printRecordLayout(*g, page, "d");
    EXPECT_EQ(std::count_if(page.items.begin(), page.items.end(),
                            [&](const auto& i) { return i.kind == "disc" && i.x == gridX(p) && i.y == gridY(p); }),
              2);
    EXPECT_EQ(page.uprightBetween(0, 2480), nullptr) << "no list entry: no brackets";
}

TEST(PrintLayout, PassesAreListedWithTheirWord) {
    auto g = gameWith(12, {}, {11, 12});
    RecordedPage page;
    printRecordLayout(*g, page, "d");
    const auto lists = buildPrintLists(*g);
    EXPECT_EQ(lists.earlier[11], 0);
    ASSERT_NE(page.stoneAt(340, 2644), nullptr);
    ASSERT_NE(page.stoneAt(832, 2644), nullptr);
    const auto* word = page.findText("パス");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->x, 340 + 214 - 83);  // centred between the brackets
    EXPECT_EQ(word->y, 2644 - 42);
    EXPECT_EQ(word->size, 20);
}

TEST(PrintLayout, TwelveEntriesFitOnePageAndAThirteenthStartsTheSecond) {
    std::vector<int> passes;
    for (int i = 21; i <= 32; ++i) passes.push_back(i);
    auto twelve = gameWith(32, {}, passes);
    RecordedPage one;
    EXPECT_EQ(printRecordLayout(*twelve, one, "d"), 1);
    EXPECT_EQ(one.findText("棋譜ページ２に続く....."), nullptr);
    EXPECT_NE(one.stoneAt(1816, 2644 + 456), nullptr);  // entry 12

    passes.push_back(33);
    auto thirteen = gameWith(33, {}, passes);
    RecordedPage two;
    EXPECT_EQ(printRecordLayout(*thirteen, two, "d"), 2);
    ASSERT_NE(two.findText("棋譜ページ２に続く....."), nullptr);
    EXPECT_EQ(two.findText("棋譜ページ２に続く.....")->page, 0);
    ASSERT_NE(two.stoneAt(340, 200, 1), nullptr);  // move 33 is entry 1 of page 2
    EXPECT_NE(two.findText("パス"), nullptr);
    const auto* end = two.findText("----------------- 棋譜ページ ２ -----------------");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->page, 1);
    EXPECT_EQ(end->y, 400);
    // Brackets on the second page stand 205 units to the right, still clear of the list stone.
    const auto* shifted = two.uprightBetween(340 + 90, 340 + 205 - 90, 1);
    ASSERT_NE(shifted, nullptr);
    EXPECT_EQ(shifted->x, 340 + 205 - 112);
}

TEST(PrintLayout, ManyEntriesContinueOnFurtherPagesInsteadOfRunningOffThePage) {
    std::vector<int> passes;
    for (int i = 41; i <= 240; ++i) passes.push_back(i);
    auto g = gameWith(240, {}, passes);
    RecordedPage page;
    const int pages = printRecordLayout(*g, page, "d");
    EXPECT_GT(pages, 2);
    for (const auto& i : page.items) EXPECT_LE(i.y, 3300) << i.kind << " " << i.text;
}
