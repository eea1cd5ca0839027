/*
 * Keeps three things in the record folder in step: the game files kifu<N>.sgf, the menu file with
 * one line per record, and the info file holding two counters, the record count and the last
 * serial used. prepareRecordFolder runs first. It lists the files again when no menu line names a
 * record, and it rewrites the counters when they disagree with the menu and the files. storeRecord
 * writes a new file under the next free serial, appends its menu line and then writes the
 * counters, undoing earlier steps when a later one fails. deleteRecord rewrites the menu without
 * one line, renumbering the rest, then removes the file unless another line still names it. Each
 * failure plays the click and shows a notice on the given screen.
 */
#include "records/catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <system_error>

#include "records/cp932.h"
#include "records/text_files.h"

namespace records {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kInfoNotice = "[kifuinfo.dat]が開けません";

fs::path infoPath(const fs::path& base) { return recordFolder(base) / "kifuinfo.dat"; }
fs::path menuPath(const fs::path& base) { return recordFolder(base) / "kifumenu.dat"; }
// The largest serial number or count the catalogue uses; one more could not be counted.
constexpr int kMaxCounter = std::numeric_limits<int>::max() - 1;

// Reads a decimal number at `pos`, moving past it; false when there is none.
bool readNumber(std::string_view text, std::size_t& pos, int& value) {
    const char* first = text.data() + pos;
    // A leading minus parses here but value < 0 rejects it, and values above kMaxCounter are
    // refused so that one can still be added without overflow; pos at the end of the text fails as
    // well, since no digit is left.
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || value < 0 || value > kMaxCounter) return false;
    // pos moves only on success, so a failed read leaves the caller's position where it was.
    pos += end - first;
    return true;
}

// The counters written in `text` ("%d %d"), or nullopt.
std::optional<CatalogueCounters> parseCounters(std::string_view text) {
    CatalogueCounters c;
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (!readNumber(text, pos, c.recordCount)) return std::nullopt;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    if (!readNumber(text, pos, c.lastSerial)) return std::nullopt;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    // Anything other than blanks after the second number, such as a third number, rejects the
    // text; for example " 3 17\n" gives count 3 and serial 17.
    if (pos != text.size()) return std::nullopt;
    return c;
}

// The non-empty lines of a file's text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Empty lines, including the one after a final newline, are dropped; a '\r' before '\n'
        // stays part of its line.
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A catalogue text field: line breaks and tabs become blanks.
std::string singleLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// The date as one blank-free field: blanks become full-width blanks; empty becomes "--".
std::string dateField(const std::string& date) {
    std::string out;
    for (char c : singleLine(date)) {
        // Each blank becomes a full-width blank, so the whole date stays a single blank-separated
        // field whose end parseCatalogueLine can find.
        if (c == ' ') out += "　";
        else out.push_back(c);
    }
    // An empty date would leave two blanks in a row, which parseCatalogueLine rejects as an empty
    // date field.
    return out.empty() ? "--" : out;
}

// The serials of the kifu<N>.sgf record files present, in increasing order.
std::vector<int> recordFileSerials(const fs::path& base) {
    std::vector<int> serials;
    std::error_code ec;
    // With the error_code overload a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const auto& item : fs::directory_iterator(recordFolder(base), ec)) {
        const std::string name = item.path().filename().string();
        // The name must be longer than its fixed prefix and suffix so at least one character lies
        // between them; "kifu12.sgf" leaves "12".
        if (name.size() <= 8 || !name.starts_with("kifu") || !name.ends_with(".sgf")) continue;
        int n = 0;
        const std::string digits = name.substr(4, name.size() - 8);
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole middle must parse as digits. Leading zeros pass, so "kifu007.sgf" counts as
        // serial 7, while "kifu1a.sgf" and "kifu0.sgf" are skipped.
        if (err == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= kMaxCounter &&
            fileExists(item.path()))
            serials.push_back(n);
    }
    std::sort(serials.begin(), serials.end());
    return serials;
}

// The highest serial among the kifu<N>.sgf files present.
int highestRecordFile(const fs::path& base) {
    const auto serials = recordFileSerials(base);
    // 0 when no record file is present, the same serial a fresh folder's counters hold.
    return serials.empty() ? 0 : serials.back();
}

