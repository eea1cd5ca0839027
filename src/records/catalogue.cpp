#include "records/catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "records/cp932.h"
#include "records/text_files.h"

namespace records {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kInfoNotice = "[kifuinfo.dat]が開けません";

fs::path infoPath(const fs::path& base) { return recordFolder(base) / "kifuinfo.dat"; }
fs::path menuPath(const fs::path& base) { return recordFolder(base) / "kifumenu.dat"; }
fs::path scratchPath(const fs::path& base) { return recordFolder(base) / "test.dat"; }

// Reads a decimal number at `pos`, moving past it; false when there is none.
bool readNumber(std::string_view text, std::size_t& pos, int& value) {
    const char* first = text.data() + pos;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || value < 0) return false;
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
        if (c == ' ') out += "　";
        else out.push_back(c);
    }
    return out.empty() ? "--" : out;
}

// The highest serial among the kifu<N>.sgf files present.
int highestRecordFile(const fs::path& base) {
    int highest = 0;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(recordFolder(base), ec)) {
        const std::string name = item.path().filename().string();
        if (!name.starts_with("kifu") || !name.ends_with(".sgf")) continue;
        int n = 0;
        const std::string digits = name.substr(4, name.size() - 8);
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (err == std::errc() && end == digits.data() + digits.size()) highest = std::max(highest, n);
    }
    return highest;
}

// Counters that agree with the catalogue lines and never fall behind any serial in use.
CatalogueCounters rebuiltCounters(const fs::path& base, const std::vector<CatalogueEntry>& lines,
                                  int knownSerial) {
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
    return std::to_string(newNumber) + " " + std::to_string(e.serial) + " " + e.date + " " + e.blackField +
           e.whiteField + e.result;
}

}  // namespace

fs::path recordFolder(const fs::path& base) { return base / "kifu"; }

fs::path recordPath(const fs::path& base, int serial) {
    return recordFolder(base) / ("kifu" + std::to_string(serial) + ".sgf");
}

bool prepareRecordFolder(platform::Screen& screen, const fs::path& base) {
    std::error_code ec;
    fs::create_directories(recordFolder(base), ec);
    if (ec || !fs::is_directory(recordFolder(base))) {
        screen.playClick();
        screen.showNotice("棋譜フォルダ[kifu]を作れません");
        return false;
    }
    const bool menuMissing = !fileExists(menuPath(base));
    if (menuMissing && !replaceTextFile(menuPath(base), scratchPath(base), "")) {
        screen.playClick();
        screen.showNotice("[kifumenu.dat]が作れません");
        return false;
    }
    const auto lines = readCatalogue(base);
    if (!lines) return true;  // an unreadable catalogue is reported when it is used
    const bool infoExists = fileExists(infoPath(base));
    const auto infoText = readTextFile(infoPath(base));
    if (infoExists && !infoText) return true;  // unreadable counters are reported when used
    const auto counters = infoText ? parseCounters(*infoText) : std::nullopt;
    const CatalogueCounters known = counters.value_or(CatalogueCounters{-1, 0});
    const CatalogueCounters rebuilt = rebuiltCounters(base, *lines, known.lastSerial);
    if (known.recordCount == rebuilt.recordCount && known.lastSerial == rebuilt.lastSerial) return true;
    if (!writeCatalogueInfo(screen, base, rebuilt)) return false;
    const bool freshFolder = !infoExists && rebuilt.recordCount == 0 && rebuilt.lastSerial == 0;
    if (!freshFolder) {
        screen.playClick();
        screen.showNotice(menuMissing && known.recordCount > 0
                              ? "[kifumenu.dat]が見つからないので、空の棋譜目録を作りました"
                              : "棋譜の目録[kifuinfo.dat]を作り直しました");
    }
    return true;
}

bool readCatalogueInfo(platform::Screen& screen, const fs::path& base, CatalogueCounters& counters) {
    const auto text = readTextFile(infoPath(base));
    const auto read = text ? parseCounters(*text) : std::nullopt;
    if (!read) {
        screen.playClick();
        screen.showNotice(kInfoNotice);
        return false;
    }
    counters = *read;
    return true;
}

bool writeCatalogueInfo(platform::Screen& screen, const fs::path& base, const CatalogueCounters& counters) {
    const std::string text = std::to_string(counters.recordCount) + " " + std::to_string(counters.lastSerial);
    if (!replaceTextFile(infoPath(base), scratchPath(base), text)) {
        screen.playClick();
        screen.showNotice(kInfoNotice);
        return false;
    }
    return true;
}

std::string catalogueLine(const rules::GameState& g, const CatalogueCounters& counters) {
    auto nameField = [](const std::string& name) {
        return padToWidth(cutAtCharBoundary(toCp932(singleLine(name)), kNameWidth), kNameWidth);
    };
    return std::to_string(counters.recordCount) + " " + std::to_string(counters.lastSerial) + " " +
           toCp932(dateField(g.dateText)) + " " + nameField(g.blackName) + " " + nameField(g.whiteName) + " " +
           padToWidth(toCp932(singleLine(g.resultText)), kResultWidth) + "\n";
}

