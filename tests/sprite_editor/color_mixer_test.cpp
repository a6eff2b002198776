/*
 * Checks conversion between RGB and HSV, with every component on a scale of 0 to 255, and the
 * stepping of single components. The mixer keeps a component's own value where the rounded colour
 * cannot show it.
 */
#include "sprite_editor/color_mixer.h"

#include "support/test_app.h"

namespace brackwind {
namespace {

using enum color_component;

TEST(color_mixer, converts_to_the_nearest) {
    EXPECT_EQ(color_from_hsv(85, 255, 255), color::rgb(0, 255, 0));
    // The lowest channel is 200 * (1 - 128 / 255) = 99.6, rounded to 100.
    EXPECT_EQ(color_from_hsv(170, 128, 200), color::rgb(100, 100, 200));
    const color_mixer mixer(color::rgb(102, 153, 51));
    // A hue of 90 degrees is 255 / 4 = 63.75, rounded to 64; the saturation is 255 * (153 - 51) /
    // 153 = 170.
    EXPECT_EQ(mixer.get(hue), 64);
    EXPECT_EQ(mixer.get(saturation), 170);
    EXPECT_EQ(mixer.get(value), 153);
}

TEST(color_mixer, steps_by_one_even_where_the_colour_stays_and_stops_at_the_ends) {
    for (const color start : {color::rgb(255, 0, 0), color::rgb(3, 9, 5), color::rgb(250, 251, 255)}) {
        for (const color_component component : {red, green, hue, saturation, value}) {
            for (const int direction : {-1, 1}) {
                color_mixer stepped(start);
                // A step must give the same colour as setting the neighbouring value. Where that
                // value would leave 0 to 255, this mixer stays at the start, and so must the
                // stepped one.
                color_mixer set(start);
                const int before = stepped.get(component);
                stepped.step(component, direction);
                if (before + direction >= 0 && before + direction <= full_component)
                    set.set(component, before + direction);
                EXPECT_EQ(stepped.color_editor_working_color(), set.color_editor_working_color())
                    << start.value() << " " << before;
            }
        }
    }
    // So dark a grey has no saturation of 1: the step is taken, and the colour stays.
    color_mixer dark(color::rgb(3, 3, 3));
    dark.step(saturation, 1);
    EXPECT_EQ(dark.color_editor_working_color(), color::rgb(3, 3, 3));
    color_mixer top(color::rgb(255, 0, 0));
    // Hue 255 closes the circle and is red again, the same colour as hue 0. The value stays 255
    // instead of being worked out afresh from the colour.
    top.set(hue, full_component);
    top.step(hue, 1);
    EXPECT_EQ(top.get(hue), full_component);
    top.step(red, 1);
    EXPECT_EQ(top.get(red), full_component);
}

TEST(color_mixer, a_grey_has_no_hue_to_step) {
    color_mixer mixer(color::rgb(90, 90, 90));
    mixer.step(hue, 1);
    EXPECT_EQ(mixer.get(hue), 0);
    EXPECT_EQ(mixer.color_editor_working_color(), color::rgb(90, 90, 90));
}

}  // namespace
}  // namespace brackwind
