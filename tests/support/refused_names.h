// Names that a file cannot be given, with what the app answers to each.
#pragma once

#include <string>

namespace brackwind {

struct refused_name {
    std::string name;
    std::string message;
};

inline const refused_name names_with_separators[] = {
    {"../out", "A name cannot hold \"/\"."},
    {"a\\b", "A name cannot hold \"\\\"."},
};

}  // namespace brackwind
