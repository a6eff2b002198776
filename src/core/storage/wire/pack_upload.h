// The one request in which a phone sends a whole pack: the upload name, a line feed, the pack's bytes.
// The name holds the developer's secret id, so it travels in the body, where no log of addresses sees it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

inline constexpr std::size_t longest_upload_name = 256;

struct upload_owner {
    std::string developer_uid;
    std::string project_uid;

    // The two ids joined by "_": field "n" of the finalize request that follows the upload.
    std::string joined() const;
    // The Base64 text of that.
    std::string upload_name() const;
    static std::optional<upload_owner> from_upload_name(std::string_view upload_name);
};

struct pack_upload {
    std::string_view upload_name;
    std::string_view pack;
};

std::string encode_pack_upload(const pack_upload& upload);
// Borrows from the body. Nothing when the name or the pack is larger than it may be.
std::optional<pack_upload> decode_pack_upload(std::string_view body);

}  // namespace brackwind
