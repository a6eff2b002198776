#include "server/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace brackwind::game_server {

folder_claim::folder_claim(const path& folder) {
    if (make_folder(folder)) descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot use the folder " + folder.string());
    // The lock ends with the process, however that ends. Some file systems have no locks, which is no
    // failure.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another server is using the folder " + folder.string());
    }
}

folder_claim::~folder_claim() {
    close(descriptor_);
}

}  // namespace brackwind::game_server
