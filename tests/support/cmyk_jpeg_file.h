// JPEG files of four ink channels, as print work and some photo tools write them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brackwind {

// Cyan, magenta, yellow and black, 0 for no ink and 255 for full.
using inks = std::array<std::uint8_t, 4>;

// One ink mix over the whole picture, with the left half of each row in `left` when it is given. With
// `adobe`, the file bears Adobe's mark and its samples are stored inverted, as Adobe's encoders do.
std::string cmyk_jpeg(int width, int height, inks fill, bool adobe, const inks* left = nullptr);

}  // namespace brackwind
