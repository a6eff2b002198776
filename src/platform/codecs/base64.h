// Base64 with the standard alphabet and "=" padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

std::string base64_encode(std::string_view bytes);
// Nothing when the text is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace brackwind
