// The controls that edit their record on the spot.
#pragma once

#include "object_editor/sheet/property_control.h"

namespace brackwind {

void equip_label(property_control& row);
void equip_info(property_control& row);
void equip_number(property_control& row);
void equip_list(property_control& row);
void equip_text(property_control& row);
void equip_checkbox(property_control& row);

}  // namespace brackwind
