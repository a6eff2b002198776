// What a game's files are called: on the server, inside its archive and in the library alike.
#pragma once

#include "platform/files/plain_file_name.h"

namespace brackwind {

inline plain_file_name game_archive_name(const plain_file_name& game_id) {
    return game_id.wrapped("_w", ".zip");
}

inline plain_file_name game_pack_name(const plain_file_name& game_id) {
    return game_id.wrapped("_w", ".pck");
}

inline plain_file_name game_icon_name(const plain_file_name& game_id) {
    return game_id.wrapped("i", ".png");
}

}  // namespace brackwind
