// A billboard that shows only a sliver at a side of the player's view is drawn with culling as without.
#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "level_editor/editor_runs.h"
#include "runtime/build/directions.h"
#include "runtime/build/level_run.h"
#include "support/level_sketch.h"
#include "support/test_app.h"

namespace brackwind {
namespace {

class actor_culling : public testing::Test {
protected:
    actor_culling() { app.create_project("Culled"); }

    // A level of the player alone, and of a medkit at `place` where there is one.
    const world& start(std::optional<point> place) {
        level_sketch sketch(app.store());
        sketch.add(object_class::class_fps_player, {0, 0});
        if (place) sketch.add(object_class::class_fps_medkit, *place);
        start_level_test(app.app().current_stage(), app.state(), sketch.level);
        app.wait(2);
        const level_run* run = app.app().current_stage().first<level_run>();
        if (!run || !run->actors().player) throw std::runtime_error("no run");
        return run->actors();
    }

    scratch_folder folder;
    test_app app{folder};
};

constexpr double degrees = 180 / std::numbers::pi;

// How far into the view the inner edge of a billboard that faces the eye reaches, in pixels of a picture
// 960 wide: the view is 60 degrees high and 1.5 times as wide.
double reach_into_view(point eye, double heading, point place, float half_width) {
    const double off_centre = std::abs(turn_between(heading, direction_between(eye, place)));
    const double inner =
        off_centre - std::atan(half_width / std::hypot(place.x - eye.x, place.y - eye.y)) * degrees;
    return 480 * (1 - std::tan(inner / degrees) / (1.5 * std::tan(30 / degrees)));
}

TEST_F(actor_culling, a_sliver_of_a_billboard_at_either_side_of_the_view_is_drawn_with_culling_as_without) {
    const world& alone = start(std::nullopt);
    const point eye = alone.player->position;
    const double heading = alone.player->direction;
    const image without = app.shot();
    const float half_width = start(eye + point{100, 0}).items.at(0).half_width;

    // Places stand on whole units, so for each band a place is sought, among those near the side, whose
    // billboard reaches so far into the view; a billboard just outside it must leave the picture as it was.
    const struct {
        double from, to;
        bool seen;
    } bands[] = {{0.55, 1, true}, {1, 2, true}, {-1, -0.1, false}};
    const double half_view = std::atan(1.5 * std::tan(30 / degrees)) * degrees;
    for (const int side : {-1, 1}) {
        for (const auto& [from, to, seen] : bands) {
            std::optional<point> found;
            for (int step = 0; step < 400 && !found; ++step) {
                const double distance = 120 + step / 8.0;
                const double bearing =
                    heading +
                    side * (half_view + std::atan(half_width / distance) * degrees + (step % 8 - 4) * 0.3);
                const point there = eye + step_along(bearing, distance);
                const point place{std::round(there.x), std::round(there.y)};
                const double reach = reach_into_view(eye, heading, place, half_width);
                if (reach >= from && reach < to) found = place;
            }
            ASSERT_TRUE(found) << from;
            const world& placed = start(*found);
            const std::string where =
                fmt::format("{:.2f} px in at side {}",
                            reach_into_view(eye, heading, placed.items.at(0).position, half_width), side);
            bool& culling = app.state().level_build_state.view_culling;
            culling = false;
            const image whole = app.shot();
            culling = true;
            EXPECT_EQ(!std::ranges::equal(whole.pixels(), without.pixels()), seen) << where;
            EXPECT_TRUE(std::ranges::equal(app.shot().pixels(), whole.pixels())) << where;
        }
    }
}

}  // namespace
}  // namespace brackwind
