// A level's world without a screen. The player stands at (0, 0) and faces +x; all his slots are enabled and
// hold 25 and 25.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/build/level_actors.h"
#include "support/level_sketch.h"

namespace brackwind {

using enum object_class;

struct arena_project {
    random_generator random{1};
    uid_maker ids{random};
    project_store store{ids};
};

class arena : public arena_project, public level_sketch {
public:
    explicit arena(const record_values& player_records = {}) : level_sketch(store) {
        add(class_fps_player, {}, player_records);
        game.weapons.fill({1, 25, 25});
    }

    // Builds the actors, and lets the player's initialisation pass.
    void start() {
        create_level_objects_fps(actors, level, store);
        wait(2);
    }

    void wait(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step_world(actors, input, steering);
            input.keys_pressed.reset();
            std::ranges::copy_if(actors.sounds, std::back_inserter(sounds), [](int row) { return row != 0; });
        }
    }

    // The number of frames that it took; `limit` if it never came true.
    template <class test>
    int wait_until(test holds, int limit = 2000) {
        int frames = 0;
        for (; frames < limit && !holds(); ++frames) wait(1);
        return frames;
    }

    // Takes one frame.
    void press(int code) {
        input.keys_pressed.set(code);
        wait(1);
    }

    void hold(std::initializer_list<int> codes, int frames) {
        for (const int code : codes) input.keys_held.set(code);
        wait(frames);
        input.keys_held.reset();
    }

    void fire(int slot = 0) {
        game.current_weapon = slot;
        press(key::space);
    }

    player& me() { return *actors.player; }
    opponent& foe(int number = 0) { return actors.opponents.at(number); }

    game_run_state game;
    world actors{game, random};
    input_frame input;
    steering_by steering = steering_by::keys;
    std::vector<int> sounds;  // the rows that were played, but for the silent one
};

inline constexpr const char* four_frames = "10,11,-1,12,13,-1";

MATCHER_P3(is_near, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return length(arg - point{static_cast<float>(x), static_cast<float>(y)}) <= tolerance;
}

}  // namespace brackwind
