// Lets this process keep only a few more files open than it has now, so that a big save goes in several
// chunks. The limit cannot be raised again, so it is for a process forked to that end.
#pragma once

#include <sys/resource.h>

#include <filesystem>

namespace brackwind {

inline bool allow_few_more_open_files(rlim_t more) {
    rlim_t open_now = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        open_now += !entry.is_directory();
    const rlimit few{open_now + more, open_now + more};
    return setrlimit(RLIMIT_NOFILE, &few) == 0;
}

}  // namespace brackwind
