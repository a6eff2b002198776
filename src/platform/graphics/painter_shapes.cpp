// The painter's shapes with smooth edges: small curves are stamped from the atlas, the rest is geometry whose
// rim fades over one pixel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/vectors.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"

namespace brackwind {
namespace {

constexpr float largest_stamped_radius = 96;
// The top bit keeps ring keys apart from the glyph keys, which go to the same table of stamps and
// hold the face from bit 48 up.
constexpr std::uint64_t ring_keys = std::uint64_t{1} << 63;

// A ring is a disc less a smaller one, each fading over a pixel at its rim; a thickness equal to
// the radius leaves the full disc. For radius 2 and thickness 1, the pixel at (2, 0) has its
// centre 1.58 from the middle, so the discs give 0.92 and 0 and the value is 234.
coverage paint_ring(int radius, int thickness) {
    coverage ring{2 * radius, 2 * radius};
    for (int y = 0; y < ring.height; ++y) {
        for (int x = 0; x < ring.width; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const auto disc = [&](int of) {
                return of > 0 ? std::clamp(of - distance + 0.5f, 0.0f, 1.0f) : 0.0f;
            };
            ring.values.push_back(
                static_cast<std::uint8_t>(std::lround(255 * (disc(radius) - disc(radius - thickness)))));
        }
    }
    return ring;
}

// Gives 25 points to a corner whatever the radius and inset, so that add_band can pair two
// outlines point by point. The inset changes the arcs' radius but not their centres; a negative
// one moves the outline outwards.
std::vector<point> rounded_outline(rect box, float radius, float inset) {
    constexpr int steps = 24;
    const rect core = box.inset(radius);
    const point centres[] = {
        {core.right(), core.bottom()}, {core.x, core.bottom()}, core.corner(), {core.right(), core.y}};
    std::vector<point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // As y points down, corner 1 at step 12 gives 135 degrees, towards the lower left. The
            // last point of an arc and the first of the next span the straight edge between them.
            const float angle = (corner + static_cast<float>(step) / steps) * std::numbers::pi_v<float> / 2;
            outline.push_back(centres[corner] +
                              point{std::cos(angle), std::sin(angle)} * std::max(radius - inset, 0.0f));
        }
    }
    return outline;
}

// The side depends on the direction: (0, 0) to (10, 0) gives (0, -1). Equal points give a zero
// vector instead of a division by zero.
point unit_normal(point from, point to) {
    const point along = to - from;
    const float length = std::hypot(along.x, along.y);
    return length > 0 ? point{along.y, -along.x} * (1 / length) : point{};
}

}  // namespace

// `inner` needs at least as many points as `outer`, with point i facing point i. The view's tint
// is applied here, so callers pass their colours untinted.
void painter::add_band(std::span<const point> outer, color outer_color, std::span<const point> inner,
                       color inner_color) {
    const point uv = target_.solid_uv();
    const color out = outer_color.tinted(view_.tint);
    const color in = inner_color.tinted(view_.tint);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        add_atlas_quad(
            {{{outer[i], uv, out}, {outer[next], uv, out}, {inner[i], uv, in}, {inner[next], uv, in}}});
    }
}

// A thickness of 0 fills the shape.
void painter::add_rounded(rect box, float radius, float thickness, color fill) {
    if (!within_clip(box)) return;
    // Stamps are kept for whole radii, and corners larger than half the box would overlap.
    const float r = std::floor(std::min({radius, box.w / 2, box.h / 2}));
    const bool filled = thickness <= 0 || 2 * thickness >= std::min(box.w, box.h);

    if (r > largest_stamped_radius) {
        // The colour is full half a pixel inside the edge and gone half a pixel outside it.
        const auto rim = rounded_outline(box, r, 0.5f);
        // For a filled shape the inner outline is the centre repeated, which turns the band into a
        // fan.
        const auto inner =
            filled ? std::vector<point>(rim.size(), box.centre()) : rounded_outline(box, r, thickness - 0.5f);
        add_band(rounded_outline(box, r, -0.5f), fill.faded(0), rim, fill);
        add_band(rim, fill, inner, fill);
        if (!filled) add_band(inner, fill, rounded_outline(box, r, thickness + 0.5f), fill.faded(0));
        return;
    }

    // A stroke may be thicker than the corners are large. In a box of 20 by 20 with r 4 and
    // thickness 6, the corners and strips take 4 pixels and `rest` the other 2, which leaves a
    // hole of 8 by 8.
    const float band = filled ? r : std::min(thickness, r);
    if (r >= 1) {
        const int size = static_cast<int>(r);
        const int width = static_cast<int>(band);
        const texture_area ring =
            target_.find_stamp(ring_keys | size << 16 | width, [=] { return paint_ring(size, width); }).area;
        if (box.w == 2 * r && box.h == 2 * r) return add_box(box, ring, fill);
        const point middle{(ring.left + ring.right) / 2, (ring.top + ring.bottom) / 2};
        add_box({box.x, box.y, r, r}, {ring.left, ring.top, middle.x, middle.y}, fill);
        add_box({box.right() - r, box.y, r, r}, {middle.x, ring.top, ring.right, middle.y}, fill);
        add_box({box.x, box.bottom() - r, r, r}, {ring.left, middle.y, middle.x, ring.bottom}, fill);
        add_box({box.right() - r, box.bottom() - r, r, r}, {middle.x, middle.y, ring.right, ring.bottom},
                fill);
        // The pieces must not overlap, or a translucent colour would be blended twice there.
        add_solid_box({box.x + r, box.y, box.w - 2 * r, band}, fill);
        add_solid_box({box.x + r, box.bottom() - band, box.w - 2 * r, band}, fill);
    }

    const rect waist = box.inset(0, r);
    if (filled) return add_solid_box(waist, fill);
    // What the corners were too small to hold of the upper and lower edge.
    const float rest = thickness - band;
    add_solid_box({waist.x, waist.y, waist.w, rest}, fill);
    add_solid_box({waist.x, waist.bottom() - rest, waist.w, rest}, fill);
    add_solid_box({waist.x, waist.y + rest, thickness, waist.h - 2 * rest}, fill);
    add_solid_box({waist.right() - thickness, waist.y + rest, thickness, waist.h - 2 * rest}, fill);
}

