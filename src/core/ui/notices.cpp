#include "core/ui/notices.h"

#include <algorithm>

#include "art/look/marks.h"
#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

struct toast_traits {
    const char* name;
    double fade_step;
    int frames_per_character;
    rect space;
    float text_top;
    float text_size;
};

const toast_traits& traits_of(toast_kind kind) {
    static constexpr toast_traits traits[] = {
        {"toast", 0.02, 10, design_space, 570, 24},
        {"tool_toast", 0.1, 5, design_space, 570, 24},
        {"rate_toast", 0.03, 6, run_space, 278, 14},
    };
    return traits[static_cast<int>(kind)];
}

void replace_toast(stage& stage, toast_kind kind, std::string text, bool shown) {
    for (toast* each : stage.all<toast>()) {
        if (each->kind == kind) each->remove();
    }
    if (shown) stage.add<toast>(kind, std::move(text));
}

}  // namespace

toast::toast(brackwind::stage& stage, toast_kind kind, std::string text)
    : screen_object(stage, traits_of(kind).name, {}, depth_of::notice), kind(kind), text(std::move(text)) {
    persistent = true;
    after(std::max(1, character_count(this->text) * traits_of(kind).frames_per_character),
          [this] { showing_ = false; });
}

void toast::step() {
    const double fade_step = traits_of(kind).fade_step;
    alpha = showing_ ? std::min(1.0, alpha + fade_step) : alpha - fade_step;
    // The steps do not add up to exactly 0.
    if (!showing_ && alpha < 1e-9) remove();
}

void toast::draw_overlay(painter& paint) const {
    const toast_traits& traits = traits_of(kind);
    const auto space = paint.in_space(traits.space);
    const auto faded = paint.faded(static_cast<float>(alpha));

    const text_style style = theme::row.sized(traits.text_size).aligned(align::centre, align::start);
    const std::string lines = paint.fonts().wrapped(with_line_breaks(text), style, traits.space.w * 0.9f);
    // A text of several lines grows upward.
    const float extra_height = style.line_height() * static_cast<float>(std::ranges::count(lines, '\n'));
    const point top{traits.space.w / 2, traits.text_top - extra_height};
    const float width = paint.text_width(lines, style);
    const rect plate = rect{top.x - width / 2, top.y, width, style.line_height() + extra_height}.inset(
        -style.size, -style.size / 2);
    paint.fill_round_rect(plate, style.size / 2, color::hex(0x101018));
    paint.stroke_round_rect(plate, style.size / 2, style.size / 12, theme::raised);
    paint.draw_text(lines, top, style);
}

void show_toast(stage& stage, const app_settings& settings, std::string text) {
    replace_toast(stage, toast_kind::general, std::move(text), settings.show_icon_help);
}

void show_tool_toast(stage& stage, const app_settings& settings, std::string text) {
    replace_toast(stage, toast_kind::tool, std::move(text), settings.show_icon_help);
}

void show_rate_toast(stage& stage, std::string text) {
    replace_toast(stage, toast_kind::rating, std::move(text), true);
}

please_wait_overlay::please_wait_overlay(brackwind::stage& stage)
    : screen_object(stage, "please_wait_overlay", {}, depth_of::notice) {}

void please_wait_overlay::draw_overlay(painter& paint) const {
    const auto space = paint.in_space(design_space);
    const rect plate = rect::around(design_space.centre(), 176, 160);
    paint.fill_round_rect(plate, 2 * theme::corner, theme::panel);
    draw_spinner(paint, plate.centre() - point{0, 18}, 30, frames_ / 10);
    paint.draw_text("Please wait", plate.centre() + point{0, 50}, theme::row.centred());
}

void please_wait(stage& stage, bool shown) {
    auto* const overlay = stage.first<please_wait_overlay>();
    if (shown && !overlay) stage.add<please_wait_overlay>();
    if (!shown && overlay) overlay->remove();
}

bool report(stage& stage, const outcome& saved) {
    if (!saved) stage.show_message("Could not save " + saved.failed_file() + ".");
    return static_cast<bool>(saved);
}

}  // namespace brackwind
