#include "platform/codecs/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace brackwind {
namespace {

std::string hex_digest(const EVP_MD* method, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // An empty digest would match every other, and so let any id pass for any developer's.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, method, nullptr) != 1)
        throw std::runtime_error("cannot compute a digest");
    std::string text;
    for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
    return text;
}

}  // namespace

std::string md5_hex(std::string_view bytes) {
    return hex_digest(EVP_md5(), bytes);
}

std::string sha256_hex(std::string_view bytes) {
    return hex_digest(EVP_sha256(), bytes);
}

}  // namespace brackwind
