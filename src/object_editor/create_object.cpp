// The screen on which the class of a new object type is chosen.
#include <algorithm>

#include "core/ui/depths.h"
#include "core/ui/header_bar.h"
#include "core/ui/kept_in_view.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "object_editor/object_screens.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

using enum object_class;

// The order here is the order of the cells, five to a row. The 17 classes make three full rows and
// one of two cells.
constexpr object_class fps_classes[] = {
    class_fps_design,         class_fps_model,    class_fps_enemy,          class_fps_monster,
    class_fps_weapon,         class_fps_ammo,     class_fps_medkit,         class_fps_key,
    class_fps_switch,         class_fps_door_0,   class_fps_door_90,        class_fps_destroyable_0,
    class_fps_destroyable_90, class_fps_levelend, class_fps_teleport_start, class_fps_teleport_end,
    class_fps_collectable,
};

// Cells are 183 by 123 on a pitch of 190 by 130, which leaves gaps of 7. The cell in column 1 of
// row 1 starts at 197, 215.
constexpr grid_layout class_layout{{7, 85}, {190, 130}, 5, {183, 123}};
constexpr float visible_height = 300;
constexpr rect footer_area{0, 528, 960, 112};
constexpr rect ok_area{760, 552, 176, 64};

// A cell that has slid too near the header or the footer is dimmed, and ignores taps.
bool is_within_reach(float cell_top) {
    // Takes the cell's top as it is on screen, scrolling included. Both limits are exclusive:
    // unscrolled, the third row at 345 is within reach and the fourth at 475 is not.
    return cell_top > 70 && cell_top < 440;
}

// The span refers to the static table, so it stays valid after the call. Without an open project,
// or with one of another genre, it is empty, and the list shows its note instead.
std::span<const object_class> creatable_classes(const project_store& store) {
    if (store.project && store.project->genre == fps_genre) return fps_classes;
    return {};
}

// Opening a project may leave a class chosen that has no cell here, such as the player's.
std::optional<object_class> chosen_class(const app_state& app) {
    const auto chosen = app.editor_selection.create_object_type;
    // Counts as chosen only if the class has a cell on this screen. The footer, the OK button and
    // the creation all ask here, so they agree on what is chosen.
    return std::ranges::count(creatable_classes(app.project_store), chosen) > 0 ? chosen : std::nullopt;
}

// A dimmed cell does not show a press, because its tap will be ignored, but it still shows that it
// is selected.
void draw_class_cell(painter& paint, rect area, const catalogue_entry& entry, button_state state) {
    const auto faded = paint.faded(state.dimmed ? 0.45f : 1);
    draw_choice_card(paint, area, {state.held && !state.dimmed, state.selected});
    draw_preview(paint, entry.preview_sprite, {area.centre().x, area.y + 46}, 2.25f);
    paint.draw_label(entry.object_type, {area.x + 4, area.bottom() - 36, area.w - 8, 28},
                     theme::caption.sized(18).colored(state.selected ? theme::amber : white).centred());
}

constexpr rect footer_text{24, footer_area.y + 14, 712, 90};

// Tells what the chosen class is for.
class footer : public screen_object, public kept_in_view {
public:
    footer(brackwind::stage& stage, const app_state& app)
        : screen_object(stage, "create_object_footer", footer_area, depth_of::header), app_(app) {}

    void draw(painter& paint) const override {
        const auto chosen = chosen_class(app_);
        // Keeps a pointer so that "nothing chosen" can be null. The address is taken of what
        // `catalogue_entry_of` refers to, not of a copy.
        const catalogue_entry* entry = chosen ? &catalogue_entry_of(*chosen) : nullptr;
        paint.fill_rect(bounds, theme::panel);
        paint.draw_label(entry ? entry->object_type : "Choose a type",
                         {footer_text.x, footer_text.y, footer_text.w, 32}, theme::strong);
        paint.draw_paragraph(
            entry ? with_line_breaks(entry->info) : "Drag the list up to reach the last row.",
            {footer_text.x, footer_text.y + 34, footer_text.w, 56}, theme::row.sized(18));
    }

    // Just the text and not the whole bar: it spans x 24 to 736 and so ends short of the OK button
    // at 760.
    std::vector<rect> areas_kept_in_view() const override { return {footer_text}; }

private:
    const app_state& app_;
};

// With nothing valid chosen it only shows a message, and no object is made. Otherwise the new
// object is stored and made current before the room changes, so that the object editor finds it
// selected.
void create_chosen(stage& stage, app_state& app) {
    const auto chosen = chosen_class(app);
    if (!chosen) return show_toast(stage, app.app_settings, "Please select a type to create.");
    project_store& store = app.project_store;
    app.editor_selection.current_object = append(store.objects, store.make_object(*chosen));
    stage.enter(room::room_object_editor);
}

}  // namespace

void build_create_object(stage& stage, app_state& app) {
    const auto classes = creatable_classes(app.project_store);
    // Integer division drops a row that is only partly filled: 17 / 5 gives 3.
    const int full_rows = static_cast<int>(classes.size()) / class_layout.columns;
    // The third argument is the furthest the list can be dragged up: 300 - 130 * 3 = -90 for 17
    // classes. That brings the last row from 475 to 385, which is within reach.
    auto& list = stage.add<drag_list>(
        "create_object_main", app.touch_state, visible_height - class_layout.pitch.y * full_rows,
        drag_list_options{.window = {0, theme::header_height, 960, footer_area.y - theme::header_height},
                          .empty_note = "This kind of game has no types to create."});
    auto& chosen = app.editor_selection.create_object_type;
    for (int number = 0; const object_class kind : classes) {
        const rect cell = class_layout.cell(number++);
        // The area passed in has already moved with the list, so its top can be tested as it is.
        const auto painting = [&chosen, kind](painter& paint, rect area, bool held) {
            draw_class_cell(paint, area, catalogue_entry_of(kind),
                            {held, chosen == kind, !is_within_reach(area.y)});
        };
        // `cell` is the place before scrolling, so the tap adds the current offset before testing
        // it. The last row is ignored at offset 0 (475) and accepted at -90 (385). `cell` and
        // `kind` are copied, because they end with each pass of the loop.
        list.add_entry("btn_create_object", cell, any_top, painting, [&list, &chosen, cell, kind] {
            if (is_within_reach(cell.y + list.offset())) chosen = kind;
        });
    }

    stage.add<header_bar>("NEW OBJECT").back("btn_create_object_back", [&] {
        stage.enter(room::room_object_manager);
    });
    stage.add<footer>(app);
    // Dimmed by the same test that `create_chosen` makes again, so a tap that arrives with nothing
    // chosen ends in the message.
    stage
        .add<button>("btn_create_object_ok", ok_area, button_look{"OK", icon::check, button_style::primary},
                     [&] { create_chosen(stage, app); })
        .at_depth(depth_of::header_control)
        .dimmed_when([&] { return !chosen_class(app); });
}

}  // namespace brackwind
