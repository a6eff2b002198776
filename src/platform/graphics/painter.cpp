/*
 * Turns shapes and pictures placed in a nested view into quads on whole display pixels and hands
 * them to the renderer. A painter brackets one frame, and its scopes swap the current view and put
 * the former one back. Box drawing snaps to pixels, drops what the clip hides, applies the tint
 * and ends in `add_atlas_quads`, which also copies the corners for a drawing being kept. Whatever
 * reaches the renderer by another way must call `stop_keeping`, or a later replay would lack it.
 */
#include "platform/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics/renderer.h"

namespace brackwind {
namespace {

rect as_rect(pixel_rect area) {
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
            static_cast<float>(area.h)};
}

// The size never comes out negative: for `a` from 0 to 10 and `b` from 20 to 30, x becomes 20 and
// the right edge is clamped to 20, giving width 0. `b` must not have a negative size, since
// `std::clamp` needs ordered bounds.
rect common_part(rect a, rect b) {
    const float x = std::clamp(a.x, b.x, b.right());
    const float y = std::clamp(a.y, b.y, b.bottom());
    return {x, y, std::clamp(a.right(), x, b.right()) - x, std::clamp(a.bottom(), y, b.bottom()) - y};
}

// Corners go top left, top right, bottom left, bottom right; the two colours blend downwards.
std::array<flat_vertex, 4> corners_of(rect box, const texture_area& area, color top, color bottom) {
    return {{{{box.x, box.y}, {area.left, area.top}, top},
             {{box.right(), box.y}, {area.right, area.top}, top},
             {{box.x, box.bottom()}, {area.left, area.bottom}, bottom},
             {{box.right(), box.bottom()}, {area.right, area.bottom}, bottom}}};
}

// All four corners share one texture point, so a plain fill is an atlas quad like any other and
// can be kept with them.
texture_area solid_area(const renderer& target) {
    const point uv = target.solid_uv();
    return {uv.x, uv.y, uv.x, uv.y};
}

}  // namespace

struct kept_drawing::made {
    std::vector<std::uint64_t> inputs;
    // The view, the picture's place and the atlas's start in which the quads were made.
    point origin;
    float scale = 0;
    pixel_rect clip;
    color tint;
    pixel_rect picture;
    int atlas_start = -1;
    bool whole = false;                // false while the drawing is made, and if it could not be kept
    std::vector<flat_vertex> corners;  // of its quads, four by four
};

kept_drawing::kept_drawing() : made_(std::make_unique<made>()) {}
kept_drawing::~kept_drawing() = default;

// The smaller of the two ratios makes the picture fit both ways, and at least one pixel remains
// each way. With 5 spare pixels across, 2 go to the left and 3 to the right.
pixel_rect picture_area(int display_width, int display_height) {
    const float scale = std::min(display_width / design_space.w, display_height / design_space.h);
    const int width = std::max(1, static_cast<int>(std::lround(design_space.w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(design_space.h * scale)));
    return {(display_width - width) / 2, (display_height - height) / 2, width, height};
}

painter::painter(renderer& target, font_library& fonts, int display_width, int display_height)
    : target_(target), fonts_(fonts), picture_(picture_area(display_width, display_height)) {
    target_.begin_frame(display_width, display_height);
    // Clears the bars before `set_view` narrows the clip to the picture.
    if (picture_.w != display_width || picture_.h != display_height) target_.clear(black);
    set_view({as_rect(picture_).corner(), picture_.w / design_space.w, picture_});
}

painter::~painter() {
    target_.end_frame();
}

// Scopes come through here both on entry and on exit. A change of clip ends the keeping because
// the stored corners carry no clip; a change of origin, scale or tint is already worked into them.
void painter::set_view(const view& next) {
    if (as_rect(next.clip) != as_rect(view_.clip)) {
        target_.set_clip(next.clip);
        stop_keeping();
    }
    view_ = next;
}

void painter::keep(kept_drawing& kept, std::span<const std::uint64_t> inputs,
                   const std::function<void()>& draw) {
    // Within another kept drawing, this one is part of that.
    if (keeping_) return draw();
    kept_drawing::made& before = *kept.made_;
    const int atlas_start = target_.atlas_starts();
    // The corners hold final display positions, colours and atlas places, so whatever went into
    // those must match, not just the inputs.
    if (before.whole && std::ranges::equal(before.inputs, inputs) && before.origin == view_.origin &&
        before.scale == view_.scale && before.clip == view_.clip && before.tint == view_.tint &&
        before.picture == picture_ && before.atlas_start == atlas_start) {
        target_.add_quads(before.corners);
        return;
    }
    // The room of the inputs and the corners is kept for the next time.
    before.inputs.assign(inputs.begin(), inputs.end());
    before.origin = view_.origin;
    before.scale = view_.scale;
    before.clip = view_.clip;
    before.tint = view_.tint;
    before.picture = picture_;
    before.atlas_start = atlas_start;
    // Set before `draw` runs, because `stop_keeping` clears it from within.
    before.whole = true;
    before.corners.clear();
    keeping_ = &kept;
    draw();
    keeping_ = nullptr;
    // Quads made before the atlas started over no longer show what they did.
    if (target_.atlas_starts() != atlas_start) before.whole = false;
    if (!before.whole) before.corners = {};
}

void painter::add_atlas_quad(const std::array<flat_vertex, 4>& corners) {
    add_atlas_quads(corners);
}

void painter::add_atlas_quads(std::span<const flat_vertex> corners) {
    target_.add_quads(corners);
    // Once `stop_keeping` has been called, quads still reach the renderer but are no longer
    // copied; `keep` drops those gathered so far.
    if (keeping_ && keeping_->made_->whole)
        keeping_->made_->corners.insert(keeping_->made_->corners.end(), corners.begin(), corners.end());
    if (remembering_) remembering_->insert(remembering_->end(), corners.begin(), corners.end());
}

void painter::stop_keeping() {
    if (keeping_) keeping_->made_->whole = false;
}

// Starts from the picture, not from the surrounding origin and scale, yet keeps the clip and tint.
// The scale follows the width alone, so the height is filled too only if `space` has the picture's
// proportions.
painter::scope painter::in_space(rect space) {
    return {*this, {as_rect(picture_).corner(), picture_.w / space.w, view_.clip, view_.tint}};
}

// Nests within the current view: from origin (100, 50) and scale 2, moving to (10, 5) with scale 3
// gives origin (120, 60) and scale 6.
painter::scope painter::moved(point origin, float scale) {
    return {*this, {on_display(origin), view_.scale * scale, view_.clip, view_.tint}};
}

painter::scope painter::clipped(rect area) {
    // Cutting against the current clip means that a nested clip can only narrow it. Both
    // rectangles lie on whole pixels, so the casts below lose nothing.
    const rect part = common_part(snapped(area), as_rect(view_.clip));
    const pixel_rect clip{static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.w),
                          static_cast<int>(part.h)};
    return {*this, {view_.origin, view_.scale, clip, view_.tint}};
}

