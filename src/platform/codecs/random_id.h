// Ids that nobody can guess.
#pragma once

#include <cstddef>
#include <string>

namespace brackwind {

inline constexpr std::size_t random_id_length = 36;

// 128 bits from the system's secure generator, as hexadecimal digits in groups of 8-4-4-4-12. Throws when
// the system has no such generator.
std::string random_id();

}  // namespace brackwind
