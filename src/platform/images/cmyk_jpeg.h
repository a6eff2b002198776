// JPEG files of four channels, the inks cyan, magenta, yellow and black, which the general decoder cannot
// turn into colours.
#pragma once

#include <optional>
#include <string_view>

#include "platform/images/image.h"

namespace brackwind {

bool is_cmyk_jpeg(std::string_view bytes);
// Every pixel opaque. Nothing for a damaged file or one of another number of channels.
std::optional<image> decode_cmyk_jpeg(std::string_view bytes);

}  // namespace brackwind
