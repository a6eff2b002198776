// PNG and JPEG files. They may come from strangers, so no other decoder is ever reached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_batch.h"
#include "platform/images/image.h"

namespace brackwind {

inline constexpr std::int64_t most_image_pixels = 64'000'000;

// Nothing for damaged bytes, other formats, a header that names more than `pixel_limit` pixels, and a JPEG of
// far more scans than any encoder writes.
std::optional<image> decode_image(std::string_view bytes, std::int64_t pixel_limit = most_image_pixels);
std::optional<image> load_image(const path& file, std::int64_t pixel_limit = most_image_pixels);

std::optional<std::string> encode_png(const image& picture);
outcome save_png(const path& file, const image& picture);
void save_png(file_batch& batch, const path& file, const image& picture);

}  // namespace brackwind
