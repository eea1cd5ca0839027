// The record reader on any bytes, then the replay of what it accepted: stepping to the
// end must give the position the reader's own check computed, stepping back must empty
// the board again, and the state must stay whole.

#include <memory>
#include <vector>

#include "harness.h"
#include "records/record_file.h"
#include "records/replay.h"
#include "rules/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<rules::GameState> g = [] {
        auto s = std::make_unique<rules::GameState>();
        rules::initGameState(*s);
        return s;
    }();
    records::ParsedRecord r;
    if (records::parseRecordText(fuzz::text(data, size), r) != records::ReadStatus::Ok) return 0;
    rules::resetGame(*g);
    records::applyParsedRecord(*g, r);
    records::startReplay(*g);
    records::jumpToEnd(*g);
    fuzz::require(g->moveCount == g->recordLength, "replay reaches the end of the record");
    rules::Grid expected{};
    fuzz::require(records::finalPosition(r.entries, r.handicap, expected), "accepted record has a final position");
    for (int p = 132; p <= 308; ++p)
        if (rules::onBoard(*g, p)) fuzz::require(g->board[p] == expected[p], "replayed board equals the record's position");
    fuzz::require(rules::checkIntegrity(*g) == 0, "state whole after the replay");
    g->autoReplay = 2;
    for (int guard = 0; guard <= rules::kMoveSlots && !records::autoReplayStep(*g); ++guard) {
    }
    // Back at the start only the handicap stones stand.
    rules::Grid start{};
    const int stones = r.handicap >= 2 ? r.handicap : 0;
    records::finalPosition(std::vector<int>(r.entries.begin(), r.entries.begin() + stones), stones, start);
    for (int p = 132; p <= 308; ++p)
        if (rules::onBoard(*g, p)) fuzz::require(g->board[p] == start[p], "stepping back leaves the handicap stones only");
    return 0;
}