bool appendCatalogueEntry(rules::GameState& g, const fs::path& base, const CatalogueCounters& counters) {
    std::string text;
    std::error_code ec;
    if (fs::exists(menuPath(base), ec)) {
        const auto old = readTextFile(menuPath(base));
        if (!old) return false;
        text = *old;
        if (!text.empty() && text.back() != '\n') text += "\n";
    }
    text += catalogueLine(g, counters);
    return replaceTextFile(menuPath(base), scratchPath(base), text);
}

CatalogueEntry parseCatalogueLine(const std::string& line) {
    CatalogueEntry e;
    e.raw = line;
    std::size_t pos = 0;
    if (!readNumber(line, pos, e.listNumber) || pos >= line.size() || line[pos] != ' ') return e;
    ++pos;
    if (!readNumber(line, pos, e.serial) || pos >= line.size() || line[pos] != ' ') return e;
    ++pos;
    const std::size_t dateEnd = std::min(line.find(' ', pos), line.size());
    e.date = line.substr(pos, dateEnd - pos);
    pos = std::min(dateEnd + 1, line.size());
    e.blackField = line.substr(pos, kNameWidth + 1);
    pos += e.blackField.size();
    e.whiteField = line.substr(pos, kNameWidth + 1);
    pos += e.whiteField.size();
    e.result = line.substr(pos);
    e.result.erase(0, std::min(e.result.find_first_not_of(' '), e.result.size()));
    e.result.erase(e.result.find_last_not_of(' ') + 1);
    e.wellFormed = true;
    return e;
}

std::optional<std::vector<CatalogueEntry>> readCatalogue(const fs::path& base) {
    const auto text = readTextFile(menuPath(base));
    if (!text) return std::nullopt;
    std::vector<CatalogueEntry> entries;
    for (const auto& line : linesOf(*text)) entries.push_back(parseCatalogueLine(line));
    return entries;
}

int serialOfEntry(const fs::path& base, int k) {
    const auto entries = readCatalogue(base);
    if (!entries || k < 1 || k > static_cast<int>(entries->size())) return 0;
    return (*entries)[k - 1].serial;
}

std::string recordItemText(const CatalogueEntry& e) {
    if (!e.wellFormed) return fromCp932(e.raw);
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
            lines.push_back(e.wellFormed ? rewrittenLine(e, number) : e.raw);
        }
        ok = replaceTextFile(menuPath(base), scratchPath(base), joinLines(lines));
    }
    if (!ok) {
        screen.playClick();
        screen.showNotice("棋譜を削除できません！");
    }
    return ok;
}

bool deleteRecord(platform::Screen& screen, const fs::path& base, CatalogueCounters& counters, int k) {
    const int serial = serialOfEntry(base, k);
    if (!rewriteCatalogueWithout(screen, base, k)) return false;
    if (serial > 0) {
        std::error_code ec;
        fs::remove(recordPath(base, serial), ec);  // a file already gone leaves nothing to do
    }
    const auto remaining = readCatalogue(base);
    counters.recordCount = remaining ? static_cast<int>(remaining->size()) : std::max(0, counters.recordCount - 1);
    writeCatalogueInfo(screen, base, counters);
    return true;
}

bool saveRecord(rules::GameState& g, const RecordInfo& info, const fs::path& base, CatalogueCounters& counters) {
    CatalogueCounters current = counters;
    if (!readCatalogueInfo(*g.screen, base, current)) return false;
    std::error_code ec;
    const bool menuExists = fs::exists(menuPath(base), ec);
    const auto oldMenu = menuExists ? readTextFile(menuPath(base)) : std::optional<std::string>("");
    auto fail = [&g]() {
        g.screen->playClick();
        g.screen->showNotice("棋譜を保存できません！");
        return false;
    };
    if (!oldMenu) return fail();
    CatalogueCounters next{current.recordCount + 1, current.lastSerial + 1};
    while (fileExists(recordPath(base, next.lastSerial))) ++next.lastSerial;  // never replace a record
    const fs::path path = recordPath(base, next.lastSerial);
    if (!writeRecordFile(g, info, path)) return false;
    if (!appendCatalogueEntry(g, base, next)) {
        fs::remove(path, ec);
        return fail();
    }
    if (!writeCatalogueInfo(*g.screen, base, next)) {
        replaceTextFile(menuPath(base), scratchPath(base), *oldMenu);
        fs::remove(path, ec);
        return false;
    }
    counters = next;
    return true;
}

std::string catalogueTotalText(const CatalogueCounters& counters) {
    return "棋譜総数 = " + std::to_string(counters.recordCount);
}

}  // namespace records
