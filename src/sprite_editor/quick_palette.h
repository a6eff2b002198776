// The ten swatches beside the canvas that are always at hand, and the marker on the one of the drawing
// colour.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

void add_quick_palette(stage& stage, app_state& app);

}  // namespace brackwind
