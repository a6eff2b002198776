// Culling leaves alone what shows only a pixel's breadth inside an edge of the view, or just within its near
// and far depths, and what shows through a single clear texel at the corner of a wall's tile, whether it is
// part of a mesh or gathered anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/scene.h"
#include "platform/window/display.h"

namespace brackwind {
namespace {

constexpr color red{255, 0, 0};
constexpr color green{0, 255, 0};
constexpr color blue{0, 0, 255};

// How far a quad at the side of the view reaches into it: past the centres of the outermost pixels, and by
// less than a pixel.
constexpr double reach_in = 0.55;
constexpr double reach_out = 6;
constexpr double along_edge = 20;

// A quad square to the view's axis at `distance`, from `left` to `right` and `bottom` to `top` in pixels
// from the centre of the picture.
quad_list facing_quad(double distance, double left, double right, double bottom, double top) {
    const camera view;
    const double pixel = distance * std::tan(view.field_of_view * std::numbers::pi / 360) / 320;
    const auto at = [&](double across, double up) {
        return point3{static_cast<float>(distance), static_cast<float>(across * pixel),
                      static_cast<float>(up * pixel)};
    };
    quad_list quad;
    quad.add(at(left, bottom), at(right, bottom), at(left, top), at(right, top));
    return quad;
}

struct named_quads {
    const char* what;
    quad_list quads;
};

// Two walls of the first tile of a sheet, whose quads cover what lies behind them.
quad_list walls(const quad_list& first, const quad_list& second) {
    quad_list quads;
    for (const quad_list* part : {&first, &second}) {
        const std::span<const mesh_vertex> corners = part->vertices();
        for (std::size_t n = 0; n + 4 <= corners.size(); n += 4)
            quads.add(corners[n].position, corners[n + 1].position, corners[n + 2].position,
                      corners[n + 3].position, tile_texture_area(0));
    }
    return quads;
}

struct culling_edges : testing::Test {
    // What `picture` draws into a scene that looks along +x, culled or not.
    image shot(const std::function<void(scene&, bool cull)>& picture, bool cull) {
        display screen(services, display_kind::offscreen, 960, 640);
        screen.draw([&](painter& paint) {
            paint.clear(blue);
            scene view(paint, design_space, {.target = {1, 0, 0}});
            picture(view, cull);
        });
        return screen.read_pixels();
    }

    // The same with culling and without, and `seen` in it.
    void expect_same_picture(const std::function<void(scene&, bool cull)>& picture, color seen,
                             const std::string& what) {
        const image whole = shot(picture, false);
        EXPECT_GT(std::ranges::count(whole.pixels(), seen), 0) << what;
        EXPECT_TRUE(std::ranges::equal(shot(picture, true).pixels(), whole.pixels())) << what;
    }

    // The same whether what `picture` draws last is part of a mesh or gathered anew.
    void expect_same_either_way(const std::function<void(scene&, bool as_mesh, bool cull)>& picture,
                                color seen, const std::string& what) {
        for (const bool as_mesh : {true, false}) {
            expect_same_picture([&](scene& view, bool cull) { picture(view, as_mesh, cull); }, seen,
                                what + (as_mesh ? " in a mesh" : " gathered"));
        }
    }

