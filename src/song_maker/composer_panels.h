// The three panels of the composer, from top to bottom, and what they share.
#pragma once

#include "core/state/app_state.h"
#include "core/ui/button.h"

namespace brackwind {

// The instruments and the piano, which choose what a tap on a cell writes.
void add_keyboard_panel(stage& stage, app_state& app);
// The sixteen sheets, and the cells of the one that is shown.
void add_sheet_panel(stage& stage, app_state& app, class_song& song);
// The tempo, and the order in which the sheets are played.
void add_sequence_panel(stage& stage, app_state& app, class_song& song);

// A box in an instrument's colour, with a caption that can be read on it.
void draw_instrument_box(painter& paint, rect area, int instrument, std::string_view caption, bool held);
void add_heading(stage& stage, rect area, std::string text);

}  // namespace brackwind
