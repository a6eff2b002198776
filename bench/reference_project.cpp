#include "reference_project.h"

#include "art/sheets/stock_tiles.h"
#include "core/project/frame_list.h"
#include "core/storage/project_library.h"
#include "core/storage/project_savers.h"
#include "platform/images/tile_sheet.h"
#include "support/level_sketch.h"

namespace brackwind {
namespace {

using enum object_class;
namespace tiles = stock_tiles;

constexpr float cell = 32;
constexpr rect district{16, 16, 40 * cell, 30 * cell};
// The enemies cross this square to reach the player at its left edge.
constexpr rect plaza{80, 80, 18 * cell, 14 * cell};
constexpr point player_place{plaza.x + cell, plaza.y + plaza.h / 2};

object_record& type_of(project_store& store, object_class kind) {
    return **std::ranges::find(store.objects, kind, &object_record::kind);
}

std::string frames_of(tiles::run frames) {
    frame_list list;
    for (int slot = 0; int& tile : list) tile = slot < frames.count ? frames[slot++] : no_tile;
    return frame_list_text(list);
}

// Floors, a wall around them, low boxes on the plaza, and walls and columns everywhere else.
void add_district(level_sketch& sketch, project_store& store, point shift) {
    const std::size_t full = sketch.level.instances.size() + reference_segments;
    const auto place = [&](object_class kind, point at, int tile) {
        sketch.place(type_of(store, kind), at + shift, tile);
    };
    std::vector<point> cells;
    for (int n = 0; n < 40 * 30; ++n) {
        const int row = n / 40;
        const point centre = cells.emplace_back(district.corner() + point{n % 40 + 0.5f, row + 0.5f} * cell);
        place(class_fps_floor, centre, tiles::floors[row % 2]);
        if (row == 0 || row == 29)
            place(class_fps_wall_0, centre + point{0, row == 0 ? -16.0f : 16}, tiles::walls[0]);
        if (n % 40 == 0 || n % 40 == 39)
            place(class_fps_wall_90, centre + point{n % 40 == 0 ? -16.0f : 16, 0}, tiles::walls[0]);
    }
    constexpr object_class fillers[] = {class_fps_wall_0, class_fps_column_half, class_fps_wall_90,
                                        class_fps_cube_half, class_fps_wall_45};
    for (std::size_t n = 0; sketch.level.instances.size() < full; ++n) {
        const point centre = cells[n * 7 % cells.size()];
        if (!plaza.contains(centre))
            place(fillers[n % std::size(fillers)], centre, tiles::walls[static_cast<int>(n % 6)]);
        else if (n % 8 == 0 && centre.x > player_place.x + cell)
            place(class_fps_box_half, centre, tiles::walls[12]);
    }
}

// A project's levels share their types.
object_record& actor_type(level_sketch& sketch, project_store& store, object_class kind,
                          const record_values& values) {
    const bool exists = std::ranges::count(store.objects, kind, &object_record::kind) > 0;
    object_record& type = exists ? type_of(store, kind) : sketch.type(kind);
    set_records(type, values);
    return type;
}

void add_actors(level_sketch& sketch, project_store& store) {
    const auto type = [&](object_class kind, const record_values& values) -> auto& {
        return actor_type(sketch, store, kind, values);
    };
    sketch.place(type(class_fps_player, {{"w1_txt_idle", tiles::pistol_idle},
                                         {"w1_txt_crosshair", tiles::crosshairs[0]},
                                         {"hudimage_1", tiles::hud_icons[0]}}),
                 player_place);
    // They do no harm, so that the run goes on.
    auto& enemy = type(class_fps_enemy, {{"main_sprite", tiles::enemy_idle},
                                         {"towards_player_sprite", frames_of(tiles::enemy_walking)},
                                         {"shoot_sprite", frames_of(tiles::enemy_attacking)},
                                         {"bullet_sprite", tiles::bullets[0]},
                                         {"bullet_damage", 0}});
    auto& medkit = type(class_fps_medkit, {{"main_sprite", tiles::medkit}});
    auto& plant = type(class_fps_design, {{"main_sprite", tiles::decorations[8]}, {"model_size", 1}});
    for (int n = 0; n < reference_enemies; ++n) {
        const int row = n / 10;
        const point place =
            point{static_cast<float>(n % 10), static_cast<float>(row + 2)} * cell + plaza.corner();
        sketch.place(enemy, place + point{8 * cell, 0});
        sketch.place(n % 2 ? medkit : plant, place + point{4 * cell, 0});
    }
}

}  // namespace

class_level& add_reference_level(project_store& store, int districts) {
    level_sketch sketch(store);
    sketch.level.props.set_prop("ground_texture", tiles::grounds[0]);
    for (int n = 0; n < districts; ++n) {
        const int row = n / 4;
        add_district(sketch, store, {n % 4 * district.w, row * district.h});
    }
    add_actors(sketch, store);
    return sketch.level;
}

void write_reference_project(const app_folder& folder, int levels) {
    random_generator random(1);
    uid_maker ids(random);
    project_store store(ids);
    store.create_project_name = "Reference";
    store.texture_set = "general";
    store.game_genre = fps_genre;
    outcome written = create_project(folder, store);

    for (int n = 0; n < levels; ++n) add_reference_level(store);
    for (auto& track : append(store.songs, store.make_song()).tracks) {
        for (song_cell& note : track) note = song_note{random.between(0, 13), random.between(0, 23)}.cell();
    }
    class_model& model = append(store.models, store.make_model());
    for (int n = 0; n < 20; ++n) {
        const int row = n / 5;
        store.add_block(model, {.cx = n % 5 * 8.0 - 16, .cz = row * 8.0, .ct = n});
    }
    for (const auto save : {save_objects, save_levels, save_songs, save_models}) written &= save(store);
    if (!written) throw std::runtime_error("cannot write " + written.failed_file());
}

}  // namespace brackwind
