#include "runtime/actors/projectiles.h"

#include "runtime/actors/blocks.h"
#include "runtime/actors/explosions.h"
#include "runtime/actors/teleports.h"

namespace brackwind {
namespace {

constexpr float grenade_ceiling = 30;

// The first thing in a projectile's way, and the way up to it.
template <class target>
struct impact {
    target* struck = nullptr;
    sweep path;
};

sweep path_of(const projectile& flying) {
    return {flying.position, flying.step, projectile_radius};
}

// `touch` gives the share of the path after which a member is struck, if it is.
template <class member, class test>
impact<member> first_impact(const body_index<member>& index, sweep path, rect area, test touch) {
    member* struck = nullptr;
    float nearest = 1;
    index.for_each_near(area, [&](member& each) {
        const std::optional<float> share = touch(each);
        if (!share || (struck && std::pair(*share, each.serial) > std::pair(nearest, struck->serial))) return;
        struck = &each;
        nearest = *share;
    });
    path.way = path.way * nearest;
    return {struck, path};
}

template <class test>
impact<block> first_block(const world& world, const sweep& path, test stops) {
    return first_impact(world.blocks, path, path.bounds(), [&](const block& each) {
        return stops(each) ? first_touch(each, path) : std::nullopt;
    });
}

// An inactive destroyable wall lets the player's projectiles through.
bool meets_player_fire(const block& each) {
    return each.active || !is_destroyable(each);
}

bool stops_player_bullets(const block& each) {
    return each.stops_bullets() && meets_player_fire(each);
}

// An opponent is a wider target than its body, and may reach through the wall at which it stands.
impact<actor> first_opponent(const world& world, const sweep& path) {
    const sweep widened{path.from, path.way, path.radius + target_radius - body_radius};
    return first_impact(world.bodies, path, widened.bounds(), [&](const actor& each) -> std::optional<float> {
        if (each.kind == object_class::class_fps_player) return std::nullopt;
        const auto share = first_touch(each, widened);
        if (share && world.blocks.crosses(path.at(*share), each.position, stops_player_bullets))
            return std::nullopt;
        return share;
    });
}

// Takes the projectile along the path. Returns false when a teleport has sent it elsewhere on the way.
bool travel(world& world, projectile& flying, traveller kind, const sweep& path) {
    const auto destination = teleport_destination(world, kind, path);
    flying.position = destination.value_or(path.at(1));
    return !destination;
}

// A target takes one bullet in a frame; any other waits where it touched.
void step_player_bullet(world& world, projectile& bullet) {
    const auto wall = first_block(world, path_of(bullet), stops_player_bullets);
    const auto victim = first_opponent(world, wall.path);
    if (!travel(world, bullet, traveller::player_bullet, victim.path)) return;

    if (victim.struck) {
        const auto* const target = static_cast<const opponent*>(victim.struck);
        bullet.removed = world.bullets_arriving.try_emplace(target, bullet.damage).second;
    } else if (wall.struck && wall.struck->takes_bullet.take(world.frame)) {
        wear_down(world, *wall.struck, bullet.damage);
        bullet.removed = true;
    }
}

void step_grenade(world& world, projectile& grenade) {
    grenade.z += grenade.rise;
    if (grenade.z > grenade_ceiling) grenade.rise = -grenade.rise;

    const auto wall = first_block(world, path_of(grenade), [&](const block& each) {
        return grenade.z <= each.height && meets_player_fire(each);
    });
    const bool arrived = travel(world, grenade, traveller::grenade, wall.path);
    const bool strikes = arrived && wall.struck && wall.struck->takes_grenade.take(world.frame);
    if (strikes) wear_down(world, *wall.struck, grenade.damage);
    if (strikes || grenade.z <= 0) explode(world, grenade);
}

// The player takes a bullet that has reached him in his next step. A dead player stops none.
void step_hostile_bullet(world& world, projectile& bullet) {
    const bool player_stands = world.player && world.game.game_health > 0;
    if (bullet.at_player && player_stands) return;

    auto [wall, path] =
        first_block(world, path_of(bullet), [](const block& each) { return each.stops_bullets(); });
    const auto touch = player_stands ? first_touch(*world.player, path) : std::nullopt;
    path.way = path.way * touch.value_or(1);
    if (bullet.kind == projectile_kind::fps_monster_bullet) {
        bullet.position = path.at(1);
    } else if (!travel(world, bullet, traveller::enemy_bullet, path)) {
        return;
    }
    bullet.at_player = touch.has_value();
    bullet.removed = wall && !touch;
}

}  // namespace

void launch(world& world, projectile made) {
    made.serial = ++world.last_serial;
    const bool hostile =
        made.kind == projectile_kind::fps_enemy_bullet || made.kind == projectile_kind::fps_monster_bullet;
    (hostile ? world.hostile_bullets : world.player_projectiles).push_back(made);
}

void run_projectile_timers(world& world) {
    for (auto* list : {&world.player_projectiles, &world.hostile_bullets}) {
        for (projectile& each : *list) {
            const bool burnt_down = runs_out(each.fuse);
            if (burnt_down) explode(world, each);
            if (burnt_down || runs_out(each.life)) each.removed = true;
        }
    }
}

void step_projectiles(world& world, std::vector<projectile>& projectiles) {
    for (projectile& each : projectiles) {
        if (each.removed) continue;
        switch (each.kind) {
        case projectile_kind::fps_player_bullet: step_player_bullet(world, each); break;
        case projectile_kind::fps_player_grenade: step_grenade(world, each); break;
        case projectile_kind::fps_player_mine: travel(world, each, traveller::mine, path_of(each)); break;
        case projectile_kind::fps_enemy_bullet:
        case projectile_kind::fps_monster_bullet: step_hostile_bullet(world, each); break;
        }
    }
}

}  // namespace brackwind
