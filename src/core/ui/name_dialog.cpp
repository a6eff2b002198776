#include "core/ui/name_dialog.h"

#include "core/ui/notices.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr int longest_name = 30;

using name_handler = std::function<void(const std::string&)>;

name_handler if_acceptable(stage& stage, const app_settings& settings, const char* refusal,
                           name_handler take) {
    return [&stage, &settings, refusal, take = std::move(take)](const std::string& typed) {
        if (character_count(typed) > longest_name) return show_toast(stage, settings, refusal);
        if (!typed.empty()) take(typed);
    };
}

}  // namespace

void ask_for_title(stage& stage, const app_settings& settings, std::string prompt, std::string& title) {
    stage.ask_text(std::move(prompt), title,
                   if_acceptable(stage, settings, "The title is too long (max. 30 character).",
                                 [&title](const std::string& typed) { title = typed; }));
}

void ask_for_filename(stage& stage, const app_settings& settings, name_handler on_name) {
    stage.ask_text(
        "Filename", "",
        if_acceptable(stage, settings, "The filename is too long (max. 30 character).", std::move(on_name)));
}

}  // namespace brackwind
