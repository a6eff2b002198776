/*
 * Turns bytes into dashed decimal text and back; both writers share one loop and differ only in
 * the last dash, which the reader takes or leaves.
 */
#include "core/storage/wire/dashed_bytes.h"

#include <charconv>

namespace brackwind {

std::string dashed_byte_text(std::string_view bytes) {
    std::string text = icon_text(bytes);
    if (!text.empty()) text.pop_back();
    return text;
}

std::string icon_text(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text.append(std::to_string(byte)).push_back('-');
    return text;
}

std::optional<std::string> parse_dashed_bytes(std::string_view text) {
    std::string bytes;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        unsigned char byte = 0;
        const auto read = std::from_chars(next, end, byte);
        // Reading into an unsigned char makes 256 fail as out of range, and "7--0" fails because
        // no digit follows the first dash.
        if (read.ec != std::errc{}) return std::nullopt;
        bytes += static_cast<char>(byte);
        next = read.ptr;
        if (next != end && *next++ != '-') return std::nullopt;
    }
    return bytes;
}

}  // namespace brackwind
