// Whole files and folder listings. Bytes travel in std::string; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/outcome.h"
#include "platform/files/plain_file_name.h"

namespace brackwind {

using path = std::filesystem::path;

bool file_exists(const path& file);
bool folder_exists(const path& folder);
// Whether anything at all, a file or a folder, stands at that place.
bool is_there(const path& place);
// The size in bytes; nothing when there is no such file.
std::optional<std::uintmax_t> get_filesize(const path& file);

// Tells what lies under a name from whatever later takes that name: a write puts a new file in the old one's
// place, so it is told apart even when its size and time are those of the old one.
struct file_stamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modified_ns = 0;

    friend bool operator==(const file_stamp&, const file_stamp&) = default;
};
// Nothing when nothing is there; a folder has a stamp too.
std::optional<file_stamp> stamp_of(const path& file);

// Nothing when the file is missing, unreadable or larger than `size_limit`.
std::optional<std::string> read_file(const path& file, std::size_t size_limit = std::size_t{256} << 20);

struct write_options {
    bool owner_only = false;  // for a file that holds a secret
    bool durable = true;      // off for scratch files, which need not survive a power cut
};

// Replaces the file atomically: at any moment it holds its old bytes or all of the new ones. A file whose
// bytes would not change is left alone. Several files that belong together go through one `file_batch`.
outcome write_file(const path& file, std::string_view bytes, write_options options = {});
// A file that is not there counts as deleted.
outcome delete_file(const path& file);
// Deletes the folder's files, leftovers of interrupted writes included; sub-folders stay.
outcome empty_folder(const path& folder);
// Whether the name is one that `write_file` gives a file while writing it. Such a file outlives its write
// only when the write was cut short, as by the end of the process.
bool is_unfinished_write(std::string_view name);
// Deletes what cut-short writes left in the folder, and nothing else. For a folder in which nothing is being
// written.
outcome remove_unfinished_writes(const path& folder);
// Makes the folder, and those above it, where missing.
outcome make_folder(const path& folder);

// Names in sorted order. `extension`, such as ".png", matches in any letter case; an empty one matches all.
std::vector<std::string> list_files(const path& folder, std::string_view extension = "");
std::vector<std::string> get_path_folders(const path& folder);

}  // namespace brackwind
