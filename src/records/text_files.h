#pragma once
// Reading and writing the record folder's text files: CR LF line breaks on disk,
// single line breaks inside the program. A file is replaced through a uniquely named
// temporary file in the same folder (created exclusively, written, flushed to disk,
// then renamed), so a failed write never leaves a half-written file and never touches
// another file of the folder. Only regular files are read or replaced.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// At most `limit` bytes of a regular file, exactly as stored; nullopt when it cannot be
// read or is not a regular file (a folder, a pipe, a device). `complete` tells whether
// the whole file was read.
std::optional<std::string> readFilePrefix(const std::filesystem::path& path, std::size_t limit,
                                          bool* complete = nullptr);

// CR LF turned into LF.
std::string fromCrLf(std::string_view raw);

// The whole file (up to `limit` bytes) with CR LF turned into LF; nullopt when it cannot
// be read, is not a regular file, or is longer than `limit`.
std::optional<std::string> readTextFile(const std::filesystem::path& path,
                                        std::size_t limit = std::size_t{64} << 20);

// How replaceTextFile treats an existing target.
enum class Existing { Replace, Keep };

// Writes `text` (LF line breaks, written as CR LF) to `target` through a new temporary
// file beside it. With Existing::Keep an existing target is never replaced (false).
// A target that exists but is not a regular file (a symbolic link, a folder, a pipe)
// is refused. Returns false on any failure; `target` is then untouched and no
// temporary file is left behind.
bool replaceTextFile(const std::filesystem::path& target, std::string_view text,
                     Existing existing = Existing::Replace);

// True when `path` names an existing regular file (a symbolic link is not one).
bool fileExists(const std::filesystem::path& path);

// True when something (of any kind) exists at `path`.
bool pathTaken(const std::filesystem::path& path);

}  // namespace records
