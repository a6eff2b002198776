// Changes a file of one value a line so that it is still one.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/random.h"

namespace brackwind {

// Mostly gives a line an awkward value, or one out of `donor`; a property line keeps its key.
std::string with_changed_line(std::string_view text, std::string_view donor, random_generator& random);

}  // namespace brackwind