    device services{{}, random_generator(1), audio_output::none};
    // Walls of a sheet whose tiles are all opaque red cover what lies behind them, here a green square.
    const texture red_picture{image(sheet_size, sheet_size, red)};
    const texture green_picture{image(1, 1, green)};
    const quad_list wall = walls(facing_quad(50, -100, 100, -60, 60), {});
    const quad_list behind = facing_quad(100, -40, 40, -40, 40);
};

void draw_as(scene& view, const quad_list& quads, const texture& picture, bool as_mesh, bool cull) {
    as_mesh ? view.draw(mesh(quads), picture, {.cull = cull}) : view.draw(quads, picture, {.cull = cull});
}

TEST_F(culling_edges, what_shows_just_inside_an_edge_of_the_view_is_drawn_with_culling_as_without) {
    constexpr double side = 100;
    constexpr double half_width = 480;
    constexpr double half_height = 320;
    const named_quads cases[] = {
        {"one side",
         facing_quad(side, half_width - reach_in, half_width + reach_out, -along_edge, along_edge)},
        {"the other side",
         facing_quad(side, -half_width - reach_out, -half_width + reach_in, -along_edge, along_edge)},
        {"top", facing_quad(side, -along_edge, along_edge, half_height - reach_in, half_height + reach_out)},
        {"bottom",
         facing_quad(side, -along_edge, along_edge, -half_height - reach_out, -half_height + reach_in)},
        // Just beyond the near plane, and just within the far one by as much as the rounding of the depth
        // leaves room for.
        {"near", facing_quad(0.1001, -40, 40, -40, 40)},
        {"far", facing_quad(15600, -10, 10, -10, 10)},
    };
    const texture plain(image(1, 1, red));
    for (const auto& one : cases) {
        expect_same_either_way(
            [&](scene& view, bool as_mesh, bool cull) { draw_as(view, one.quads, plain, as_mesh, cull); },
            red, one.what);
    }
}

TEST_F(culling_edges,
       what_shows_through_a_slit_between_two_walls_narrower_than_a_pixel_is_drawn_with_culling) {
    // A tenth of a pixel around a line of pixel centres, between walls that together cover all else of what
    // lies behind them.
    constexpr double slit_from = 10.45;
    constexpr double slit_to = 10.55;
    const named_quads cases[] = {
        {"upright", walls(facing_quad(50, -100, slit_from, -60, 60), facing_quad(50, slit_to, 100, -60, 60))},
        {"level", walls(facing_quad(50, -100, 100, -60, slit_from), facing_quad(50, -100, 100, slit_to, 60))},
    };
    for (const auto& one : cases) {
        expect_same_either_way(
            [&](scene& view, bool as_mesh, bool cull) {
                view.draw(mesh(one.quads), red_picture, {.cull = cull});
                draw_as(view, behind, green_picture, as_mesh, cull);
            },
            green, one.what);
    }
}

// The alpha test takes away a texel of alpha 127, so the tile lets the view through there.
TEST_F(culling_edges, a_wall_hides_nothing_through_one_clear_texel_in_the_last_corner_of_the_sheet) {
    image sheet(sheet_size, sheet_size, red);
    constexpr int last_tile = tiles_per_row * tiles_per_row - 1;
    const pixel_rect tile = tile_area(last_tile);
    sheet.plot_color(tile.x + tile.w - 1, tile.y + tile.h - 1, {255, 0, 0, 127});
    sheet.fill(tile_area(2), green);
    const texture picture(sheet);
    // Behind it, something wholly within its picture that reaches under the corner.
    const auto add_wall = [](quad_list& quads) {
        quads.add({50, -20, -20}, {50, 20, -20}, {50, -20, 20}, {50, 20, 20}, tile_texture_area(last_tile));
    };
    const auto add_behind = [](quad_list& quads) {
        quads.add({100, -38, -38}, {100, 38, -38}, {100, -38, 38}, {100, 38, 38}, tile_texture_area(2));
    };
    expect_same_picture(
        [&](scene& view, bool cull) {
            quad_list level;
            add_wall(level);
            add_behind(level);
            view.draw(mesh(level), picture, {.cull = cull});
        },
        green, "in the same mesh");
    expect_same_picture(
        [&](scene& view, bool cull) {
            quad_list level;
            add_wall(level);
            quad_list actors;
            add_behind(actors);
            view.draw(mesh(level), picture, {.cull = cull});
            view.draw(actors, picture, {.cull = cull});
        },
        green, "gathered");
}

TEST_F(culling_edges, a_wall_hides_nothing_drawn_without_the_depth_test_beside_a_clip_or_under_its_own_tint) {
    expect_same_either_way(
        [&](scene& view, bool as_mesh, bool cull) {
            view.draw(mesh(wall), red_picture, {.cull = cull});
            const mesh_options over{.depth_test = false, .cull = cull};
            as_mesh ? view.draw(mesh(behind), green_picture, over) : view.draw(behind, green_picture, over);
        },
        green, "drawn over the wall");
    // The wall is drawn within the left half of the view alone.
    const auto beside_clip = [&](bool cull) {
        display screen(services, display_kind::offscreen, 960, 640);
        screen.draw([&](painter& paint) {
            paint.clear(blue);
            scene view(paint, design_space, {.target = {1, 0, 0}});
            {
                const auto half = paint.clipped({0, 0, 480, 640});
                view.draw(mesh(wall), red_picture, {.cull = cull});
            }
            view.draw(mesh(behind), green_picture, {.cull = cull});
        });
        return screen.read_pixels();
    };
    const image whole = beside_clip(false);
    EXPECT_GT(std::ranges::count(whole.pixels(), green), 0);
    EXPECT_TRUE(std::ranges::equal(beside_clip(true).pixels(), whole.pixels())) << "beside a clipped wall";

    // A see-through wall of the same mesh, drawn after what lies behind it.
    image sheet(sheet_size, sheet_size, red);
    sheet.fill(tile_area(2), green);
    const texture picture(sheet);
    const auto see_through = [&](bool with_behind) {
        return [&, with_behind](scene& view, bool cull) {
            quad_list level;
            if (with_behind) {
                const std::span<const mesh_vertex> corners = behind.vertices();
                level.add(corners[0].position, corners[1].position, corners[2].position, corners[3].position,
                          tile_texture_area(2));
            }
            level.add(wall.vertices()[0].position, wall.vertices()[1].position, wall.vertices()[2].position,
                      wall.vertices()[3].position, tile_texture_area(0));
            view.draw(mesh(level), picture, {.opacity = 0.5f, .cull = cull});
        };
    };
    const image tinted = shot(see_through(true), false);
    EXPECT_FALSE(std::ranges::equal(tinted.pixels(), shot(see_through(false), false).pixels()));
    EXPECT_TRUE(std::ranges::equal(shot(see_through(true), true).pixels(), tinted.pixels())) << "see-through";
}

// A wall in one scene of a frame hides nothing of another beside it, which looks the same way.
TEST_F(culling_edges, a_gathered_heap_behind_a_wall_is_cut_short_with_culling_as_without) {
    // The heap lies wholly behind the wall, and what follows it beside the wall is drawn only if the heap is
    // not cut short.
    const quad_list half_wall = walls(facing_quad(50, -400, 0, -300, 300), {});
    quad_list gathered;
    const auto add = [&](const quad_list& one) {
        const std::span<const mesh_vertex> c = one.vertices();
        gathered.add(c[0].position, c[1].position, c[2].position, c[3].position);
    };
    for (int copy = 0; copy < 40000; ++copy) add(facing_quad(100, -300, -100, -100, 100));
    add(facing_quad(80, 100, 300, -100, 100));
    expect_same_picture(
        [&](scene& view, bool cull) {
            view.draw(mesh(half_wall), red_picture, {.cull = cull});
            view.draw(gathered, green_picture, {.cull = cull});
        },
        red, "a heap behind a wall");
}

TEST_F(culling_edges, a_wall_in_one_scene_hides_nothing_in_the_next) {
    const auto two_scenes = [&](bool cull) {
        display screen(services, display_kind::offscreen, 960, 640);
        screen.draw([&](painter& paint) {
            paint.clear(blue);
            scene(paint, {0, 0, 480, 640}, {.target = {1, 0, 0}})
                .draw(mesh(wall), red_picture, {.cull = cull});
            scene(paint, {480, 0, 480, 640}, {.target = {1, 0, 0}})
                .draw(mesh(behind), green_picture, {.cull = cull});
        });
        return screen.read_pixels();
    };
    const image whole = two_scenes(false);
    EXPECT_GT(std::ranges::count(whole.pixels(), green), 0);
    EXPECT_TRUE(std::ranges::equal(two_scenes(true).pixels(), whole.pixels()));
}

}  // namespace
}  // namespace brackwind
