#include "platform/codecs/random_id.h"

#include <fmt/core.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace brackwind {

std::string random_id() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no secure random numbers");
    std::string id;
    for (const unsigned char byte : bytes) id += fmt::format("{:02x}", byte);
    for (const std::size_t dash : {8, 13, 18, 23}) id.insert(dash, 1, '-');
    return id;
}

}  // namespace brackwind
