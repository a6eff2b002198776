#include "runtime/actors/switches.h"

#include "platform/base/table.h"

namespace brackwind {
namespace {

// No reaction is ever undone, so a listener needs to be told only once.
void fps_handle_switch(world& world, int number) {
    const auto told = world.listeners.extract(number);
    if (!told) return;
    for (actor* listener : told.mapped()) {
        if (listener->activate_when_switched) listener->active = true;
        if (listener->visible_when_switched) listener->visible = true;
        if (listener->remove_when_switched) remove_actor(*listener);
    }
}

}  // namespace

void turn_switch_on(world& world, int number) {
    if (bool* const state = find_row(world.game.triggers, number)) *state = true;
    fps_handle_switch(world, number);
}

}  // namespace brackwind
