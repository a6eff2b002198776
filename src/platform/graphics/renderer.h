// The one place that speaks OpenGL. It needs a current context for as long as it lives.
// Screens draw through `painter` and `scene`, never through this.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/base/geometry.h"
#include "platform/graphics/font_library.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/surface.h"

namespace brackwind {

// Placed in the display's pixels, from its top left.
struct flat_vertex {
    point position;
    point uv;
    color tint;
};

// A coverage as it lies in the atlas.
struct stamp {
    pixel_rect placement;  // from the pen
    texture_area area;
};

struct solid_pass {
    std::array<float, 16> transform{};
    point3 eye;  // in the mesh's own space
    bool alpha_test = true;
    bool depth_test = true;
    float opacity = 1;
    bool cull = true;  // leaves out what the view cannot show
};

class renderer {
public:
    // Throws std::runtime_error when the shaders do not compile.
    explicit renderer(const graphics_memory& memory);
    ~renderer();

    void begin_frame(int width, int height);
    void end_frame();
    // Waits until everything sent so far has been drawn.
    void finish();
    image read_pixels();

    void set_clip(pixel_rect clip);
    void clear(color fill);

    // Corners in the order top left, top right, bottom left, bottom right. Quads are gathered and drawn in
    // order.
    void add_quad(const texture& picture, const std::array<flat_vertex, 4>& corners);
    // The same from the atlas: a stamp's area, or `solid_uv` for a plain colour.
    void add_quad(const std::array<flat_vertex, 4>& corners);
    point solid_uv() const;
    // `make` is asked only when the atlas holds nothing under `key`.
    stamp find_stamp(std::uint64_t key, const std::function<coverage()>& make);

    void begin_scene(pixel_rect port);
    void draw_mesh(const mesh& shape, const texture& picture, const solid_pass& pass);
    void draw_quads(const quad_list& quads, const texture& picture, const solid_pass& pass);

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace brackwind
