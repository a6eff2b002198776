#include "level_editor/level_plan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "platform/graphics/painter.h"
#include "runtime/build/geometry.h"
#include "runtime/build/level_actors.h"

namespace brackwind {
namespace {

// The frame of the placing, and three more.
constexpr int frames_before_set_up = 4;
constexpr int long_press_frames = 30;
constexpr float preview_scale = editor_pixels_per_unit;
constexpr float preview_reach = 20 * preview_scale;  // with its selected look
constexpr float other_layer_alpha = 0.3f;
constexpr int darkest_pulse = 160;
constexpr int lightest_pulse = 230;

// A value as one word of a drawing's inputs. Numbers are taken by their bits, so that any change counts.
template <class value_type>
std::uint64_t word(value_type value) {
    if constexpr (std::is_pointer_v<value_type>)
        return reinterpret_cast<std::uintptr_t>(value);
    else if constexpr (std::is_same_v<value_type, double>)
        return std::bit_cast<std::uint64_t>(value);
    else if constexpr (std::is_same_v<value_type, float>)
        return std::bit_cast<std::uint32_t>(value);
    else
        return static_cast<std::uint64_t>(value);
}

// Inline, since the plan takes every instance through it in every frame.
inline point place_of(const class_instance& placed) {
    return {level_units(placed.x), level_units(placed.y)};
}

}  // namespace

level_plan::level_plan(class_level& level, const app_state& app)
    : level_(level), app_(app), instances_(level.instances) {
    for (std::size_t position = 0; position < instances_.size(); ++position) {
        instances_.placed(position).selected = false;
        set_up(position);
    }
    sort_by_depth();
}

void level_plan::set_up(std::size_t position) {
    class_instance& placed = instances_.placed(position);
    if (!placed.object) return;
    instances_.shown(position).outline = footprint_of(*placed.object, app_.project_store);
    if (!placed.object->entry().keeps_layer()) placed.z = 0;
}

// Of equal depths, the later in the list is drawn on top.
void level_plan::sort_by_depth() {
    std::vector<std::int64_t> heights(instances_.size());  // a damaged file can name any layer
    drawing_order_.clear();
    for (std::size_t position = 0; position < instances_.size(); ++position) {
        const class_instance& placed = instances_.placed(position);
        if (!placed.object) continue;
        heights[position] = std::int64_t{placed.z} + placed.object->entry().dep;
        drawing_order_.push_back(position);
    }
    std::ranges::stable_sort(drawing_order_, {}, [&](std::size_t position) { return heights[position]; });
    ++orders_made_;
}

bool level_plan::led_player_placed() const {
    return player_type_of(level_) != nullptr;
}

bool level_plan::reaches(const class_instance& placed, point place) const {
    return placed.z == app_.level_editor_state.led_height &&
           preview_holds(placed.object->entry().preview_sprite,
                         (place - place_of(placed)) * (1 / preview_scale));
}

class_instance* level_plan::get_led_top_instance(point place) {
    const auto found =
        std::find_if(drawing_order_.rbegin(), drawing_order_.rend(),
                     [&](std::size_t position) { return reaches(instances_.placed(position), place); });
    return found == drawing_order_.rend() ? nullptr : &instances_.placed(*found);
}

void level_plan::place(point at) {
    led_grabbed_ = instances_.size();
    instances_.append({.object = app_.editor_selection.current_object,
                       .sprite = app_.editor_selection.current_sprite,
                       .x = at.x,
                       .y = at.y,
                       .z = app_.level_editor_state.led_height},
                      {.frames_to_set_up = frames_before_set_up});
    ++set_ups_due_;
    sort_by_depth();
}

void level_plan::hold(point place) {
    std::optional<std::size_t> topmost;
    for (const std::size_t position : drawing_order_) {
        class_instance& placed = instances_.placed(position);
        if (!reaches(placed, place) || ++instances_.shown(position).hold_counter <= long_press_frames)
            continue;
        placed.selected = false;
        topmost = position;
    }
    if (!led_grabbed_) led_grabbed_ = topmost;
}

void level_plan::carry_to(point place) {
    if (!led_grabbed_) return;
    class_instance& carried = instances_.placed(*led_grabbed_);
    carried.x = place.x;
    carried.y = place.y;
}

// Every count ends here: one that went on in the next press would pick its instance up at a mere tap.
void level_plan::release() {
    led_grabbed_.reset();
    for (std::size_t position = 0; position < instances_.size(); ++position)
        instances_.shown(position).hold_counter = 0;
}

void level_plan::delete_selected() {
    release();
    instances_.erase_if([layer = app_.level_editor_state.led_height](const class_instance& placed) {
        return placed.selected && placed.z == layer;
    });
    set_ups_due_ = 0;
    for (std::size_t position = 0; position < instances_.size(); ++position)
        set_ups_due_ += instances_.shown(position).frames_to_set_up > 0 ? 1 : 0;
    sort_by_depth();
}

void level_plan::advance() {
    pulse();
    for (std::size_t position = 0; set_ups_due_ > 0 && position < instances_.size(); ++position) {
        int& frames = instances_.shown(position).frames_to_set_up;
        if (frames == 0 || --frames > 0) continue;
        --set_ups_due_;
        set_up(position);
        sort_by_depth();
    }
}

void level_plan::settle() {
    for (int frame = 0; frame < frames_before_set_up; ++frame) advance();
}

void level_plan::pulse() {
    led_selected_color_rgb_ += led_selected_color_dir_;
    if (led_selected_color_rgb_ <= darkest_pulse || led_selected_color_rgb_ >= lightest_pulse)
        led_selected_color_dir_ = -led_selected_color_dir_;
}

// Only what can show counts: an instance beyond the window draws nothing, unless its size is drawn. The
// instances are taken in the order in which they lie in memory, which is quick for many, and the drawing
// order by the number of its sorting.
std::span<const std::uint64_t> level_plan::drawing_inputs(rect window) const {
    const level_editor_state& editor = app_.level_editor_state;
    const object_record* const current_object = app_.editor_selection.current_object.get();
    const std::span<const class_instance> all_placed = instances_.all_placed();
    const std::span<const shown_instance> all_shown = instances_.all_shown();
    // The two match while nothing adds or removes an instance behind the plan's back.
    const std::size_t count = std::min(all_placed.size(), all_shown.size());
    constexpr std::size_t words_before = 8;
    constexpr std::size_t most_words_each = 11;
    // The room only grows, so that a frame writes its words without asking for any.
    if (const std::size_t most = words_before + most_words_each * count + 1; inputs_.size() < most)
        inputs_.resize(most);
    std::uint64_t* next = inputs_.data();
    for (const std::uint64_t each :
         {word(window.x), word(window.y), word(window.w), word(window.h), word(editor.led_height),
          word(editor.led_draw_size), word(current_object), orders_made_})
        *next++ = each;
    const rect in_sight = window.inset(-preview_reach);
    const bool sizes_drawn = editor.led_draw_size;
    bool pulses = false;
    for (std::size_t position = 0; position < count; ++position) {
        const class_instance& placed = all_placed[position];
        const bool shown = in_sight.contains(place_of(placed));
        const auto& outline = all_shown[position].outline;
        if (!shown && !(sizes_drawn && outline)) continue;
        // One that has no type is not drawn.
        const object_record* const type = placed.object.get();
        if (!type) continue;
        pulses = pulses || (shown && type == current_object);
        for (const std::uint64_t each :
             {word(position), word(type), word(type->entry().preview_sprite), word(placed.x), word(placed.y),
              word(placed.z), word(placed.selected)})
            *next++ = each;
        if (outline) {
            for (const std::uint64_t each :
                 {word(outline->form), word(outline->half_size.x), word(outline->half_size.y),
                  word(std::bit_cast<std::uint32_t>(outline->ink))})
                *next++ = each;
        } else {
            *next++ = word(-1);
        }
    }
    if (pulses) *next++ = word(led_selected_color_rgb_);
    return {inputs_.data(), next};
}

void level_plan::draw(painter& paint, rect window) const {
    paint.keep(drawn_, drawing_inputs(window), [&] { draw_instances(paint, window); });
}

void level_plan::draw_instances(painter& paint, rect window) const {
    const level_editor_state& editor = app_.level_editor_state;
    const object_record* const current_object = app_.editor_selection.current_object.get();
    const color pulsing =
        color::rgb(led_selected_color_rgb_, led_selected_color_rgb_, led_selected_color_rgb_);
    const rect in_sight = window.inset(-preview_reach);

    for (const std::size_t position : drawing_order_) {
        const class_instance& placed = instances_.placed(position);
        const point centre = place_of(placed);
        const float alpha = placed.z == editor.led_height ? 1 : other_layer_alpha;
        if (in_sight.contains(centre)) {
            const color base_color = placed.object.get() == current_object ? pulsing : white;
            const auto tinted = paint.tinted(base_color.faded(alpha));
            draw_preview(paint, placed.object->entry().preview_sprite, centre, preview_scale,
                         placed.selected);
        }
        // Over the preview, which would hide a small one.
        if (const auto& outline = instances_.shown(position).outline; outline && editor.led_draw_size) {
            const auto faded = paint.faded(alpha);
            draw_footprint(paint, *outline, centre);
        }
    }
}

}  // namespace brackwind