// True when some line names a record.
bool anyRecordLine(const std::vector<CatalogueEntry>& lines) {
    // A menu made only of damaged lines counts as naming no record.
    return std::any_of(lines.begin(), lines.end(), [](const CatalogueEntry& e) { return e.wellFormed; });
}

// A catalogue made from the record files present: one line per file in serial order,
// with the date, names and result the file holds.
std::string catalogueFromFiles(const std::vector<int>& serials, const fs::path& base) {
    std::string text;
    int number = 0;
    for (int serial : serials) {
        ParsedRecord r;
        parseRecordFile(recordPath(base, serial), r);  // what was read before any failure serves
        // A missing name or result gets a fixed placeholder text, so no field of the rebuilt line
        // is empty.
        const CatalogueTexts texts{r.dateText, r.blackGiven ? r.blackName : "不明", r.whiteGiven ? r.whiteName : "不明",
                                   r.hasResult ? r.resultText : "勝負不明"};
        // List numbers run 1, 2, 3 in serial order while each line keeps its own file's serial;
        // serials 2, 5, 9 give lines numbered 1, 2, 3.
        text += catalogueLine(texts, CatalogueCounters{++number, serial});
    }
    return text;
}

// Counters that agree with the catalogue lines and never fall behind any serial in use.
CatalogueCounters rebuiltCounters(const fs::path& base, const std::vector<CatalogueEntry>& lines,
                                  int knownSerial) {
    // The count is the number of menu lines, damaged ones included. The serial is the largest of
    // the stored serial, the highest file on disk and every line's serial, so the next store
    // cannot reuse a name.
    CatalogueCounters c{static_cast<int>(lines.size()), std::max(knownSerial, highestRecordFile(base))};
    for (const auto& e : lines) c.lastSerial = std::max(c.lastSerial, e.serial);
    return c;
}

// The whole catalogue as text with line breaks.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// The line of an entry written after a deletion: "%d %d %s %s%s%s".
std::string rewrittenLine(const CatalogueEntry& e, int newNumber) {
    // The name fields were sliced with their separator blank included, so nothing is added between
    // them; the result is written as trimmed by parseCatalogueLine, without its padding.
    return std::to_string(newNumber) + " " + std::to_string(e.serial) + " " + e.date + " " + e.blackField +
           e.whiteField + e.result;
}

}  // namespace

fs::path recordFolder(const fs::path& base) { return base / "kifu"; }

fs::path recordPath(const fs::path& base, int serial) {
    // Serial 12 gives kifu12.sgf inside the record folder under base.
    return recordFolder(base) / ("kifu" + std::to_string(serial) + ".sgf");
}

bool prepareRecordFolder(platform::Screen& screen, const fs::path& base) {
    std::error_code ec;
    // The is_directory check also covers a path that exists but is not a folder.
    fs::create_directories(recordFolder(base), ec);
    if (ec || !fs::is_directory(recordFolder(base))) {
        screen.playClick();
        screen.showNotice("棋譜フォルダ[kifu]を作れません");
        return false;
    }
    const bool menuMissing = !pathTaken(menuPath(base));
    // A missing menu is taken as empty, so records already on disk can still be listed again
    // below.
    auto lines = menuMissing ? std::optional<std::vector<CatalogueEntry>>(std::vector<CatalogueEntry>{})
                             : readCatalogue(base);
    if (!lines) return true;  // an unreadable catalogue is reported when it is used
    const auto files = recordFileSerials(base);
    // The menu is rebuilt only when no line names a record and files exist; a menu with any whole
    // line is kept as it is.
    const bool rebuildMenu = !anyRecordLine(*lines) && !files.empty();
    if (rebuildMenu) {
        // Records on disk that no line names would be out of reach: list them again.
        if (!replaceTextFile(menuPath(base), catalogueFromFiles(files, base))) {
            screen.playClick();
            screen.showNotice("[kifumenu.dat]が作れません");
            return false;
        }
        // Read again so that the counters below are rebuilt from the new lines.
        lines = readCatalogue(base);
        if (!lines) return true;
        screen.playClick();
        screen.showNotice("棋譜目録を棋譜 " + std::to_string(files.size()) + " 局から作り直しました");
    } else if (menuMissing && !replaceTextFile(menuPath(base), "")) {
        screen.playClick();
        screen.showNotice("[kifumenu.dat]が作れません");
        return false;
    }
    const bool infoExists = pathTaken(infoPath(base));
    const auto infoText = readTextFile(infoPath(base));
    if (infoExists && !infoText) return true;  // unreadable counters are reported when used
    const auto counters = infoText ? parseCounters(*infoText) : std::nullopt;
    // Missing or malformed counters become count -1, which no rebuilt count can equal, so they are
    // always written afresh.
    const CatalogueCounters known = counters.value_or(CatalogueCounters{-1, 0});
    const CatalogueCounters rebuilt = rebuiltCounters(base, *lines, known.lastSerial);
    if (known.recordCount == rebuilt.recordCount && known.lastSerial == rebuilt.lastSerial) return true;
    if (!writeCatalogueInfo(screen, base, rebuilt)) return false;
    // A new, empty folder gets its info file silently; after a menu rebuild its own notice has
    // already been shown.
    const bool freshFolder = !infoExists && rebuilt.recordCount == 0 && rebuilt.lastSerial == 0;
    if (!freshFolder && !rebuildMenu) {
        screen.playClick();
        screen.showNotice("棋譜の目録[kifuinfo.dat]を作り直しました");
    }
    return true;
}

