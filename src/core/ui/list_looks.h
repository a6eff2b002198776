// The places and looks of the rows and cells that lists are made of.
#pragma once

#include "core/ui/button.h"
#include "core/ui/drag_list.h"
#include "core/ui/grid_layout.h"

namespace brackwind {

// Most lists begin at y 80 and show this much of their content.
inline constexpr float list_top = 80;
inline constexpr float list_height = 560;

// Tiles and object types.
inline constexpr grid_layout tile_layout{{10, list_top}, {135, 135}, 7, {128, 128}};
// Songs and models.
inline constexpr grid_layout named_cell_layout{{10, list_top}, {160, 100}, 5, {152, 92}};

// The card under one of several choices; the selected one has an amber rim.
void draw_choice_card(painter& paint, rect area, button_state state);
// A symbol with a name under it.
drag_list::entry_painting named_cell(icon symbol, color accent, std::string name, bool selected = false);

// A row of a project or game: its 32 by 32 icon, a title, and a grey line under it.
inline constexpr float row_pitch = 100;
inline constexpr float row_height = 96;
// A row or its button acts only while its top edge is this far clear of the header.
inline constexpr float least_row_top = 75;

struct row_content {
    std::string title;
    std::string note;
    surface icon;
};

// The surface on which a row keeps its icon; it stays clear when the file cannot be read.
surface load_row_icon(graphics_memory& graphics, const path& file);
// `text_room` is how much of the row's right end the texts must leave free.
void draw_row(painter& paint, rect area, const row_content& content, bool held, float text_room = 16);
// What such a row is made of, for rows that differ from it.
void draw_row_card(painter& paint, rect area, bool held);
void draw_row_icon(painter& paint, rect place, const surface& icon);
void draw_row_texts(painter& paint, rect area, std::string_view title, std::string_view note,
                    float text_room);
// The delete button that stands at x 860 beside such a row.
list_entry& add_row_delete_button(drag_list& list, std::string name, float top, action on_tap);

}  // namespace brackwind
