// The game pack: every file of a project folder in one run of bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/plain_file_name.h"

namespace brackwind {

struct pack_entry {
    plain_file_name name;
    std::string_view bytes;  // borrowed from the pack, or from whoever builds one
};

// Nothing when the format cannot hold the entries: too many, a name too long or not Latin-1, a file too
// large.
std::optional<std::string> encode_pack(std::span<const pack_entry> entries);
struct decoded_pack {
    std::vector<pack_entry> entries;  // of a broken pack, those before the fault
    bool broken = false;              // it ends early, or holds a name that is no plain file name
};

decoded_pack decode_pack(std::string_view pack);

}  // namespace brackwind
