/*
 * Takes a snapshot of the level being run, copied out of the application so that later frames do
 * not change it. `report_run` fills in the game's figures first and adds the player and the actors
 * only when the stage holds a `level_run`. `actors_of` gathers those actors from the world's
 * separate lists into one.
 */
#include "drive/run_report.h"

#include <map>

#include "app/application.h"
#include "runtime/actors/blocks.h"
#include "runtime/build/level_run.h"

namespace brackwind {
namespace {

// Indexed by the number of a projectile's `kind`, so the order must follow that enumeration.
constexpr const char* projectile_names[] = {"fps_player_bullet", "fps_enemy_bullet", "fps_monster_bullet",
                                            "fps_player_grenade", "fps_player_mine"};

std::vector<actor_report> actors_of(const world& world) {
    // The map sorts by serial number across all lists: serial 7 from `opponents` comes before
    // serial 9 from `items`, though `items` is read first.
    std::map<int, actor_report> by_serial;
    const auto add = [&](const actor& each, std::string_view ending = "") {
        if (each.removed) return;
        by_serial[each.serial] = {std::string(catalogue_entry_of(each.kind).type).append(ending),
                                  each.position};
    };
    for (const actor& each : world.items) add(each);
    for (const actor& each : world.models) add(each);
    for (const actor& each : world.destroyables) add(each);
    for (const actor& each : world.opponents) add(each);
    // `positions_of` compares whole names, so with the ending these are not found under the bare
    // type.
    for (const actor& each : world.relics) add(each, is_destroyable(each) ? "_destroyed" : "_opened");
    for (const door& each : world.doors) {
        add(each);
        // The sensor needs a serial number of its own, or it would take the door's place in the
        // map.
        add(each.sensor, "_sensor");
    }
    for (const auto* list : {&world.player_projectiles, &world.hostile_bullets}) {
        for (const projectile& each : *list)
            by_serial[each.serial] = {projectile_names[static_cast<int>(each.kind)], each.position};
    }
    for (const fps_explosion& each : world.explosions)
        by_serial[each.serial] = {"fps_explosion", each.position};

    std::vector<actor_report> ordered;
    ordered.reserve(by_serial.size());
    for (auto& [serial, each] : by_serial) ordered.push_back(std::move(each));
    return ordered;
}

}  // namespace

std::vector<point> run_report::positions_of(std::string_view name) const {
    std::vector<point> found;
    for (const actor_report& each : actors) {
        if (each.name == name) found.push_back(each.position);
    }
    return found;
}

std::optional<run_report> report_run(const application& app) {
    if (app.current_stage().current_room() != room::room_gameplay) return std::nullopt;
    const game_run_state& game = app.state().game_run_state;
    run_report report{game.current_game_level ? game.current_game_level->name : "", game.game_health,
                      game.game_score, game.current_weapon, game.weapons};
    if (const level_run* run = app.current_stage().first<level_run>()) {
        if (const auto& self = run->actors().player)
            report.player = {self->position, self->z, self->direction};
        report.actors = actors_of(run->actors());
    }
    return report;
}

}  // namespace brackwind
