/*
 * Builds the current game level on a stage in two steps. The first makes the sky's mesh and
 * texture and enters the gameplay room; the second adds the back button and then the controller,
 * actors, background, system screen and music. Both work through the app state: the sky stays in
 * `level_build_state`, next to the light and mesh that the second step puts there. The kind of
 * level and the editor's static switch decide how much gets built.
 */
#include "runtime/build/run_rooms.h"

#include "core/state/app_state.h"
#include "platform/stage/stage.h"
#include "runtime/build/level_actors.h"
#include "runtime/build/level_mesh.h"
#include "runtime/build/level_run.h"
#include "runtime/build/sky.h"
#include "runtime/screens/level_flow.h"
#include "runtime/screens/level_music.h"
#include "runtime/screens/run_screens.h"

namespace brackwind {
namespace {

color sky_color(const app_state& app, const class_level& level, std::string_view key) {
    return app.project_store.palette[level.props.whole(key)];
}

void gameplay_init(app_state& app, const class_level& level) {
    app.level_build_state.skybox_model = make_sky_model();
    app.level_build_state.skybox_texture =
        make_sky_texture(sky_color(app, level, "sky_color_1"), sky_color(app, level, "sky_color_2"));
}

void set_light(level_build_state& built, const property_table& props) {
    // The setting counts the other way round: 100, also taken when it is missing, gives 0, and 30
    // gives 0.7.
    built.level_ambient = 1 - props.number("ambient_light", 100) / 100;
    built.level_torch = props.flag("level_torch");
    built.level_torch_size = props.whole("level_torch_size", 1);
}

// The title level starts a new game and so resets health, switches and keys whatever its own flags
// say. On another level, a flag that is not set lets that part carry over from the level before.
void reset_game_state(game_run_state& game, const class_level& level) {
    const bool new_game = system_role_of(level) == level_role::TITLE;
    if (new_game) game.weapons[0].enabled = -1;
    if (new_game || level.props.flag("reset_health")) game.game_health = full_health;
    if (new_game || level.props.flag("reset_switches")) game.triggers = {};
    if (new_game || level.props.flag("reset_keys")) game.keys = {};
}

// The actors of the level, handed to the object that plays them.
const level_run& add_level_run(stage& stage, app_state& app, const class_level& level, build_scope scope) {
    auto actors = std::make_unique<world>(app.game_run_state, stage.device().random);
    std::optional<hud_layout> hud;
    // With static segments alone nothing could ever meet their actors.
    if (scope == build_scope::everything) {
        create_level_objects_fps(*actors, level, app.project_store);
        if (const object_record* type = player_type_of(level))
            hud = read_hud_layout(type->props, app.project_store.palette);
    }
    return stage.add<level_run>(app, std::move(actors), std::move(hud));
}

void create_level(stage& stage, app_state& app, const class_level& level) {
    // Returning here leaves the light, the game state and the earlier mesh as they were.
    if (system_role_of(level) == level_role::LEVELSELECTOR) return add_level_selector(stage, app);

    level_build_state& built = app.level_build_state;
    set_light(built, level.props);
    reset_game_state(app.game_run_state, level);
    add_game_controller(stage, app);

    const auto scope =
        app.level_editor_state.led_static ? build_scope::static_segments : build_scope::everything;
    // Emptying the old mesh first lets go of it before the new one is built, so that the two need
    // not exist side by side.
    built.level_model = {};
    built.level_model = make_level_model(level, app.project_store, scope);
    if (app.project_store.texture_sprite) built.master_texture = app.project_store.texture_sprite;
    const bool has_player = add_level_run(stage, app, level, scope).actors().player.has_value();

    const bool has_edit_camera =
        !has_player && app.game_run_state.game_mode == game_mode::create && built.add_edit_camera;
    if (has_edit_camera) built.add_edit_camera(stage);
    // Below the sky's edge lies a darker shade of it, against which a level without ground and its HUD still
    // show. Where there is no view, the background stands for the sky.
    stage.set_background(has_player || has_edit_camera
                             ? sky_color(app, level, "sky_color_2").mixed(black, 0.6f)
                             : sky_color(app, level, "sky_color_1"));

    add_system_screen(stage, app, level);
    start_level_music(stage, app, level);
}

}  // namespace

void build_gameplay_init(stage& stage, app_state& app) {
    if (const auto& level = app.game_run_state.current_game_level) gameplay_init(app, *level);
    stage.enter(room::room_gameplay);
}

void build_gameplay(stage& stage, app_state& app) {
    stage.set_space(run_space);
    // Added before the level, so that there is a way out even when no level is current or the
    // selector ends the build early.
    add_level_back_button(stage, app);
    if (const auto& level = app.game_run_state.current_game_level) create_level(stage, app, *level);
}

}  // namespace brackwind
