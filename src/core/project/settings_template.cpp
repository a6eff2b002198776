// The template of the game settings.
#include "core/project/game_buttons.h"
#include "core/project/palette.h"
#include "core/project/records.h"
#include "core/project/templates.h"

namespace brackwind {
namespace {

using enum fold;

// Opens one label group for the screen. The stem starts each key: "screen_win" gives
// "screen_win_text" and "screen_win_song".
void add_screen(property_builder& props, const std::string& stem, std::string_view label,
                std::string_view text) {
    props.label(label, unfolded);
    props.color(stem + "_background_color", "BACKGROUND COLOR", black_entry);
    props.string(stem + "_text", "TEXT", text);
    props.font(stem + "_text_font", "    -> FONT");
    // Entry 233 is the last of the greys: 233 - 216 = 17, and 15 * 17 = 255 in each channel.
    props.color(stem + "_text_color", "    -> COLOR", white_entry);
    // The other screens have no effect record, so reading one there gives the caller's default.
    if (stem == "screen_title")
        props.choice(stem + "_text_effect", "    -> EFFECT", control::control_title_effect, 0);
    props.checkbox(stem + "_image", "DRAW FULL SCREEN IMAGE", false);
    props.image(stem + "_image_file", "    -> IMAGE");
    props.song(stem + "_song", "PLAY MUSIC");
    props.checkbox(stem + "_song_once", "    -> ONLY ONCE", false);
}

void add_controller(property_builder& props, bool fps_layout) {
    props.label("CONTROLLER", unfolded);
    props.integer("controller_alpha", "TRANSPARENCY", 50, {1, 100});
    props.label("BUTTONS", unfolded);
    // The sheet lists the shoot button before the reload button.
    for (const int row : {0, 1, 2, 3, 4, 6, 5})
        props.checkbox(game_buttons[row].key, game_buttons[row].name, true, {0, 1});
    // The places follow in the order of game_buttons itself. Outside the fps layout each button
    // starts at 50, 50, one on top of the other.
    for (const game_button& button : game_buttons) {
        const std::string key(button.key);
        const std::string name(button.short_name);
        props.position(key + "_x", name + " X", fps_layout ? button.fps_x : 50, {0, 960});
        props.position(key + "_y", name + " Y", fps_layout ? button.fps_y : 50, {0, 960});
    }
}

}  // namespace

// The genre changes only the buttons' starting places. Keys and their order are the same for every
// genre, which lets copy_from pair the rows of any two settings tables.
void add_settings_records(property_builder& props, std::string_view genre) {
    props.label("GENERAL", unfolded);
    props.sprite("game_icon", "GAME ICON");
    add_screen(props, "screen_title", "TITLE SCREEN", "TITLE");
    add_screen(props, "screen_win", "WIN SCREEN", "VICTORY");
    add_screen(props, "screen_gameover", "GAMEOVER SCREEN", "GAME OVER");
    add_controller(props, genre == fps_genre);
    props.label("LEVEL SELECTOR", folded);
    props.checkbox("level_selector", "ENABLED", false, {0, 1});
    props.color("level_selector_background", "BACKGROUND COLOR", black_entry);
    // In the colour cube, 15 is red step 0, green step 2 and blue step 3, which makes rgb(0, 102,
    // 153).
    props.color("completed_level_selector_background", "COMPLETED COLOR", 15);
    props.color("level_selector_font_color", "FONT COLOR", white_entry);
}

}  // namespace brackwind
