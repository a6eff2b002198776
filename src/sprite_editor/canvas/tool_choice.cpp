/*
 * Sorts tools into groups and turns a click on an icon into the chosen action, lit icon and shown
 * row.
 */
#include "sprite_editor/canvas/tool_choice.h"

namespace brackwind {

using enum sprite_tool;

// Compares positions in the enum, so the tools of a group must stay together there, between the
// two named here.
sprite_tool group_of(sprite_tool tool) {
    if (tool >= draw_pixel && tool <= draw_erase) return draw_main;
    if (tool >= transform_shift_hor && tool <= transform_shift_ver) return transform_main;
    if (tool >= edit_select_area && tool <= edit_paste_finish) return edit_main;
    return tool;
}

void tool_choice::handle_sprite_editor_icon_click(sprite_tool clicked) {
    const bool is_group = clicked >= draw_main && clicked <= extras_main;
    // Opening a group leaves no action until one of its tools is clicked; the sub icon keeps the
    // last such tool.
    sprite_editor_action = is_group ? none : clicked;
    sprite_editor_main_icon = group_of(clicked);
    if (is_group) shown_row = clicked;
    if (group_of(clicked) != clicked) sprite_editor_sub_icon = clicked;
}

}  // namespace brackwind