painter::scope painter::tinted(color tint) {
    return {*this, {view_.origin, view_.scale, view_.clip, view_.tint.tinted(tint)}};
}

// Rounds the edges rather than the size, so that areas sharing an edge neither gap nor overlap:
// 10.4 to 12.6 becomes 10 to 13, and a neighbour from 12.6 also starts at 13.
rect painter::snapped(rect area) const {
    const point from = on_display(area.corner());
    const point to = on_display({area.right(), area.bottom()});
    const point corner{std::floor(from.x + 0.5f), std::floor(from.y + 0.5f)};
    return {corner.x, corner.y, std::floor(to.x + 0.5f) - corner.x, std::floor(to.y + 0.5f) - corner.y};
}

bool painter::within_clip(rect display_area) const {
    return !display_area.empty() && display_area.overlaps(as_rect(view_.clip));
}

bool painter::shows(rect area) const {
    return within_clip(snapped(area));
}

// At scale 1.5 a length of 2.4 gives 3.6 and so 4 pixels; a length of 0 still gives 1.
float painter::whole_pixels(float length) const {
    return std::max(1.0f, std::floor(length * view_.scale + 0.5f));
}

void painter::add_box(rect box, const texture_area& area, color fill) {
    const color shown = fill.tinted(view_.tint);
    // Leaving a box out does not spoil a kept drawing, since the clip and tint that decided it
    // must match before a replay.
    if (shown.a > 0 && within_clip(box)) add_atlas_quad(corners_of(box, area, shown, shown));
}

void painter::add_solid_box(rect box, color fill) {
    add_box(box, solid_area(target_), fill);
}

void painter::clear(color fill) {
    stop_keeping();
    target_.clear(fill);
}

void painter::fill_rect(rect area, color fill) {
    if (area.empty()) return;
    // A hairline must not vanish in a small window.
    const rect box = snapped(area);
    add_solid_box({box.x, box.y, std::max(box.w, 1.0f), std::max(box.h, 1.0f)}, fill);
}

// Has no minimum of one pixel as `fill_rect` has: an area that rounds to no width or height draws
// nothing.
void painter::fill_gradient(rect area, color top, color bottom) {
    if (!shows(area)) return;
    add_atlas_quad(
        corners_of(snapped(area), solid_area(target_), top.tinted(view_.tint), bottom.tinted(view_.tint)));
}

void painter::draw_image(const texture& picture, rect area, color tint) {
    draw_image(picture, {0, 0, picture.pixels().width(), picture.pixels().height()}, area, tint);
}

void painter::draw_image(const texture& picture, pixel_rect part, rect area, color tint) {
    const rect whole = as_rect({0, 0, picture.pixels().width(), picture.pixels().height()});
    const rect held = common_part(as_rect(part), whole);
    // A part or picture of no size ends here too, which keeps zero out of the divisions below.
    if (held.empty()) return;
    // The area shrinks with the part so that the picture keeps its scale: if 15 of 20 columns
    // exist, an area 100 wide is filled for 75.
    const rect box = snapped({area.x, area.y, area.w * held.w / part.w, area.h * held.h / part.h});
    if (!within_clip(box)) return;

    const texture_area uv{held.x / whole.w, held.y / whole.h, held.right() / whole.w,
                          held.bottom() / whole.h};
    const color shown = tint.tinted(view_.tint);
    // These quads use the picture's own texture and bypass `add_atlas_quads`. A picture outside
    // the clip has returned before this, so it leaves the drawing fit to keep.
    stop_keeping();
    target_.add_quad(picture, corners_of(box, uv, shown, shown));
}

void painter::draw_tile(const texture& sheet, int tile, rect area, color tint) {
    if (is_tile(tile)) draw_image(sheet, tile_area(tile), area, tint);
}

}  // namespace brackwind
