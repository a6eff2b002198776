// A row of the public game browser, with its download button.
#pragma once

#include <memory>

#include "core/ui/list_looks.h"
#include "sharing/answers.h"

namespace brackwind {

inline constexpr float public_row_pitch = 150;

// Gives the row's content, which is still without its icon.
std::shared_ptr<row_content> add_public_game_row(stage& stage, app_state& app, drag_list& list, float top,
                                                 const public_game& game);

}  // namespace brackwind
