/*
 * Names an upload by its two ids, and joins that name and the pack into one body that is split
 * again at the first line feed, so the pack itself may hold more of them.
 */
#include "core/storage/wire/pack_upload.h"

#include "core/storage/wire/endpoints.h"
#include "platform/codecs/base64.h"

namespace brackwind {

std::string upload_owner::joined() const {
    return developer_uid + '_' + project_uid;
}

std::string upload_owner::upload_name() const {
    return base64_encode(joined());
}

std::optional<upload_owner> upload_owner::from_upload_name(std::string_view upload_name) {
    const std::string joined = base64_decode(upload_name).value_or("");
    // Splits at the first "_": "a_b_c" gives "a" and "b_c", so only the project id can hold one
    // and come back whole. Unreadable Base64 has become an empty text and ends here too.
    const auto joint = joined.find('_');
    if (joint == joined.npos) return std::nullopt;
    return upload_owner{joined.substr(0, joint), joined.substr(joint + 1)};
}

std::string encode_pack_upload(const pack_upload& upload) {
    return std::string(upload.upload_name).append(1, '\n').append(upload.pack);
}

std::optional<pack_upload> decode_pack_upload(std::string_view body) {
    // One byte more than the longest name, so that a name of 256 bytes still finds its line feed
    // at index 256.
    const auto name_length = body.substr(0, longest_upload_name + 1).find('\n');
    if (name_length == body.npos) return std::nullopt;
    const pack_upload upload{body.substr(0, name_length), body.substr(name_length + 1)};
    if (upload.pack.size() > largest_pack) return std::nullopt;
    return upload;
}

}  // namespace brackwind
