/*
 * Builds a small project in a store and saves it. furnish_project creates the project, then adds a
 * song and a model, a type for each catalogue entry, and two levels that place those types around
 * the player. The order matters, because filling the records takes the ids of the first song and
 * model. The result of each save is gathered and checked once at the end.
 */
#include "fuzz/furnished_project.h"

#include "core/project/player_template.h"
#include "core/storage/project_library.h"
#include "core/storage/project_savers.h"
#include "fuzz/fuzz_target.h"
#include "platform/images/image_file.h"
#include "support/level_sketch.h"

namespace brackwind {
namespace {

using enum object_class;

// Gives every record that starts out empty something to show or to play.
void fill_records(data_object& target, const project_store& store) {
    // Counts only sprites and sounds, and starts again for each object. They get 1 to 40 in turn,
    // and the 41st gets 1 again.
    int count = 0;
    for (property_record& record : target.props.records()) {
        switch (record.control) {
        case control::control_sprite:
        case control::control_sound: record.value = 1 + count++ % 40; break;
        case control::control_sprite_anim: record.value = "1,2,-1,3,-1,-1"; break;
        // The lists must not be empty here or in the model case below, so add_song_and_model has
        // to run before any records are filled.
        case control::control_song: record.value = store.songs.front()->UID.text(); break;
        case control::control_model: record.value = store.models.front()->UID.text(); break;
        default: break;
        }
        // These tests on the key come after the switch, so they win over a value given there for
        // the kind of control.
        if (record.key.ends_with("animation_speed")) record.value = 100;
        if (record.key.ends_with("_enabled") || record.key.ends_with("_switch")) record.value = 1;
    }
}

void add_song_and_model(project_store& store) {
    class_song& song = append(store.songs, store.make_song());
    // Puts one note in each step and moves to the next track each time, wrapping round. Step 5,
    // for example, writes song_note{1, 5} into track 5 % track_count.
    for (int step = 0; step < steps_per_sheet; ++step)
        song.tracks[step % track_count][step] = song_note{step % 4, step}.cell();

    class_model& model = append(store.models, store.make_model());
    store.add_block(model, {.ct = 3});
    store.add_block(model, {.cx = 4, .cz = 8, .cw = 20, .ct = 4});
}

// Finds the first type of this kind, or makes and appends one if there is none. Repeated calls
// therefore return the same type, which lets add_types set records that add_level later places.
object_record& type_of(project_store& store, object_class kind) {
    for (const auto& type : store.objects) {
        if (type->kind == kind) return *type;
    }
    return append(store.objects, store.make_object(kind));
}

void add_types(project_store& store) {
    // Filling comes first, because it would overwrite values such as those set below wherever the
    // keys or controls match.
    for (const catalogue_entry& entry : catalogue()) fill_records(type_of(store, entry.kind), store);
    set_records(type_of(store, class_fps_player),
                {{"move_speed", 16}, {weapon_key(0, "reload"), 1}, {weapon_key(mine_slot, "timed"), 1}});
    set_records(type_of(store, class_fps_collectable), {{"activate_shield", 1}});
    set_records(type_of(store, class_fps_design), {{"listener", 1}, {"visible", 0}});
    set_records(type_of(store, class_fps_door_90), {{"need_key", 1}});
    set_records(type_of(store, class_fps_destroyable_90), {{"strength", 10}});
    set_records(type_of(store, class_fps_enemy), {{"bullet_frequency", 2}, {"self_health", 40}});
    set_records(type_of(store, class_fps_monster), {{"bullet_frequency", 2}, {"move_speed", 20}});
}

// The player starts at 0, 0 and looks along x.
void add_level(project_store& store, std::initializer_list<std::pair<object_class, point>> placed) {
    level_sketch sketch(store);
    sketch.level.props.set_prop("song", store.songs.front()->UID.text());
    sketch.place(type_of(store, class_fps_player), {});
    for (const auto& [kind, place] : placed) sketch.place(type_of(store, kind), place);
    // Lays one of each static type in a row from 0, 96, at x 0, 24, 48 and so on. Entries that are
    // not static leave no gap, since x moves only after a placing. The row lies beyond the places
    // given by add_levels, which reach 64 at most in that direction.
    for (point place{0, 96}; const catalogue_entry& entry : catalogue()) {
        if (!entry.is_static) continue;
        sketch.place(type_of(store, entry.kind), place, 2);
        place.x += 24;
    }
}

void add_levels(project_store& store) {
    // Much of this lies on the player's line of sight, with x rising from the weapon at 4 through
    // 8, 12, 16 and the door at 24 to the level end at 96.
    add_level(store, {{class_fps_weapon, {4, 0}},
                      {class_fps_ammo, {8, 0}},
                      {class_fps_medkit, {8, 4}},
                      {class_fps_key, {0, 4}},
                      {class_fps_collectable, {12, 0}},
                      {class_fps_switch, {16, 0}},
                      {class_fps_design, {40, 20}},
                      {class_fps_door_90, {24, 0}},
                      {class_fps_door_0, {0, -16}},
                      {class_fps_enemy, {10, 40}},
                      {class_fps_monster, {-16, 0}},
                      {class_fps_destroyable_0, {0, 64}},
                      {class_fps_levelend, {96, 0}}});
    // Here the level end is at x -32, behind the player, while an enemy stands 24 ahead.
    add_level(store, {{class_fps_enemy, {24, 0}},
                      {class_fps_monster, {48, 4}},
                      {class_fps_destroyable_90, {36, 0}},
                      {class_fps_model, {64, 32}},
                      {class_fps_column_mini, {16, -12}},
                      {class_fps_teleport_start, {20, 12}},
                      {class_fps_teleport_end, {-64, 0}},
                      {class_fps_levelend, {-32, 0}}});
    // Touches only the level added last, so the first keeps its own values for these records.
    set_records(*store.levels.back(), {{"ground_texture", 5}, {"level_torch", 1}});
}

}  // namespace

void furnish_project(const app_folder& app, project_store& store) {
    store.create_project_name = "Furnished";
    store.texture_set = "general";
    store.game_genre = fps_genre;
    // Comes before the rest, with the name, texture set and genre already in the store it is
    // given.
    outcome saved = create_project(app, store);

    add_song_and_model(store);
    add_types(store);
    add_levels(store);
    // The settings are filled in the same way as the types, so their own values must again be set
    // afterwards.
    fill_records(*store.settings, store);
    set_records(*store.settings, {{"level_selector", 1},
                                  {"screen_title_text_effect", 2},
                                  {"screen_win_image", 1},
                                  {"screen_win_image_file", "_win.png"}});

    // Written under the name that screen_win_image_file holds, so that the setting points to a
    // real image.
    saved &= save_png(store.folder / "_win.png", image(8, 8, white));
    // A failed save does not stop the later ones; it stays in the gathered outcome until insist
    // looks at it.
    for (const auto save : {save_songs, save_models, save_objects, save_levels, save_settings})
        saved &= save(store);
    insist(bool(saved), "the furnished project is saved");
}

}  // namespace brackwind
