// The count at the end of a game reached in the search tree: dead stones, as the
// playouts from the position show them, are taken off before counting, and a game
// with a stone whose life is not known is not counted at all.

#include <gtest/gtest.h>

#include "engine/search/game_bridge.h"
#include "engine/search/referee_count.h"
#include "engine/search/settings.h"
#include "rules/moves.h"
#include "search/end_positions.h"
#include "support/board_fixture.h"

using namespace search;
using namespace end_positions;

namespace {

struct Counted {
    const char* name;
    const char* board;
    bool counted;     // every stone's life is known
    int asItStands;   // black's area margin with every stone alive
    int byReferee;    // and with the dead stones taken off
};

const Counted kCounted[] = {
    {"nothing dead", kFinished, true, 45 - 36, 45 - 36},
    // The light playouts make the lone stone live in white's wide area too often for
    // its life to be known: such a game is played out, not counted.
    {"one stone in white's area", kFinishedWithDeadStone, false, 0, 0},
    {"a dead group in white's area", kDeadGroupInside, true, 45 - 36, 36 - 45},
    {"an open game",
     ". . . . . . . . ."
     ". . . . . . . . ."
     ". . X . . . O . ."
     ". . . . . . . . ."
     ". . . . X . . . ."
     ". . . . . . . . ."
     ". . O . . . X . ."
     ". . . . . . . . ."
     ". . . . . . . . .",
     false, 0, 0},
};

TEST(RefereeCount, TakesOffTheStonesThePlayoutsShowDead) {
    for (const Counted& c : kCounted) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board, rules::BLACK);
        const PlayoutBoard b = boardFromGame(*g);
        Rng rng(7);
        const OwnerMap settled = settledOwners(b, kSettledPlayouts, kDeadOwnership, rng);
        int margin = 12345;
        OwnerMap owners{};
        ASSERT_EQ(refereeMargin(b, settled, margin, owners), c.counted) << c.name;
        if (!c.counted) continue;
        EXPECT_EQ(b.finalAreaMargin(), c.asItStands) << c.name;
        EXPECT_EQ(margin, c.byReferee) << c.name;
        // The owners agree with the margin, and a dead stone's point is the other side's.
        int black = 0, white = 0;
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                const int o = owners[cellAt(x, y)];
                black += o == kBlack;
                white += o == kWhite;
                if (b.cell(cellAt(x, y)) != kEmpty && settled[cellAt(x, y)] != b.cell(cellAt(x, y))) {
                    EXPECT_EQ(o, otherColour(b.cell(cellAt(x, y)))) << c.name << " cell " << cellAt(x, y);
                }
            }
        EXPECT_EQ(black - white, margin) << c.name;
    }
}

// Passes made before the position do not stop its playouts at once: with white's pass
// just made, black's dead group is still seen dead.
TEST(RefereeCount, JudgesThePositionAfterAPass) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kDeadGroupInside, rules::WHITE, fixture::at(9, 1));
    rules::humanPass(*g);
    PlayoutBoard b = boardFromGame(*g);
    ASSERT_EQ(b.passes(), 1);
    Rng rng(11);
    const OwnerMap settled = settledOwners(b, kSettledPlayouts, kDeadOwnership, rng);
    EXPECT_EQ(settled[cellAt(6, 4)], kWhite);  // a stone of the dead group
    EXPECT_EQ(settled[cellAt(7, 5)], kWhite);  // its eye
    EXPECT_EQ(settled[cellAt(1, 1)], kBlack);
}

struct GameEnd {
    const char* name;
    const char* board;
    bool bothPassed;  // black answers white's pass with a pass as well
    bool counted;
    int margin;       // when counted
};

const GameEnd kGameEnds[] = {
    {"two passes, every stone's life known", kDeadGroupInside, true, true, 36 - 45},
    {"one pass only", kDeadGroupInside, false, false, 0},
    {"two passes in an open game", kCounted[3].board, true, false, 0},
};

// The end of a game reached in the search tree: two passes are counted by the referee
// when every stone's life is known; otherwise the game is played out to its end.
TEST(RefereeCount, EndsTheTreesGameByCountOnlyWhenEveryStonesLifeIsKnown) {
    for (const GameEnd& c : kGameEnds) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.board, rules::WHITE, fixture::at(9, 1));
        rules::humanPass(*g);  // white passes: black to move
        const PlayoutBoard root = boardFromGame(*g);
        Rng rng(5);
        const OwnerMap settled = settledOwners(root, kSettledPlayouts, kDeadOwnership, rng);
        PlayoutBoard b = root;
        if (c.bothPassed) b.play(kPass);
        ASSERT_EQ(b.passes(), c.bothPassed ? 2 : 1) << c.name;
        FirstPlays firstPlays{};
        OwnerMap owners{};
        bool counted = !c.counted;
        const int margin = gameEndMargin(b, settled, rng, firstPlays, owners, counted);
        ASSERT_EQ(counted, c.counted) << c.name;
        if (counted) {
            EXPECT_EQ(margin, c.margin) << c.name;
            continue;
        }
        // Played out: stones were added and the game ran to its two passes.
        int played = 0;
        for (int p = 0; p < kCells; ++p) played += firstPlays[p] != 0;
        EXPECT_GT(played, 0) << c.name;
        EXPECT_EQ(b.passes(), 2) << c.name;
        EXPECT_EQ(margin, b.areaMargin()) << c.name;
    }
}

}  // namespace
