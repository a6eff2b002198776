// The pictures of a game's own screens, in the run's space. They lie on whatever colour or picture the game's
// author chose, so each has a plate of its own.
#pragma once

#include "art/look/icons.h"

namespace brackwind {

struct toggle_look {
    icon on;
    icon off;
};

// The top band is half transparent, so it takes its colours from the `ground` on which it lies.
void draw_audio_toggle(painter& paint, rect area, color ground, const toggle_look& look, bool on, bool held);
// Five stars that share `area` evenly, of which the first `lit` are filled.
void draw_rating_stars(painter& paint, rect area, color ground, int lit);
void draw_run_back_button(painter& paint, rect area);

struct level_tile_look {
    int number = 0;
    bool open = false;
    color face;
    color ink;
};

// A button of the level selector: its face in the game's colour, and the level's number in the list font.
void draw_level_tile(painter& paint, rect area, point label_centre, const level_tile_look& look, bool held);

}  // namespace brackwind
