// Flat drawing for one frame. Shapes and texts are rasterised at the display's own resolution, whatever the
// space in which they are placed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/text_style.h"
#include "platform/graphics/texture.h"

namespace brackwind {

class font_library;
class renderer;
struct flat_vertex;
struct texture_area;
class painter;

// What a drawing gave the renderer, kept so that a later frame in which that drawing would be the same takes
// it again instead of making it anew. Only a drawing of shapes and texts is kept: one that draws a picture,
// clips or shows a scene is made anew each time.
class kept_drawing {
public:
    kept_drawing();
    ~kept_drawing();

private:
    friend class painter;
    struct made;
    std::unique_ptr<made> made_;
};

// Where the picture lies on a display: as large as fits, centred between bars.
pixel_rect picture_area(int display_width, int display_height);

class painter {
    struct view {
        point origin;  // the display pixel of (0, 0)
        float scale = 1;
        pixel_rect clip;
        color tint = white;

        friend bool operator==(const view&, const view&) = default;
    };

public:
    // Begins a frame in the design space; the frame ends with the painter.
    painter(renderer& target, font_library& fonts, int display_width, int display_height);
    painter(const painter&) = delete;
    painter& operator=(const painter&) = delete;
    ~painter();

    // Undoes a change of view when it goes out of scope.
    class [[nodiscard]] scope {
    public:
        scope(painter& owner, const view& next) : owner_(owner), before_(owner.view_) {
            owner.set_view(next);
        }
        scope(const scope&) = delete;
        scope& operator=(const scope&) = delete;
        ~scope() { owner_.set_view(before_); }

    private:
        painter& owner_;
        view before_;
    };

    // Lets `space` (`design_space` or `run_space`) fill the whole picture.
    scope in_space(rect space);
    // Puts (0, 0) at `origin` and enlarges by `scale` about it.
    scope moved(point origin, float scale = 1);
    scope clipped(rect area);
    // Multiplies every colour, alpha included.
    scope tinted(color tint);
    scope faded(float opacity) { return tinted(white.faded(opacity)); }

    // Whether any of `area` lies within the clip.
    bool shows(rect area) const;

    // Fills all within the clip, at far less cost than a rectangle.
    void clear(color fill);
    void fill_rect(rect area, color fill);
    void fill_gradient(rect area, color top, color bottom);
    void fill_round_rect(rect area, float radius, color fill);
    void fill_circle(point centre, float radius, color fill);
    // The corners of a convex shape, in either order of turning.
    void fill_polygon(std::span<const point> corners, color fill);

    // Outlines lie within their shape.
    void stroke_rect(rect area, float thickness, color ink);
    void stroke_round_rect(rect area, float radius, float thickness, color ink);
    void stroke_circle(point centre, float radius, float thickness, color ink);
    void draw_line(point from, point to, float thickness, color ink);

    void draw_image(const texture& picture, rect area, color tint = white);
    // What of `part` lies outside the picture is left out.
    void draw_image(const texture& picture, pixel_rect part, rect area, color tint = white);
    // A number that names no tile draws nothing.
    void draw_tile(const texture& sheet, int tile, rect area, color tint = white);

    // Aligned about `anchor` as the style says. A line feed breaks the line. `stretch` pulls the text a
    // little across and down about the anchor, at no cost in glyphs.
    void draw_text(std::string_view text, point anchor, const text_style& style, point stretch = {1, 1});
    // One line, midway down `area` and aligned across it as the style says; too long a text ends in an
    // ellipsis.
    void draw_label(std::string_view text, rect area, const text_style& style);
    // Wrapped to the width of `area` and aligned within it as the style says.
    void draw_paragraph(std::string_view text, rect area, const text_style& style);
    float text_width(std::string_view text, const text_style& style) const;
    font_library& fonts() const { return fonts_; }

    // Draws what `draw` draws. Where `inputs`, which must name everything that the drawing depends on beyond
    // the view, are those of the last time, and the view is the same, what was drawn then is given again and
    // `draw` is not called.
    void keep(kept_drawing& kept, std::span<const std::uint64_t> inputs, const std::function<void()>& draw);

private:
    friend class scene;

    // The quads that a drawing of shapes and texts gives the renderer, all from the atlas.
    void add_atlas_quad(const std::array<flat_vertex, 4>& corners);
    // Many at once, their corners four by four.
    void add_atlas_quads(std::span<const flat_vertex> corners);
    // What is being drawn cannot be kept.
    void stop_keeping();

    void set_view(const view& next);
    point on_display(point place) const { return view_.origin + place * view_.scale; }
    // On the display, with every edge on a whole pixel.
    rect snapped(rect area) const;
    bool within_clip(rect display_area) const;
    float whole_pixels(float length) const;

    // These take places on the display.
    void add_box(rect box, const texture_area& area, color fill);
    void add_solid_box(rect box, color fill);
    void add_rounded(rect box, float radius, float thickness, color fill);
    void add_band(std::span<const point> outer, color outer_color, std::span<const point> inner,
                  color inner_color);
    void add_text_line(std::u32string_view line, point pen, const text_style& style, point pivot,
                       point stretch);

    enum class text_kind : std::uint32_t { text, label, paragraph };
    // Gives the quads that `make` gave for the same text, kind, place, style and view, while the renderer
    // remembers them; otherwise lets `make` lay the text out, and has them remembered.
    void remembered(text_kind kind, std::string_view text, rect place, const text_style& style, point stretch,
                    const std::function<void()>& make);
    void lay_out_text(std::string_view text, point anchor, const text_style& style, point stretch);

    renderer& target_;
    font_library& fonts_;
    pixel_rect picture_;
    view view_;
    kept_drawing* keeping_ = nullptr;
    std::vector<flat_vertex>* remembering_ = nullptr;  // the corners of the text being laid out
};

}  // namespace brackwind
