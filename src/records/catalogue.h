#pragma once
// The record catalogue in the folder kifu below the base folder (the program's working
// folder): kifuinfo.dat holds "recordCount lastSerial", kifumenu.dat one line per
// record. Files are replaced through temporary files of their own (see text_files.h).
// Serial numbers only grow, so a record's file name is never reused.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "records/record_file.h"
#include "rules/game_state.h"

namespace records {

// The counters kept by the record list window.
struct CatalogueCounters {
    int recordCount = 0;  // lines of kifumenu.dat
    int lastSerial = 0;   // serial of the last record file written
};

// One line of kifumenu.dat; texts are the line's cp932 bytes.
struct CatalogueEntry {
    bool wellFormed = false;  // false: the line is kept as it is but shows no record data
    int listNumber = 0;
    int serial = 0;
    std::string date;
    std::string blackField;  // the padded black name and its separating blank (15 bytes)
    std::string whiteField;  // the same for white
    std::string result;      // without its padding
    std::string raw;         // the whole line
};

// Width of a name in a catalogue line (bytes), and of the result.
inline constexpr std::size_t kNameWidth = 14;
inline constexpr std::size_t kResultWidth = 11;

// The folder kifu below `base`.
std::filesystem::path recordFolder(const std::filesystem::path& base);

// The file of record `serial`: kifu/kifu<serial>.sgf.
std::filesystem::path recordPath(const std::filesystem::path& base, int serial);

// Creates kifu, an empty kifumenu.dat and kifuinfo.dat ("0 0" on a fresh folder) when
// missing. When kifumenu.dat is missing or names no record while kifu holds record
// files, it is made again from those files (one line each, in serial order) and the
// user is told. Counters that are missing, unreadable as numbers or behind the catalogue are
// rebuilt from kifumenu.dat and the record files present. False (after a notice) when
// the folder cannot be made.
bool prepareRecordFolder(platform::Screen& screen, const std::filesystem::path& base);

// Reads the counters; on failure plays the click, shows "[kifuinfo.dat]が開けません" and
// leaves `counters` unchanged.
bool readCatalogueInfo(platform::Screen& screen, const std::filesystem::path& base, CatalogueCounters& counters);

// Replaces kifuinfo.dat with the counters; on failure the same notice and false.
bool writeCatalogueInfo(platform::Screen& screen, const std::filesystem::path& base, const CatalogueCounters& counters);

// The texts of a catalogue line (UTF-8).
struct CatalogueTexts {
    std::string date, blackName, whiteName, result;  // result: the words shown, e.g. "黒3目半勝"
};

// The catalogue line of a record's date, names and result for `counters` (already
// increased), as cp932 bytes with its line break. Names longer than 14 bytes are
// shortened at a character boundary; blanks in the date become full-width blanks.
std::string catalogueLine(const CatalogueTexts& texts, const CatalogueCounters& counters);
std::string catalogueLine(const rules::GameState& g, const CatalogueCounters& counters);

// Appends one line (cp932, with its line break) to kifumenu.dat; false when it cannot be replaced.
bool appendCatalogueLine(const std::filesystem::path& base, const std::string& line);

// Adds the game's catalogue line to kifumenu.dat; false when the file cannot be replaced.
bool appendCatalogueEntry(rules::GameState& g, const std::filesystem::path& base, const CatalogueCounters& counters);

// Splits one kifumenu.dat line (cp932 bytes, no line break).
CatalogueEntry parseCatalogueLine(const std::string& line);

// Every line of kifumenu.dat in list order; nullopt when it cannot be read.
std::optional<std::vector<CatalogueEntry>> readCatalogue(const std::filesystem::path& base);

// The serial number of catalogue line k (1-based); 0 when there is none.
int serialOfEntry(const std::filesystem::path& base, int k);

// Parses the record file of catalogue line k; CannotOpen when the line names no record.
ReadStatus parseEntryRecord(const std::filesystem::path& base, int k, ParsedRecord& out);

// Reads the record of catalogue line k into the game as readRecord does: 1 on success,
// 0 after the notice when the line names no record or its file cannot be read.
int readEntryRecord(rules::GameState& g, const std::filesystem::path& base, int k);

// The record list's text for an entry (UTF-8).
std::string recordItemText(const CatalogueEntry& entry);

// Rewrites kifumenu.dat without line k, renumbering the later lines. On failure
// plays the click, shows "棋譜を削除できません！" and returns false with the file untouched.
bool rewriteCatalogueWithout(platform::Screen& screen, const std::filesystem::path& base, int k);

// Deletes record k (1-based line of the catalogue): the catalogue line first, then the
// file, then the counters. A damaged line (one that names no record) is removed without
// touching any file, and a file another line still names stays. False (after a
// notice) when nothing was deleted.
bool deleteRecord(platform::Screen& screen, const std::filesystem::path& base, CatalogueCounters& counters, int k);

// Stores a record's dialect text as the next record: the file kifu<lastSerial + 1>.sgf
// (never replacing anything in the folder), its catalogue line and the counters. A store
// that fails (with a notice) leaves the catalogue and every record as they were. When
// texts were `changed` to fit the file, the user is told after the store.
bool storeRecord(platform::Screen& screen, const std::filesystem::path& base, CatalogueCounters& counters,
                 const std::string& cp932Text, const CatalogueTexts& texts, const std::vector<std::string>& changed);

// Saves the game as the next record through storeRecord.
bool saveRecord(rules::GameState& g, const RecordInfo& info, const std::filesystem::path& base,
                CatalogueCounters& counters);

// The total line of the record list: "棋譜総数 = " + recordCount.
std::string catalogueTotalText(const CatalogueCounters& counters);

}  // namespace records
