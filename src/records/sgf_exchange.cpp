/*
 * Converts between the program's dialect records and standard SGF. exportGameOf builds an
 * ExportGame either from a parsed record file or from the live game. planImport turns a parsed
 * standard SGF into dialect text and reads that text back with parseRecordText, refusing anything
 * that does not survive the round trip unchanged. importRecord reads the file, plans the import,
 * and stores the record only once the plan has succeeded.
 */
#include "records/sgf_exchange.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "records/text_files.h"

namespace records {
namespace {

constexpr int kMaxHandicapStones = 29;

// A program text without the blanks the catalogue may have added.
std::string trimmed(const std::string& text) {
    // Only trailing blanks go; a text of blanks alone becomes empty.
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// A plan that refuses with `notice`.
ImportPlan refusal(std::string notice) {
    ImportPlan p;
    p.notice = std::move(notice);
    return p;
}

// The notice for a file the importer cannot read.
std::string readErrorNotice(SgfError e) {
    switch (e) {
        case SgfError::NotNineByNine: return "九路盤の棋譜だけ取り込めます";
        case SgfError::TooDeep: return "変化が深すぎて読めません";
        default: return "SGF棋譜として読めません";
    }
}

// The handicap stones and moves of the main line as the record holds them: the
// colours follow from the order, so a pass goes in where one colour moves twice.
std::vector<int> recordEntries(const StandardGame& sg, int handicap) {
    std::vector<int> entries(sg.black.begin(), sg.black.end());
    for (const SgfMove& m : sg.moves) {
        // The next expected colour follows from the entry's position, so a move by the same colour
        // twice in a row, such as B then B, gets a pass (0) inserted between them.
        if (m.colour != entryColour(static_cast<int>(entries.size()) + 1, handicap)) entries.push_back(0);
        entries.push_back(m.point);
    }
    return entries;
}

// The komi as the record holds it ("0" or "5.5"), with a note when that changes it.
std::string recordKomi(const std::string& komi, std::string& note) {
    const double value = komi.empty() ? 0.0 : std::strtod(komi.c_str(), nullptr);
    // Any value below 1 is held as "0" and any other value as "5.5". "6.5" gives "5.5" with the
    // note "コミ6.5は5目半で記録しました". Text strtod cannot read counts as 0, so it gives "0" with no note.
    const std::string held = value < 1.0 ? "0" : "5.5";
    if (value != 0.0 && value != 5.5) {
        std::ostringstream out;
        out << value;
        note = "コミ" + out.str() + "は" + (held == "0" ? "なし" : "5目半") + "で記録しました";
    }
    return held;
}

// Adds `name` to `changed` when the text read back differs from the text given.
void noteChange(std::vector<std::string>& changed, const char* name, const std::string& given, const std::string& read) {
    // A name already listed, for example by dialectText, is not added twice.
    if (given != read && std::find(changed.begin(), changed.end(), name) == changed.end()) changed.emplace_back(name);
}

}  // namespace

ExportGame exportGameOf(const ParsedRecord& r) {
    ExportGame e;
    // A player name is kept only when the file gave it.
    e.info.blackName = r.blackGiven ? r.blackName : "";
    e.info.whiteName = r.whiteGiven ? r.whiteName : "";
    e.info.date = r.dateText;
    e.info.place = r.placeName;
    e.info.rule = r.ruleName;
    e.info.event = r.eventName;
    e.info.gameName = r.gameName;
    e.info.result = r.resultValue.empty() ? "" : resultValueOfRecord(r.resultValue);
    // A missing komi becomes "0" with any handicap and "5.5" without one.
    e.info.komi = r.komiText.empty() ? (r.handicap >= 1 ? "0" : "5.5") : r.komiText;
    e.handicap = r.handicap;
    e.entries = r.entries;
    return e;
}

// A handicap of 1 gets "0" here, while the ParsedRecord overload gives "0" for any handicap of 1
// or more.
std::string programKomi(const rules::GameState& g) { return g.handicap == 0 ? "5.5" : "0"; }

ExportGame exportGameOf(const rules::GameState& g, const std::string& komi) {
    ExportGame e;
    e.info.blackName = trimmed(g.blackName);
    e.info.whiteName = trimmed(g.whiteName);
    e.info.date = g.dateText;
    e.info.place = g.placeName;
    e.info.rule = g.ruleName;
    e.info.event = g.eventName;
    e.info.gameName = g.gameName;
    // A result is exported only once the game reached its end phase or has a record loaded.
    if (g.endPhase != 0 || g.recordLength != 0) e.info.result = resultValueOfWords(g.resultText);
    e.info.komi = komi;
    e.handicap = g.handicap;
    const int last = std::clamp(g.moveCount, 0, rules::kMoveSlots - 1);
    // The entries are moveList[1..moveCount], with the count clamped to the array.
    e.entries.assign(g.moveList.begin() + 1, g.moveList.begin() + last + 1);
    return e;
}

bool writeStandardSgf(const std::filesystem::path& path, const std::string& text) {
    return replaceTextFile(path, text);
}

ImportPlan planImport(std::string_view sgf) {
    StandardGame sg;
    if (const SgfError e = parseStandardSgf(sgf, sg); e != SgfError::Ok) return refusal(readErrorNotice(e));
    if (!sg.white.empty() || sg.setupInGame) return refusal("白石や途中の置き石は取り込めません");
    const int stones = static_cast<int>(sg.black.size());
    // A count of 0 is an even game; a count of 1 cannot be stored, because the handicap field only
    // means stones from 2 on.
    if (stones == 1 || stones > kMaxHandicapStones) return refusal("置き石は2～29子だけ取り込めます");
    DialectRecord d;
    d.handicap = stones;
    d.entries = recordEntries(sg, stones);
    const std::size_t n = d.entries.size();
    // The length check keeps the two passes inside the moves rather than among the handicap
    // stones.
    if (n >= 2 + static_cast<std::size_t>(stones) && d.entries[n - 1] == 0 && d.entries[n - 2] == 0) {
        d.entries.resize(n - 2);  // the game ended with two passes
        d.finished = true;
    }
    if (d.entries.size() >= static_cast<std::size_t>(rules::kMoveSlots - 2))
        return refusal("手数が多すぎて取り込めません");
    const GameInfo& i = sg.info;
    std::string komiNote;
    d.blackName = i.blackName.empty() ? "不明" : i.blackName;
    d.whiteName = i.whiteName.empty() ? "不明" : i.whiteName;
    d.date = i.date;
    d.place = i.place;
    d.komi = recordKomi(i.komi, komiNote);
    d.timeLimit = i.timeLimit.empty() ? "--" : i.timeLimit;
    d.rule = i.rule;
    d.result = recordResultOf(i.result).empty() ? "--" : recordResultOf(i.result);
    d.event = i.event;
    d.gameName = i.gameName;

    ImportPlan plan;
    // The text is parsed back so that only a file the reader accepts with the same entries and
    // handicap is stored.
    plan.text = dialectText(d, &plan.changed);
    ParsedRecord back;
    const ReadStatus status = parseRecordText(plan.text, back);
    // The reader stops after 2999 bytes, so a truncated read means the file would lose moves.
    if (back.truncated) return refusal("手数が多すぎて取り込めません");
    if (status == ReadStatus::TooFewMoves) return refusal("着手が2手未満で取り込めません");
    if (status != ReadStatus::Ok || back.entries != d.entries || back.handicap != (stones >= 2 ? stones : 0))
        return refusal("着手に誤りがあり取り込めません");
    // These names are added when the written text reads back differently from the text given, for
    // example after a character was replaced.
    noteChange(plan.changed, "PB", d.blackName, back.blackName);
    noteChange(plan.changed, "PW", d.whiteName, back.whiteName);
    for (auto [name, given, read] : {std::tuple{"DT", &d.date, &back.dateText}, {"PC", &d.place, &back.placeName},
                                     {"RU", &d.rule, &back.ruleName}, {"EV", &d.event, &back.eventName},
                                     {"GN", &d.gameName, &back.gameName}})
        noteChange(plan.changed, name, *given, *read);
    // The catalogue shows the texts as the file will hold them.
    plan.texts = CatalogueTexts{back.dateText, back.blackName, back.whiteName, back.hasResult ? back.resultText : "勝負不明"};
    // Inserted passes count as moves; handicap stones do not.
    plan.moves = static_cast<int>(d.entries.size()) - (stones >= 2 ? stones : 0);
    plan.notice = "棋譜を取り込みました（" + std::to_string(plan.moves) + " 手）";
    plan.komiNotice = komiNote;
    plan.ok = true;
    return plan;
}

bool importRecord(platform::Screen& screen, const std::filesystem::path& base, CatalogueCounters& counters,
                  const std::filesystem::path& path) {
    auto refuse = [&screen](const std::string& notice) {
        screen.playClick();
        screen.showNotice(notice);
        return false;
    };
    bool complete = false;
    // complete stays false when the file is longer than kImportLimit, and that file is refused
    // instead of being cut short.
    const auto text = readFilePrefix(path, kImportLimit, &complete);
    if (!text) return refuse("指定したファイルは開けません！");
    if (!complete) return refuse("ファイルが大きすぎます");
    // The whole file is checked before the record folder is prepared or anything is stored.
    const ImportPlan plan = planImport(*text);
    if (!plan.ok) return refuse(plan.notice);
    if (!prepareRecordFolder(screen, base)) return false;
    if (!storeRecord(screen, base, counters, plan.text, plan.texts, plan.changed)) return false;
    screen.playClick();
    screen.showNotice(plan.notice);
    // The komi note follows the success notice.
    if (!plan.komiNotice.empty()) screen.showNotice(plan.komiNotice);
    return true;
}

}  // namespace records
