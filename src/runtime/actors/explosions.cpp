/*
 * Turns a grenade or mine into a blast that waits two steps, deals its damage once and then plays
 * its frames. step_explosions drives all of this and drops a blast whose frames have run out.
 */
#include "runtime/actors/explosions.h"

#include "platform/base/table.h"
#include "runtime/actors/opponents.h"

namespace brackwind {
namespace {

constexpr float hurt_distances[] = {40, 80, 160};

bool reaches(const world& world, const fps_explosion& blast, const opponent& victim) {
    // The range is a row of hurt_distances, not a length. Any block between the two shields the
    // victim, however low it is.
    return length(victim.position - blast.position) <= nearest_row(hurt_distances, blast.load->range) &&
           !world.blocks.crosses(blast.position, victim.position, [](const block&) { return true; });
}

void deal_damage(world& world, const fps_explosion& blast) {
    for (const bool monsters : {false, true}) {
        for (opponent& each : world.opponents) {
            if (each.is_monster() == monsters && !each.removed && each.active && each.alive() &&
                reaches(world, blast, each))
                hit_opponent(world, each, blast.load->damage);
        }
    }
}

}  // namespace

void explode(world& world, projectile& explosive) {
    // The blast keeps only a pointer to the charge, so the weapon that owns it must outlive the
    // blast.
    world.explosions.push_back({explosive.position, explosive.z, explosive.load, ++world.last_serial});
    world.play(explosive.load->sound);
    explosive.removed = true;
}

void step_explosions(world& world) {
    for (fps_explosion& blast : world.explosions) {
        // Counting comes before the wait, so the step that deals the damage adds nothing. Three
        // frames at speed 50 then last six more steps, until the count is 300. A blast without
        // frames still does its damage before it is erased.
        if (blast.initialized()) blast.count += blast.load->animation_speed;
        if (runs_out(blast.wait)) deal_damage(world, blast);
    }
    std::erase_if(world.explosions, [](const fps_explosion& blast) { return blast.over(); });
}

}  // namespace brackwind
