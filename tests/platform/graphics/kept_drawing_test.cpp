#include <gtest/gtest.h>

#include <string>

#include "platform/base/text.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr font_face regular{"OpenSans-Regular.ttf"};

// What a frame asks for around the kept drawing; each change below alters one thing of it.
struct around {
    std::vector<std::uint64_t> inputs{1, 2};
    point origin{0, 0};
    color tint = white;
    rect clip = design_space;
    bool with_picture = false;
};

struct kept_drawings : testing::Test {
    bool draw(kept_drawing& into, const around& asked) {
        return screen.draw([&](painter& paint) {
            paint.clear(black);
            const auto clipped = paint.clipped(asked.clip);
            const auto moved = paint.moved(asked.origin);
            const auto tinted = paint.tinted(asked.tint);
            paint.keep(into, asked.inputs, [&] {
                ++made;
                paint.fill_rect({10, 10, 50, 50}, red);
                paint.fill_round_rect({100, 10, 80, 50}, 12, white);
                paint.draw_text(std::to_string(asked.inputs.back()), {300, 100}, {&regular, 30, white});
                if (asked.with_picture) paint.draw_image(picture, {400, 10, 40, 40});
            });
        });
    }
    bool draw(const around& asked) { return draw(kept, asked); }

    // The picture that the same frame gives when nothing was kept for it.
    image made_anew(const around& asked) {
        kept_drawing fresh;
        screen.invalidate();
        draw(fresh, asked);
        return screen.read_pixels();
    }

    device services{{}, random_generator(1), audio_output::none};
    display screen{services, display_kind::offscreen, 960, 640};
    texture picture{image(4, 4, red)};
    kept_drawing kept;
    int made = 0;
};

TEST_F(kept_drawings, a_drawing_whose_inputs_and_view_are_the_same_is_given_again_and_not_made) {
    const around base;
    ASSERT_TRUE(draw(base));
    const image first = screen.read_pixels();
    EXPECT_FALSE(draw(base));
    EXPECT_FALSE(draw(base));
    EXPECT_EQ(made, 1);
    // Drawn whole from what was kept, it is the picture made anew.
    screen.invalidate();
    EXPECT_TRUE(draw(base));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(screen.read_pixels(), first);
}

TEST_F(kept_drawings, a_change_of_its_inputs_or_its_view_makes_it_anew) {
    const std::pair<const char*, std::function<void(around&)>> changes[] = {
        {"an input", [](around& asked) { asked.inputs.back() = 3; }},
        {"one input more", [](around& asked) { asked.inputs.push_back(5); }},
        {"the place", [](around& asked) { asked.origin.x = 1; }},
        {"the tint", [](around& asked) { asked.tint = red; }},
        {"the clip", [](around& asked) { asked.clip.w = 200; }},
    };
    const around base;
    for (const auto& [what, change] : changes) {
        draw(base);
        ASSERT_FALSE(draw(base)) << what;
        around changed = base;
        change(changed);
        const int before = made;
        EXPECT_TRUE(draw(changed)) << what;
        EXPECT_EQ(made, before + 1) << what;
        const image shown = screen.read_pixels();
        EXPECT_EQ(shown, made_anew(changed)) << what;
    }
}

// A picture may be a surface's, which must not outlive a pause in what is kept.
TEST_F(kept_drawings, a_drawing_with_a_picture_is_made_anew_in_every_frame) {
    const around with_picture{.with_picture = true};
    draw(with_picture);
    EXPECT_FALSE(draw(with_picture));
    EXPECT_FALSE(draw(with_picture));
    EXPECT_EQ(made, 3);
}

// The stamps of the texts of the kept drawing are gone once the atlas is full and starts over.
TEST_F(kept_drawings, a_drawing_is_made_anew_once_the_atlas_has_started_over) {
    const around base;
    draw(base);
    // More large glyphs than the atlas holds.
    ASSERT_TRUE(screen.draw([&](painter& paint) {
        for (const float size : {320.0f, 300.0f}) {
            for (char32_t letter = U'A'; letter <= U'z'; ++letter)
                paint.draw_text(encode_utf8(std::u32string(1, letter)), {480, 320}, {&regular, size, white});
        }
    }));
    const int before = made;
    EXPECT_TRUE(draw(base));
    EXPECT_EQ(made, before + 1);
    EXPECT_EQ(screen.read_pixels(), made_anew(base));
}

}  // namespace
}  // namespace brackwind
