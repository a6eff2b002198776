// The way from any screen of the open project to its hub.
#pragma once

#include "core/state/room.h"
#include "platform/stage/stage.h"

namespace brackwind {

inline void back_to_menu(stage& stage) {
    stage.enter(room::room_create_game_menu);
}

}  // namespace brackwind
