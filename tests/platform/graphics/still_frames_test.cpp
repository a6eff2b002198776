/*
 * Checks that a frame is skipped when it asks for just the picture on show, and drawn when a
 * request, the size or the state of that picture has changed. The fixture's draw turns a request
 * into painter calls and returns whether the frame was drawn. A drawn frame becomes the picture on
 * show, so most tests draw base first, alter a copy or spoil the picture, and draw again.
 */
#include <gtest/gtest.h>

#include "platform/graphics/scene.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color green{0, 255, 0};
constexpr font_face regular{"OpenSans-Regular.ttf"};
// The image spans 250 to 350 by 50 to 150, so this is its centre, clear of the other drawings.
constexpr point inside_the_image{300, 100};

quad_list wall() {
    quad_list quads;
    quads.add({50, -10, -10}, {50, 10, -10}, {50, -10, 10}, {50, 10, 10});
    return quads;
}

// What a screen might ask for; each change below alters one thing of it.
struct request {
    color fill = red;
    rect box{10, 10, 200, 100};
    rect clip = design_space;
    std::string text = "Still";
    texture picture;
    mesh shape;
    point3 eye;
};

struct still_frames : testing::Test {
    bool draw(const request& asked) {
        return screen.draw([&](painter& paint) {
            paint.clear(black);
            {
                // The guard ends with the block, so the clip cuts the box and the text but not the
                // image or the scene.
                const auto clip = paint.clipped(asked.clip);
                paint.fill_rect(asked.box, asked.fill);
                paint.draw_text(asked.text, {100, 300}, {&regular, 40, white});
            }
            paint.draw_image(asked.picture, {250, 50, 100, 100});
            scene(paint, {500, 300, 400, 300}, {.eye = asked.eye, .target = {1, 0, 0}})
                .draw(asked.shape, asked.picture);
        });
    }

    device services{{}, random_generator(1), audio_output::none};
    display screen{services, display_kind::offscreen, 960, 640};
    request base{.picture = texture(image(4, 4, green)), .shape = mesh(wall())};
};

TEST_F(still_frames, a_frame_that_asks_for_the_picture_on_show_is_not_drawn_and_leaves_it_there) {
    ASSERT_TRUE(draw(base));
    const image shown = screen.read_pixels();
    ASSERT_EQ(shown.at(20, 20), red);
    EXPECT_FALSE(draw(base));
    EXPECT_FALSE(draw(base));
    EXPECT_EQ(screen.read_pixels(), shown);

    request other = base;
    other.fill = green;
    EXPECT_TRUE(draw(other));
    EXPECT_EQ(screen.read_pixels().at(20, 20), green);
    // Going back to base is a change too: a frame is held against the picture on show, not against
    // earlier ones.
    EXPECT_TRUE(draw(base));
    EXPECT_EQ(screen.read_pixels(), shown);
}

TEST_F(still_frames, any_change_to_what_is_asked_for_is_drawn) {
    // The new mesh is built from the same quads as the old one and must still count as a change,
    // so a mesh is told by which one it is, not by what it holds.
    const std::pair<const char*, std::function<void(request&)>> changes[] = {
        {"a colour by one step", [](request& asked) { asked.fill.g = 1; }},
        {"a place by one pixel", [](request& asked) { asked.box.x += 1; }},
        {"the clip", [](request& asked) { asked.clip.w = 100; }},
        {"a text", [](request& asked) { asked.text = "Stilt"; }},
        // A surface's pixels change in this way.
        {"the pixels of a picture of the same size",
         [](request& asked) { asked.picture = texture(image(4, 4, red)); }},
        {"the quads of a mesh", [](request& asked) { asked.shape = mesh(wall()); }},
        {"the eye", [](request& asked) { asked.eye.y = 0.01f; }},
    };
    for (const auto& [what, change] : changes) {
        draw(base);
        // Shows that base by itself is settled, so that the redraw below comes from the change
        // alone.
        ASSERT_FALSE(draw(base)) << what;
        request changed = base;
        change(changed);
        EXPECT_TRUE(draw(changed)) << what;
        EXPECT_FALSE(draw(changed)) << what;
    }

    // A redraw must also reach the pixels: the image was green here and has to come out red.
    request repainted = base;
    repainted.picture = texture(image(4, 4, red));
    draw(repainted);
    EXPECT_EQ(screen.read_pixels().at(inside_the_image.x, inside_the_image.y), red);
}

