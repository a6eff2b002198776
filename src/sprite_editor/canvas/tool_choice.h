// The sprite editor's tools and groups of tools, and which of them are chosen.
#pragma once

namespace brackwind {

enum class sprite_tool {
    none,
    // Groups.
    draw_main,
    transform_main,
    edit_main,
    disk_main,
    extras_main,
    // The tools of the groups.
    draw_pixel,
    draw_line,
    draw_rectangle,
    draw_ellipse,
    draw_fill,
    draw_erase,
    transform_shift_hor,
    transform_shift_ver,
    edit_select_area,
    edit_paste_selected,
    edit_paste_finish,
    // Tools that stand alone.
    magnify_main,
    shift_main,
    colorpicker,
};

// The group of a tool. A group, and a tool that stands alone, are their own.
sprite_tool group_of(sprite_tool tool);

// A new one draws pixels.
struct tool_choice {
    sprite_tool sprite_editor_action = sprite_tool::draw_pixel;    // what a touch on the canvas does
    sprite_tool sprite_editor_main_icon = sprite_tool::draw_main;  // the lit group or stand-alone tool
    sprite_tool sprite_editor_sub_icon = sprite_tool::draw_pixel;  // the last tool chosen from a group
    sprite_tool shown_row = sprite_tool::draw_main;

    void handle_sprite_editor_icon_click(sprite_tool clicked);

    bool is(sprite_tool tool) const { return sprite_editor_action == tool; }
    // Whether the action is one of the six that put colour on cells or take it off.
    bool paints() const { return group_of(sprite_editor_action) == sprite_tool::draw_main; }
    bool acts_on_touch() const {
        return !is(sprite_tool::none) && sprite_editor_main_icon != sprite_tool::edit_main;
    }
    // A selection outlasts a tap on its own group.
    bool selecting() const {
        return sprite_editor_main_icon == sprite_tool::edit_main &&
               sprite_editor_sub_icon == sprite_tool::edit_select_area;
    }
};

}  // namespace brackwind
