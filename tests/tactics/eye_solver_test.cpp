// The eye-space solver on the textbook shapes (wall safe): which spaces live, which die,
// which depend on who moves first, and the vital point; and the committed eye sources
// are exactly what eyegen writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "eye_catalogue.h"
#include "eye_solver.h"

using eyes::Cell;
using eyes::Status;

namespace {

const char* text(Status s) { return s == Status::Alive ? "alive" : s == Status::Ko ? "ko" : "dead"; }

}  // namespace

TEST(EyeSolver, TextbookShapes) {
    const struct {
        const char* name;
        eyes::EyeSpace space;
        Status ownerFirst, enemyFirst;
        Cell vital;  // {0, 0}: none
        int value;
    } cases[] = {
        {"straight three on the side", {{{4, 1}, {5, 1}, {6, 1}}, {}}, Status::Alive, Status::Dead, {5, 1}, 3},
        {"bent three on the side", {{{4, 1}, {5, 1}, {5, 2}}, {}}, Status::Alive, Status::Dead, {5, 1}, 3},
        {"square four on the side", {{{4, 1}, {5, 1}, {4, 2}, {5, 2}}, {}}, Status::Dead, Status::Dead, {0, 0}, 2},
        {"straight four on the side", {{{3, 1}, {4, 1}, {5, 1}, {6, 1}}, {}}, Status::Alive, Status::Alive, {0, 0}, 6},
        {"pyramid four on the side", {{{4, 1}, {5, 1}, {6, 1}, {5, 2}}, {}}, Status::Alive, Status::Dead, {5, 1}, 3},
        {"bulky five on the side", {{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 1}}, {}}, Status::Alive, Status::Dead, {5, 1}, 3},
        {"crossed five", {{{4, 2}, {5, 1}, {5, 2}, {5, 3}, {6, 2}}, {}}, Status::Alive, Status::Dead, {5, 2}, 3},
        {"rabbity six", {{{4, 2}, {5, 1}, {5, 2}, {5, 3}, {6, 2}, {6, 3}}, {}}, Status::Alive, Status::Dead, {5, 2}, 3},
        {"rectangular six on the side", {{{3, 1}, {4, 1}, {5, 1}, {3, 2}, {4, 2}, {5, 2}}, {}}, Status::Alive, Status::Alive, {0, 0}, 6},
        {"corner 2-1 space (1-1 and 2-1)", {{{1, 1}, {2, 1}}, {}}, Status::Dead, Status::Dead, {0, 0}, 2},
        {"corner 3-1 straight three (1-1 to 3-1)", {{{1, 1}, {2, 1}, {3, 1}}, {}}, Status::Alive, Status::Dead, {2, 1}, 3},
        {"corner bent three", {{{1, 1}, {1, 2}, {2, 1}}, {}}, Status::Alive, Status::Dead, {1, 1}, 3},
        {"corner bent four (miai)", {{{1, 1}, {1, 2}, {1, 3}, {2, 3}}, {}}, Status::Alive, Status::Alive, {0, 0}, 6},
        {"corner straight three with the enemy on 2-1", {{{1, 1}, {2, 1}, {3, 1}}, {{2, 1}}}, Status::Dead, Status::Dead, {0, 0}, 2},
        {"bulky five with the enemy on its vital point", {{{4, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 1}}, {{5, 1}}}, Status::Dead, Status::Dead, {0, 0}, 2},
        // Along the top edge with a point below the middle and enemy stones on 1-2 and 1-4:
        // the owner's stone on 1-3 touches no wall and is taken from 2-3, then retaken: ko;
        // the enemy playing 1-3 first joins its stones and kills.
        {"corner six along the edge with two enemy stones",
         {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}}, {{1, 2}, {1, 4}}}, Status::Ko, Status::Dead, {1, 3}, 2},
    };
    for (const auto& c : cases) {
        const auto v = eyes::solveEyeSpace(c.space);
        EXPECT_EQ(text(v.ownerFirst.status), std::string(text(c.ownerFirst))) << c.name;
        EXPECT_EQ(text(v.enemyFirst.status), std::string(text(c.enemyFirst))) << c.name;
        EXPECT_EQ(eyes::lifeValue(v), c.value) << c.name;
        if (c.vital.row != 0) {
            ASSERT_TRUE(v.enemyFirst.move.has_value()) << c.name;
            EXPECT_EQ(*v.enemyFirst.move, c.vital) << c.name << ": enemy's killing point";
            ASSERT_TRUE(v.ownerFirst.move.has_value()) << c.name;
            EXPECT_EQ(*v.ownerFirst.move, c.vital) << c.name << ": owner's living point";
        } else {
            EXPECT_FALSE(v.enemyFirst.move.has_value() && v.ownerFirst.status != v.enemyFirst.status) << c.name;
        }
    }
}

TEST(EyeSolver, RefusesSpacesItCannotRead) {
    EXPECT_THROW(eyes::solveEyeSpace({{{1, 1}, {3, 1}}, {}}), std::invalid_argument);  // not connected
    EXPECT_THROW(eyes::solveEyeSpace({{{1, 1}, {1, 2}}, {{1, 1}, {1, 2}}}), std::invalid_argument);  // no liberty
}

TEST(EyeSolver, EnumeratesEachShapeOnce) {
    // In the corner, shapes that mirror each other in the diagonal count once.
    EXPECT_EQ(eyes::cornerSpaces(1).size(), 1u);
    EXPECT_EQ(eyes::cornerSpaces(2).size(), 1u);  // the domino along either edge
    // Trominoes: the straight three along either edge; of the four bends, the one on the
    // 1-1 point, the two that mirror each other, and not the one around the 1-1 point,
    // which would cut that wall stone off.
    const auto threes = eyes::cornerSpaces(3);
    EXPECT_EQ(threes.size(), 3u);
    const std::vector<Cell> aroundCorner{{1, 2}, {2, 1}, {2, 2}};
    EXPECT_EQ(std::count(threes.begin(), threes.end(), aroundCorner), 0);
    EXPECT_EQ(eyes::sideSpaces(2).size(), 2u);  // along the edge and across it
}

TEST(EyeSolver, CommittedEyeSourcesAreWhatEyegenWrites) {
    const struct {
        eyes::EyeFile file;
        const char* name;
    } files[] = {{eyes::EyeFile::CornerShapes, "mekata1.txt"},
                 {eyes::EyeFile::CornerSpaces, "mekata2.txt"},
                 {eyes::EyeFile::SideShapes, "mekata11.txt"},
                 {eyes::EyeFile::SideSpaces, "mekata12.txt"}};
    for (const auto& f : files) {
        std::ifstream in(std::filesystem::path(GOMARU_SOURCE_DIR) / "data" / "knowledge" / f.name, std::ios::binary);
        std::stringstream committed;
        committed << in.rdbuf();
        EXPECT_EQ(committed.str(), eyes::sourceText(f.file, eyes::catalogue(f.file, 0.7)))
            << f.name << " differs from eyegen's output: rerun eyegen data/knowledge";
    }
}
