/*
 * Builds long finger movements out of the driver's press, move, release and wait. `pick` relies on
 * `scroll_to`, which repeats `drag` until the object is in place or a drag no longer shifts it.
 */
#include "drive/gestures.h"

#include <algorithm>

namespace brackwind::gesture {

void drag(driver& app, point from, point to, int frames) {
    app.down(from);
    app.wait(1);
    for (int frame = 1; frame <= frames; ++frame) {
        app.move(from + (to - from) * (static_cast<float>(frame) / frames));
        app.wait(1);
    }
    app.up();
    app.wait(2);
}

rect scroll_to(driver& app, std::string_view name, int number) {
    const auto bounds = [&] {
        const auto named = app.objects(name);
        if (number >= std::ssize(named))
            throw driver_error("no object " + std::string(name) + " to scroll to on " + app.screen());
        return named[number]->bounds;
    };
    for (int drags = 0; drags < 100; ++drags) {
        const rect before = bounds();
        if (before.y >= 80 && before.bottom() <= design_space.h) break;
        // Aims to bring the top to y 300, by at most 240 a drag: for an object at y 900 the finger
        // goes from 340 to 100.
        drag(app, {4, 340}, {4, 340 + std::clamp(300 - before.y, -240.0f, 240.0f)}, 48);
        // Nothing moved, so further drags would not help; the object may still lie off the screen,
        // which `pick` checks.
        if (bounds() == before) break;
    }
    return bounds();
}

void pick(driver& app, std::string_view name, int number, std::optional<float> x) {
    const point centre = scroll_to(app, name, number).centre();
    if (!design_space.contains(centre)) throw driver_error(std::string(name) + " cannot be scrolled to");
    app.tap({x.value_or(centre.x), centre.y});
}

}  // namespace brackwind::gesture
