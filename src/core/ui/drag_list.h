// The list that scrolls by dragging, and tells a tap from a drag. Every list and grid of the app is one of
// these.
#pragma once

#include "core/state/app_state.h"
#include "core/ui/kept_in_view.h"
#include "platform/graphics/painter.h"
#include "platform/stage/stage.h"

namespace brackwind {

struct drag_list_options {
    float* memory = nullptr;  // the offset is restored from here, brought within bounds, and kept here
    bool sideways = false;
    std::optional<rect> drag_area;  // where a drag counts; anywhere on the screen when left out
    // The part of the screen that the content passes through; the scroll mark runs along its far edge.
    rect window{0, 64, 960, 576};
    std::string empty_note;  // shown while the list has no entries
    float speed = 1;         // how far the content moves for each pixel of the pointer's way
    // What the pointer does at this x or left of it is followed, but neither scrolls nor counts as a drag.
    std::optional<float> still_margin;
};

class list_entry;

class drag_list : public screen_object, public kept_in_view {
public:
    // `lowest_offset` is the visible length less the content's; at 0 or above nothing scrolls.
    drag_list(brackwind::stage& stage, std::string name, touch_state& touch, float lowest_offset,
              drag_list_options options = {});

    // Entries are placed as they would stand at offset 0, and move with the list from then on.
    template <class entry_type, class... argument_types>
    entry_type& add(argument_types&&... arguments) {
        entry_type& entry = stage().add<entry_type>(std::forward<argument_types>(arguments)...);
        attach(entry);
        return entry;
    }
    void attach(screen_object& entry);

    using entry_painting = std::function<void(painter&, rect area, bool held)>;
    // An entry that acts on a tap while its top edge lies at `least_top` or below.
    list_entry& add_entry(std::string name, rect bounds, float least_top, entry_painting painting,
                          action on_tap);

    // For an entry's release handler: whether the press that has just ended was a tap.
    bool is_tap() const { return touch_.is_tap(); }
    float offset() const { return offset_; }
    // What moves with the list.
    std::vector<const screen_object*> entries() const;
    // Both bring the offset within bounds.
    void set_lowest_offset(float lowest);
    void scroll_to(float offset);
    void remove_entries();

    void on_hold_anywhere() override;
    void on_release_anywhere() override;
    void draw(painter& paint) const override;
    // The note of an empty list.
    std::vector<rect> areas_kept_in_view() const override;

    drag_list_options options;

private:
    point along(float length) const { return options.sideways ? point{length, 0} : point{0, length}; }
    rect empty_note_place() const;

    touch_state& touch_;
    float lowest_offset_;
    float offset_ = 0;
    std::optional<float> previous_;  // the pointer's place along the list in the frame before
    std::vector<handle<screen_object>> entries_;
};

// For an entry whose top edge may lie anywhere.
inline constexpr float any_top = -1e9f;

class list_entry : public screen_object {
public:
    list_entry(brackwind::stage& stage, std::string name, rect bounds, const drag_list& list, float least_top,
               drag_list::entry_painting painting, action on_tap);

    void on_release() override;
    void draw(painter& paint) const override;

private:
    bool would_act() const { return list_.is_tap() && bounds.y >= least_top_; }

    const drag_list& list_;
    float least_top_;
    drag_list::entry_painting painting_;
    action on_tap_;
};

}  // namespace brackwind
