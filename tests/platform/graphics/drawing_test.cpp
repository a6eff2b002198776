/*
 * Draws small pictures offscreen and checks single pixels, counts of a color or whole images. The
 * tests that render go through the fixture's draw, which puts a picture on a blue ground and hands
 * back its pixels; the one on shortening and wrapping asks the fonts alone. Between them they
 * cover the scaled run space, textured quads in a scene, the limit on heaped quads, text, surfaces
 * across a pause, and culling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/graphics/scene.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color green{0, 255, 0};
// The ground that draw clears to and that inked_area takes for empty, so a picture measured by its
// ink must not itself be drawn in it.
constexpr color blue{0, 0, 255};
constexpr font_face regular{"OpenSans-Regular.ttf"};

struct drawing : testing::Test {
    image draw(const std::function<void(painter&)>& picture, int width = 960, int height = 640) {
        display screen(services, display_kind::offscreen, width, height);
        screen.draw([&](painter& paint) {
            paint.clear(blue);
            picture(paint);
        });
        return screen.read_pixels();
    }

    // Shared by all displays that draw opens within one test, which lets a surface made once be
    // drawn in two pictures. GoogleTest builds a new fixture for each test, so a pause noted in
    // one does not reach the next.
    device services{{}, random_generator(1), audio_output::none};
};

// Around all that is not the background.
pixel_rect inked_area(const image& shot) {
    // The bounds start inside out, and right and bottom lie one past the last inked pixel, so a
    // single pixel at (5, 7) gives {5, 7, 1, 1}. A picture without ink gives a negative width and
    // height.
    int left = shot.width(), top = shot.height(), right = 0, bottom = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.at(x, y) == blue) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
    }
    return {left, top, right - left, bottom - top};
}

TEST_F(drawing, a_run_space_fills_the_picture_between_bars) {
    const image shot = draw(
        [](painter& paint) {
            const auto space = paint.in_space(run_space);
            paint.fill_rect({0, 0, 240, 160}, red);
            const auto clip = paint.clipped({400, 0, 10, 320});
            paint.fill_rect(run_space, green);
        },
        1920, 1080);
    // At 1920 by 1080 the space is scaled by 3.375 and begins 150 pixels in: the red corner at
    // (240, 160) lands on 150 + 240 * 3.375 = 960 and 160 * 3.375 = 540. The bar is black although
    // the frame was cleared to blue.
    EXPECT_EQ(shot.at(149, 10), black);
    EXPECT_EQ(shot.at(150, 0), red);
    EXPECT_EQ(shot.at(959, 539), red);
    EXPECT_EQ(shot.at(960, 539), blue);
    // The clip is scaled along with the space: 400 to 410 becomes 1500 to 1533.75, so 1510 lies
    // within it and 1540 beyond.
    EXPECT_EQ(shot.at(1510, 900), green);
    EXPECT_EQ(shot.at(1540, 900), blue);
}

TEST_F(drawing, a_quad_is_not_mirrored_and_its_clear_texels_hide_nothing) {
    // Tile 17: red at the left, clear at the right, among tiles of white that must not bleed in.
    image sheet(sheet_size, sheet_size, white);
    sheet.fill({32, 32, 16, 32}, red);
    sheet.fill({48, 32, 16, 32}, transparent);
    quad_list near_quad;
    near_quad.add({50, -10, -10}, {50, 10, -10}, {50, -10, 10}, {50, 10, 10}, tile_texture_area(17));
    // With its offset it stands at 100, where 30 to a side reaches farther across the view than 10
    // does at 50, so it lies behind all of the near quad. It is drawn second: had the clear texels
    // written depth, it would be missing at (520, 320).
    quad_list far_quad;
    far_quad.add({0, -30, -30}, {0, 30, -30}, {0, -30, 30}, {0, 30, 30});

    const image shot = draw([&](painter& paint) {
        scene view(paint, design_space, {.target = {1, 0, 0}});
        view.draw(mesh(near_quad), texture(sheet));
        view.draw(far_quad, texture(image(1, 1, green)), {.offset = {100, 0, 0}});
    });
    EXPECT_EQ(shot.at(440, 320), red);
    EXPECT_EQ(shot.at(520, 320), green);
    EXPECT_EQ(std::ranges::count(shot.pixels(), white), 0);
}

TEST_F(drawing, a_face_without_a_tile_is_a_grey_chequer_whatever_the_sheet_holds) {
    constexpr color marker_yellow{255, 221, 0};
    quad_list face;
    face.add({50, -10, -10}, {50, 10, -10}, {50, -10, 10}, {50, 10, 10}, tile_texture_area(-1));
    const image shot = draw([&](painter& paint) {
        scene view(paint, design_space, {.target = {1, 0, 0}});
        view.draw(mesh(face), texture(image(sheet_size, sheet_size, marker_yellow)));
    });
    // Exactly two values may turn up, so a blend between the squares fails as well. The sheet's
    // yellow would show as a difference of 255 - 221 = 34 between red and green, well over the 8
    // allowed.
    std::set<std::uint8_t> shades;
    // Two pixels are left out at the rim, where the face may mix with the ground.
    for (const pixel_rect area = inked_area(shot); const int y : {area.y + 2, area.y + area.h / 2}) {
        for (int x = area.x + 2; x < area.x + area.w - 2; ++x) {
            const color seen = shot.at(x, y);
            EXPECT_LT(std::abs(seen.r - seen.g), 8);
            shades.insert(seen.r);
        }
    }
    EXPECT_EQ(shades.size(), 2u);
}

TEST_F(drawing, a_heap_before_the_eye_is_cut_short_but_a_wide_level_is_drawn_whole) {
    image sheet(sheet_size, sheet_size, green);
    sheet.fill(tile_area(1), red);
    const auto add_wall = [](quad_list& quads, float x, float y, int tile) {
        quads.add({x, y - 16, -16}, {x, y + 16, -16}, {x, y - 16, 16}, {x, y + 16, 16},
                  tile_texture_area(tile));
    };
    // The last wall is the nearest, so it shows only if everything was drawn: gathered anew, or as a mesh in
    // pieces.
    const auto seen_ahead = [&](quad_list quads, bool as_mesh) {
        // The quads come in by value, so the red wall is added to a copy and the caller's list
        // stays the same for the second round.
        add_wall(quads, 8, 0, 1);
        const auto picture = [&](painter& paint) {
            scene view(paint, design_space, {.target = {1, 0, 0}});
            as_mesh ? view.draw(mesh(quads), texture(sheet)) : view.draw(quads, texture(sheet));
        };
        return draw(picture, 96, 64).at(48, 32);
    };

    // Both hold 200 * 200 = 40000 walls and differ only in where these lie: the heap has all of
    // them in one place 16 ahead of the eye, the other spreads them over a grid 32 apart. A limit
    // on the mere number of quads would thus fail for the wide one.
    quad_list heap;
    quad_list wide;
    for (int x = -100; x < 100; ++x) {
        for (int y = -100; y < 100; ++y) {
            add_wall(heap, 16, 0, 0);
            add_wall(wide, x * 32.0f + 16, y * 32.0f, 0);
        }
    }
    for (const bool as_mesh : {false, true}) {
        EXPECT_EQ(seen_ahead(heap, as_mesh), green) << as_mesh;
        EXPECT_EQ(seen_ahead(wide, as_mesh), red) << as_mesh;
    }
}

TEST_F(drawing, text_is_centred_on_its_capitals_at_any_resolution) {
    for (const int scale : {1, 2}) {
        const image shot = draw(
            [](painter& paint) {
                paint.draw_text("HH", {480, 320}, text_style{&regular, 42}.centred());
            },
            960 * scale, 640 * scale);
        const pixel_rect ink = inked_area(shot);
        // Capitals at size 42 stand 30 high, hence 60 at double resolution, while the tolerance
        // stays at 1.5 real pixels.
        EXPECT_NEAR(ink.h, 30 * scale, 1.5);
        EXPECT_NEAR(ink.x + ink.w / 2.0, 480 * scale, 1.5);
        EXPECT_NEAR(ink.y + ink.h / 2.0, 320 * scale, 1.5);
        // Counts fully white pixels only, so strokes that are all soft edge fail. The bound grows
        // with the area: 300, then 1200.
        EXPECT_GT(std::ranges::count(shot.pixels(), white), 300 * scale * scale);
    }
}

TEST_F(drawing, long_texts_end_in_an_ellipsis_or_wrap) {
    const text_style style{&regular, 20};
    // A name keeps its start; an id keeps its end, where ids differ, also with a suffix after it.
    const struct {
        const char* text;
        const char* start;
        const char* end;
    } cases[] = {
        {"A name that is far too long", "A name", "…"},
        {"2024 was the year of the long trip", "2024 w", "…"},
        {"20261229134520042", "…", "20042"},
        {"20261229155752042_dup", "…", "042_dup"},
    };
    for (const auto& each : cases) {
        // The second case begins with digits and still keeps its start, so leading digits alone do
        // not make an id.
        const std::string cut = services.fonts.shortened(each.text, style, 100);
        EXPECT_TRUE(cut.starts_with(each.start) && cut.ends_with(each.end)) << cut;
        EXPECT_LE(services.fonts.text_width(cut, style), 100) << cut;
    }
    EXPECT_EQ(services.fonts.wrapped("one two three\nfour", style, 90), "one two\nthree\nfour");
    // A word without a space to break at must fit the width too.
    EXPECT_LE(services.fonts.text_width(services.fonts.wrapped(std::string(99, 'm'), style, 90), style), 90);
}

TEST_F(drawing, a_surface_shows_until_the_app_is_paused) {
    surface kept = services.graphics.make_surface(image(4, 4, red));
    // Drawn at 40 by 40, each texel is 10 pixels wide, so the green that starts at texel 2 starts
    // at pixel 20, with no blending into pixel 19.
    kept.draw_into([](image& pixels) { pixels.fill({2, 0, 2, 4}, green); });
    const auto picture = [&](painter& paint) { paint.draw_image(kept.picture(), {0, 0, 40, 40}); };
    const image shot = draw(picture);
    EXPECT_EQ(shot.at(19, 5), red);
    EXPECT_EQ(shot.at(20, 5), green);

    // The pause takes the surface's pixels away; drawing its picture afterwards is allowed and
    // leaves the ground as it was.
    services.note_pause();
    EXPECT_FALSE(kept.exists());
    EXPECT_EQ(draw(picture).at(19, 5), blue);
}

// Walls near the eye, a tall one and a low one beside it, and behind them, in a farther piece of the same
// mesh and among the gathered quads, faces wholly hidden, half beside the tall wall's edge and with their
// feet behind the low wall. What is left out for being hidden must not change a pixel.
TEST_F(drawing, what_culling_leaves_out_behind_walls_changes_no_pixel) {
    constexpr color yellow{255, 255, 0};
    image sheet(sheet_size, sheet_size, white);
    sheet.fill(tile_area(1), red);
    sheet.fill(tile_area(2), green);
    sheet.fill(tile_area(3), yellow);
    // A gathered face whose right half is clear, so that it is drawn with the alpha test.
    const pixel_rect half_clear = tile_area(3);
    sheet.fill({half_clear.x + half_clear.w / 2, half_clear.y, half_clear.w / 2, half_clear.h}, transparent);
    const auto add_face = [](quad_list& quads, float x, float left, float right, float low, float high,
                             int tile) {
        quads.add({x, left, low}, {x, right, low}, {x, left, high}, {x, right, high},
                  tile_texture_area(tile));
    };
    quad_list level;
    add_face(level, 60, -20, 0, -20, 20, 1);
    add_face(level, 60, 0, 20, -20, 0, 1);
    const struct {
        float left, right, low, high;
    } behind[] = {{-40, -10, -30, 30}, {-10, 10, -30, 30}, {10, 40, -40, 20}, {60, 80, -20, 20}};
    // Seen from the eye, a face at 150 shrinks by 60 / 150 = 0.4 onto the plane of the walls. The
    // first covers -16 to -4 across and -12 to 12 up, all behind the tall wall; the third covers
    // -16 to 8 up, so it shows above the low wall from 0; the last starts at 24, clear of the
    // walls' edge at 20.
    for (const auto& [left, right, low, high] : behind) add_face(level, 150, left, right, low, high, 2);
    const mesh walls(level);
    quad_list actors;
    // Scaled by 120 / 150 = 0.8, each actor has the same outline in the view as the green face
    // behind it, which therefore shows only through the actor's clear half.
    for (const auto& [left, right, low, high] : behind)
        add_face(actors, 120, left * 0.8f, right * 0.8f, low * 0.8f, high * 0.8f, 3);

    const auto shot = [&](bool cull) {
        return draw([&](painter& paint) {
            scene view(paint, design_space, {.target = {1, 0, 0}});
            view.draw(walls, texture(sheet), {.cull = cull});
            view.draw(actors, texture(sheet), {.cull = cull});
        });
    };
    const image culled = shot(true);
    EXPECT_TRUE(std::ranges::equal(culled.pixels(), shot(false).pixels()));
    // Two empty pictures would be equal as well, so each color has to be seen.
    for (const color seen : {red, green, yellow}) EXPECT_GT(std::ranges::count(culled.pixels(), seen), 0);
}

}  // namespace
}  // namespace brackwind
