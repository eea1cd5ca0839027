/*
 * Converts between UTF-8 and cp932 through iconv, replacing unconvertible input instead of
 * failing, and offers helpers that treat a cp932 lead byte and its follower as one two-byte
 * character. toCp932 and fromCp932 share one conversion loop and differ only in replacement text
 * and how much invalid input each replacement skips.
 */
#include "records/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace records {
namespace {

// Runs iconv from `from` to `to` over `in`; an invalid input sequence is skipped by
// `skipInvalid` bytes and replaced by `replacement` (already in the target code).
std::string convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, bool skipWholeUtf8Char, bool* lossy = nullptr) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);  // no converter: keep bytes
    std::string out;
    std::vector<char> buffer(4 * in.size() + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer.data(), dst - buffer.data());
        // A result other than -1 means iconv consumed all remaining input.
        if (rc != static_cast<size_t>(-1)) break;
        // On E2BIG the converted part is already appended, so the loop simply reuses the buffer
        // from its start.
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace one character (or one byte) and go on.
        size_t skip = 1;
        if (skipWholeUtf8Char) {
            const auto lead = static_cast<unsigned char>(*src);
            // Skipping by the UTF-8 lead byte makes one unconvertible character give one '?': lead
            // 0xE3 skips 3 bytes, not 3 replacements.
            skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            // A character cut off by the end of the input would otherwise run past srcLeft.
            if (skip > srcLeft) skip = srcLeft;
        }
        out.append(replacement);
        if (lossy) *lossy = true;
        src += skip;
        srcLeft -= skip;
        // Resets the converter's shift state after the skipped bytes, before converting resumes.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string toCp932(std::string_view utf8, bool* lossy) { return convert("CP932", "UTF-8", utf8, "?", true, lossy); }

bool looksLikeUtf8(std::string_view bytes, bool cutAllowed) {
    bool multiByte = false;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        if (b < 0x80) extra = 0;
        else if (b >= 0xC2 && b <= 0xDF) extra = 1;
        else if (b >= 0xE0 && b <= 0xEF) extra = 2;
        else if (b >= 0xF0 && b <= 0xF4) extra = 3;
        else return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            // A sequence cut by the end counts only when cutAllowed and an earlier multi-byte
            // character was already seen.
            if (i + k >= bytes.size()) return cutAllowed && multiByte;
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        }
        multiByte = multiByte || extra > 0;
        i += extra + 1;
    }
    // Pure ASCII gives false, since nothing sets it apart from cp932.
    return multiByte;
}

std::string fromCp932(std::string_view bytes) { return convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD", false); }

std::string cutAtCharBoundary(std::string_view bytes, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t width = isLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
        // A two-byte character that would straddle maxBytes is dropped whole: for two two-byte
        // characters and maxBytes 3, the cut is after 2 bytes.
        if (i + width > maxBytes || i + width > bytes.size()) break;
        i += width;
    }
    return std::string(bytes.substr(0, i));
}

std::string padToWidth(std::string bytes, std::size_t width) {
    if (bytes.size() < width) bytes.append(width - bytes.size(), ' ');
    return bytes;
}

}  // namespace records
