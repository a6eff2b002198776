// One section of an INI file. Entries that are not set keep what the file held.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "platform/files/files.h"

namespace brackwind {

using ini_entry = std::pair<const char*, std::string>;

std::optional<std::string> read_ini(const path& file, const char* section, const char* key);
outcome update_ini(const path& file, const char* section, std::initializer_list<ini_entry> entries);

}  // namespace brackwind
