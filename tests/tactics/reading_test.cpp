// The tactical reader on small positions: self-atari, ladders with and without a
// breaker, a wall stone in atari that lets the chased string escape, nets, and the
// guard at the end of the move list. Every call must leave the record as it was.

#include <gtest/gtest.h>

#include "engine/tactics/reading.h"
#include "platform/recording_screen.h"
#include "record_compare.h"
#include "rules/strings.h"
#include "support/board_fixture.h"

using namespace rules;
using fixture::at;
using tactics_test::copyRecord;
using tactics_test::sameRecord;

namespace {

// Black stone in atari at (3,3): extending at (3,4) leaves two liberties, (3,5) and
// (4,4), and white chases it down-right to the edge.
constexpr const char* kLadder = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// The same with a black stone at (4,6) on the ladder's path: the chase down-right
// runs into it, and a net at (4,5) leaves the net stone in atari.
constexpr const char* kLadderBreaker = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . . O . . X . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// The first picture's breaker far away at (7,7) does not help: near the top edge
// white's net at (4,5) still captures (black (4,4), white (5,4), black (3,5), white
// (3,6) drives the string along the first line).
constexpr const char* kLadderFarBreaker = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . X . .
    . . . . . . . . .
    . . . . . . . . .)";

// The same ladder, but the white wall stone (4,3) is itself in atari: when white
// ataris at (4,4) black extends to three liberties, and (3,5) is answered by (4,4).
constexpr const char* kLadderWeakWall = R"(
    . . . . . . . . .
    . . O O . . . . .
    . O X . . . . . .
    . X O . . . . . .
    . . X . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black at (4,4) with liberties (5,4) and (4,5): white's net at (5,5) holds, since
// either extension is ataried from outside and the other runs into the white wall.
// The black stone at (7,7) breaks the ladder, so only the net captures.
constexpr const char* kNet = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O O . . . .
    . . O . . . . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . X . .
    . . . . . . . . .
    . . . . . . . . .)";

// As kNet, but black (4,6) is next to the liberty (4,5): the extension there joins it.
constexpr const char* kNetBroken = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O O . . . .
    . . O . . X . . .
    . . O . . . . . .
    . . . . . . . . .
    . . . . . . X . .
    . . . . . . . . .
    . . . . . . . . .)";

// A black stone at (4,4) would have one liberty left (5,4).
constexpr const char* kSelfAtari = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . O . . . . .
    . . O . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Black at (5,4) takes the two white stones (4,4), (4,5) and is safe.
constexpr const char* kCaptureToSafety = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X X . . . .
    . . X O O X . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Ko: black (4,5) takes white (4,4) and is left with that single liberty.
constexpr const char* kKo = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . X O . . . .
    . . X O . O . . .
    . . . X O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// Third line: a white stone at (3,5) would have two liberties, (2,5) toward the
// edge and (3,4), with black strong below (4,5) and beside it (3,6).
constexpr const char* kThirdLine = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . X . . .
    . . . . X . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

struct TryCase {
    const char* name;
    const char* picture;
    int colour;      // the side whose stone is tried
    Point point;
    bool capturable;
};

const TryCase kTryCases[] = {
    {"self-atari", kSelfAtari, BLACK, at(4, 4), true},
    {"open point", kSelfAtari, BLACK, at(6, 6), false},
    {"capture to safety", kCaptureToSafety, BLACK, at(5, 4), false},
    {"ko capture", kKo, BLACK, at(4, 5), true},
    {"third-line shape", kThirdLine, WHITE, at(3, 5), true},
    {"working ladder", kLadder, BLACK, at(3, 4), true},
    {"ladder breaker", kLadderBreaker, BLACK, at(3, 4), false},
    {"breaker too far from the edge net", kLadderFarBreaker, BLACK, at(3, 4), true},
    {"wall stone in atari", kLadderWeakWall, BLACK, at(3, 4), false},
    {"net", kNet, BLACK, at(4, 4), true},
    {"net broken", kNetBroken, BLACK, at(4, 4), false},
};

}  // namespace

TEST(TryMove, AnswersAndLeavesTheRecordAsItWas) {
    for (const TryCase& c : kTryCases) {
        SCOPED_TRACE(c.name);
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.picture, c.colour);
        auto before = copyRecord(*g);
        EXPECT_EQ(tactics::tryMove(*g, c.colour, opponent(c.colour), g->moveCount, c.point), c.capturable);
        EXPECT_TRUE(sameRecord(*before, *g));
    }
}

