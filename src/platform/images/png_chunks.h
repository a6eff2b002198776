// What of a PNG its decoder is shown: the chunks that make the picture, checked so that decoding them takes
// time in proportion to the picture that the header names, whatever the file holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

// The bytes that the rows of the picture whose header this is unpack to: a filter byte and the pixels of each
// row, pass by pass when interlaced. Nothing for a header that no decoder takes.
std::optional<std::uint64_t> png_unpacked_size(std::string_view header_data);

// The signature, the header, the palette and transparency, one data chunk and the end chunk. The data chunk
// holds the compressed rows up to the end of their stream and nothing after it. Nothing when a chunk claims
// more bytes than follow it or is damaged, when the end chunk is missing, when the data is far larger than
// the rows could need, and when it unpacks to more or fewer bytes than the rows: the first byte beyond them
// ends the unpacking.
std::optional<std::string> png_picture_chunks(std::string_view png);

}  // namespace brackwind
