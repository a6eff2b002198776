// What the `state` command prints.
#pragma once

#include <string>

#include "drive/driver.h"

namespace brackwind {

// One line of JSON. It takes the sounds and links that have gathered since the last report.
std::string state_report(driver& app);

}  // namespace brackwind
