// What outlives one level run: the game's state, and what a build leaves for the next.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/project/player_template.h"
#include "core/project/records.h"
#include "core/state/room.h"
#include "core/storage/progress_files.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"

namespace brackwind {

class stage;

enum class game_mode { create, play };

// -1 stands for not yet loaded. In the first slot's `enabled` it has the next player take all five slots from
// the player type.
struct weapon_slot {
    int enabled = -1;
    int ammo = -1;
    int ammo_loaded = -1;
    int capacity = -1;  // firearms only
};

struct game_run_state {
    brackwind::game_mode game_mode = game_mode::create;
    int game_lives = 3;
    int game_health = 100;
    int game_score = 0;
    int current_weapon = 0;
    std::array<weapon_slot, weapon_slot_count> weapons;
    std::array<bool, 101> triggers{};  // by switch number
    std::array<bool, 100> keys{};      // by door key number
    carried_state_grid GAME_VARS{1};   // a row for each level index
    bool game_sounds = true;
    bool game_music = true;

    handle<class_level> current_game_level;
    handle<class_level> last_game_level;
    std::optional<plain_file_name> GAME_ID;  // of the installed game being played; it names that game's files
    room LAST_ROOM = room::room_start;       // where the restart menu's cancel returns
};

struct level_build_state {
    mesh level_model;
    mesh skybox_model;
    texture skybox_texture;
    texture master_texture;
    double level_ambient = 100;
    bool level_torch = false;
    int level_torch_size = 1;
    int level_editor_no_tapping = 0;
    // Leaves out of each frame what the view cannot show. Off only to compare pictures or costs with it on.
    bool view_culling = true;

    // Adds the level editor's camera to a run in create mode that has no player.
    std::function<void(stage&)> add_edit_camera;
};

}  // namespace brackwind
