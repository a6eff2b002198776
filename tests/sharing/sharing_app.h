// The app with the steps that the tests of sharing have in common.
#pragma once

#include "core/storage/installed_games.h"
#include "support/test_app.h"

namespace brackwind {

inline const std::string developer_id = "0123456789-0123456789-0123456789-abc";

class sharing_app : public test_app {
public:
    using test_app::test_app;

    // Each from the title screen.
    void open_library();
    void open_browser();
    // A new project with one level, whose end lies a few steps ahead of the player.
    void create_game(const std::string& title = "Maze");

    // Taps, and waits for the requests that follow.
    void tap_and_settle(std::string_view name, int number = 0);
    // Each from the sharing centre.
    void activate(const std::string& name);
    void start_publishing();

    installed_game_files files_of(std::string_view game_id) const;
    int count(std::string_view name) const { return static_cast<int>(objects(name).size()); }
    // Empty while none is on show.
    std::string toast() const { return toasts().empty() ? "" : toasts().back(); }
    bool shows_please_wait() const;
    template <class object_type>
    object_type* find() const {
        return app().current_stage().first<object_type>();
    }
};

}  // namespace brackwind
