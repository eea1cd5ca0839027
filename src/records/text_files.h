#pragma once
// Reading and writing the record folder's text files: CR LF line breaks on disk,
// single line breaks inside the program, and replacement of a file through a
// scratch file so that a failed write never leaves a half-written file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace records {

// The whole file as bytes with CR LF turned into LF; nullopt when it cannot be read.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// Writes `text` (LF line breaks, written as CR LF) to `scratch`, then renames it to
// `target`, replacing it. Returns false (and removes the scratch file) on any failure;
// `target` is then untouched.
bool replaceTextFile(const std::filesystem::path& target, const std::filesystem::path& scratch,
                     std::string_view text);

// True when `path` names an existing regular file.
bool fileExists(const std::filesystem::path& path);

}  // namespace records
