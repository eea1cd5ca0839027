// Loading the knowledge files into the knowledge store and expanding every record
// into the seven other board orientations.

#include "engine/analysis/knowledge.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>

namespace analysis {

namespace {

constexpr int kMarker = 10000;  // a value this large introduces a record

const KnowledgeFileInfo& info(int f) { return kKnowledgeFiles[static_cast<std::size_t>(f)]; }

int& records(GameState& g, int f) { return g.knowledgeCounts[static_cast<std::size_t>(2 * f)]; }
int& values(GameState& g, int f) { return g.knowledgeCounts[static_cast<std::size_t>(2 * f + 1)]; }

// Values of one record in the file (and in the base store) for a given n.
int fileRecordLength(KnowledgeLayout layout, int n) {
    switch (layout) {
        case KnowledgeLayout::OffsetPattern: return n + 4;
        case KnowledgeLayout::SideEye: return n + 7;
        case KnowledgeLayout::CornerEye: return n + 6;
        case KnowledgeLayout::CornerPattern: return n + 3;
        case KnowledgeLayout::AreaPattern: return n + 6;
    }
    return 0;
}

// Values one record adds to each orientation store.
int orientationRecordLength(KnowledgeLayout layout, int n) {
    switch (layout) {
        case KnowledgeLayout::OffsetPattern: return n - 1;
        case KnowledgeLayout::SideEye: return n + 1;
        case KnowledgeLayout::CornerEye: return n + 2;
        case KnowledgeLayout::CornerPattern: return n;
        case KnowledgeLayout::AreaPattern: return n + 4;
    }
    return 0;
}

// Position of n within a record.
int countPosition(KnowledgeLayout layout) { return layout == KnowledgeLayout::AreaPattern ? 4 : 0; }

// Smallest sensible n: relative layouts always have the anchor as point 1.
int smallestCount(KnowledgeLayout layout) {
    return layout == KnowledgeLayout::OffsetPattern || layout == KnowledgeLayout::SideEye ? 1 : 0;
}

// The message shown when a file's text is unreadable: the check message of its kind.
void showCheckMessage(GameState& g, int f) {
    if (info(f).check == KnowledgeCheck::Eye)
        g.screen->setText("Label20", "eye data error!");
    else
        g.screen->setText("Label19", "pattern data error!");
}

// Reads one optionally signed decimal integer after white space. Returns 1 when a
// number was read, 0 at the end of the file, -1 on text that is not a number.
int readInteger(std::FILE* file, int& out) {
    int ch = std::fgetc(file);
    while (ch != EOF && std::isspace(ch)) ch = std::fgetc(file);
    if (ch == EOF) return 0;
    bool negative = false;
    if (ch == '-' || ch == '+') {
        negative = ch == '-';
        ch = std::fgetc(file);
    }
    int digits = 0;
    long long value = 0;
    while (ch != EOF && std::isdigit(ch)) {
        if (++digits > 9) return -1;  // no knowledge value is that long
        value = value * 10 + (ch - '0');
        ch = std::fgetc(file);
    }
    if (digits == 0 || (ch != EOF && !std::isspace(ch))) return -1;
    out = static_cast<int>(negative ? -value : value);
    return 1;
}

// True when the record starting at base-store index `start` is complete within `stored` values.
bool recordComplete(const GameState& g, int f, int start, int stored) {
    const KnowledgeLayout layout = info(f).layout;
    const int at = start + countPosition(layout);
    if (at >= stored) return false;
    const int n = g.knowledgeStore[static_cast<std::size_t>(baseStoreStart(f) + at)];
    return n >= smallestCount(layout) && start + fileRecordLength(layout, n) <= stored;
}

}  // namespace

int baseStoreStart(int f) {
    int start = 0;
    for (int i = 0; i < f; ++i) start += info(i).baseCapacity + 7 * info(i).orientationCapacity;
    return start;
}

int orientationStoreStart(int f, int k) {
    if (k == 0) return baseStoreStart(f);
    return baseStoreStart(f) + info(f).baseCapacity + (k - 1) * info(f).orientationCapacity;
}

StoreCursor storeCursor(int f) {
    StoreCursor cursor;
    for (int k = 0; k < 8; ++k) cursor.orient[k] = orientationStoreStart(f, k);
    cursor.base = cursor.orient[0];
    return cursor;
}

int recordCount(const GameState& g, int f) { return g.knowledgeCounts[static_cast<std::size_t>(2 * f)]; }
int valueCount(const GameState& g, int f) { return g.knowledgeCounts[static_cast<std::size_t>(2 * f + 1)]; }

namespace {

constexpr int kMaxPatternPoints = 60;  // the matchers hold at most this many points of a record
constexpr int kOffsetReach = 6;        // lines an offset may reach: from any board point it stays on the grid

// True for a board point in grid coordinates (rows and columns 6..14).
bool isBoardPoint(int p) {
    const int r = p / 21, c = p % 21;
    return p >= 0 && r >= 6 && r <= 14 && c >= 6 && c <= 14;
}

// A file value the matchers use only as a grid cell (reference points, vital points,
// which they test themselves): 0, or a cell of the grid in file coordinates.
bool validFileCell(int v) {
    return v == 0 || (v - kFilePointShift >= 0 && v - kFilePointShift < rules::kGridCells);
}

// A vital offset, which the matchers test themselves: at most a grid's size, optionally flagged.
bool validVitalOffset(int v) {
    if (v > 500) v -= kPointFlag;
    return v >= -rules::kGridCells && v <= rules::kGridCells;
}

// An absolute file value: 0 (none), or a board point in file coordinates, optionally flagged.
bool validFilePoint(int v, bool zeroAllowed) {
    if (v == 0) return zeroAllowed;
    if (v > 1000) v -= kPointFlag;
    return isBoardPoint(v - kFilePointShift);
}

// A relative value: 0 (none), or an offset of at most kOffsetReach lines each way,
// optionally flagged.
bool validOffset(int v) {
    if (v > 500) v -= kPointFlag;
    if (v < -(21 * kOffsetReach + kOffsetReach) || v > 21 * kOffsetReach + kOffsetReach) return false;
    int dr = v / 21, dc = v % 21;
    if (dc > 10) { dc -= 21; ++dr; }
    if (dc < -10) { dc += 21; --dr; }
    return dr >= -kOffsetReach && dr <= kOffsetReach && dc >= -kOffsetReach && dc <= kOffsetReach;
}

// True when the record at base-store index `at` (file values, before expansion) holds
// only values its layout allows: a point count within the record and the matchers'
// reach, group bounds k1 <= k2 <= n, board points, offsets within reach and an area box
// on the board.
bool validRecord(const GameState& g, int f, int at, int length) {
    auto v = [&](int i) { return g.knowledgeStore[static_cast<std::size_t>(at + i)]; };
    const KnowledgeLayout layout = info(f).layout;
    if (length <= countPosition(layout) || fileRecordLength(layout, v(countPosition(layout))) != length) return false;
    auto groups = [](int n, int k1, int k2) { return k1 >= 0 && k1 <= k2 && k2 <= n; };
    auto all = [&](int from, int count, auto&& test) {
        for (int i = from; i < from + count; ++i)
            if (!test(v(i))) return false;
        return true;
    };
    auto line = [](int l) { return l - kFileLineShift >= 6 && l - kFileLineShift <= 14; };
    auto point = [](int p) { return validFilePoint(p, true); };
    switch (layout) {
        case KnowledgeLayout::OffsetPattern: {  // n, k1, k2, d, m, o2..on
            const int n = v(0), m = v(4);
            return n >= 1 && n <= kMaxPatternPoints && groups(n, v(1), v(2)) && m > -rules::kGridCells && m < rules::kGridCells &&
                   all(5, n - 1, validOffset);
        }
        case KnowledgeLayout::SideEye: {  // n, k1, k2, res, P, Q, d, S, o2..on
            const int n = v(0);
            // The side-eye matcher tests every point it reads against the grid, so its offsets
            // may reach as far as the vital offsets (a seven-point space along the edge does).
            return n >= 1 && n <= kMaxPatternPoints && groups(n, v(1), v(2)) && validVitalOffset(v(4)) &&
                   validVitalOffset(v(5)) && v(7) >= 0 && v(7) < rules::kGridCells && all(8, n - 1, validVitalOffset);
        }
        case KnowledgeLayout::CornerEye: {  // n, k1, k2, res, P1, P2, pt1..ptn
            const int n = v(0);
            return n >= 1 && n <= kMaxPatternPoints && groups(n, v(1), v(2)) && validFileCell(v(4)) &&
                   validFileCell(v(5)) && all(6, n, point);
        }
        case KnowledgeLayout::CornerPattern: {  // n, k1, k2, pt1..ptn
            const int n = v(0);
            return n >= 1 && n <= kMaxPatternPoints && groups(n, v(1), v(2)) && all(3, n, point);
        }
        case KnowledgeLayout::AreaPattern: {  // R1, C1, R2, C2, n, x, pt1..ptn
            const int n = v(4);
            return all(0, 4, line) && n >= 1 && n <= kMaxPatternPoints && groups(n, v(5), n) && all(6, n, point);
        }
    }
    return false;
}

// Ends the record read since value `recordStart`: a record whose values its layout
// does not allow is taken out again (with the file's check message), the others stay.
void closeRecord(GameState& g, int f, int recordStart) {
    if (records(g, f) == 0) {
        if (values(g, f) > 0) showCheckMessage(g, f);  // values before the first record belong to none
        values(g, f) = 0;
        return;
    }
    if (validRecord(g, f, baseStoreStart(f) + recordStart, values(g, f) - recordStart)) return;
    values(g, f) = recordStart;
    --records(g, f);
    showCheckMessage(g, f);
}

}  // namespace

bool readKnowledgeFile(GameState& g, int f, const std::string& baseDir) {
    std::string path = baseDir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "myschool/";
    path += info(f).name;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const int base = baseStoreStart(f);
    const int capacity = info(f).baseCapacity;
    int recordStart = 0;
    for (;;) {
        int value = 0;
        const int got = readInteger(file, value);
        if (got == 0) break;
        if (got < 0) {
            // Unreadable text ends the file: the records before it are kept, and the one
            // being read is checked like any other (a record cut short is left out).
            showCheckMessage(g, f);
            break;
        }
        if (value >= kMarker) {
            closeRecord(g, f, recordStart);
            ++records(g, f);
            recordStart = values(g, f);
            continue;
        }
        g.knowledgeStore[static_cast<std::size_t>(base + values(g, f))] = value;
        if (++values(g, f) >= capacity) {
            if (records(g, f) > 0) --records(g, f);
            recordStart = -1;  // the record being read is dropped unchecked
            break;
        }
    }
    if (recordStart >= 0) closeRecord(g, f, recordStart);
    std::fclose(file);
    return true;
}

int transformedValue(int value, bool absolute, int k) {
    if (value == 0) return 0;
    int flag = 0;
    int r = 0, c = 0;
    if (absolute) {
        if (value > 1000) {
            flag = kPointFlag;
            value -= kPointFlag;
        }
        r = value / 21;
        c = value % 21;
        int nr = r, nc = c;
        switch (k) {
            case 1: nr = c; nc = r; break;
            case 2: nr = r; nc = 20 - c; break;
            case 3: nr = 20 - c; nc = r; break;
            case 4: nr = 20 - r; nc = 20 - c; break;
            case 5: nr = 20 - c; nc = 20 - r; break;
            case 6: nr = 20 - r; nc = c; break;
            case 7: nr = c; nc = 20 - r; break;
            default: break;
        }
        return 21 * nr + nc + flag;
    }
    if (value > 500) {
        flag = kPointFlag;
        value -= kPointFlag;
    }
    r = value / 21;
    c = value % 21;
    if (c > 10) { c -= 21; r += 1; }
    if (c < -10) { c += 21; r -= 1; }
    int dr = r, dc = c;
    switch (k) {
        case 1: dr = -r; dc = c; break;
        case 2: dr = r; dc = -c; break;
        case 3: dr = -r; dc = -c; break;
        case 4: dr = c; dc = r; break;
        case 5: dr = c; dc = -r; break;
        case 6: dr = -c; dc = r; break;
        case 7: dr = -c; dc = -r; break;
        default: break;
    }
    return 21 * dr + dc + flag;
}

void transformKnowledgeValue(GameState& g, int f, int value, bool absolute) {
    for (int k = 1; k <= 7; ++k) {
        int& cursor = g.orientationCursor[static_cast<std::size_t>(k - 1)];
        if (cursor >= orientationStoreStart(f, k) + info(f).orientationCapacity) continue;
        g.knowledgeStore[static_cast<std::size_t>(cursor++)] = transformedValue(value, absolute, k);
    }
}

namespace {

// The area box (grid lines R1..R2, C1..C2) as stored for orientation k.
std::array<int, 4> areaBox(int r1, int c1, int r2, int c2, int k) {
    switch (k) {
        case 1: return {c1, r1, c2 + 1, r2 + 1};
        case 2: return {r1, 20 - c2, r2 + 1, 21 - c1};
        case 3: return {20 - c2, r1, 21 - c1, r2 + 1};
        case 4: return {20 - r2, 20 - c2, 21 - r1, 21 - c1};
        case 5: return {20 - c2, 20 - r2, 21 - c1, 21 - r1};
        case 6: return {20 - r2, c1, 21 - r1, c2 + 1};
        case 7: return {c1, 20 - r2, c2 + 1, 21 - r1};
        default: return {r1, c1, r2 + 1, c2 + 1};
    }
}

// Expands one record starting at base-store index `at` (absolute index in the store).
void expandRecord(GameState& g, int f, int at) {
    auto& s = g.knowledgeStore;
    auto value = [&](int i) -> int& { return s[static_cast<std::size_t>(i)]; };
    const KnowledgeLayout layout = info(f).layout;
    bool absolute = true;
    int n = 0;
    switch (layout) {
        case KnowledgeLayout::AreaPattern: {
            const int r1 = value(at) - kFileLineShift, c1 = value(at + 1) - kFileLineShift;
            const int r2 = value(at + 2) - kFileLineShift, c2 = value(at + 3) - kFileLineShift;
            if (r2 < r1 || c2 < c1) g.screen->setText("Label19", "4 han error! ");
            for (int k = 1; k <= 7; ++k) {
                const std::array<int, 4> box = areaBox(r1, c1, r2, c2, k);
                int& cursor = g.orientationCursor[static_cast<std::size_t>(k - 1)];
                for (int v : box) value(cursor++) = v;
            }
            n = value(at + 4);
            const int x = value(at + 5);
            value(at) = x;
            value(at + 1) = n;
            value(at + 2) = r1;
            value(at + 3) = c1;
            value(at + 4) = r2 + 1;
            value(at + 5) = c2 + 1;
            at += 6;
            break;
        }
        case KnowledgeLayout::OffsetPattern:
            n = value(at) - 1;
            absolute = false;
            at += 5;
            break;
        case KnowledgeLayout::SideEye: {
            n = value(at) - 1;
            const int P = value(at + 4), Q = value(at + 5);
            transformKnowledgeValue(g, f, P, false);
            transformKnowledgeValue(g, f, Q, false);
            value(at + 4) = value(at + 6);
            value(at + 5) = value(at + 7);
            value(at + 6) = P;
            value(at + 7) = Q;
            absolute = false;
            at += 8;
            break;
        }
        case KnowledgeLayout::CornerEye:
            n = value(at);
            for (int i = at + 4; i <= at + 5; ++i) {
                if (value(i) != 0) value(i) -= kFilePointShift;
                transformKnowledgeValue(g, f, value(i), true);
            }
            at += 6;
            break;
        case KnowledgeLayout::CornerPattern:
            n = value(at);
            at += 3;
            break;
    }
    for (int i = 0; i < n; ++i, ++at) {
        if (absolute && value(at) != 0) value(at) -= kFilePointShift;
        transformKnowledgeValue(g, f, value(at), absolute);
    }
}

}  // namespace

void expandKnowledgeFile(GameState& g, int f) {
    const KnowledgeLayout layout = info(f).layout;
    for (int k = 1; k <= 7; ++k)
        g.orientationCursor[static_cast<std::size_t>(k - 1)] = orientationStoreStart(f, k);
    const int base = baseStoreStart(f);
    const int stored = values(g, f);
    int used = 0;  // orientation values written per store so far
    int start = 0;
    int expanded = 0;
    for (; expanded < records(g, f); ++expanded) {
        // A record that is cut short or would overflow an orientation store ends the file.
        if (!recordComplete(g, f, start, stored)) break;
        const int n = g.knowledgeStore[static_cast<std::size_t>(base + start + countPosition(layout))];
        const int extra = orientationRecordLength(layout, n);
        if (used + extra > info(f).orientationCapacity) break;
        expandRecord(g, f, base + start);
        used += extra;
        start += fileRecordLength(layout, n);
    }
    records(g, f) = expanded;
}

void loadEyeKnowledge(GameState& g, const std::string& baseDir) {
    for (int f = 0; f < kEyeFileCount; ++f) records(g, f) = values(g, f) = 0;
    for (int f = 0; f < kEyeFileCount; ++f) {
        if (!readKnowledgeFile(g, f, baseDir)) break;
        expandKnowledgeFile(g, f);
    }
}

void checkEyeKnowledge(GameState& g) {
    for (int f = 0; f < kEyeFileCount; ++f) {
        if (recordCount(g, f) == 0) {
            g.screen->setText("Label20", "eye data error!");
            return;
        }
    }
}

void checkPatternKnowledge(GameState& g) {
    for (int f = kEyeFileCount; f < kKnowledgeFileCount; ++f) {
        if (info(f).check == KnowledgeCheck::Pattern && recordCount(g, f) == 0) {
            g.screen->setText("Label19", "pattern data error!");
            return;
        }
    }
}

void loadKnowledge(GameState& g, const std::string& baseDir) {
    loadEyeKnowledge(g, baseDir);
    checkEyeKnowledge(g);
    if (g.playMode != 1) return;
    for (int f = kEyeFileCount; f < kKnowledgeFileCount; ++f) records(g, f) = values(g, f) = 0;
    for (int f = kEyeFileCount; f < kKnowledgeFileCount; ++f) {
        if (!readKnowledgeFile(g, f, baseDir)) break;
        expandKnowledgeFile(g, f);
    }
    checkPatternKnowledge(g);
}

}  // namespace analysis
