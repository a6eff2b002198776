// The two screens through which every level run passes.
#pragma once

namespace brackwind {

class stage;
struct app_state;

// Makes the sky of the current game level and passes on to the run.
void build_gameplay_init(stage& stage, app_state& app);
// Builds the current game level anew.
void build_gameplay(stage& stage, app_state& app);

}  // namespace brackwind
