#include "records/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace records {
namespace fs = std::filesystem;

namespace {

// Writes all of `bytes` to `fd`; false on a short write.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the new file readable as an ordinary file would be (mkstemp gives 0600).
void ordinaryPermissions(int fd) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

// Flushes the folder's entry of a renamed file to disk (best effort).
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Moves the finished temporary file onto `target`; with Existing::Keep only when the
// target does not exist (a hard link fails then instead of replacing).
bool moveIntoPlace(const fs::path& temp, const fs::path& target, Existing existing) {
    if (existing == Existing::Keep) {
        if (::link(temp.c_str(), target.c_str()) != 0) return false;
        ::unlink(temp.c_str());
        return true;
    }
    return ::rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace

std::optional<std::string> readFilePrefix(const fs::path& path, std::size_t limit, bool* complete) {
    // Non-blocking open, so that a pipe at the path cannot hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string raw;
    std::vector<char> chunk(std::min<std::size_t>(limit + 1, 1 << 16) + 1);
    bool failed = false;
    while (raw.size() <= limit) {
        const std::size_t want = std::min(chunk.size(), limit + 1 - raw.size());
        const ssize_t n = ::read(fd, chunk.data(), want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        raw.append(chunk.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (failed) return std::nullopt;
    if (complete) *complete = raw.size() <= limit;
    if (raw.size() > limit) raw.resize(limit);
    return raw;
}

std::string fromCrLf(std::string_view raw) {
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text.push_back(raw[i]);
    }
    return text;
}

std::optional<std::string> readTextFile(const fs::path& path, std::size_t limit) {
    bool complete = false;
    const auto raw = readFilePrefix(path, limit, &complete);
    if (!raw || !complete) return std::nullopt;
    return fromCrLf(*raw);
}

bool replaceTextFile(const fs::path& target, std::string_view text, Existing existing) {
    std::error_code ec;
    const auto status = fs::symlink_status(target, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) return false;
    if (existing == Existing::Keep && pathTaken(target)) return false;
    std::string raw;
    raw.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') raw.push_back('\r');
        raw.push_back(c);
    }
    const fs::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());  // created with O_EXCL: never an existing file
    if (fd < 0) return false;
    ordinaryPermissions(fd);
    const bool written = writeAll(fd, raw) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!(written && closed) || !moveIntoPlace(pattern, target, existing)) {
        ::unlink(pattern.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool fileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool pathTaken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace records
