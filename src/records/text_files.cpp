#include "records/text_files.h"

#include <cstdio>
#include <system_error>

namespace records {

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    std::string raw;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) raw.append(chunk, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text.push_back(raw[i]);
    }
    return text;
}

bool replaceTextFile(const std::filesystem::path& target, const std::filesystem::path& scratch,
                     std::string_view text) {
    std::string raw;
    raw.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') raw.push_back('\r');
        raw.push_back(c);
    }
    std::FILE* f = std::fopen(scratch.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(raw.data(), 1, raw.size(), f) == raw.size();
    const bool flushed = std::fflush(f) == 0;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!(written && flushed && closed)) {
        std::filesystem::remove(scratch, ec);
        return false;
    }
    std::filesystem::rename(scratch, target, ec);
    if (ec) {
        std::filesystem::remove(scratch, ec);
        return false;
    }
    return true;
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace records
