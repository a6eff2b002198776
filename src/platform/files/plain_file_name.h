// The only way in which a name from a file, a user or a server becomes part of a path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brackwind {

// Files of this prefix are writes in progress, or what an interrupted one left behind.
inline constexpr std::string_view unfinished_prefix = ".unfinished-";
inline bool is_unfinished(std::string_view name) {
    return name.starts_with(unfinished_prefix);
}

class plain_file_name {
public:
    // Nothing for a name that is empty, "." or "..", or that holds a slash, a backslash or a control
    // character.
    static std::optional<plain_file_name> from(std::string_view name);

    const std::string& text() const { return text_; }
    // The name between two fixed parts, such as "_w" and ".pck".
    plain_file_name wrapped(std::string_view prefix, std::string_view suffix) const;
    plain_file_name operator+(std::string_view suffix) const { return wrapped("", suffix); }

    friend std::filesystem::path operator/(const std::filesystem::path& folder, const plain_file_name& name) {
        return folder / name.text_;
    }
    friend bool operator==(const plain_file_name&, const plain_file_name&) = default;

private:
    explicit plain_file_name(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

}  // namespace brackwind