bool readCatalogueInfo(platform::Screen& screen, const fs::path& base, CatalogueCounters& counters) {
    const auto text = readTextFile(infoPath(base));
    const auto read = text ? parseCounters(*text) : std::nullopt;
    // Missing, unreadable and malformed info files all get the same notice, and counters is left
    // unchanged.
    if (!read) {
        screen.playClick();
        screen.showNotice(kInfoNotice);
        return false;
    }
    counters = *read;
    return true;
}

bool writeCatalogueInfo(platform::Screen& screen, const fs::path& base, const CatalogueCounters& counters) {
    // Written as "count serial" with no newline, the form parseCounters reads back.
    const std::string text = std::to_string(counters.recordCount) + " " + std::to_string(counters.lastSerial);
    if (!replaceTextFile(infoPath(base), text)) {
        screen.playClick();
        screen.showNotice(kInfoNotice);
        return false;
    }
    return true;
}

std::string catalogueLine(const CatalogueTexts& t, const CatalogueCounters& counters) {
    // Each name is converted, cut at a character boundary and padded to kNameWidth, giving
    // fixed-width fields that parseCatalogueLine slices by position, since names may hold blanks.
    auto nameField = [](const std::string& name) {
        return padToWidth(cutAtCharBoundary(toCp932(singleLine(name)), kNameWidth), kNameWidth);
    };
    // recordCount is written as the list number and lastSerial as the record's serial.
    return std::to_string(counters.recordCount) + " " + std::to_string(counters.lastSerial) + " " +
           toCp932(dateField(t.date)) + " " + nameField(t.blackName) + " " + nameField(t.whiteName) + " " +
           padToWidth(toCp932(singleLine(t.result)), kResultWidth) + "\n";
}

std::string catalogueLine(const rules::GameState& g, const CatalogueCounters& counters) {
    return catalogueLine(CatalogueTexts{g.dateText, g.blackName, g.whiteName, g.resultText}, counters);
}

bool appendCatalogueLine(const fs::path& base, const std::string& line) {
    std::string text;
    // A missing menu starts empty; an existing one that cannot be read stops the append so its
    // lines are not overwritten.
    if (pathTaken(menuPath(base))) {
        const auto old = readTextFile(menuPath(base));
        if (!old) return false;
        text = *old;
        // A last line without a newline gets one first, so the new line does not run into it.
        if (!text.empty() && text.back() != '\n') text += "\n";
    }
    return replaceTextFile(menuPath(base), text + line);
}

bool appendCatalogueEntry(rules::GameState& g, const fs::path& base, const CatalogueCounters& counters) {
    return appendCatalogueLine(base, catalogueLine(g, counters));
}

