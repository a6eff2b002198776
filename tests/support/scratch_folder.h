// An empty folder that lasts as long as one test.
#pragma once

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brackwind {

class scratch_folder {
public:
    scratch_folder() {
        // mkdtemp writes the chosen letters over the six X's in place, so path_ is read from the
        // pattern only after the call.
        std::string pattern = std::filesystem::temp_directory_path() / "brackwind-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    // Two copies would both remove the same folder.
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() {
        // With an error code, a removal that fails does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // Counts the folders of this process, from 1.
    unsigned number() const { return number_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    // Atomic, so that folders made on several threads still get different numbers.
    static inline std::atomic<unsigned> made_ = 0;
    unsigned number_ = ++made_;
    std::filesystem::path path_;
};

}  // namespace brackwind
