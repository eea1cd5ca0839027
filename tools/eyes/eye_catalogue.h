#pragma once
// The catalogue of eye spaces written into the eye knowledge files: every connected
// space of a given size in the corner and on the side, read out by the solver, and the
// knowledge sources (the diagram format of tools/knowledge) that describe them.

#include <string>
#include <vector>

#include "eye_solver.h"

namespace eyes {

// Every connected space of `size` points in the top-left corner (touching row 1 and
// column 1), one per shape up to the mirror in the diagonal; spaces that cut a wall
// point off from the rest of the wall (the 1-1 point, a hole) are left out.
std::vector<std::vector<Cell>> cornerSpaces(int size);

// Every connected space of `size` points on the left edge (touching column 1, its wall
// clear of rows 1 and 9 where it fits), one per shape up to the mirror top to bottom,
// leaving out spaces that cut a wall point off.
std::vector<std::vector<Cell>> sideSpaces(int size);

// Every way to put one or two enemy stones into a space so that each enemy chain keeps
// a liberty, one per arrangement up to the symmetries that map the space onto itself.
std::vector<EyeSpace> withEnemyStones(const std::vector<Cell>& points, int maxStones, bool corner);

// One solved space with its diagram record.
struct Entry {
    EyeSpace space;
    Verdict verdict;
    int value = 0;
};

// Which of the four eye files a source is for.
enum class EyeFile { CornerShapes, CornerSpaces, SideShapes, SideSpaces };

// Values a record of the file takes in its base store and in each orientation store.
int baseValues(EyeFile file, const EyeSpace& space);
int orientationValues(EyeFile file, const EyeSpace& space);

// The source text of one eye file: a header and one record per entry.
std::string sourceText(EyeFile file, const std::vector<Entry>& entries);

// The entries of one file, chosen to fill at most `share` of its stores: smaller spaces
// first, and among the larger ones those that are not simply alive.
std::vector<Entry> catalogue(EyeFile file, double share);

}  // namespace eyes
