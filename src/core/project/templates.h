// The property records with which each kind of data object is born.
#pragma once

#include "core/project/catalogue.h"
#include "core/project/property_builder.h"

namespace brackwind {

void add_object_records(property_builder& props, const catalogue_entry& entry, std::string_view uid);
// The player's records after those that every type begins with.
void add_player_records(property_builder& props);
void add_level_records(property_builder& props, std::string_view name);
void add_settings_records(property_builder& props, std::string_view genre);

}  // namespace brackwind
