/*
 * Constant tables describe the tool buttons, and add_tool_bar turns their entries into buttons on
 * the stage. A tap runs through tap_of, which holds a copy of tool_commands and a reference to the
 * table entry. Nothing tells a button that the choice of tool has changed: it holds a test that
 * reads the shared tool choice afresh, for its place on the screen and for its selected look. The
 * handlers and tests keep references to the stage, the app state, the editing and the view, so
 * these have to outlive the buttons.
 */
#include "sprite_editor/tool_bar.h"

#include "core/ui/name_dialog.h"
#include "core/ui/notices.h"
#include "sprite_editor/canvas/canvas_operations.h"
#include "sprite_editor/canvas_arrows.h"
#include "sprite_editor/drawing_options.h"
#include "sprite_editor/texture_transfer.h"
#include "sprite_editor/tool_button.h"

namespace brackwind {
namespace {

// What the buttons work on, and the things that they do.
struct tool_commands {
    // The type is written in full because the member takes the same name, which hides the type
    // inside this struct.
    brackwind::stage& stage;
    app_state& app;
    canvas_editing& editing;
    canvas_view& view;

    void choose(sprite_tool tool) const { editing.tools.handle_sprite_editor_icon_click(tool); }
    void tell(const char* toast) const {
        if (toast) show_tool_toast(stage, app.app_settings, toast);
    }

