// Every record of the shipped pattern files, each loaded on its own: the position drawn
// in its diagram makes the file's matcher propose the record's move '1', and a near
// miss (one of its stones taken away, or for area records a stranger inside the area)
// proposes something else or nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/analysis/analysis.h"
#include "engine/analysis/knowledge.h"
#include "engine/choice/matchers.h"
#include "knowledge_compiler.h"
#include "platform/recording_screen.h"
#include "rules/moves.h"
#include "support/board_fixture.h"

using namespace analysis;
namespace fs = std::filesystem;

namespace {

// One record's diagram: nine rows of cells without blanks.
struct Drawn {
    std::string title;
    bool otherAnchor = false;
    std::vector<std::string> rows;
    int areaRow = 0, areaCol = 0;  // the area's first corner (area files)
};

std::vector<Drawn> drawnRecords(const std::string& text) {
    std::vector<Drawn> out;
    std::istringstream in(text);
    std::string line;
    int boardRow = -1;
    while (std::getline(in, line)) {
        if (boardRow >= 0 && boardRow < 9) {
            std::string cells;
            for (char c : line)
                if (c != ' ' && c != '\r') cells += c;
            out.back().rows.push_back(cells);
            ++boardRow;
        } else if (line.rfind("record ", 0) == 0) {
            out.push_back({line.substr(7), false, {}, 0, 0});
            boardRow = -1;
        } else if (line.rfind("area ", 0) == 0) {
            std::istringstream(line.substr(5)) >> out.back().areaRow >> out.back().areaCol;
        } else if (line.rfind("anchor other", 0) == 0) {
            out.back().otherAnchor = true;
        } else if (line.rfind("board", 0) == 0) {
            boardRow = 0;
        }
    }
    return out;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The matcher each pattern file is read with in the program.
choice::PatternMatch match(rules::GameState& g, int f) {
    using choice::BodyTest;
    using choice::Placement;
    switch (f) {
        case kMidway0: return choice::matchOffsetPatterns(g, f, Placement::Band, BodyTest::Plain);
        case kMidway2: case kMidway3: case kMidway4:
            return choice::matchOffsetPatterns(g, f, Placement::Band, BodyTest::Guarded);
        case kYonhen0: return choice::matchOffsetPatterns(g, f, Placement::Edge, BodyTest::Plain);
        case kMidway1: case kYose1: case kYose2:
            return choice::matchOffsetPatterns(g, f, Placement::Edge, BodyTest::Guarded);
        case kYonsumi1: return choice::matchCornerPatterns(g, f);
        default: return choice::matchAreaPatterns(g, f);
    }
}

class RecordBench {
public:
    RecordBench() : dir_(fs::temp_directory_path() / ("gomaru_knowledge_records_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        knowledgec::Diagnostic error;
        EXPECT_TRUE(knowledgec::compileFolder(sources().string(), (dir_ / "myschool").string(), error)) << error.text();
    }
    ~RecordBench() { fs::remove_all(dir_); }

    static fs::path sources() { return fs::path(GOMARU_SOURCE_DIR) / "data" / "knowledge"; }

    // Leaves only `record` in file f.
    void isolate(int f, const knowledgec::Record& record) const {
        std::ofstream(dir_ / "myschool" / kKnowledgeFiles[f].name, std::ios::binary) << knowledgec::formatDat({record});
    }

    // The proposal of file f in the position `picture` (black to move, `last` played last).
    choice::PatternMatch propose(int f, const std::string& picture, rules::Point last) {
        fixture::setupBoard(*g_, picture, rules::BLACK, last);
        g_->playMode = 1;
        loadKnowledge(*g_, dir_.string() + "/");
        g_->computerIsBlack = 1;
        rules::markComputerPoints(*g_, rules::WHITE, rules::BLACK);
        analysePosition(*g_);
        g_->choice.moverColour = rules::BLACK;
        g_->choice.otherColour = rules::WHITE;
        return match(*g_, f);
    }

private:
    fs::path dir_;
    platform::RecordingScreen screen_;
    std::unique_ptr<rules::GameState> g_ = [this] {
        auto g = fixture::newGame();
        g->screen = &screen_;
        return g;
    }();
};

}  // namespace

TEST(KnowledgeRecords, EveryPatternRecordProposesItsMoveAndNotInANearMiss) {
    RecordBench bench;
    for (int f = kMidway0; f < kKnowledgeFileCount; ++f) {
        const std::string name = kKnowledgeFiles[f].name;
        const fs::path source = RecordBench::sources() / (name.substr(0, name.size() - 4) + ".txt");
        const std::string text = readText(source);
        std::vector<knowledgec::Record> records;
        knowledgec::Diagnostic error;
        ASSERT_TRUE(knowledgec::compileSource(text, source.string(), f, records, error)) << error.text();
        const auto drawn = drawnRecords(text);
        ASSERT_EQ(drawn.size(), records.size()) << name;
        int matched = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            std::string picture;
            rules::Point anchor = 0, proposal = 0;
            std::vector<rules::Point> stones;
            for (int r = 1; r <= 9; ++r) {
                for (int c = 1; c <= 9; ++c) {
                    const char cell = d.rows[r - 1][c - 1];
                    char shown = '.';
                    if (cell == 'X' || (cell == '@' && !d.otherAnchor)) shown = 'X';
                    if (cell == 'O' || (cell == '@' && d.otherAnchor)) shown = 'O';
                    if (cell == '@') anchor = fixture::at(r, c);
                    if (cell == '1') proposal = fixture::at(r, c);
                    if ((cell == 'X' || cell == 'O')) stones.push_back(fixture::at(r, c));
                    picture += shown;
                    picture += c < 9 ? ' ' : '\n';
                }
            }
            bench.isolate(f, records[i]);
            const auto hit = bench.propose(f, picture, anchor);
            EXPECT_EQ(hit.point, proposal) << name << " '" << d.title << "'\n" << picture;
            matched += hit.point == proposal;

            // The near miss: the last stone of the drawing taken away, or, without one, an
            // enemy stone on the area's first corner in each of the board's eight
            // orientations, so that no turn of the area is empty.
            std::string miss = picture;
            auto cell = [&](int r, int c) -> char& { return miss[static_cast<std::size_t>(((r - 1) * 9 + (c - 1)) * 2)]; };
            if (!stones.empty()) {
                const rules::Point p = stones.back();
                cell(p / 21 - 5, p % 21 - 5) = '.';
            } else {
                ASSERT_GT(d.areaRow, 0) << name << " '" << d.title << "' has neither stones nor an area";
                for (int t = 0; t < 8; ++t) {
                    int r = d.areaRow, c = d.areaCol;
                    if (t & 4) std::swap(r, c);
                    if (t & 1) r = 10 - r;
                    if (t & 2) c = 10 - c;
                    cell(r, c) = 'O';
                }
            }
            const auto near = bench.propose(f, miss, anchor);
            EXPECT_NE(near.point, proposal) << name << " near miss of '" << d.title << "'\n" << miss;
        }
        EXPECT_GE(matched, 1) << name;
    }
}
