// Zip archives in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brackwind {

struct zip_entry {
    std::string name;
    std::string_view bytes;
};

// Nothing when two entries have the same name.
std::optional<std::string> make_zip(std::span<const zip_entry> entries);
// The entry of exactly this name. Nothing when it is missing or damaged, or unpacks to more than
// `size_limit` bytes, whatever size the archive claims for it.
std::optional<std::string> extract_from_zip(std::string_view archive, const std::string& name,
                                            std::size_t size_limit);

}  // namespace brackwind