    // The change is a template argument, so each use gives a member function without parameters,
    // whose address fits tool_entry's command.
    template <canvas_cells (*change)(const canvas_cells&)>
    void transform() const {
        editing.replace_canvas(change(editing.canvas()));
    }
    void open_options() const { open_drawing_options(stage, app); }
    void clear() const {
        // The answer can come after this call has returned, so the lambda binds the editing itself
        // and does not lean on this tool_commands.
        stage.ask("Clear current frame?", [&editing = editing] { editing.replace_canvas({}); });
    }
    // The selection's arrows are added here, at the tap. Those for pasting come with the tool bar,
    // so start_paste adds none.
    void select() const {
        editing.start_selection();
        view.reset();
        add_selection_arrows(stage, editing);
    }
    void copy() const { editing.copy_selection(); }
    void start_paste() const {
        editing.start_paste();
        view.reset();
    }
    void finish_paste() const { editing.finish_paste(); }
    void open_image() const {
        // Noted before the new room is entered, so that it names the room being left.
        app.picker_callback_state.selector_caller_room = stage.current_room();
        stage.enter(room::room_sed_open_texture);
    }
    void save_image() const {
        // The callback takes its own copy of the references. The canvas is read when the name
        // arrives, not at the tap. An empty name exports nothing and is never passed to
        // may_name_a_file.
        stage.ask_text("Filename", "", [*this](const std::string& name) {
            if (!name.empty() && may_name_a_file(stage, name))
                report(stage, export_texture(editing.canvas(), app.app_identity.app_path, name));
        });
    }
};

// A tap chooses the tool, runs the command and shows the toast: each only where there is one.
struct tool_entry {
    const char* name;
    tool_symbol symbol;
    const char* caption;
    const char* toast = nullptr;
    // With none, a tap leaves the present choice of tool alone.
    sprite_tool tool = sprite_tool::none;
    void (tool_commands::*command)() const = nullptr;
};

using enum sprite_tool;

constexpr tool_entry draw_row[] = {
    {"sed_draw_pixel", icon::pencil, "Pixels", "Draw pixels", draw_pixel},
    {"sed_draw_line", drawn_tool_symbol::line, "Line", "Draw line", draw_line},
    {"sed_draw_rectangle", drawn_tool_symbol::rectangle, "Rectangle", "Draw rectangle", draw_rectangle},
    {"sed_draw_ellipse", drawn_tool_symbol::ellipse, "Ellipse", "Draw ellipse", draw_ellipse},
    {"sed_draw_fill", icon::format_color_fill, "Fill", "Fill with color", sprite_tool::draw_fill},
    {"sed_draw_erase", icon::eraser, "Erase", "Erase pixels", draw_erase},
    {"sed_draw_options", icon::tune, "Options", nullptr, none, &tool_commands::open_options},
};

// The turns and mirrors change the canvas at the tap and choose no tool. The two shifts only
// choose a tool, and the change waits for a drag.
constexpr tool_entry transform_row[] = {
    {"sed_transform_rotate", icon::rotate_right, "Turn right", "Rotated clockwise", none,
     &tool_commands::transform<rotated_clockwise>},
    {"sed_transform_rotate_cc", icon::rotate_left, "Turn left", "Rotated anti-clockwise", none,
     &tool_commands::transform<rotated_anticlockwise>},
    {"sed_transform_mirror_hor", drawn_tool_symbol::mirror_left_right, "Mirror", "Mirrored horizontally",
     none, &tool_commands::transform<mirrored_horizontally>},
    {"sed_transform_mirror_ver", drawn_tool_symbol::mirror_top_bottom, "Flip", "Mirrored vertically", none,
     &tool_commands::transform<mirrored_vertically>},
    {"sed_transform_shift_hor", icon::swap_horizontal, "Shift X", "Drag to shift horizontally",
     transform_shift_hor},
    {"sed_transform_shift_ver", icon::swap_vertical, "Shift Y", "Drag to shift vertically",
     transform_shift_ver},
};

// Select and Paste have both a tool and a command. The tool is chosen first, so start_selection
// and start_paste run with it in place.
constexpr tool_entry edit_row[] = {
    {"sed_edit_clear", icon::delete_, "Clear", nullptr, none, &tool_commands::clear},
    {"sed_edit_select", icon::select, "Select", "Set the selection area.", edit_select_area,
     &tool_commands::select},
    {"sed_edit_copy_selected", icon::content_copy, "Copy", "Selected area copied to clipboard.", none,
     &tool_commands::copy},
    {"sed_edit_paste_selected", icon::content_paste, "Paste", "Set position of the copied area.",
     edit_paste_selected, &tool_commands::start_paste},
    {"sed_edit_paste_finish", icon::clipboard_check, "Apply", "Copied area pasted into the frame.", none,
     &tool_commands::finish_paste},
};

constexpr tool_entry disk_row[] = {
    {"sed_disk_open", icon::folder_image, "Open", nullptr, none, &tool_commands::open_image},
    {"sed_disk_save", icon::content_save, "Export", nullptr, none, &tool_commands::save_image},
};

struct tool_group {
    // Its tool is also the key of the row: the row shows while shown_row equals it, so no two
    // groups may share one.
    tool_entry entry;
    std::span<const tool_entry> row;
};

// The table's order is the order down the screen. Extras has an empty row here, since its one
// button changes its own caption and is added by add_mini_preview_button.
constexpr tool_group groups[] = {
    {{"sed_draw_main", icon::brush, "Draw", "Drawing", draw_main}, draw_row},
    {{"sed_transform_main", icon::rotate_right_variant, "Transform", "Transforming", transform_main},
     transform_row},
    {{"sed_edit_main", icon::content_cut, "Edit", "Frame copying", edit_main}, edit_row},
    {{"sed_disk_main", icon::folder, "File", "Open / Save", disk_main}, disk_row},
    {{"sed_extras_main", icon::dots_horizontal, "Extras", "Miscellaneous", extras_main}, {}},
};

constexpr tool_entry stand_alone_tools[] = {
    {"sed_magnify_main", icon::magnify_plus, "Zoom", "Drag to zoom in/out.", magnify_main},
    {"sed_shift_main", icon::cursor_move, "Scroll", "Drag to scroll", shift_main},
    {"sed_colorpicker", icon::eyedropper, "Pick", nullptr, colorpicker},
};

constexpr float slot_size = 100;
constexpr float group_height = 78;
constexpr int mini_preview_states = 5;

constexpr rect row_slot(float x) {
    return {x, 0, slot_size, slot_size};
}

// The entry is held by reference, so it must be an element of the tables above, which live as long
// as the program, and never a temporary.
action tap_of(tool_commands commands, const tool_entry& entry) {
    return [commands, &entry] {
        if (entry.tool != none) commands.choose(entry.tool);
        if (entry.command) (commands.*entry.command)();
        commands.tell(entry.toast);
    };
}

// The check against none keeps a button without a tool, such as Turn right, from ever looking
// selected. A tool also counts as chosen when it is the main icon.
std::function<bool()> chosen_test(const tool_choice& tools, sprite_tool tool) {
    return
        [&tools, tool] { return tool != none && (tools.is(tool) || tools.sprite_editor_main_icon == tool); };
}

std::function<bool()> row_test(const tool_choice& tools, sprite_tool group) {
    return [&tools, group] { return tools.shown_row == group; };
}

sed_tool_button& add_tool_button(tool_commands commands, const tool_entry& entry, rect slot) {
    auto& added = commands.stage.add<sed_tool_button>(entry.name, slot, entry.symbol, entry.caption,
                                                      tap_of(commands, entry));
    // Set after the button is made, because the constructor takes no such test.
    added.is_selected = chosen_test(commands.editing.tools, entry.tool);
    return added;
}

void add_groups(tool_commands commands) {
    float top = 0;
    // Tops run 0, 78, 156, 234, 312. The rows of different groups lie in the same slots along the
    // top, which works because shown_row names one group at a time.
    for (const tool_group& group : groups) {
        add_tool_button(commands, group.entry, {0, top, slot_size, group_height});
        top += group_height;
        float left = 0;
        for (const tool_entry& entry : group.row) {
            // Raised before use, so a row begins at 100, clear of the groups' column. The longest,
            // Draw with seven buttons, ends at 800, short of the side column at 865.
            left += slot_size;
            add_tool_button(commands, entry, row_slot(left))
                .shown_when(row_test(commands.editing.tools, group.entry.tool));
        }
    }
}

void add_mini_preview_button(stage& stage, canvas_editing& editing) {
    int& shown = editing.state.sprite_editor_show_mini;
    const auto caption = [&shown] { return "Preview " + std::to_string(shown); };
    auto& added =
        stage.add<sed_tool_button>("sed_extras_mini_preview", row_slot(640), icon::image, caption(), nullptr);
    // The handler needs the button it belongs to, so it can be set only once the button exists;
    // the constructor got a null one.
    added.shown_when(row_test(editing.tools, extras_main)).on_tap = [&added, &shown, caption] {
        // The count goes 0, 1, 2, 3, 4 and back to 0, as (4 + 1) % 5 is 0.
        shown = (shown + 1) % mini_preview_states;
        added.caption = caption();
    };
}

// The column's first place is left to the buttons that change the tile, and its last to the drawing colour.
void add_side_buttons(tool_commands commands) {
    int row = 0;
    const auto add = [&](const char* name, icon symbol, const char* caption, action on_tap) -> button& {
        // The row is raised first, so Undo gets row 1, at y = 64 + 48 = 112, and Loupe gets row 5,
        // at y = 304.
        return commands.stage.add<button>(name, side_button_area(++row),
                                          button_look{.caption = caption, .symbol = symbol, .text_size = 14},
                                          std::move(on_tap));
    };
    // A reference, so the lambdas that capture it reach the editing itself and stay valid after
    // this function's copy of the commands is gone.
    canvas_editing& editing = commands.editing;
    add("sed_undo", icon::undo, "Undo", [&editing] { editing.undo(); });
    for (const tool_entry& entry : stand_alone_tools) {
        // The side column's buttons take a font icon only. An entry with a drawn symbol would make
        // std::get throw.
        add(entry.name, std::get<icon>(entry.symbol), entry.caption, tap_of(commands, entry))
            .selected_when(chosen_test(editing.tools, entry.tool));
    }
    add("sed_pixel_view", icon::crosshairs_gps, "Loupe", [commands] {
        toggle_pixel_view(commands.stage, commands.app);
    }).selected_when([&editing] { return editing.state.sprite_editor_pixel_view; });
}

}  // namespace

void add_tool_bar(stage& stage, app_state& app, canvas_editing& editing, canvas_view& view) {
    const tool_commands commands{stage, app, editing, view};
    add_groups(commands);
    add_mini_preview_button(stage, editing);
    add_side_buttons(commands);
    add_paste_arrows(stage, editing);
}

}  // namespace brackwind
