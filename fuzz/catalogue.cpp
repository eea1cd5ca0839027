// The catalogue with damaged files: the input's first line says what to do, the rest
// becomes kifumenu.dat (up to a line "--") and kifuinfo.dat. Three records are saved
// first. Deleting a line may take only the file that line names; saving never touches
// an existing file; after the folder is prepared every record file is still there.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "harness.h"
#include "platform/screen.h"
#include "records/catalogue.h"
#include "rules/game_state.h"

namespace fs = std::filesystem;

namespace {

// Every record file in the folder with its bytes.
std::map<std::string, std::string> recordFiles(const fs::path& kifu) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(kifu)) {
        const std::string name = e.path().filename().string();
        if (!name.ends_with(".sgf")) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[name] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

void writeFile(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path base = fs::temp_directory_path() / ("gomaru-fuzz-catalogue-" + std::to_string(getpid()));
    static platform::SilentScreen screen;
    static const std::unique_ptr<rules::GameState> g = [] {
        auto s = std::make_unique<rules::GameState>();
        rules::initGameState(*s);
        s->screen = &screen;
        return s;
    }();
    if (size > 4096) return 0;
    const std::string_view in = fuzz::text(data, size);
    const std::size_t eol = std::min(in.find('\n'), in.size());
    const std::string_view ops = in.substr(0, eol);
    const std::string_view rest = in.substr(std::min(eol + 1, in.size()));
    const std::size_t cut = std::min(rest.find("\n--\n"), rest.size());

    fs::remove_all(base);
    records::CatalogueCounters counters;
    records::prepareRecordFolder(screen, base);
    rules::resetGame(*g);
    g->moveCount = 2;
    g->moveList[1] = 132;
    g->moveList[2] = 134;
    for (int i = 0; i < 3; ++i) records::saveRecord(*g, records::RecordInfo{}, base, counters);
    const fs::path kifu = base / "kifu";
    writeFile(kifu / "kifumenu.dat", rest.substr(0, cut));
    if (cut < rest.size()) writeFile(kifu / "kifuinfo.dat", rest.substr(cut + 4));

    for (char op : ops.substr(0, 8)) {
        const auto before = recordFiles(kifu);
        if (op == 'p') {
            records::prepareRecordFolder(screen, base);
            fuzz::require(recordFiles(kifu) == before, "preparing the folder keeps every record file");
        } else if (op == 's') {
            records::saveRecord(*g, records::RecordInfo{}, base, counters);
            auto after = recordFiles(kifu);
            for (const auto& [name, bytes] : before)
                fuzz::require(after.count(name) && after[name] == bytes, "saving keeps every record file");
        } else if (op >= '1' && op <= '9') {
            const int k = op - '0';
            const int named = records::serialOfEntry(base, k);
            records::deleteRecord(screen, base, counters, k);
            auto after = recordFiles(kifu);
            for (const auto& [name, bytes] : before) {
                if (after.count(name)) continue;
                fuzz::require(named > 0 && name == "kifu" + std::to_string(named) + ".sgf",
                              "deleting a line takes only the file it names");
            }
        }
    }
    return 0;
}
