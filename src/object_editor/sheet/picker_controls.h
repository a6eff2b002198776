// The controls whose value is chosen on a picker screen.
#pragma once

#include "object_editor/sheet/property_control.h"

namespace brackwind {

void equip_sprite(property_control& row);
void equip_image(property_control& row);
void equip_frame_list(property_control& row);
void equip_model(property_control& row);
void equip_color(property_control& row);
void equip_sound(property_control& row);
void equip_font(property_control& row);
void equip_song(property_control& row);

}  // namespace brackwind
