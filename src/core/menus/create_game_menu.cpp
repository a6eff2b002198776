// The hub of the open project.
#include "core/menus/menus.h"
#include "core/project/level_order.h"
#include "core/storage/final_game.h"
#include "core/storage/project_library.h"
#include "core/ui/card_button.h"
#include "core/ui/grid_layout.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "core/ui/picture.h"

namespace brackwind {
namespace {

// One large card of the hub: the name its button has on the stage, the room a press enters, and
// its look.
struct editor_door {
    const char* name;
    room leads_to;
    icon symbol;
    color accent;
    const char* title;
    const char* note;
};

// The order here is the order on the screen, as the builder hands out grid cells by counting
// through the table.
constexpr editor_door editors[] = {
    {"btn_sprite_manager", room::room_sprite_manager, icon::brush, theme::orange, "Textures",
     "Draw the tiles"},
    {"btn_object_manager", room::room_object_manager, icon::ghost, theme::violet, "Objects",
     "Player, enemies, pickups"},
    {"btn_level_manager", room::room_level_manager, icon::map, theme::green, "Levels", "Lay out and test"},
    {"btn_model_manager", room::room_model_manager, icon::cube_outline, theme::blue, "Models",
     "Build from blocks"},
    {"btn_song_manager", room::room_song_manager, icon::music_note, theme::pink, "Songs",
     "Compose the music"},
    {"btn_game_settings_manager", room::room_game_settings, icon::tune, theme::teal, "Game settings",
     "Screens and controller"},
};
constexpr grid_layout editor_layout{{24, 80}, {309, 200}, 3, {294, 184}};
// The buttons end above the footer, where toasts appear.
constexpr rect footer{24, 568, 912, 48};

struct side_door {
    const char* name;
    room leads_to;
    icon symbol;
    const char* caption;
    rect place;
};

// Placed by hand in one row with the final-game button, which starts at x 642. Each of these ends
// 15 or 16 short of its neighbour (24 + 168 = 192, the next at 208), so a wider one means moving
// those to its right.
constexpr side_door side_doors[] = {
    {"btn_global_settings", room::room_global_settings, icon::settings, "Settings", {24, 480, 168, 68}},
    {"btn_video_tutorials", room::room_video_manager, icon::video, "Tutorials", {208, 480, 176, 68}},
    {"btn_sharing_center",
     room::room_sharing_center,
     icon::share_variant,
     "Sharing centre",
     {400, 480, 227, 68}},
};

// Needs an open project, as the title is read through store.project. The callbacks run after this
// function has returned; what they capture by reference are objects of the caller, never locals of
// this function, which would be gone by then.
void add_header(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    auto& header = stage.add<header_bar>("CREATE GAME");
    header.action("btn_restart_menu", icon::power, [&] {
        // Noted before the room changes, so that the restart menu finds the hub already set as the
        // last room.
        app.game_run_state.LAST_ROOM = room::room_create_game_menu;
        stage.enter(room::room_restart_menu);
    });
    // An empty answer leaves the title as it was; a failed renaming is reported to the user.
    const auto rename = [&] {
        stage.ask_text("Title of the game", store.project->title, [&](const std::string& title) {
            if (!title.empty()) report(stage, rename_project(store, title));
        });
    };
    // The caption is fetched from the store by a function, so a new title needs no second step to
    // reach the button.
    header.place("btn_project_title", {399, 8, 481, 48}, {"", icon::pencil, button_style::field}, rename)
        .caption_from([&] { return store.project->title; });
}

// Both labels share the footer's rectangle, the second set against its right edge, so together
// they must stay shorter than its 912 units.
void draw_footer(painter& paint) {
    constexpr text_style style = theme::note.sized(16);
    paint.draw_label("Your work is saved as you leave an editor.", footer, style);
    paint.draw_label("A final game is found under Play.", footer, style.right_aligned());
}

void install_project(stage& stage, app_state& app) {
    // Such a pack would only tell each player that the game is broken.
    if (!holds_system_levels(app.project_store.levels)) {
        stage.show_message("The levels of this game could not be read, so no final game was made.");
        return;
    }
    // The order matters: the project's own files are completed first, and if that fails, && skips
    // the final game. The toast appears when both steps have succeeded.
    if (report(stage, finish_creation(app.project_store)) &&
        report(stage, make_final_game(app.app_identity.app_path, app.project_store))) {
        show_toast(stage, app.app_settings, "Game saved.");
    }
}

// No editor writes a new project's descriptor, details or palette, so a creation that could not be written is
// tried again each time the hub is entered, and the user hears of each failure: until then the work lives in
// memory alone.
void retry_unfinished_creation(stage& stage, project_store& store) {
    // The outcome of the report is not used, so the hub opens even when this attempt fails as
    // well.
    if (store.creation_unfinished) report(stage, finish_creation(store));
}

}  // namespace

void build_create_game_menu(stage& stage, app_state& app) {
    retry_unfinished_creation(stage, app.project_store);

    add_header(stage, app);
    stage.add<picture>("create_game_footer", draw_footer);
    // `door` refers to an entry of the constant table, which lasts as long as the program, so the
    // callbacks can keep it by reference. A copy made for each round of the loop would be gone
    // before the first press.
    for (int place = 0; const editor_door& door : editors) {
        stage.add<card_button>(door.name, editor_layout.cell(place++),
                               card_look{door.symbol, door.accent, door.title, door.note},
                               [&] { stage.enter(door.leads_to); });
    }
    for (const side_door& door : side_doors) {
        stage.add<button>(door.name, door.place, button_look{door.caption, door.symbol, button_style::quiet},
                          [&] { stage.enter(door.leads_to); });
    }
    stage.add<button>("btn_make_final_game", rect{642, 480, 294, 68},
                      button_look{"Make final game", icon::package_variant_closed, button_style::primary},
                      [&] { install_project(stage, app); });
}

}  // namespace brackwind
