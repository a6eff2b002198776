/*
 * Wraps OpenSSL's block functions: `convert` sizes the buffer and runs either direction, and the
 * decoder checks length and alphabet itself before handing the text over.
 */
#include "platform/codecs/base64.h"

#include <openssl/evp.h>

namespace brackwind {
namespace {

std::string convert(int (*block_codec)(unsigned char*, const unsigned char*, int), std::string_view input,
                    std::size_t room) {
    // The extra byte takes the closing zero that the encoder writes after its output.
    std::string output(room + 1, '\0');
    const int length =
        block_codec(reinterpret_cast<unsigned char*>(output.data()),
                    reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    output.resize(length < 0 ? 0 : length);
    return output;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    return convert(EVP_EncodeBlock, bytes, (bytes.size() + 2) / 3 * 4);
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.empty()) return "";
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A "=" left among the digits fails the alphabet test: "A===" leaves "A=".
    const std::string_view digits = text.substr(0, text.size() - padding);
    if (text.size() % 4 != 0 || digits.find_first_not_of(alphabet) != digits.npos) return std::nullopt;

    // The block decoder counts the padding as zero bytes.
    std::string bytes = convert(EVP_DecodeBlock, text, text.size() / 4 * 3);
    // Cuts those zero bytes off: "QUI=" decodes to three bytes, and 4 / 4 * 3 - 1 keeps the two of
    // "AB".
    bytes.resize(text.size() / 4 * 3 - padding);
    return bytes;
}

}  // namespace brackwind
