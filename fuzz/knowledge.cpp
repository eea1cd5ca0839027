// The knowledge loader on a hostile file, then a few computer moves with what it kept:
// the first input byte picks which of the fifteen files the rest of the input replaces
// (the others hold one good record each).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/analysis/knowledge.h"
#include "gtp/session.h"
#include "harness.h"
#include "rules/game_state.h"

namespace fs = std::filesystem;

namespace {

std::string goodRecord(analysis::KnowledgeLayout layout) {
    switch (layout) {
        case analysis::KnowledgeLayout::CornerEye: return "10000 3 1 2 2 0 0 242 243 263\n";
        case analysis::KnowledgeLayout::SideEye: return "10000 3 1 2 2 0 0 2 369 1 21\n";
        case analysis::KnowledgeLayout::OffsetPattern: return "10000 3 1 2 0 418 1 21\n";
        case analysis::KnowledgeLayout::CornerPattern: return "10000 3 1 2 242 243 264\n";
        case analysis::KnowledgeLayout::AreaPattern: return "10000 11 11 13 13 3 1 242 243 264\n";
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = fs::temp_directory_path() / ("gomaru-fuzz-knowledge-" + std::to_string(getpid()));
    if (size < 1 || size > 8192) return 0;
    fs::create_directories(dir / "myschool");
    const int chosen = data[0] % analysis::kKnowledgeFileCount;
    for (int f = 0; f < analysis::kKnowledgeFileCount; ++f) {
        std::ofstream out(dir / "myschool" / analysis::kKnowledgeFiles[f].name, std::ios::binary);
        if (f == chosen) out << fuzz::text(data + 1, size - 1);
        else out << goodRecord(analysis::kKnowledgeFiles[f].layout);
    }
    std::ostringstream report;
    auto session = gtp::newSession(1, 1, report, dir.string() + "/");
    for (const char* line : {"play b E5", "genmove w", "genmove b", "play w C3", "genmove b", "genmove w"}) gtp::handleLine(*session, line);
    fuzz::require(rules::checkIntegrity(*session->game) == 0, "computer moves keep the state whole");
    return 0;
}