CatalogueEntry parseCatalogueLine(const std::string& line) {
    CatalogueEntry e;
    e.raw = line;
    std::size_t pos = 0;
    // Each number must be followed by exactly one blank; a second blank makes the next readNumber
    // fail.
    if (!readNumber(line, pos, e.listNumber) || pos >= line.size() || line[pos] != ' ') return e;
    ++pos;
    if (!readNumber(line, pos, e.serial) || pos >= line.size() || line[pos] != ' ') return e;
    ++pos;
    const std::size_t dateEnd = line.find(' ', pos);
    // A line cut short (no date, or not both name fields) names no record.
    if (e.listNumber < 1 || e.serial < 1 || dateEnd == std::string::npos || dateEnd == pos ||
        line.size() < dateEnd + 1 + 2 * (kNameWidth + 1))
        return e;
    // A line failing any check above comes back with wellFormed false and raw kept, so it can be
    // shown and written back as it was.
    e.date = line.substr(pos, dateEnd - pos);
    pos = dateEnd + 1;
    // Each name field is taken with its trailing separator blank, kNameWidth + 1 bytes, matching
    // what catalogueLine writes.
    e.blackField = line.substr(pos, kNameWidth + 1);
    pos += e.blackField.size();
    e.whiteField = line.substr(pos, kNameWidth + 1);
    pos += e.whiteField.size();
    e.result = line.substr(pos);
    // The result is the rest of the line trimmed at both ends; an all-blank result ends up empty.
    e.result.erase(0, std::min(e.result.find_first_not_of(' '), e.result.size()));
    e.result.erase(e.result.find_last_not_of(' ') + 1);
    e.wellFormed = true;
    return e;
}

std::optional<std::vector<CatalogueEntry>> readCatalogue(const fs::path& base) {
    const auto text = readTextFile(menuPath(base));
    if (!text) return std::nullopt;
    std::vector<CatalogueEntry> entries;
    // Damaged lines are kept as entries, so an entry's position always matches its non-empty line
    // in the menu.
    for (const auto& line : linesOf(*text)) entries.push_back(parseCatalogueLine(line));
    return entries;
}

int serialOfEntry(const fs::path& base, int k) {
    const auto entries = readCatalogue(base);
    // k counts from 1 over the non-empty lines; 0 means no file.
    if (!entries || k < 1 || k > static_cast<int>(entries->size())) return 0;
    const CatalogueEntry& e = (*entries)[k - 1];
    return e.wellFormed ? e.serial : 0;  // a damaged line names no file
}

ReadStatus parseEntryRecord(const fs::path& base, int k, ParsedRecord& out) {
    const int serial = serialOfEntry(base, k);
    // An entry that names no file reads the same as a file that cannot be opened.
    return serial > 0 ? parseRecordFile(recordPath(base, serial), out) : ReadStatus::CannotOpen;
}

int readEntryRecord(rules::GameState& g, const fs::path& base, int k) {
    ParsedRecord r;
    return takeParsedRecord(g, parseEntryRecord(base, k, r), r);
}

std::string recordItemText(const CatalogueEntry& e) {
    if (!e.wellFormed) return fromCp932(e.raw);
    // Numbers up to 9 get two leading blanks and larger ones one, so numbers up to 99 line up.
    return std::string(e.listNumber > 9 ? " " : "  ") + std::to_string(e.listNumber) + "  * " + fromCp932(e.date) +
           "  * 黒 " + fromCp932(e.blackField) + "  * 白 " + fromCp932(e.whiteField) + "     * " +
           fromCp932(e.result);
}

bool rewriteCatalogueWithout(platform::Screen& screen, const fs::path& base, int k) {
    const auto entries = readCatalogue(base);
    bool ok = entries && k >= 1 && k <= static_cast<int>(entries->size());
    if (ok) {
        std::vector<std::string> lines;
        for (int j = 1; j <= static_cast<int>(entries->size()); ++j) {
            const CatalogueEntry& e = (*entries)[j - 1];
            if (j == k) continue;
            const int number = j > k ? j - 1 : j;
            // Damaged lines are copied as they stand, old number text included.
            lines.push_back(e.wellFormed ? rewrittenLine(e, number) : e.raw);
        }
        ok = replaceTextFile(menuPath(base), joinLines(lines));
    }
    // A bad k, an unreadable menu and a failed write all get the same notice.
    if (!ok) {
        screen.playClick();
        screen.showNotice("棋譜を削除できません！");
    }
    return ok;
}

