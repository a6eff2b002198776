/*
 * Wraps stage.ask_text in checks that run on the typed answer before the caller's callback sees
 * it: first the length, then, for titles and file names, the tests in their own callbacks.
 */
#include "core/ui/name_dialog.h"

#include <fmt/core.h>

#include "core/ui/notices.h"
#include "platform/base/text.h"

namespace brackwind {

void ask_for_short_text(stage& stage, const app_settings& settings, std::string prompt, std::string_view text,
                        text_limit limit, std::function<void(const std::string&)> on_text) {
    // The check outlives this call, so `stage` and `settings`, held by reference, must still exist
    // when the answer comes.
    auto check = [&stage, &settings, limit, on_text = std::move(on_text)](const std::string& typed) {
        // The limit itself is allowed: with 30, a count of 30 passes and one of 31 does not.
        if (character_count(typed) <= limit.characters) return on_text(typed);
        show_toast(stage, settings,
                   fmt::format("The {} is too long (max. {} character).", limit.subject, limit.characters));
    };
    stage.ask_text(std::move(prompt), text, std::move(check));
}

void ask_for_title(stage& stage, const app_settings& settings, std::string prompt, std::string& title) {
    ask_for_short_text(stage, settings, std::move(prompt), title, {"title"},
                       [&title](const std::string& typed) {
                           if (!typed.empty()) title = typed;
                       });
}

void ask_for_filename(stage& stage, const app_settings& settings,
                      std::function<void(const std::string&)> on_name) {
    ask_for_short_text(stage, settings, "Filename", "", {"filename"},
                       [&stage, on_name = std::move(on_name)](const std::string& typed) {
                           // The empty answer is tested first, so it is dropped without a message;
                           // may_name_a_file shows its own when it refuses.
                           if (!typed.empty() && may_name_a_file(stage, typed)) on_name(typed);
                       });
}

bool may_name_a_file(stage& stage, std::string_view name) {
    const auto separator = name.find_first_of("/\\");
    if (separator == name.npos) return true;
    stage.show_message(fmt::format("A name cannot hold \"{}\".", name[separator]));
    return false;
}

}  // namespace brackwind
