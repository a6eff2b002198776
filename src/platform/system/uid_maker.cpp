#include "platform/system/uid_maker.h"

#include <fmt/core.h>

namespace brackwind {

plain_file_name uid_maker::NewUID(std::time_t now) {
    // One draw for each id, whatever the clock says, so that a seeded run stays the same.
    std::size_t digits = random_.between(0, 9999);
    while (true) {
        if (now > second_ || tried_in_second_.all()) {
            second_ = std::max(now, second_ + 1);
            tried_in_second_.reset();
        }
        while (tried_in_second_[digits]) digits = (digits + 1) % tried_in_second_.size();
        tried_in_second_.set(digits);

        std::tm local{};
        localtime_r(&second_, &local);
        const std::string id = fmt::format("{}{}{}{}{}{}{:04}", local.tm_year + 1900, local.tm_mon + 1,
                                           local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, digits);
        if (taken_.insert(id).second) return *plain_file_name::from(id);
    }
}

}  // namespace brackwind
