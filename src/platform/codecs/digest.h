// Digests as lower-case hexadecimal text.
#pragma once

#include <string>
#include <string_view>

namespace brackwind {

std::string md5_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

}  // namespace brackwind
