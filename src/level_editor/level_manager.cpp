// The project's user levels in their playing order.
#include "core/project/level_order.h"
#include "core/storage/project_savers.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "level_editor/editor_runs.h"
#include "level_editor/level_keeper.h"
#include "level_editor/level_screens.h"

namespace brackwind {
namespace {

constexpr grid_layout level_layout{{10, list_top}, {160, 100}, 5, {157, 94}};

struct move_arrow {
    const char* name;
    level_move way;
    icon symbol;
    rect place;  // within the level's cell
};

// Both arrows keep 5 from the cell's sides: the right one ends at 108 + 44 = 152 of a cell 157
// wide.
constexpr move_arrow move_arrows[] = {
    {"btn_level_move_right", level_move::later, icon::chevron_right, {108, 5, 44, 44}},
    {"btn_level_move_left", level_move::earlier, icon::chevron_left, {5, 5, 44, 44}},
};

void draw_level_cell(painter& paint, rect area, const class_level& level, bool held) {
    const point badge{area.centre().x, area.y + 33};
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
    paint.fill_circle(badge, 25, theme::green.faded(0.17f));
    paint.draw_text(std::to_string(level.index), badge, theme::title.colored(theme::green).centred());
    paint.draw_label(level.shown_name(), {area.x + 6, area.bottom() - 30, area.w - 12, 24},
                     theme::caption.centred());
}

// The property sheet reads the current level and turns back to the manager if there is none, so it
// is set before the room is entered.
void open_level(stage& stage, app_state& app, class_level& level) {
    app.editor_selection.current_level = level;
    stage.enter(room::room_level_properties);
}

void add_move_arrows(stage& stage, drag_list& list, project_store& store, int position, rect cell) {
    for (const move_arrow& arrow : move_arrows) {
        // A level gets no arrow for a way it cannot go. The position counts the whole list, system
        // levels included.
        if (!can_move_level(store.levels, position, arrow.way)) continue;
        list.add<button>(arrow.name, arrow.place.moved(cell.corner()),
                         button_look{.symbol = arrow.symbol, .style = button_style::quiet},
                         [&stage, &store, position, way = arrow.way] {
                             // The restart comes last and is needed: the arrows hold the positions
                             // they were made with, which no longer fit once two levels have
                             // changed places.
                             move_level(store.levels, position, way);
                             report(stage, save_levels(store));
                             stage.restart_screen();
                         });
    }
}

void add_level_grid(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    // Counts by the same rule as the loop below, so that the height of the content matches the
    // cells that are added.
    const auto user_levels =
        static_cast<int>(std::ranges::count_if(store.levels, [](const auto& each) { return !each->system; }));
    auto& list = stage.add<drag_list>(
        "level_manager_main", app.touch_state, list_height - level_layout.content_height(user_levels),
        drag_list_options{.memory = &app.scroll_memory.level_manager_last_scroll,
                          .empty_note = "Your levels will be listed here. Tap New level to make the first."});
    // Two counts run here, since system levels take no cell. If the list starts with one system
    // level, the first user level has position 1 but cell 0.
    int listed = 0;
    for (int position = 0; position < std::ssize(store.levels); ++position) {
        // Refers to the level itself, not to its slot in the list, so the callbacks still mean the
        // same level after a move.
        class_level& level = *store.levels[position];
        if (level.system) continue;
        const rect cell = level_layout.cell(listed++);
        list.add_entry(
            "level_manager_button", cell, least_row_top,
            [&level](painter& paint, rect area, bool held) { draw_level_cell(paint, area, level, held); },
            [&] { open_level(stage, app, level); });
        add_move_arrows(stage, list, store, position, cell);
    }
}

}  // namespace

void build_level_manager(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    // The keeper outlives this screen, so one may be here already when the manager is opened
    // again; a second would save the level twice at the app's end.
    if (!stage.first<level_keeper>()) stage.add<level_keeper>(app);
    add_level_grid(stage, app);

    auto& header = stage.add<header_bar>("LEVELS");
    header.back("btn_level_manager_back", [&] {
        report(stage, save_levels(store));
        back_to_menu(stage);
    });
    // The new level joins the list in memory and opens at once. Nothing is written here: the back
    // button of its property sheet saves it, or the keeper if the app ends first.
    header.action("btn_level_manager_create", {"New level", icon::plus, button_style::primary},
                  [&] { open_level(stage, app, append(store.levels, store.make_level())); });
    header.action("btn_level_manager_test_game", {"Test game", icon::play},
                  [&] { start_game_test(stage, app); });
}

}  // namespace brackwind
