// A PNG of 49 bytes whose second chunk claims 707 MB: the decoder, shown it, read on past its end for good.
#pragma once

#include <string>

#include "platform/images/image_file.h"

namespace brackwind {

inline std::string png_claiming_more_than_it_holds() {
    using namespace std::string_literals;
    constexpr std::size_t signature_and_header = 33;
    return encode_png(image(1, 1)).value().substr(0, signature_and_header) + "\x2a\x2a\x2a\x2atRNS"s +
           std::string(8, '\0');
}

}  // namespace brackwind
