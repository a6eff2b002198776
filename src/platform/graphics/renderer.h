// The one place that speaks OpenGL. It needs a current context for as long as it lives.
// Screens draw through `painter` and `scene`, never through this.
//
// A frame is gathered first and drawn when it ends. One that asks for just what the picture on show was drawn
// from is not drawn at all, so a still screen costs next to nothing and no screen has to know. Where the
// buffer is known to hold an earlier frame, a frame is drawn only where its drawings differ from that one's,
// so a small animation costs what it changes.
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

class text_memo;

// Placed in the display's pixels, from its top left.
struct flat_vertex {
    point position;
    point uv;
    color tint;

    friend bool operator==(const flat_vertex&, const flat_vertex&) = default;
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

    friend bool operator==(const solid_pass&, const solid_pass&) = default;
};

class renderer {
public:
    // Throws std::runtime_error when the shaders do not compile.
    explicit renderer(graphics_memory& memory);
    ~renderer();

    void begin_frame(int width, int height);
    void end_frame();
    // Whether the frame that ended last was drawn.
    bool frame_drawn() const;
    // The buffer that the next frames are drawn into holds the frame drawn so many frames before (1: the
    // last one drawn), or nothing that is known, at 0. A frame is then drawn again only where it differs
    // from that one.
    void set_picture_age(int frames_ago);
    // Where the frame drawn last was drawn, in the display's pixels from its top left: the whole display, or
    // parts of it outside which the buffer kept what it held.
    std::span<const pixel_rect> drawn_parts() const;
    // The picture on show is lost or spoilt, as when the window is exposed: the next frame is drawn whatever
    // it asks for.
    void invalidate();
    // Waits until everything sent so far has been drawn.
    void finish();
    // Of the frame drawn last.
    image read_pixels();

    void set_clip(pixel_rect clip);
    void clear(color fill);

    // Corners in the order top left, top right, bottom left, bottom right. Quads are gathered and drawn in
    // order.
    void add_quad(const texture& picture, const std::array<flat_vertex, 4>& corners);
    // The same from the atlas: a stamp's area, or `solid_uv` for a plain colour.
    void add_quad(const std::array<flat_vertex, 4>& corners);
    // Many such quads at once, their corners four by four.
    void add_quads(std::span<const flat_vertex> corners);
    point solid_uv() const;
    // `make` is asked only when the atlas holds nothing under `key`.
    stamp find_stamp(std::uint64_t key, const std::function<coverage()>& make);
    // How often the atlas was full and started over; the stamps found before then are gone.
    int atlas_starts() const;
    // The quads of texts made lately from the atlas's stamps; forgotten when it starts over.
    text_memo& texts();
    const text_memo& texts() const;

    void begin_scene(pixel_rect port);
    void draw_mesh(const mesh& shape, const texture& picture, const solid_pass& pass);
    // Quads gathered anew are taken to be new, so the frame is drawn; a level run has such quads in every
    // frame.
    void draw_quads(const quad_list& quads, const texture& picture, const solid_pass& pass);

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace brackwind
