// The scrolling column of controls in which the records of one data object are edited.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Every edit goes straight into the record; saving is the host screen's business, and so is the header.
// Folding a group restarts the host screen, and a picker returns to it.
void add_property_sheet(stage& stage, app_state& app, std::string name, data_object& edited,
                        float& scroll_memory);

}  // namespace brackwind
