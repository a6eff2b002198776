/*
 * Puts together the taps, answers and waits that the tests of sharing repeat. The helpers build on
 * one another and assume a starting screen, since they tap buttons by name. Those that settle
 * return when the requests are done; start_publishing does not, so that a test can look at the app
 * while publishing is under way.
 */
#include "sharing/sharing_app.h"

#include "core/storage/project_savers.h"
#include "core/ui/notices.h"

namespace brackwind {

void sharing_app::open_library() {
    wait(60);
    tap("btn_play_game");
}

void sharing_app::open_browser() {
    open_library();
    tap_and_settle("btn_play_game_download");
}

void sharing_app::create_game(const std::string& title) {
    create_project(title);
    // Takes the pointer to the object itself, which stays good when the append below makes the
    // list grow; an iterator might not. The new project must already contain a player, as the
    // result of the search is used at once.
    object_record* const player =
        std::ranges::find(store().objects, object_class::class_fps_player, &object_record::kind)->get();
    object_record& level_end = append(store().objects, store().make_object(object_class::class_fps_levelend));
    // Both stand at y 256, with the level end 384 - 256 = 128 ahead of the player.
    append(store().levels, store().make_level()).instances = {{.object = player, .x = 256, .y = 256},
                                                              {.object = level_end, .x = 384, .y = 256}};
    ASSERT_TRUE(save_objects(store()));
    ASSERT_TRUE(save_levels(store()));
}

void sharing_app::tap_and_settle(std::string_view name, int number) {
    tap(name, number);
    settle();
}

void sharing_app::activate(const std::string& name) {
    tap("btn_activate_device");
    answer(name);
    settle();
}

void sharing_app::start_publishing() {
    tap("btn_publish_current");
    yes();
}

installed_game_files sharing_app::files_of(std::string_view game_id) const {
    // `game_id` must be a valid plain file name, since the result is used without a check.
    return {app_path(), *plain_file_name::from(game_id)};
}

bool sharing_app::shows_please_wait() const {
    return find<please_wait_overlay>() != nullptr;
}

}  // namespace brackwind
