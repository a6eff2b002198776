#include "platform/files/file_batch.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/files/descriptor.h"

namespace brackwind {
namespace {

// Up to this many changed files, each is flushed on its own: flushing the whole file system would also wait
// for whatever else is being written to it.
constexpr std::size_t few_files = 4;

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

// A flush of the whole file system reports failures to write back only since Linux 5.8.
bool system_reports_flush_failures() {
    utsname system{};
    if (uname(&system) != 0) return false;
    int major = 0;
    int minor = 0;
    if (std::sscanf(system.release, "%d.%d", &major, &minor) != 2) return false;
    return major > 5 || (major == 5 && minor >= 8);
}

// File systems that are known to write back everything at such a flush and wait for it. Others, such as
// those served by a program in user space, may only hand the bytes on to it.
bool flushes_together(const descriptor& folder) {
    struct statfs status {};
    if (fstatfs(folder.number(), &status) != 0) return false;
    switch (static_cast<unsigned long>(status.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC: return system_reports_flush_failures();
    default: return false;
    }
}

descriptor open_folder(const path& folder) {
    return descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Some file systems cannot flush a folder; their renames are as durable as they can make them.
bool flush_folder(const descriptor& folder) {
    return fsync(folder.number()) == 0 || errno == EINVAL || errno == EROFS;
}

path folder_of(const path& file) {
    return file.has_parent_path() ? file.parent_path() : path(".");
}

struct folder_state {
    descriptor opened;
    dev_t device = 0;
    const path* first_replaced = nullptr;  // of the durable files, so that the folder is to be flushed
};

}  // namespace

void file_batch::write(const path& file, std::string bytes, write_options options) {
    const auto [earlier, first] = latest_.try_emplace(file.string(), steps_.size());
    if (!first) steps_[std::exchange(earlier->second, steps_.size())].superseded = true;
    steps_.push_back({file, std::move(bytes), options});
}

void file_batch::remove(const path& file) {
    write(file, {});
    steps_.back().removes = true;
}

void file_batch::fail(const path& file) {
    if (!failed_) failed_ = file;
}

const std::string* file_batch::pending(const path& file) const {
    const auto found = latest_.find(file.string());
    if (found == latest_.end() || steps_[found->second].removes) return nullptr;
    return &steps_[found->second].bytes;
}

outcome file_batch::commit() {
    std::vector<step> steps = std::exchange(steps_, {});
    latest_.clear();
    if (const auto failed = std::exchange(failed_, std::nullopt)) return outcome::failed(failed->filename());
    std::erase_if(steps, [](const step& each) {
        return each.superseded || (!each.removes && !each.options.owner_only &&
                                   read_file(each.file, each.bytes.size()) == each.bytes);
    });

    // The folders are opened before anything is written, so that a flush through one of them reports every
    // failure to write back since.
    std::map<path, folder_state> folders;
    bool together = std::ranges::count_if(steps, [](const step& each) {
                        return !each.removes && each.options.durable;
                    }) > static_cast<std::ptrdiff_t>(few_files);
    for (const step& each : steps) {
        const path folder = folder_of(each.file);
        if (each.removes || !each.options.durable || folders.contains(folder)) continue;
        folder_state state{open_folder(folder)};
        struct stat status {};
        if (!state.opened.is_open() || fstat(state.opened.number(), &status) != 0)
            return outcome::failed(each.file.filename());
        state.device = status.st_dev;
        together = together && flushes_together(state.opened);
        folders.emplace(folder, std::move(state));
    }

    std::size_t flushes = 0;
    std::vector<std::string> asides(steps.size());
    const auto fail = [&](std::size_t from, const path& file) {
        for (std::size_t each = from; each < asides.size(); ++each) {
            if (!asides[each].empty()) unlink(asides[each].c_str());
        }
        return outcome::failed(file.filename()).with_flushes(flushes);
    };

    for (std::size_t each = 0; each < steps.size(); ++each) {
        const step& next = steps[each];
        if (next.removes) continue;
        std::string aside = folder_of(next.file) / (std::string(unfinished_prefix) + "XXXXXX");
        const descriptor opened(mkostemp(aside.data(), O_CLOEXEC));
        if (!opened.is_open()) return fail(0, next.file);
        asides[each] = std::move(aside);
        // The file is born readable by its owner alone. Some file systems keep no modes, which is no failure.
        if (!next.options.owner_only) fchmod(opened.number(), 0644);
        if (!write_all(opened, next.bytes)) return fail(0, next.file);
        if (next.options.durable && !together) {
            ++flushes;
            if (fdatasync(opened.number()) != 0) return fail(0, next.file);
        }
    }
    if (together) {
        const auto first_durable = std::ranges::find_if(
            steps, [](const step& each) { return !each.removes && each.options.durable; });
        std::vector<dev_t> flushed;
        for (const auto& [folder, state] : folders) {
            if (std::ranges::find(flushed, state.device) != flushed.end()) continue;
            flushed.push_back(state.device);
            ++flushes;
            if (syncfs(state.opened.number()) != 0) return fail(0, first_durable->file);
        }
    }

    outcome result;
    for (std::size_t each = 0; each < steps.size() && result; ++each) {
        const step& next = steps[each];
        const bool done = next.removes ? bool(delete_file(next.file))
                                       : std::rename(asides[each].c_str(), next.file.c_str()) == 0;
        if (!done) {
            result = fail(each, next.file);
        } else if (next.options.durable && !next.removes) {
            const path*& first = folders.at(folder_of(next.file)).first_replaced;
            if (!first) first = &next.file;
        }
    }
    // A rename is on the disk only once its folder is.
    for (const auto& [folder, state] : folders) {
        if (!state.first_replaced) continue;
        ++flushes;
        if (!flush_folder(state.opened)) result &= outcome::failed(state.first_replaced->filename());
    }
    return result.with_flushes(flushes);
}

bool flushes_together(const path& folder) {
    const descriptor opened = open_folder(folder);
    return opened.is_open() && flushes_together(opened);
}

}  // namespace brackwind
