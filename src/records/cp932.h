#pragma once
// Conversion between the program's UTF-8 texts and the cp932 bytes of its files,
// and byte-level helpers that respect cp932's double-byte characters.

#include <string>
#include <string_view>

namespace records {

// True when byte b starts a double-byte cp932 character.
bool isLeadByte(unsigned char b);

// UTF-8 text as cp932 bytes; a character cp932 cannot hold becomes '?' (and `lossy`,
// when given, is set to true).
std::string toCp932(std::string_view utf8, bool* lossy = nullptr);

// True when `bytes` is valid UTF-8 holding at least one multi-byte character; a
// sequence cut off by the end of `bytes` is allowed when `cutAllowed`.
bool looksLikeUtf8(std::string_view bytes, bool cutAllowed);

// cp932 bytes as UTF-8 text; a byte that is not valid cp932 becomes U+FFFD.
std::string fromCp932(std::string_view bytes);

// The longest prefix of cp932 `bytes` of at most `maxBytes` that ends on a character boundary.
std::string cutAtCharBoundary(std::string_view bytes, std::size_t maxBytes);

// `bytes` followed by blanks up to at least `width` bytes.
std::string padToWidth(std::string bytes, std::size_t width);

}  // namespace records
