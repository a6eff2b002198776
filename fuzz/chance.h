// Random choices, and the values that are most likely to upset whoever reads them.
#pragma once

#include <iterator>
#include <string_view>

#include "platform/base/random.h"

namespace brackwind {

inline bool one_in(int count, random_generator& random) {
    return random.between(1, count) == 1;
}

// Of a list that is not empty.
template <class list>
auto& any_of(list& choices, random_generator& random) {
    return *std::next(std::begin(choices), random.between(0, static_cast<int>(std::size(choices)) - 1));
}

inline constexpr std::string_view awkward_values[] = {
    "",
    "0",
    "1",
    "-1",
    "-2",
    "2",
    "3",
    "4",
    "5",
    "32",
    "64",
    "99",
    "100",
    "101",
    "255",
    "256",
    "0.5",
    "-0.01",
    "99999",
    "2147483647",
    "-2147483648",
    "1e10",
    "1e300",
    "-1e300",
    "1e-300",
    "nan",
    "inf",
    " ",
    "..",
    "../x",
    "a=b",
    "#",
    "a##b\nc",
    "\xff\xfe",
    "Zoë 😀",
    "1e99,-4,300,x,7",
    "0,1,2,3,4,5",
    "TITLE",
    "LEVEL SELECTOR",
    "WIN",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

}  // namespace brackwind
