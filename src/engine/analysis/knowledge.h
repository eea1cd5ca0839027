#pragma once
// The knowledge store: fifteen files of integers under myschool/ (eye shapes and
// patterns), read into GameState::knowledgeStore at every game start, with every
// record's points and offsets expanded into the seven other board orientations so
// the matchers need no geometry at match time.
//
// Store layout (fixed here, read by the matchers through the accessors below):
// the files follow each other in loading order; each file owns its base store
// (orientation 0) followed by its seven orientation stores k = 1..7.
// knowledgeCounts[2*f] is file f's record count, knowledgeCounts[2*f+1] its value count.
//
// File coordinates: an absolute point in a file is the grid point + 110 (row and
// column + 5); 0 means "none". A flagged point or offset carries +1050.

#include <array>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace analysis {

using rules::GameState;

enum class KnowledgeLayout { CornerEye, SideEye, OffsetPattern, CornerPattern, AreaPattern };
enum class KnowledgeCheck { Eye, Pattern, None };

struct KnowledgeFileInfo {
    const char* name;          // file name under myschool/
    KnowledgeLayout layout;
    int baseCapacity;          // values in the base store
    int orientationCapacity;   // values in each of the seven orientation stores
    KnowledgeCheck check;      // which check counts an empty file
};

// The fifteen files in loading order (indices 0..14).
inline constexpr int kKnowledgeFileCount = 15;
inline constexpr std::array<KnowledgeFileInfo, kKnowledgeFileCount> kKnowledgeFiles{{
    {"mekata1.dat", KnowledgeLayout::CornerEye, 1999, 1500, KnowledgeCheck::Eye},
    {"mekata2.dat", KnowledgeLayout::CornerEye, 4999, 5000, KnowledgeCheck::Eye},
    {"mekata11.dat", KnowledgeLayout::SideEye, 1999, 1500, KnowledgeCheck::Eye},
    {"mekata12.dat", KnowledgeLayout::SideEye, 5999, 4500, KnowledgeCheck::Eye},
    {"midway0.dat", KnowledgeLayout::OffsetPattern, 7999, 7000, KnowledgeCheck::Pattern},
    {"midway2.dat", KnowledgeLayout::OffsetPattern, 9999, 8000, KnowledgeCheck::Pattern},
    {"midway3.dat", KnowledgeLayout::OffsetPattern, 3999, 3500, KnowledgeCheck::Pattern},
    {"midway4.dat", KnowledgeLayout::OffsetPattern, 1599, 1200, KnowledgeCheck::Pattern},
    {"yonhen0.dat", KnowledgeLayout::OffsetPattern, 14999, 13000, KnowledgeCheck::Pattern},
    {"midway1.dat", KnowledgeLayout::OffsetPattern, 4999, 4000, KnowledgeCheck::Pattern},
    {"yose1.dat", KnowledgeLayout::OffsetPattern, 1999, 1500, KnowledgeCheck::Pattern},
    {"yose2.dat", KnowledgeLayout::OffsetPattern, 1999, 1500, KnowledgeCheck::Pattern},
    {"yonsumi1.dat", KnowledgeLayout::CornerPattern, 5999, 5000, KnowledgeCheck::None},
    {"pattern1.dat", KnowledgeLayout::AreaPattern, 14999, 14000, KnowledgeCheck::Pattern},
    {"pattern2.dat", KnowledgeLayout::AreaPattern, 1499, 1500, KnowledgeCheck::Pattern},
}};

// File indices by name, for the matchers.
enum KnowledgeFileIndex : int {
    kMekata1 = 0, kMekata2, kMekata11, kMekata12, kMidway0, kMidway2, kMidway3, kMidway4,
    kYonhen0, kMidway1, kYose1, kYose2, kYonsumi1, kPattern1, kPattern2
};

inline constexpr int kEyeFileCount = 4;          // files 0..3 are the eye files
inline constexpr int kFilePointShift = 110;      // file point = grid point + 110
inline constexpr int kFileLineShift = 5;         // file row/column = grid row/column + 5
inline constexpr int kPointFlag = 1050;          // flag added to a point or offset

// Index in knowledgeStore of file f's base store (orientation 0).
int baseStoreStart(int f);
// Index in knowledgeStore of file f's orientation store k (1..7); k = 0 gives the base store.
int orientationStoreStart(int f, int k);
// Read position in one file's stores: the current record in the base store and its
// transformed values in each orientation store (orient[0] follows the base store).
struct StoreCursor {
    int base = 0;
    std::array<int, 8> orient{};
    // Steps past one record: baseValues in the base store, orientValues in each orientation store.
    void advance(int baseValues, int orientValues) {
        base += baseValues;
        orient[0] = base;
        for (int k = 1; k < 8; ++k) orient[k] += orientValues;
    }
};
// A cursor on the first record of file f.
StoreCursor storeCursor(int f);

// Records and stored values of file f after loading.
int recordCount(const GameState& g, int f);
int valueCount(const GameState& g, int f);

// Loads the eye files, checks them, and, against the computer, the pattern files,
// which are checked as well ("pattern data error!" when one of them is empty).
// Files are read from <baseDir>myschool/<name>; baseDir "" is the working directory.
void loadKnowledge(GameState& g, const std::string& baseDir = {});

// Clears the eye files' counts and reads files 1-4, expanding each after reading it.
void loadEyeKnowledge(GameState& g, const std::string& baseDir = {});

// Shows "eye data error!" in Label20 when an eye file has no records.
void checkEyeKnowledge(GameState& g);

// Shows "pattern data error!" in Label19 when a checked pattern file has no records.
void checkPatternKnowledge(GameState& g);

// Reads file f into its base store; false when the file cannot be opened. Every record
// is checked against its layout when it ends (its point count matches its length, the
// group bounds lie within it, points are board points, offsets reach at most six lines,
// an area lies on the board); a record that fails is left out with the file's check
// message ("eye data error!" or "pattern data error!"), and the records around it stay.
// Text that is not a number ends the file there (completed records are kept)
// and shows the file's check message.
bool readKnowledgeFile(GameState& g, int f, const std::string& baseDir);

// Normalises file f's base store in place and fills its seven orientation stores.
void expandKnowledgeFile(GameState& g, int f);

// Appends the seven transforms of `value` (an absolute point, or a relative offset)
// to file f's orientation stores at orientationCursor and advances the cursors.
void transformKnowledgeValue(GameState& g, int f, int value, bool absolute);

// The transform of one value into orientation k (0..7), as transformKnowledgeValue writes it.
int transformedValue(int value, bool absolute, int k);

}  // namespace analysis
