// The dialog in which a song, a model or an exported file is named.
#pragma once

#include "core/storage/app_files.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Both drop an empty answer, and refuse one of more than 30 characters with a toast.

// `title` must last as long as the screen.
void ask_for_title(stage& stage, const app_settings& settings, std::string prompt, std::string& title);
void ask_for_filename(stage& stage, const app_settings& settings,
                      std::function<void(const std::string&)> on_name);

}  // namespace brackwind
