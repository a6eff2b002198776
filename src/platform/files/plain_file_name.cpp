/*
 * Checks a name once, in `from`; the private constructor makes other code start there.
 */
#include "platform/files/plain_file_name.h"

#include "platform/base/text.h"

namespace brackwind {

std::optional<plain_file_name> plain_file_name::from(std::string_view name) {
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of("/\\") == name.npos && !has_control_characters(name) &&
                       !is_unfinished(name);
    if (!plain) return std::nullopt;
    return plain_file_name(std::string(name));
}

// The result is not checked again, so both added parts must themselves be fit for a file name.
plain_file_name plain_file_name::wrapped(std::string_view prefix, std::string_view suffix) const {
    return plain_file_name(std::string(prefix).append(text_).append(suffix));
}

}  // namespace brackwind
