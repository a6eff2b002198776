// Unsigned big-endian numbers, as packs and songs hold them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brackwind {

inline void append_number(std::string& bytes, std::size_t number, int length) {
    for (int shift = 8 * (length - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
}

// Past the end it gives zeros and empty texts, and remembers that it ran short.
class byte_reader {
public:
    explicit byte_reader(std::string_view bytes) : rest_(bytes) {}

    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        ran_short_ |= taken.size() < length;
        return taken;
    }
    int number(std::size_t length) {
        const std::string_view taken = take(length);
        int value = 0;
        for (std::size_t i = 0; i < length; ++i)
            value = value << 8 | (i < taken.size() ? static_cast<unsigned char>(taken[i]) : 0);
        return value;
    }
    bool ran_short() const { return ran_short_; }

private:
    std::string_view rest_;
    bool ran_short_ = false;
};

}  // namespace brackwind
