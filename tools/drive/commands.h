// The driver's command language.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace brackwind {

// Carries out one line and gives the line to print: "ok", a JSON object, or "error: " and the reason.
std::string run_command(driver& app, std::string_view line);

}  // namespace brackwind
