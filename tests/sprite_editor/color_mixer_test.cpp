#include "sprite_editor/color_mixer.h"

#include "support/test_app.h"

namespace brackwind {
namespace {

using enum color_component;

TEST(color_mixer, converts_to_the_nearest) {
    EXPECT_EQ(color_from_hsv(85, 255, 255), color::rgb(0, 255, 0));
    EXPECT_EQ(color_from_hsv(170, 128, 200), color::rgb(100, 100, 200));
    const color_mixer mixer(color::rgb(102, 153, 51));
    EXPECT_EQ(mixer.get(hue), 64);
    EXPECT_EQ(mixer.get(saturation), 170);
    EXPECT_EQ(mixer.get(value), 153);
}

TEST(color_mixer, steps_reach_both_ends_without_sticking_or_wrapping) {
    for (const color start : {color::rgb(255, 0, 0), color::rgb(3, 9, 5), color::rgb(250, 251, 255)}) {
        for (const color_component component : {green, hue, saturation, value}) {
            for (const int direction : {-1, 1}) {
                color_mixer mixer(start);
                const int end = direction > 0 ? full_component : 0;
                while (mixer.get(component) != end) {
                    const int before = mixer.get(component);
                    mixer.step(component, direction);
                    ASSERT_GT((mixer.get(component) - before) * direction, 0)
                        << start.value() << " at " << before;
                }
                mixer.step(component, direction);
                EXPECT_EQ(mixer.get(component), end);
            }
        }
    }
}

TEST(color_mixer, a_grey_has_no_hue_to_step) {
    color_mixer mixer(color::rgb(90, 90, 90));
    mixer.step(hue, 1);
    EXPECT_EQ(mixer.get(hue), 0);
    EXPECT_EQ(mixer.working_color(), color::rgb(90, 90, 90));
}

}  // namespace
}  // namespace brackwind