void painter::fill_round_rect(rect area, float radius, color fill) {
    // The half added makes the floor in add_rounded round to the nearest pixel: 3.6 becomes 4.
    add_rounded(snapped(area), radius * view_.scale + 0.5f, 0, fill);
}

void painter::stroke_round_rect(rect area, float radius, float thickness, color ink) {
    add_rounded(snapped(area), radius * view_.scale + 0.5f, whole_pixels(thickness), ink);
}

void painter::stroke_rect(rect area, float thickness, color ink) {
    stroke_round_rect(area, 0, thickness, ink);
}

void painter::fill_circle(point centre, float radius, color fill) {
    stroke_circle(centre, radius, 2 * radius, fill);
}

void painter::stroke_circle(point centre, float radius, float thickness, color ink) {
    if (radius <= 0) return;
    const float r = whole_pixels(radius);
    add_rounded(rect::around(snapped({centre.x, centre.y}).corner(), 2 * r, 2 * r), r,
                whole_pixels(thickness), ink);
}

// The corners must go round a convex shape, in either direction: the inside is a fan from the
// first corner, and the mean of the corners tells which side of an edge is outside.
void painter::fill_polygon(std::span<const point> corners, color fill) {
    const std::size_t count = corners.size();
    if (count < 3) return;
    point sum;
    for (const point corner : corners) sum = sum + corner;
    const point middle = sum * (1.0f / count);

    const auto outward = [&](point from, point to) {
        const point normal = unit_normal(from, to);
        return dot(normal, from - middle) < 0 ? normal * -1 : normal;
    };
    std::vector<point> outer;
    std::vector<point> inner;
    for (std::size_t i = 0; i < count; ++i) {
        const point before = outward(corners[(i + count - 1) % count], corners[i]);
        const point after = outward(corners[i], corners[(i + 1) % count]);
        // Half a pixel off both edges, but never far out at a sharp corner.
        const point rim = (before + after) * (0.5f / std::max(1 + dot(before, after), 0.25f));
        // The rim is added after on_display, so it is measured in display pixels at any scale.
        // Normals (1, 0) and (0, 1) give (0.5, 0.5); the lower limit of 0.25 keeps the rim within
        // about 1.41 pixels.
        outer.push_back(on_display(corners[i]) + rim);
        inner.push_back(on_display(corners[i]) - rim);
    }
    add_band(outer, fill.faded(0), inner, fill);
    const point uv = target_.solid_uv();
    const color shown = fill.tinted(view_.tint);
    // Each quad holds two triangles of the fan. With 5 corners the second quad has only one left
    // to draw, so `last` repeats corner 4 and its other triangle is empty.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        const point last = inner[std::min(i + 2, count - 1)];
        add_atlas_quad(
            {{{inner[i], uv, shown}, {inner[i + 1], uv, shown}, {inner[0], uv, shown}, {last, uv, shown}}});
    }
}

void painter::draw_line(point from, point to, float thickness, color ink) {
    const point low{std::min(from.x, to.x), std::min(from.y, to.y)};
    if (from.y == to.y)
        return fill_rect({low.x, low.y - thickness / 2, std::abs(to.x - from.x), thickness}, ink);
    if (from.x == to.x)
        return fill_rect({low.x - thickness / 2, low.y, thickness, std::abs(to.y - from.y)}, ink);
    // A slanted line is at least one display pixel thick: at scale 0.5 a thickness of 1 becomes 2.
    const point side = unit_normal(from, to) * (std::max(thickness, 1 / view_.scale) / 2);
    const point corners[] = {from + side, to + side, to - side, from - side};
    fill_polygon(corners, ink);
}

}  // namespace brackwind
