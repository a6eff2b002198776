#include "core/ui/notices.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include "art/look/marks.h"
#include "art/look/theme.h"
#include "core/ui/depths.h"
#include "core/ui/drag_list.h"
#include "core/ui/kept_in_view.h"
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

// Between a toast and what it must not hide.
constexpr float toast_clearance = 8;

text_style toast_style(const toast_traits& traits) {
    return theme::row.sized(traits.text_size).aligned(align::centre, align::start);
}

bool holds(rect outer, rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The area that two overlapping rectangles share; 0 for abutting ones.
float shared_area(rect a, rect b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return std::max(0.f, w) * std::max(0.f, h);
}

// Where a toast may not stand on the current screen, in the screen's space: the texts kept in view, and the
// controls. A panel that holds controls is their backdrop: the controls count, the bare panel between them
// does not.
struct taken_areas {
    std::vector<rect> texts;
    std::vector<rect> controls;
};

taken_areas taken_on(const stage& stage) {
    std::unordered_set<const screen_object*> in_lists;
    for (const drag_list* list : stage.all<drag_list>()) {
        for (const screen_object* entry : list->entries()) in_lists.insert(entry);
    }
    taken_areas taken;
    std::vector<rect> controls;
    for (const screen_object* object : stage.all()) {
        if (!object->active || !object->visible) continue;
        if (const auto* shown = dynamic_cast<const kept_in_view*>(object)) {
            const auto areas = shown->areas_kept_in_view();
            taken.texts.insert(taken.texts.end(), areas.begin(), areas.end());
        }
        const rect area = object->bounds;
        if (area.empty() || !area.overlaps(stage.space())) continue;
        if (object->depth >= depth_of::backdrop || in_lists.contains(object)) continue;
        controls.push_back(area);
    }
    const auto holds_another = [&](rect panel) {
        return std::ranges::any_of(controls, [&](rect area) { return area != panel && holds(panel, area); });
    };
    std::ranges::copy_if(controls, std::back_inserter(taken.controls),
                         [&](rect area) { return !holds_another(area); });
    return taken;
}

// How much of `areas` a plate hides, its clearance included: the share of each that it hides, so that the
// edge of a large control weighs less than the whole of a small one.
float hidden_by(rect plate, const std::vector<rect>& areas) {
    const rect kept_off = plate.inset(-toast_clearance, -toast_clearance);
    float hidden = 0;
    for (const rect area : areas) {
        if (!area.empty() && area.overlaps(kept_off))
            hidden += shared_area(kept_off, area) / (area.w * area.h);
    }
    return hidden;
}

// The lowest place, from `first` upward, at which the plate hides nothing taken. When there is none, the
// lowest of those that hide the least: of the texts first, which cannot be read beneath it, then of the
// controls.
rect free_place(rect first, const taken_areas& taken, rect space) {
    // A smaller difference is the rounding of the places, not a better one.
    constexpr float least_gain = 1e-3f;
    const auto cost = [&](rect plate) {
        return std::pair{hidden_by(plate, taken.texts), hidden_by(plate, taken.controls)};
    };
    const auto better = [&](std::pair<float, float> one, std::pair<float, float> other) {
        if (std::abs(one.first - other.first) >= least_gain) return one.first < other.first;
        return one.second < other.second - least_gain;
    };
    rect best = first;
    auto least = cost(first);
    for (rect plate = first; plate.y >= space.y && least != std::pair{0.f, 0.f}; plate.y -= toast_clearance) {
        if (const auto hidden = cost(plate); better(hidden, least)) {
            best = plate;
            least = hidden;
        }
    }
    return best;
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

    const toast_traits& traits = traits_of(kind);
    const text_style style = toast_style(traits);
    font_library& fonts = stage.device().fonts;
    lines_ = fonts.wrapped(with_line_breaks(this->text), style, traits.space.w * 0.9f);
    // A text of several lines grows upward.
    const float extra_height = style.line_height() * static_cast<float>(std::ranges::count(lines_, '\n'));
    const float width = fonts.text_width(lines_, style);
    home_ = plate_ = rect{traits.space.w / 2 - width / 2, traits.text_top - extra_height, width,
                          style.line_height() + extra_height}
                         .inset(-style.size, -style.size / 2);
}

void toast::step() {
    const toast_traits& traits = traits_of(kind);
    alpha = showing_ ? std::min(1.0, alpha + traits.fade_step) : alpha - traits.fade_step;
    // The steps do not add up to exactly 0.
    if (!showing_ && alpha < 1e-9) return remove();

    // Controls are placed in the screen's space, which a level run changes.
    plate_ = stage().space() == traits.space ? free_place(home_, taken_on(stage()), traits.space) : home_;
}

void toast::draw_overlay(painter& paint) const {
    const toast_traits& traits = traits_of(kind);
    const auto space = paint.in_space(traits.space);
    const auto faded = paint.faded(static_cast<float>(alpha));

    const text_style style = toast_style(traits);
    paint.fill_round_rect(plate_, style.size / 2, color::hex(0x101018));
    paint.stroke_round_rect(plate_, style.size / 2, style.size / 12, theme::raised);
    paint.draw_text(lines_, {plate_.centre().x, plate_.y + style.size / 2}, style);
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
