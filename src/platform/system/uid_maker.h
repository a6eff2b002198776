// Ids of projects and their records: the date and time without leading zeros, then four random digits.
#pragma once

#include <bitset>
#include <ctime>
#include <unordered_set>

#include "platform/base/random.h"
#include "platform/files/plain_file_name.h"

namespace brackwind {

class uid_maker {
public:
    explicit uid_maker(random_generator& random) : random_(random) {}

    // Never an id that was made or reserved before.
    plain_file_name NewUID(std::time_t now = std::time(nullptr));
    void reserve(std::string_view id) { taken_.emplace(id); }

private:
    random_generator& random_;
    std::unordered_set<std::string> taken_;
    std::time_t second_ = 0;  // runs ahead of the clock when a second's ids are used up
    std::bitset<10000> tried_in_second_;
};

}  // namespace brackwind
