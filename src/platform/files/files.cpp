/*
 * Reads files whole, lists folders, and makes, writes or deletes entries, telling of failure
 * through the return value. A write is a `file_batch` of one file, so the batch's commit decides
 * how the bytes reach the disk. The listings and the two clean-ups share one helper that hands
 * back bare, sorted names; the clean-ups join these to the folder again and delete once the walk
 * is over.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "platform/base/text.h"
#include "platform/files/descriptor.h"
#include "platform/files/file_batch.h"

namespace brackwind {
namespace {

namespace fs = std::filesystem;

// `wanted` gets the full path, the result the bare name. An error ends the walk but keeps the
// names found so far, so a missing folder gives an empty list.
template <class predicate>
std::vector<std::string> list_entries(const path& folder, predicate wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (wanted(entry->path())) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

bool file_exists(const path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool folder_exists(const path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

bool is_there(const path& place) {
    return file_exists(place) || folder_exists(place);
}

std::optional<std::uintmax_t> get_filesize(const path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<file_stamp> stamp_of(const path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2'000'000'005.
    return file_stamp{status.st_dev, status.st_ino, static_cast<std::uintmax_t>(status.st_size),
                      std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::optional<std::string> read_file(const path& file, std::size_t size_limit) {
    // Without O_NONBLOCK, opening a named pipe would wait for its writer.
    const descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // Asks the opened descriptor rather than the name, so that type and size belong to the very
    // file being read, even if another takes its name meanwhile.
    if (!opened.is_open() || fstat(opened.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (static_cast<std::size_t>(status.st_size) > size_limit) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    // One read may bring fewer bytes than asked for. If the file has shrunk since, a read gives 0
    // and the caller gets nothing, rather than a tail of zero bytes.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(opened.number(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

outcome write_file(const path& file, std::string_view bytes, write_options options) {
    file_batch batch;
    batch.write(file, std::string(bytes), options);
    return batch.commit();
}

outcome delete_file(const path& file) {
    // A name too long for the file system cannot be there either, so it counts as gone.
    const bool gone = unlink(file.c_str()) == 0 || errno == ENOENT || errno == ENAMETOOLONG;
    return gone ? outcome::done() : outcome::failed(file.filename());
}

outcome empty_folder(const path& folder) {
    outcome result;
    // `&=` keeps the first failure, and the files after it are still deleted.
    for (const auto& name : list_entries(folder, file_exists)) result &= delete_file(folder / name);
    return result;
}

outcome remove_unfinished_writes(const path& folder) {
    outcome result;
    for (const auto& name : list_entries(folder, file_exists)) {
        if (is_unfinished_write(name)) result &= delete_file(folder / name);
    }
    return result;
}

outcome make_folder(const path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // What stands there afterwards decides, so a folder that was there already is a success.
    return folder_exists(folder) ? outcome::done() : outcome::failed(folder.filename());
}

std::vector<std::string> list_files(const path& folder, std::string_view extension) {
    const std::string ending = lower_case(extension);
    return list_entries(folder, [&](const path& entry) {
        const std::string name = entry.filename();
        return !is_unfinished(name) && lower_case(name).ends_with(ending) && file_exists(entry);
    });
}

std::vector<std::string> get_path_folders(const path& folder) {
    return list_entries(folder, folder_exists);
}

}  // namespace brackwind
