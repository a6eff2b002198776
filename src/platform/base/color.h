// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace brackwind {

struct color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr color rgb(int r, int g, int b) {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    }
    static constexpr color hex(std::uint32_t rrggbb) {
        return rgb(static_cast<int>(rrggbb >> 16), static_cast<int>(rrggbb >> 8), static_cast<int>(rrggbb));
    }
    // Files hold a colour as the number red + 256 * green + 65536 * blue.
    static constexpr color from_value(int value) { return rgb(value, value >> 8, value >> 16); }
    constexpr int value() const { return r + 256 * g + 65536 * b; }

    // This colour with its alpha multiplied by `opacity`, which is held within 0 to 1.
    constexpr color faded(float opacity) const { return {r, g, b, mix_channel(0, a, opacity)}; }
    // The colour that lies `share` (0 to 1) of the way from this one to `other`.
    constexpr color mixed(color other, float share) const {
        return {mix_channel(r, other.r, share), mix_channel(g, other.g, share),
                mix_channel(b, other.b, share), mix_channel(a, other.a, share)};
    }
    constexpr color tinted(color tint) const {
        auto scale = [](int channel, int by) {
            return static_cast<std::uint8_t>((channel * by + 127) / 255);
        };
        return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
    }

    friend constexpr bool operator==(color, color) = default;

private:
    static constexpr std::uint8_t mix_channel(int from, int to, float share) {
        const float held = share > 1 ? 1 : share > 0 ? share : 0;
        const float half_above = static_cast<float>(from) + static_cast<float>(to - from) * held + 0.5f;
        return static_cast<std::uint8_t>(half_above);
    }
};

inline constexpr color white{255, 255, 255};
inline constexpr color black{0, 0, 0};
inline constexpr color transparent{0, 0, 0, 0};

}  // namespace brackwind
