#pragma once
// The knowledge compiler: turns readable pattern sources (data/knowledge/*.txt)
// into the integer files myschool/*.dat that the program loads.
//
// SOURCE FORMAT (one source per knowledge file, named after it: mekata1.txt ...)
//
//   # Lines starting with '#' outside a record are file comments.
//   record Corner square four
//   # What the shape means in Go (at least one '#' line inside each record).
//   res 2                  eye files: value the shape is worth (0..8)
//   vital 1 2              optional vital point (row col, 1..9); vital2 for the second one
//   d 1                    offset and side eye files: first row of the placement band (1..9)
//   ref 3 1                offset and side eye files: reference point (row col); the band runs
//                          from row d to the reference row, on the reference column
//   anchor other           offset files: the anchor is the other side's stone (default mover)
//   area 1 1 4 4           area files: rows r1..r2 and columns c1..c2 where the pattern applies
//   board
//   X X X . . . . . .      nine lines of nine cells: the whole board as seen in the diagram,
//   . . X . . . . . .      row 1 at the top (grid direction -21), column 1 at the left
//   ...
//   end
//
// Cells: '.' not part of the pattern; 'X' a stone of the owner (mover, or the eye's colour);
// 'O' a stone of the other side (written with the +1050 flag); '@' the anchor, an owner's
// stone and pattern point 1 (required in offset and side eye files, optional in corner eye
// files, not allowed elsewhere); 'o' an opponent stone inside the eye (mekata1, mekata11);
// 'r' a point of the eye space (mekata2, mekata12); '1'..'9' the move sequence, mover first
// and then alternating (pattern files); 'e' a point that must be empty (all but area files).
//
// Points are ordered: group 1 (anchor, then X and O in reading order), group 2 (o/r in
// reading order, or the moves by number), group 3 (e in reading order); k1 and k2 count the
// first two groups. Absolute points are written as grid point + 110, offsets as grid
// differences, each record after the marker 10000, in the layouts the loader reads.

#include <string>
#include <string_view>
#include <vector>

namespace knowledgec {

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string reason;
    std::string text() const;  // "file:line: reason"
};

using Record = std::vector<int>;  // the values of one record, without its marker

// Compiles the source text of knowledge file `fileIndex` (0..14, loading order).
// Returns false and fills `error` when the source is malformed. When `warnings` is
// given, records that repeat another record (in any orientation) and records that can
// never match are reported there ("warning: ..."); they are compiled all the same.
bool compileSource(std::string_view text, const std::string& fileName, int fileIndex,
                   std::vector<Record>& records, Diagnostic& error, std::vector<Diagnostic>* warnings = nullptr);

// The .dat text of the records: each record on one line, its marker first, CR LF ends.
std::string formatDat(const std::vector<Record>& records);

// Compiles every <sourceDir>/<name>.txt into <outDir>/<name>.dat; false on the first error.
bool compileFolder(const std::string& sourceDir, const std::string& outDir, Diagnostic& error,
                   std::vector<Diagnostic>* warnings = nullptr);

}  // namespace knowledgec
