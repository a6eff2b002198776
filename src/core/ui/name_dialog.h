// The dialogs that take a text of limited length.
#pragma once

#include "core/storage/app_files.h"
#include "platform/stage/stage.h"

namespace brackwind {

struct text_limit {
    const char* subject;  // what the refusal calls the text
    int characters = 30;
};

// Too long an answer is refused with a toast.
void ask_for_short_text(stage& stage, const app_settings& settings, std::string prompt, std::string_view text,
                        text_limit limit, std::function<void(const std::string&)> on_text);

// Both drop an empty answer too.

// `title` must last as long as the screen.
void ask_for_title(stage& stage, const app_settings& settings, std::string prompt, std::string& title);
// Refuses a name that holds a path separator too.
void ask_for_filename(stage& stage, const app_settings& settings,
                      std::function<void(const std::string&)> on_name);

// Tells the user when a typed file name holds a path separator, which it cannot. True when it holds none.
bool may_name_a_file(stage& stage, std::string_view name);

}  // namespace brackwind
