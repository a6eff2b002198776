// A player's rating of the installed game, on its way to the server.
#pragma once

#include "core/state/app_state.h"
#include "platform/stage/stage.h"

namespace brackwind {

// Sends 1 to 5 stars and says so at once. Should the request fail, it says that too, on whatever screen is
// showing by then.
void rate_game(stage& stage, const app_state& app, int stars);

}  // namespace brackwind
