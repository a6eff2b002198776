// From an object type's property records to the fields of its actors. Every number that a rule counts or
// moves by is brought into a range in which it is safe.
#pragma once

#include "core/project/property.h"
#include "runtime/actors/player.h"

namespace brackwind {

// Of a billboard, by the size that its type names.
float half_width_of(const property_table& props);

// Each takes an actor whose `kind` is set.
void read_switch_handling(actor& made, const property_table& props);
void read_item(item& made, const property_table& props);
void read_door(door& made, const property_table& props);
void read_destroyable(destroyable& made, const property_table& props);
void read_opponent(opponent& made, const property_table& props);
void read_player(player& made, const property_table& props);

}  // namespace brackwind