bool deleteRecord(platform::Screen& screen, const fs::path& base, CatalogueCounters& counters, int k) {
    const auto before = readCatalogue(base);
    if (!before || k < 1 || k > static_cast<int>(before->size())) {
        screen.playClick();
        screen.showNotice("棋譜を削除できません！");
        return false;
    }
    // Copied before the rewrite, since which file to remove is decided from it afterwards.
    const CatalogueEntry target = (*before)[static_cast<std::size_t>(k - 1)];
    if (!rewriteCatalogueWithout(screen, base, k)) return false;
    const auto remaining = readCatalogue(base);
    // Only a whole line names a file, and a file another line still names stays.
    const bool stillNamed = remaining && std::any_of(remaining->begin(), remaining->end(), [&](const CatalogueEntry& e) {
        return e.wellFormed && e.serial == target.serial;
    });
    if (target.wellFormed && !stillNamed) {
        std::error_code ec;
        fs::remove(recordPath(base, target.serial), ec);  // a file already gone leaves nothing to do
    }
    // The serial written back is the highest known, so that no file name is used twice.
    const auto onDisk = readTextFile(infoPath(base));
    const auto stored = onDisk ? parseCounters(*onDisk) : std::nullopt;
    if (stored) counters.lastSerial = std::max(counters.lastSerial, stored->lastSerial);
    // The count is the rewritten menu's line count; if it cannot be read again, one is taken off
    // the old count, never going below zero.
    counters.recordCount = remaining ? static_cast<int>(remaining->size()) : std::max(0, counters.recordCount - 1);
    // The deletion already stands once the menu is rewritten, so true is returned whatever this
    // write gives; a failed write shows its own notice.
    writeCatalogueInfo(screen, base, counters);
    return true;
}

bool storeRecord(platform::Screen& screen, const fs::path& base, CatalogueCounters& counters,
                 const std::string& cp932Text, const CatalogueTexts& texts, const std::vector<std::string>& changed) {
    CatalogueCounters current = counters;
    // Counters are read fresh from the info file rather than taken from the caller; if they cannot
    // be read, the store stops after that call's notice.
    if (!readCatalogueInfo(screen, base, current)) return false;
    const bool menuExists = pathTaken(menuPath(base));
    // The old menu text is kept so that it can be put back if the counter write fails.
    const auto oldMenu = menuExists ? readTextFile(menuPath(base)) : std::optional<std::string>("");
    auto fail = [&screen]() {
        screen.playClick();
        screen.showNotice("棋譜を保存できません！");
        return false;
    };
    if (!oldMenu || current.recordCount >= kMaxCounter || current.lastSerial >= kMaxCounter) return fail();
    CatalogueCounters next{current.recordCount + 1, current.lastSerial + 1};
    // Serials whose path is taken are skipped; last serial 7 with kifu8.sgf present stores as
    // kifu9.sgf.
    while (pathTaken(recordPath(base, next.lastSerial))) {  // never replace a record
        if (next.lastSerial >= kMaxCounter) return fail();
        ++next.lastSerial;
    }
    const fs::path path = recordPath(base, next.lastSerial);
    std::error_code ec;
    if (!writeNewRecordFile(path, cp932Text)) return fail();
    if (!appendCatalogueLine(base, catalogueLine(texts, next))) {
        // The new file is removed so that no file is left without a menu line.
        fs::remove(path, ec);
        return fail();
    }
    if (!writeCatalogueInfo(screen, base, next)) {
        // The file goes only once its line is gone again; otherwise the line would name
        // nothing. Counters left behind are rebuilt when the list window opens.
        if (replaceTextFile(menuPath(base), *oldMenu)) fs::remove(path, ec);
        return false;
    }
    // The caller's counters change only after the file, the menu line and the counters are all
    // written.
    counters = next;
    // Texts altered while converting the record are reported in one notice after the save has
    // succeeded.
    if (!changed.empty()) {
        screen.playClick();
        screen.showNotice(changedTextsNotice(changed));
    }
    return true;
}

bool saveRecord(rules::GameState& g, const RecordInfo& info, const fs::path& base, CatalogueCounters& counters) {
    std::vector<std::string> changed;
    // The record is converted to its stored text first, collecting in changed the texts that had
    // to be altered.
    const std::string text = dialectText(dialectRecordOf(g, info), &changed);
    // The menu line is built from the game's own date, names and result rather than from the
    // converted text.
    return storeRecord(*g.screen, base, counters, text,
                       CatalogueTexts{g.dateText, g.blackName, g.whiteName, g.resultText}, changed);
}

std::string catalogueTotalText(const CatalogueCounters& counters) {
    return "棋譜総数 = " + std::to_string(counters.recordCount);
}

}  // namespace records
