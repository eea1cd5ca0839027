// The importer of other programs' SGF on any bytes: what it accepts must read back
// through the record reader with the same moves; the export of the accepted record must
// parse again to the same moves.

#include "harness.h"
#include "records/sgf_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > records::kImportLimit) return 0;
    const records::ImportPlan plan = records::planImport(fuzz::text(data, size));
    if (!plan.ok) return 0;
    records::ParsedRecord r;
    fuzz::require(records::parseRecordText(plan.text, r) == records::ReadStatus::Ok, "imported record reads back");
    fuzz::require(!r.truncated, "imported record fits the reader");
    const std::string sgf = records::standardSgf(records::exportGameOf(r));
    records::StandardGame again;
    fuzz::require(records::parseStandardSgf(sgf, again) == records::SgfError::Ok, "export parses");
    fuzz::require(static_cast<int>(again.black.size()) == (r.handicap >= 2 ? r.handicap : 0), "export keeps the stones");
    std::vector<int> moves;
    for (const auto& m : again.moves) moves.push_back(m.point);
    const std::size_t stones = again.black.size();
    fuzz::require(moves == std::vector<int>(r.entries.begin() + static_cast<long>(stones), r.entries.end()),
                  "export keeps the moves");
    return 0;
}
