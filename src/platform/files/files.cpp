#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/base/text.h"

namespace brackwind {
namespace {

namespace fs = std::filesystem;

// What the name of a write in progress holds after its prefix: six letters or digits, chosen as it is made.
constexpr std::string_view unfinished_suffix = "XXXXXX";

class descriptor {
public:
    explicit descriptor(int number) : number_(number) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() {
        if (is_open()) close(number_);
    }

    bool is_open() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool write_all(const descriptor& file, std::string_view bytes) {
    // Past a limit on file sizes the write is to fail, not the process to end.
    std::signal(SIGXFSZ, SIG_IGN);
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A rename is on the disk only once its folder is.
void flush_folder(const path& folder) {
    const descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.is_open()) fsync(opened.number());
}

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

std::optional<std::uintmax_t> get_filesize(const path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<std::string> read_file(const path& file, std::size_t size_limit) {
    // Without O_NONBLOCK, opening a named pipe would wait for its writer.
    const descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!opened.is_open() || fstat(opened.number(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (static_cast<std::size_t>(status.st_size) > size_limit) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(opened.number(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

outcome write_file(const path& file, std::string_view bytes, write_options options) {
    if (!options.owner_only && read_file(file, bytes.size()) == bytes) return outcome::done();

    const path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string aside = folder / std::string(unfinished_prefix).append(unfinished_suffix);
    const descriptor opened(mkostemp(aside.data(), O_CLOEXEC));
    if (!opened.is_open()) return outcome::failed(file.filename());

    // The file is born readable by its owner alone. Some file systems keep no modes, which is no failure.
    if (!options.owner_only) fchmod(opened.number(), 0644);
    const bool whole = write_all(opened, bytes) && (!options.durable || fsync(opened.number()) == 0);
    if (!whole || std::rename(aside.c_str(), file.c_str()) != 0) {
        unlink(aside.c_str());
        return outcome::failed(file.filename());
    }
    if (options.durable) flush_folder(folder);
    return outcome::done();
}

outcome delete_file(const path& file) {
    const bool gone = unlink(file.c_str()) == 0 || errno == ENOENT || errno == ENAMETOOLONG;
    return gone ? outcome::done() : outcome::failed(file.filename());
}

outcome empty_folder(const path& folder) {
    outcome result;
    for (const auto& name : list_entries(folder, file_exists)) result &= delete_file(folder / name);
    return result;
}

bool is_unfinished_write(std::string_view name) {
    if (!name.starts_with(unfinished_prefix)) return false;
    name.remove_prefix(unfinished_prefix.size());
    return name.size() == unfinished_suffix.size() && std::ranges::all_of(name, [](char letter) {
               return std::isalnum(static_cast<unsigned char>(letter));
           });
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
    return folder_exists(folder) ? outcome::done() : outcome::failed(folder.filename());
}

std::vector<std::string> list_files(const path& folder, std::string_view extension) {
    const std::string ending = lower_case(extension);
    return list_entries(folder, [&](const path& entry) {
        const std::string name = entry.filename();
        return !name.starts_with(unfinished_prefix) && lower_case(name).ends_with(ending) &&
               file_exists(entry);
    });
}

std::vector<std::string> get_path_folders(const path& folder) {
    return list_entries(folder, folder_exists);
}

}  // namespace brackwind
