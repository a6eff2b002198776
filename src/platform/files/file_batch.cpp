#include "platform/files/file_batch.h"

#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "platform/files/descriptor.h"

namespace brackwind {
namespace {

// Up to this many changed files, each is flushed on its own: flushing the whole file system would also wait
// for whatever else is being written to it.
constexpr std::size_t few_files = 4;

bool write_all(const descriptor& file, std::string_view bytes) {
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

// The folder and the name as the file's path spells them, without making paths of them: a big save asks
// for them for tens of thousands of files.
std::string_view folder_part(const path& file) {
    const std::string_view spelt = file.native();
    return spelt.substr(0, spelt.rfind('/') + 1);
}
std::string_view name_part(const path& file) {
    const std::string_view spelt = file.native();
    return spelt.substr(spelt.rfind('/') + 1);
}

// Looks a name up without making a string of it.
struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using name_set = std::unordered_set<std::string, name_hash, std::equal_to<>>;

struct folder_state {
    descriptor opened;
    dev_t device = 0;
    std::size_t files = 0;  // written into it by the batch
    // Listed once when many files go into the folder, so that a new file costs no attempt to read it.
    std::optional<name_set> names;
    const path* first_replaced = nullptr;  // of the durable files, so that the folder is to be flushed
};

// Past this many files in one folder, listing it is cheaper than looking for each.
constexpr std::size_t listed_from = 64;

// Read straight from the system: a folder of a big model holds tens of thousands of names.
name_set names_in(const descriptor& folder) {
    name_set names;
    const int copy = fcntl(folder.number(), F_DUPFD_CLOEXEC, 0);
    DIR* const listing = copy < 0 ? nullptr : fdopendir(copy);
    if (!listing) {
        if (copy >= 0) close(copy);
        return names;
    }
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) names.emplace(entry->d_name);
    closedir(listing);
    return names;
}

// Named after the process and the file's place in the batch; another batch that writes into the folder at
// the same time, or what a killed process of the same number left, moves it to a further name. `place` makes
// the file under a name and tells whether it did; it leaves errno at EEXIST when the name was taken.
// `is_unfinished_write` knows these names.
template <class placing>
bool name_aside(std::string_view process, std::size_t number, std::string& name, placing place) {
    const std::string stem = std::string(unfinished_prefix).append(process) + "-" + std::to_string(number);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        if (place(name)) return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

// Where the file system has files without a name, the bytes go into one, which is named only once they are
// all in it: a kill while writing leaves nothing behind, and making and filling the file does not wait for
// the folder, which another thread may be changing at the same time.
enum class unnamed { written, failed, unsupported };

// Counts the flushes of single files, which threads may make side by side.
using flush_count = std::atomic<std::size_t>;

// How a file written aside is made durable: by a flush of its own, or by the one flush of the whole file
// system that the batch makes for all of its files.
enum class durability { none, own_flush, shared_flush };

// A file that waits for the batch's flush is handed to the disk at once, without waiting for it: the
// threads that write the files then lay out their blocks side by side, and the flush finds most of them
// written. Whatever goes wrong on the way is told by that flush.
bool make_durable(const descriptor& file, durability durable, flush_count& flushes) {
    switch (durable) {
    case durability::none: return true;
    case durability::shared_flush:
        (void)sync_file_range(file.number(), 0, 0, SYNC_FILE_RANGE_WRITE);
        return true;
    case durability::own_flush: ++flushes; return fdatasync(file.number()) == 0;
    }
    return false;
}

// Names an open file. Systems that let a process name the files it opened itself do so directly; others
// need a path to the file, which the system may show.
bool give_name(const descriptor& file, const descriptor& folder, const std::string& name) {
    if (linkat(file.number(), "", folder.number(), name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
    const std::string opened = "/proc/self/fd/" + std::to_string(file.number());
    return linkat(AT_FDCWD, opened.c_str(), folder.number(), name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// With `kept`, the full file stays open and without a name, to be named only once it is durable; otherwise it
// is named aside.
unnamed write_unnamed(const descriptor& folder, std::string_view bytes, mode_t mode, durability durable,
                      flush_count& flushes, std::string_view process, std::size_t number, std::string& name,
                      descriptor* kept) {
    descriptor made(openat(folder.number(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!made.is_open()) return unnamed::unsupported;
    if (!write_all(made, bytes)) return unnamed::failed;
    if (kept) {
        if (!make_durable(made, durable, flushes)) return unnamed::failed;
        *kept = std::move(made);
        return unnamed::written;
    }
    // Where the file cannot be named, it is written again under a name from the start.
    const bool named = name_aside(process, number, name,
                                  [&](const std::string& each) { return give_name(made, folder, each); });
    if (!named) return unnamed::unsupported;
    // Flushed once named, so that the file is on the disk as a named one would be: then its folder's flush
    // finds it there on every file system.
    return make_durable(made, durable, flushes) ? unnamed::written : unnamed::failed;
}

bool write_named(const descriptor& folder, std::string_view bytes, mode_t mode, durability durable,
                 flush_count& flushes, std::string_view process, std::size_t number, std::string& name) {
    descriptor made;
    const bool named = name_aside(process, number, name, [&](const std::string& each) {
        made =
            descriptor(openat(folder.number(), each.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        return made.is_open();
    });
    return named && write_all(made, bytes) && make_durable(made, durable, flushes);
}

// From this many changed files on, they are written aside by several threads: the system makes and fills
// files in one folder side by side, and names them one at a time.
constexpr std::size_t spread_from = 64;
constexpr int helping_threads = 3;

// The place, among the files that stay open, of one that does not.
constexpr std::size_t not_kept_open = -1;

// Writes the files of a batch aside on this thread and perhaps a few more, in rising order of start, while
// this thread puts those already written in place. A file that is to stay open waits for its turn among the
// files that the process may keep open, which the files put in place give back, so the helpers go on
// writing the next files while this thread names the earlier ones. Past the first file whose writing failed
// no further file starts, and every file before it is written.
template <class doing>
class writing_aside {
public:
    // `kept_as[each]` is the place of the file among those that stay open, or `not_kept_open`; `room` is
    // how many may be open at once.
    writing_aside(const std::vector<std::size_t>& kept_as, std::size_t room, bool spread, const doing& work)
        : kept_as_(kept_as),
          room_(room),
          work_(work),
          written_(kept_as.size(), false),
          failed_(kept_as.size()) {
        for (int helper = 0; spread && helper < helping_threads; ++helper) {
            try {
                helpers_.emplace_back([this] { take_turns(); });
            } catch (const std::system_error&) {
                break;  // without a thread to spare, those there are do the work
            }
        }
    }
    writing_aside(const writing_aside&) = delete;
    writing_aside& operator=(const writing_aside&) = delete;
    ~writing_aside() { stop(); }

    // Helps to write, then waits until the files from `begin` on are written as far as they can be before
    // some are put in place: to `end`, to the file that failed, or to a file that finds no room to stay
    // open. Returns where that is.
    std::size_t written_from(std::size_t begin, std::size_t end) {
        std::unique_lock lock(mutex_);
        for (written_up_to_ = std::max(written_up_to_, begin);;) {
            while (written_up_to_ < end && written_[written_up_to_]) ++written_up_to_;
            if (written_up_to_ == end || written_up_to_ == failed_ || waits_for_room(written_up_to_) ||
                stopping_)
                return written_up_to_;
            if (!write_next(lock)) file_written_.wait(lock);
        }
    }
    // The first file whose writing failed; the number of files when none did.
    std::size_t failed() {
        const std::lock_guard lock(mutex_);
        return failed_;
    }
    // A file kept open has been closed, which gives its room to another.
    void give_back() {
        const std::lock_guard lock(mutex_);
        ++closed_;
        if (waiting_for_room_ > 0) room_given_.notify_all();
    }
    // Lets the files under way end, and starts no further one.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        room_given_.notify_all();
        file_written_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
        helpers_.clear();
    }

private:
    bool waits_for_room(std::size_t each) const {
        return kept_as_[each] != not_kept_open && kept_as_[each] >= closed_ + room_;
    }
    // Writes the next file when it may start now; tells whether it did.
    bool write_next(std::unique_lock<std::mutex>& lock) {
        const std::size_t each = next_;
        if (stopping_ || each >= written_.size() || each >= failed_ || waits_for_room(each)) return false;
        ++next_;
        lock.unlock();
        const bool done = work_(each);
        lock.lock();
        if (done) {
            written_[each] = true;
        } else {
            failed_ = std::min(failed_, each);
        }
        file_written_.notify_all();
        return true;
    }
    void take_turns() {
        std::unique_lock lock(mutex_);
        while (!stopping_ && next_ < written_.size() && next_ < failed_) {
            if (write_next(lock)) continue;
            ++waiting_for_room_;
            room_given_.wait(lock);
            --waiting_for_room_;
        }
    }

    const std::vector<std::size_t>& kept_as_;
    const std::size_t room_;
    const doing& work_;
    std::mutex mutex_;
    std::condition_variable file_written_;
    std::condition_variable room_given_;
    std::vector<bool> written_;
    std::size_t next_ = 0;
    std::size_t failed_;
    std::size_t written_up_to_ = 0;
    std::size_t closed_ = 0;
    int waiting_for_room_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

// How many files a save may keep open at once: most of what the process may still open, once its limit is
// raised as far as it may be, so that the rest of the app and a few threads still find room.
std::size_t open_file_room() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        const rlimit raised{limit.rlim_max, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    std::size_t open_now = 0;
    if (DIR* const listing = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(listing)) open_now += entry->d_name[0] != '.';
        closedir(listing);
    } else {
        return 0;  // without it the open files cannot be counted
    }
    const std::size_t free = limit.rlim_cur > open_now ? limit.rlim_cur - open_now : 0;
    const std::size_t reserve = std::max<std::size_t>(64, free / 8);
    return free > reserve ? free - reserve : 0;
}

}  // namespace

bool is_unfinished_write(std::string_view name) {
    if (!name.starts_with(unfinished_prefix)) return false;
    name.remove_prefix(unfinished_prefix.size());
    // The process, the place in the batch, and perhaps the further name: numbers between dashes.
    int numbers = 0;
    for (std::size_t start = 0; start <= name.size(); ++numbers) {
        const std::size_t end = std::min(name.find('-', start), name.size());
        const std::string_view number = name.substr(start, end - start);
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        start = end + 1;
    }
    return numbers == 2 || numbers == 3;
}

void file_batch::write(const path& file, std::string bytes, write_options options) {
    const auto [earlier, first] = latest_.try_emplace(file.string(), steps_.size());
    if (!first) steps_[std::exchange(earlier->second, steps_.size())].superseded = true;
    steps_.push_back({file, std::move(bytes), options});
}

void file_batch::remove(const path& file) {
    write(file, {});
    steps_.back().removes = true;
}

void file_batch::move(const path& file, const path& to) {
    write(to, {});
    steps_.back().moved_from = file;
}

void file_batch::fail(const path& file) {
    if (!failed_) failed_ = file;
}

const std::string* file_batch::pending(const path& file) const {
    const auto found = latest_.find(file.string());
    if (found == latest_.end() || steps_[found->second].removes || steps_[found->second].moved_from)
        return nullptr;
    return &steps_[found->second].bytes;
}

outcome file_batch::commit() {
    std::vector<step> steps = std::exchange(steps_, {});
    latest_.clear();
    if (const auto failed = std::exchange(failed_, std::nullopt)) return outcome::failed(failed->filename());
    std::erase_if(steps, [](const step& each) { return each.superseded; });

    // The folders are opened before anything is written, so that a flush through one of them reports every
    // failure to write back since.
    // A remove needs no folder of its own. The files of one folder mostly come one after another, so a file
    // whose folder is written as that of the file before shares its place.
    std::map<path, folder_state> folders;
    std::vector<folder_state*> where(steps.size());
    for (std::size_t each = 0, before = steps.size(); each < steps.size(); ++each) {
        if (steps[each].removes) continue;
        where[each] = before < each && folder_part(steps[before].file) == folder_part(steps[each].file)
                          ? where[before]
                          : &folders[folder_of(steps[each].file)];
        ++where[each]->files;
        before = each;
    }
    for (auto& [folder, state] : folders) {
        state.opened = open_folder(folder);
        struct stat status {};
        if (!state.opened.is_open() || fstat(state.opened.number(), &status) != 0)
            return outcome::failed(folder.filename());
        state.device = status.st_dev;
        if (state.files >= listed_from) state.names = names_in(state.opened);
    }
    std::vector<bool> is_new;
    std::size_t changing = 0;
    for (std::size_t each = 0; each < steps.size(); ++each) {
        step& next = steps[each];
        folder_state* const folder = where[each];
        const bool writes = !next.removes && !next.moved_from;
        const std::string_view name = name_part(next.file);
        struct stat status {};
        const bool exists =
            writes && (folder->names ? folder->names->contains(name)
                                     : fstatat(folder->opened.number(), std::string(name).c_str(), &status,
                                               AT_SYMLINK_NOFOLLOW) == 0);
        const bool unchanged =
            exists && !next.options.owner_only && read_file(next.file, next.bytes.size()) == next.bytes;
        if (unchanged) continue;
        if (changing != each) steps[changing] = std::move(next);
        where[changing++] = folder;
        is_new.push_back(writes && !exists);
    }
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(changing), steps.end());
    where.resize(changing);

    const std::size_t durable_files = std::ranges::count_if(
        steps, [](const step& each) { return !each.removes && !each.moved_from && each.options.durable; });
    bool together = durable_files > few_files;
    for (const auto& [folder, state] : folders) together = together && flushes_together(state.opened);

    // A file that is not there yet has no old bytes to keep, so once durable it can take its own name at
    // once: a link fails where the name is taken, and so never replaces anything. Until then it stays open
    // and without a name, which a kill or a power cut leaves to nobody. So that the open files fit the
    // process's limit, the save goes in chunks, each made durable by a flush of its own before it takes its
    // names.
    const std::size_t room = together ? open_file_room() : 0;
    // A chunk takes half of that room, so that the next one can be written and made durable while it takes
    // its names.
    const std::size_t chunk = std::max<std::size_t>(room / 2, 1);
    std::vector<std::size_t> kept_as(steps.size(), not_kept_open);
    std::vector<std::size_t> chunk_ends;
    for (std::size_t each = 0, open = 0; room > 0 && each < steps.size(); ++each) {
        if (!is_new[each]) continue;
        if (open > 0 && open % chunk == 0) chunk_ends.push_back(each);
        kept_as[each] = open++;
    }
    chunk_ends.push_back(steps.size());

    std::size_t flushes = 0;
    std::vector<std::string> asides(steps.size());
    std::vector<descriptor> kept(steps.size());
    // Past a limit on file sizes the write is to fail, not the process to end.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string process = std::to_string(getpid());
    std::atomic<bool> unnamed_files{true};
    flush_count file_flushes{0};
    const auto write_aside = [&](std::size_t each) {
        const step& next = steps[each];
        if (next.removes || next.moved_from) return true;
        const descriptor& folder = where[each]->opened;
        const mode_t mode = next.options.owner_only ? 0600 : 0644;
        const durability durable = !next.options.durable ? durability::none
                                   : together            ? durability::shared_flush
                                                         : durability::own_flush;
        if (unnamed_files) {
            descriptor* keep = kept_as[each] != not_kept_open ? &kept[each] : nullptr;
            switch (write_unnamed(folder, next.bytes, mode, durable, file_flushes, process, each,
                                  asides[each], keep)) {
            case unnamed::written: return true;
            case unnamed::failed: return false;
            case unnamed::unsupported: unnamed_files = false;
            }
        }
        return write_named(folder, next.bytes, mode, durable, file_flushes, process, each, asides[each]);
    };
    // A new file takes its name by a link; should another have taken the name meanwhile, the file is named
    // aside and replaces that one as any other would.
    const auto put_in_place = [&](std::size_t each) {
        const step& next = steps[each];
        const descriptor& folder = where[each]->opened;
        const std::string name(name_part(next.file));
        if (kept[each].is_open()) {
            if (give_name(kept[each], folder, name)) return true;
            if (errno != EEXIST) return false;
            const bool named = name_aside(process, each, asides[each], [&](const std::string& aside) {
                return give_name(kept[each], folder, aside);
            });
            if (!named) return false;
        }
        return renameat(folder.number(), asides[each].c_str(), folder.number(), name.c_str()) == 0;
    };
    const std::size_t changed =
        std::ranges::count_if(steps, [](const step& each) { return !each.removes && !each.moved_from; });

    writing_aside writing(kept_as, room, changed >= spread_from, write_aside);
    const auto fail = [&](std::size_t from, const path& file) {
        writing.stop();
        for (std::size_t each = from; each < asides.size(); ++each) {
            if (!asides[each].empty()) unlinkat(where[each]->opened.number(), asides[each].c_str(), 0);
        }
        return outcome::failed(file.filename());
    };

    // Writes the chunk that begins at `begin` and makes it durable, by a flush of each file system that it
    // goes to.
    struct chunk_state {
        std::size_t end = 0;
        std::size_t flushes = 0;
        bool durable = true;
    };
    const auto prepare_chunk = [&](std::size_t begin, std::size_t up_to) {
        chunk_state made{writing.written_from(begin, up_to)};
        if (!together || (made.end < steps.size() && made.end == writing.failed())) return made;
        const bool any_durable = std::any_of(
            steps.begin() + begin, steps.begin() + made.end,
            [](const step& each) { return !each.removes && !each.moved_from && each.options.durable; });
        std::vector<dev_t> flushed;
        for (const auto& [folder, state] : folders) {
            if (!any_durable) break;
            if (std::ranges::find(flushed, state.device) != flushed.end()) continue;
            flushed.push_back(state.device);
            ++made.flushes;
            if (syncfs(state.opened.number()) != 0) made.durable = false;
        }
        return made;
    };

    outcome result;
    const auto end_of_chunk_after = [&](std::size_t begin) {
        const auto found = std::ranges::upper_bound(chunk_ends, begin);
        return found == chunk_ends.end() ? steps.size() : *found;
    };
    chunk_state coming = prepare_chunk(0, end_of_chunk_after(0));
    for (std::size_t begin = 0; begin < steps.size();) {
        const chunk_state now = coming;
        // What earlier chunks put in place stays, and is flushed below.
        if (now.end < steps.size() && now.end == writing.failed()) {
            result = fail(begin, steps[now.end].file);
            break;
        }
        flushes += now.flushes;
        if (!now.durable) {
            const auto first_durable = std::ranges::find_if(
                steps.begin() + begin, steps.begin() + now.end,
                [](const step& each) { return !each.removes && !each.moved_from && each.options.durable; });
            result = fail(begin, first_durable->file);
            break;
        }
        // The next chunk is written and made durable while this one takes its names.
        std::thread ahead;
        bool ahead_started = false;
        if (now.end < steps.size()) {
            try {
                ahead = std::thread(
                    [&, from = now.end] { coming = prepare_chunk(from, end_of_chunk_after(from)); });
                ahead_started = true;
            } catch (const std::system_error&) {
                // without a thread to spare, the next chunk is made ready after this one
            }
        }
        for (std::size_t each = begin; each < now.end; ++each) {
            const step& next = steps[each];
            const int folder = where[each] ? where[each]->opened.number() : -1;
            const bool done = next.removes      ? bool(delete_file(next.file))
                              : next.moved_from ? renameat(folder, next.moved_from->filename().c_str(),
                                                           folder, next.file.filename().c_str()) == 0 ||
                                                      errno == ENOENT
                                                : put_in_place(each);
            kept[each] = descriptor();
            if (kept_as[each] != not_kept_open) writing.give_back();
            if (!done) {
                writing.stop();
                if (ahead.joinable()) ahead.join();
                result = fail(each, next.file);
                break;
            }
            if (next.options.durable && !next.removes && !where[each]->first_replaced)
                where[each]->first_replaced = &next.file;
        }
        if (ahead.joinable()) ahead.join();
        if (!result) break;
        begin = now.end;
        if (begin < steps.size() && !ahead_started) coming = prepare_chunk(begin, end_of_chunk_after(begin));
    }
    writing.stop();
    flushes += file_flushes;
    // A rename or a link is on the disk only once its folder is.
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
