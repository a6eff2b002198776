// The song that plays during a level run.
#pragma once

namespace brackwind {

class stage;
struct app_state;
struct class_level;

// Ends the music that is playing, and starts the song that belongs to `level`, if it has one. Nothing starts
// while music is switched off or in a static build.
void start_level_music(stage& stage, app_state& app, const class_level& level);

}  // namespace brackwind
