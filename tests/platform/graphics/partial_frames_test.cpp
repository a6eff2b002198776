/*
 * Checks that a frame is redrawn only where it differs from the one before, and that the result
 * equals a frame drawn whole. The fixture's draw turns a request into painter calls; the tests
 * then compare pixels read before and after screen.invalidate(), which forces a whole frame. What
 * was drawn last is what the next draw is compared with, so the order of draws matters. The
 * changed_region tests feed rectangles and lists of drawings to the region code directly, without
 * a display.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/graphics/changed_region.h"
#include "platform/graphics/scene.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color green{0, 255, 0};
constexpr font_face regular{"OpenSans-Regular.ttf"};
constexpr pixel_rect whole_display{0, 0, 960, 640};

// Parts that overlapped would count twice, so the sum can only overstate the pixels touched.
std::int64_t area_of(std::span<const pixel_rect> parts) {
    return std::accumulate(
        parts.begin(), parts.end(), std::int64_t{0},
        [](std::int64_t sum, pixel_rect part) { return sum + std::int64_t{part.w} * part.h; });
}

// A square across the x axis, reaching side to either hand of it. Seen from the origin, side 10 at
// x 50 covers out to 10 * 90 / 50 = 18 at x 90, well past a square of side 5 there.
quad_list wall_at(float x, float side) {
    quad_list quads;
    quads.add({x, -side, -side}, {x, side, -side}, {x, -side, side}, {x, side, side});
    return quads;
}

// A screen with the small animations that screens have; each change below moves one of them a step.
struct request {
    rect border{300, 200, 120, 80};
    float toast = 1;
    bool caret = true;
    color pulse = white;
    std::string typed = "Name";
};

struct partial_frames : testing::Test {
    bool draw(const request& asked) {
        return screen.draw([&](painter& paint) {
            paint.clear(theme_ink);
            paint.fill_round_rect({40, 40, 400, 120}, 8, {44, 44, 62});
            paint.draw_text("A title over the list", {60, 60}, {&regular, 26, white});
            paint.draw_image(picture, {500, 40, 128, 128}, asked.pulse);
            paint.stroke_rect(asked.border, 2, {255, 204, 0});
            paint.draw_text(asked.typed, {60, 400}, {&regular, 21, white});
            // The caret stands where the typed text ends, so typing a letter changes two things,
            // the text and the caret's place, and both must be redrawn.
            if (asked.caret)
                paint.fill_rect({60 + paint.text_width(asked.typed, {&regular, 21}), 400, 2, 28}, red);
            scene view(paint, {640, 300, 300, 200}, {.target = {1, 0, 0}});
            view.draw(shape, picture);
            view.draw(hidden, behind);
            {
                // The guard lives until the block closes, so the toast's box and its text both
                // fade and nothing else does.
                const auto faded = paint.faded(asked.toast);
                paint.fill_round_rect({330, 560, 300, 48}, 8, {28, 28, 40});
                paint.draw_text("Game saved.", {360, 570}, {&regular, 21, white});
            }
        });
    }

    // The frame as drawn where it changed, and as drawn whole.
    std::pair<image, image> both_ways(const request& asked) {
        // Another frame must already be on show, or this one is drawn whole as well and the
        // comparison proves nothing.
        draw(asked);
        image partly = screen.read_pixels();
        // Without this the second draw would ask for just what is on show and be skipped.
        screen.invalidate();
        draw(asked);
        return {std::move(partly), screen.read_pixels()};
    }

    static constexpr color theme_ink{28, 28, 40};
    device services{{}, random_generator(1), audio_output::none};
    display screen{services, display_kind::offscreen, 960, 640};
    texture picture{image(4, 4, green)};
    mesh shape{wall_at(50, 10)};
    // Wholly behind the wall, so that a redraw of a part of the scene meets what the wall hides.
    mesh hidden{wall_at(90, 5)};
    texture behind{image(4, 4, red)};
};

TEST_F(partial_frames, a_small_change_is_drawn_only_about_itself_and_the_picture_is_that_of_a_whole_frame) {
    const std::pair<const char*, std::function<void(request&)>> changes[] = {
        {"a border that moves", [](request& asked) { asked.border.x += 1.5f; }},
        {"a toast that fades", [](request& asked) { asked.toast = 0.6f; }},
        {"a caret that goes", [](request& asked) { asked.caret = false; }},
        {"a pulse",
         [](request& asked) {
             asked.pulse = color{200, 200, 200};
         }},
        {"a letter typed", [](request& asked) { asked.typed += "s"; }},
        {"a border over the scene",
         [](request& asked) {
             asked.border = {700, 350, 60, 40};
         }},
    };
    const request base;
    for (const auto& [what, change] : changes) {
        screen.invalidate();
        draw(base);
        request changed = base;
        change(changed);
        // The step is tried forward and back, since the place that something leaves must be
        // repainted as well as the place it takes.
        for (const request& next : {changed, base}) {
            ASSERT_TRUE(draw(next)) << what;
            const std::int64_t drawn = area_of(screen.drawn_parts());
            EXPECT_GT(drawn, 0) << what;
            // A twentieth of 960 x 640 is 30720 pixels. The pulsing image takes 128 x 128 = 16384
            // and fits; the whole scene, 300 x 200 = 60000, would not, so a border over the scene
            // must not redraw all of it.
            EXPECT_LT(drawn, area_of(std::span(&whole_display, 1)) / 20) << what;
            const image partly = screen.read_pixels();
            screen.invalidate();
            draw(next);
            EXPECT_EQ(partly, screen.read_pixels()) << what;
        }
    }
}

TEST_F(partial_frames, several_changes_at_once_come_out_as_a_whole_frame) {
    request all;
    all.border = {310, 190, 100, 90};
    all.toast = 0.3f;
    all.caret = false;
    all.pulse = red;
    all.typed = "Nam";
    draw({});
    const auto [partly, whole] = both_ways(all);
    EXPECT_EQ(partly, whole);
}

// What the buffer holds comes from the platform: the frame before the last one, after a swap of two buffers,
// or nothing known.
TEST_F(partial_frames, a_buffer_that_holds_an_older_frame_is_drawn_where_any_frame_since_changed) {
    renderer target(services.graphics);
    const auto frame = [&](int width, pixel_rect box) {
        {
            painter paint(target, services.fonts, width, width * 2 / 3);
            paint.clear(black);
            paint.fill_rect({static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                             static_cast<float>(box.h)},
                            red);
        }
        return std::vector(target.drawn_parts().begin(), target.drawn_parts().end());
    };
    const pixel_rect first{10, 10, 20, 20};
    const pixel_rect second{600, 400, 20, 20};
    const pixel_rect third{300, 300, 20, 20};

    target.set_picture_age(1);
    frame(960, first);
    EXPECT_EQ(frame(960, second), (std::vector{first, second}));
    target.set_picture_age(2);
    // Two frames back the buffer shows the first box, which must be cleared; the second counts
    // because the frame between changed there, and the third is new.
    EXPECT_EQ(frame(960, third).size(), 3);
    target.set_picture_age(9);
    EXPECT_EQ(frame(960, first), std::vector{whole_display});
    target.set_picture_age(0);
    EXPECT_EQ(frame(960, second), std::vector{whole_display});
    target.set_picture_age(1);
    // A new size leaves nothing to compare with: all of 480 x 320 is drawn, though the box at 600,
    // 400 lies outside it.
    EXPECT_EQ(frame(480, second), (std::vector{pixel_rect{0, 0, 480, 320}}));
}

TEST(changed_region, near_parts_are_joined_and_more_than_half_is_the_whole) {
    changed_region changed(whole_display);
    changed.add({100, 100, 10, 20});
    // The first part ends at x 110 and this one starts at 112; the gap of two is bridged, giving
    // one part 122 - 100 = 22 wide.
    changed.add({112, 100, 10, 20});
    EXPECT_EQ(std::vector(changed.parts().begin(), changed.parts().end()),
              (std::vector{pixel_rect{100, 100, 22, 20}}));
    changed.add({105, 105, 5, 5});
    changed.add({800, 10, 10, 10});
    EXPECT_EQ(changed.parts().size(), 2);
    // Small parts strung along a diagonal, from 0, 600 to 760, 30, must not make the list grow
    // with their number.
    for (int k = 0; k < 20; ++k) changed.add({40 * k, 600 - 30 * k, 4, 4});
    EXPECT_LE(changed.parts().size(), 6);
    // 960 x 330 = 316800 is more than half of the display's 614400.
    changed.add({0, 0, 960, 330});
    EXPECT_TRUE(changed.is_whole());
}

// Each drawing is named by a letter; its place is the letter's column, far from the others.
TEST(changed_region, only_drawings_without_a_partner_are_changed) {
    const auto placed = [](std::string_view letters) {
        std::vector<placed_drawing> drawings;
        for (const char letter : letters) {
            const int column = letter - 'a';
            // The letter serves as the hash and its column sets x: the letter x is column 23, at
            // 23000, within the 30000 of the region below. Parts 10 wide and 1000 or more apart
            // stay separate, so x / 1000 gives the column back.
            drawings.push_back({static_cast<std::size_t>(letter), {1000 * column, 0, 10, 100}});
        }
        return drawings;
    };
    const struct {
        const char* before;
        const char* now;
        // In ascending order, as the found columns are sorted before the comparison. From abcdef
        // to abxdef, c went and x came, hence 2 and 23.
        std::vector<int> changed_columns;
    } cases[] = {
        {"abcdef", "abcdef", {}},
        {"abcdef", "abxdef", {2, 23}},
        {"abcdef", "abcxdef", {23}},
        {"abcdef", "abdef", {2}},
        // Drawings that do not overlap may change their order unseen.
        {"abcdef", "abdcef", {3}},
        {"abcdef", "", {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& each : cases) {
        const auto before = placed(each.before);
        const auto now = placed(each.now);
        changed_region changed({0, 0, 30000, 100});
        add_unpaired(
            before, now, [&](std::size_t i, std::size_t j) { return before[i].hash == now[j].hash; },
            changed);
        std::vector<int> columns;
        for (const pixel_rect part : changed.parts()) columns.push_back(part.x / 1000);
        std::ranges::sort(columns);
        EXPECT_EQ(columns, each.changed_columns) << each.before << " to " << each.now;
    }
}

}  // namespace
}  // namespace brackwind
