// The template of a level.
#include "core/project/palette.h"
#include "core/project/templates.h"

namespace brackwind {

// The name passed in is only the starting value of "level_name"; clone_level later writes the same
// key with "_dup" added.
void add_level_records(property_builder& props, std::string_view name) {
    props.label("ABOUT", fold::folded);
    props.string("level_name", "NAME", name);
    props.label("ENVIRONMENT", fold::unfolded);
    props.integer("ambient_light", "LIGHT", 100);
    // The spaces and the arrow belong to the caption itself and show which record hangs on the one
    // above, as the size below does on the torch.
    props.checkbox("level_torch", "    -> USE ONLY TORCH LIGHT", false);
    props.choice("level_torch_size", "        -> SIZE", control::control_torch, 1);
    props.color("sky_color_1", "SKY START COLOR", 17);
    props.color("sky_color_2", "SKY END COLOR", white_entry);
    props.sprite("ground_texture", "GROUND TEXTURE");
    props.label("WHEN LEVEL STARTS", fold::unfolded);
    props.song("song", "    -> PLAY MUSIC");
    props.checkbox("song_once", "        -> ONLY ONCE", false);
    // All four boxes start unticked, so a new level asks for no reset.
    props.label("RESET", fold::unfolded);
    props.checkbox("remove_weapons", "    -> PLAYER WEAPONS", false);
    props.checkbox("reset_health", "    -> PLAYER HEALTH", false);
    props.checkbox("reset_keys", "    -> DOOR KEYS", false);
    props.checkbox("reset_switches", "    -> SWITCHES", false);
}

}  // namespace brackwind