TEST(StringCapturable, TwoLibertyStringInLadderAndOutOfIt) {
    const struct {
        const char* picture;
        bool capturable;
    } cases[] = {{kLadder, true}, {kLadderBreaker, false}, {kLadderWeakWall, false}};
    for (const auto& c : cases) {
        auto g = fixture::newGame();
        // Black has extended at (3,4): the string (3,3)-(3,4) has liberties (3,5), (4,4).
        fixture::setupBoard(*g, c.picture, WHITE);
        g->board[at(3, 4)] = BLACK;
        g->moveList[++g->moveCount] = at(3, 4);
        labelStrings(*g);
        auto before = copyRecord(*g);
        EXPECT_EQ(tactics::stringCapturable(*g, BLACK, WHITE, g->moveCount, at(3, 4)), c.capturable)
            << c.picture;
        EXPECT_TRUE(sameRecord(*before, *g));
        EXPECT_EQ(tactics::twoLibertyLadder(*g, BLACK, WHITE, at(3, 3)), c.picture == kLadder);
        EXPECT_TRUE(sameRecord(*before, *g));
    }
}

TEST(StringCapturable, AfterAPassReportsAndAnswersFalse) {
    auto g = fixture::newGame();
    platform::RecordingScreen screen;
    g->screen = &screen;
    fixture::setupBoard(*g, kLadder, BLACK);
    g->moveList[++g->moveCount] = 0;  // a pass
    auto before = copyRecord(*g);
    EXPECT_FALSE(tactics::stringCapturable(*g, BLACK, WHITE, g->moveCount, at(3, 3)));
    EXPECT_EQ(screen.text("Label19"), "apple4 err!");
    EXPECT_TRUE(sameRecord(*before, *g));
}

TEST(SafeExtension, LadderedExtensionIsUnsafe) {
    const struct {
        const char* picture;
        bool safe;
    } cases[] = {{kLadder, false}, {kLadderBreaker, true}, {kLadderWeakWall, true}, {kSelfAtari, false}};
    for (const auto& c : cases) {
        auto g = fixture::newGame();
        fixture::setupBoard(*g, c.picture, BLACK);
        const Point p = c.picture == kSelfAtari ? at(4, 4) : at(3, 4);
        auto before = copyRecord(*g);
        EXPECT_EQ(tactics::safeExtension(*g, BLACK, WHITE, p), c.safe) << c.picture;
        EXPECT_TRUE(sameRecord(*before, *g));
    }
}

TEST(SequenceQueries, ReplyChangesTheAnswerAndEverythingIsTakenBack) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kLadderBreaker, BLACK);
    auto before = copyRecord(*g);
    // With the breaker black's extension at (3,4) is safe ...
    EXPECT_FALSE(tactics::tryMove(*g, BLACK, WHITE, g->moveCount, at(3, 4)));
    // ... but after white (4,5) and (5,6) the extension is left with one liberty when
    // white then ataris at (3,5).
    EXPECT_TRUE(tactics::tryAfterTwoReplies(*g, BLACK, WHITE, at(4, 5), at(5, 6), at(3, 4)));
    EXPECT_TRUE(sameRecord(*before, *g));
    // An occupied point in the sequence answers false at once.
    EXPECT_FALSE(tactics::tryAfterReply(*g, BLACK, WHITE, at(3, 3), at(3, 4)));
    EXPECT_TRUE(sameRecord(*before, *g));
}

TEST(ReadingGuard, NoTrialMovePastTheEndOfTheMoveList) {
    auto g = fixture::newGame();
    fixture::setupBoard(*g, kLadder, BLACK);
    // Move the position's moves to the very end of the list (passes before them).
    const int n = g->moveCount;
    std::array<int, kMoveSlots> moves = g->moveList;
    g->moveList.fill(0);
    for (int i = 1; i <= n; ++i) g->moveList[kMoveSlots - 1 - n + i] = moves[i];
    g->moveCount = kMoveSlots - 1;
    auto before = copyRecord(*g);
    EXPECT_FALSE(tactics::tryMove(*g, BLACK, WHITE, g->moveCount, at(3, 4)));
    EXPECT_FALSE(tactics::safeExtension(*g, BLACK, WHITE, at(3, 4)));
    EXPECT_FALSE(tactics::tryAfterReply(*g, BLACK, WHITE, at(5, 5), at(3, 4)));
    EXPECT_TRUE(sameRecord(*before, *g));
    // Two moves of room: the first atari fits, the ladder below it does not, so
    // the ladder cannot be read and the answer is "not capturable".
    g->moveCount = kMoveSlots - 3;
    for (int i = 1; i <= n; ++i) g->moveList[kMoveSlots - 3 - n + i] = moves[i];
    g->moveList[kMoveSlots - 2] = g->moveList[kMoveSlots - 1] = 0;
    before = copyRecord(*g);
    EXPECT_FALSE(tactics::tryMove(*g, BLACK, WHITE, g->moveCount, at(3, 4)));
    EXPECT_TRUE(sameRecord(*before, *g));
    // After white (3,5) the extension has one liberty: that needs no ladder and the
    // two trial moves fit exactly.
    EXPECT_TRUE(tactics::tryAfterReply(*g, BLACK, WHITE, at(3, 5), at(3, 4)));
    EXPECT_TRUE(sameRecord(*before, *g));
}