// Whole, though it asks for just what is on show.
TEST_F(still_frames, a_picture_on_show_that_is_spoilt_or_lost_is_drawn_again_whole) {
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"the window was exposed, resized or moved", [&] { screen.invalidate(); }},
        {"the app was paused", [&] { services.note_pause(); }},
        {"the textures were released", [&] { services.graphics.clean_textures(); }},
    };
    for (const auto& [what, spoil] : spoilers) {
        // Draws only in the first round; later rounds find base on show already, so the result is
        // not checked.
        draw(base);
        spoil();
        EXPECT_TRUE(draw(base)) << what;
        EXPECT_EQ(std::vector(screen.drawn_parts().begin(), screen.drawn_parts().end()),
                  (std::vector{pixel_rect{0, 0, 960, 640}}))
            << what;
        EXPECT_FALSE(draw(base)) << what;
    }
}

// While the app is paused nothing is drawn, so the picture on show must not keep a lost surface's pixels.
TEST_F(still_frames, a_pause_lets_go_of_the_surfaces_that_the_picture_on_show_was_drawn_from) {
    surface canvas = services.graphics.make_surface(image(4, 4, green));
    std::weak_ptr<const image> pixels;
    {
        // This request holds a reference to the pixels itself, so it must be gone before the
        // checks below, or it would keep them alive.
        request on_show = base;
        on_show.picture = canvas.picture();
        pixels = on_show.picture.shared_pixels();
        ASSERT_TRUE(draw(on_show));
        ASSERT_FALSE(draw(on_show));
    }
    // The pixels outlive the request, so their expiry further down is the work of the pause.
    ASSERT_FALSE(pixels.expired());
    services.note_pause();
    EXPECT_FALSE(canvas.exists());
    EXPECT_TRUE(pixels.expired());
    EXPECT_TRUE(draw(base));
    EXPECT_EQ(std::vector(screen.drawn_parts().begin(), screen.drawn_parts().end()),
              (std::vector{pixel_rect{0, 0, 960, 640}}));
    EXPECT_FALSE(draw(base));
}

TEST_F(still_frames, a_picture_of_another_size_is_drawn) {
    renderer target(services.graphics);
    const auto frame = [&](int width, int height) {
        painter paint(target, services.fonts, width, height);
        paint.fill_rect({0, 0, 10, 10}, red);
    };
    frame(960, 640);
    frame(960, 640);
    EXPECT_FALSE(target.frame_drawn());
    // The drawing calls are the same as before, so the size alone must bring about the redraw.
    frame(480, 320);
    EXPECT_TRUE(target.frame_drawn());
}

// A level run gathers its actors anew in every frame, and so it is drawn in every frame.
TEST_F(still_frames, gathered_quads_are_drawn_in_every_frame_even_when_there_are_none) {
    // Quads handed over as a list, not as a mesh, are not matched with those of the last frame:
    // the second draw must return true though nothing changed, and so it must for an empty list.
    for (const quad_list& gathered : {wall(), quad_list()}) {
        const auto picture = [&](painter& paint) {
            scene(paint, design_space, {.target = {1, 0, 0}}).draw(gathered, base.picture);
        };
        EXPECT_TRUE(screen.draw(picture));
        EXPECT_TRUE(screen.draw(picture));
    }
}

}  // namespace
}  // namespace brackwind
