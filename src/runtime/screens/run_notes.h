// What a level run does with the notes of its actors' last step: it plays the sounds that they started,
// and follows a finished level or a death to the next screen.
#pragma once

namespace brackwind {

class stage;
struct app_state;
struct world;

void play_noted_sounds(stage& stage, const app_state& app, const world& actors);
void follow_outcome(stage& stage, app_state& app, const world& actors);

}  // namespace brackwind
