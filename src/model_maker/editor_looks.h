// The regions of the block editor's screen, and the small controls and labels that they are made of.
#pragma once

#include "core/ui/button.h"
#include "core/ui/depths.h"

namespace brackwind {

inline constexpr rect tool_bar_area{0, 0, 590, 74};
inline constexpr rect preview_port{0, 74, 590, 384};
inline constexpr rect pad_tray{0, 458, 590, 182};
inline constexpr rect list_column{590, 0, 160, 640};
inline constexpr rect side_column{750, 0, 210, 640};

// Whatever concerns a block is amber, as the selected block is; whatever concerns the collision box is teal.
inline constexpr color block_accent = theme::amber;
inline constexpr color box_accent = theme::teal;

// Controls and block rows have depth 0. The view of the model is a backdrop, as the grid of a level is: a
// notice may lie over it for a while. The screen's own panels lie behind it.
namespace editor_depth {
inline constexpr int screen = depth_of::backdrop + 1;
inline constexpr int preview = depth_of::backdrop;
inline constexpr int panel = 20;
inline constexpr int label = 10;
}  // namespace editor_depth

// The title of a group of controls.
void draw_heading(painter& paint, std::string_view text, rect area, color accent,
                  align across = align::start);
// Grey lines in the middle of a place where controls come and go.
void draw_hint(painter& paint, std::string_view text, rect area);
// A switch too small for anything but one short word.
void draw_toggle(painter& paint, rect area, std::string_view word, color accent, button_state state);
// The label stands above `area`.
void draw_number_field(painter& paint, rect area, std::string_view label, double value, bool held);

}  // namespace brackwind
