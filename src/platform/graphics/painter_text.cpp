// The painter's texts: each glyph is rasterised once for a size and stamped from the atlas.
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/base/text.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_memo.h"

namespace brackwind {
namespace {

// Larger glyphs are enlarged from this size.
constexpr float largest_rasterised_size = 320;
// A glyph has a stamp for each quarter of a pixel at which it may start, which keeps small texts evenly
// spaced.
constexpr int shifts_per_pixel = 4;
// A symbol font's square reaches this share of its side above the baseline.
constexpr float symbol_ascent = 0.875f;

// The share of a text's width or height that lies before its anchor.
float share_before(align alignment) {
    return alignment == align::start ? 0 : alignment == align::centre ? 0.5f : 1;
}

point anchor_in(rect area, const text_style& style) {
    return {area.x + area.w * share_before(style.across), area.y + area.h * share_before(style.down)};
}

// Scales the box about the pivot: with the pivot at 20 and a stretch of 2, a left edge at 30 moves
// to 40. A stretch of 1 adds exactly 0, so unstretched glyphs stay on their pixels.
rect stretched(rect box, point pivot, point stretch) {
    return {box.x + (box.x - pivot.x) * (stretch.x - 1), box.y + (box.y - pivot.y) * (stretch.y - 1),
            box.w * stretch.x, box.h * stretch.y};
}

}  // namespace

// `pen` is on the baseline and `pivot` is the anchor, both in display pixels, while the style's
// size is still to be scaled by the view.
void painter::add_text_line(std::u32string_view line, point pen, const text_style& style, point pivot,
                            point stretch) {
    const float size = style.size * view_.scale;
    if (!within_clip({static_cast<float>(view_.clip.x), pen.y - 1.5f * size, 1, 2.5f * size})) return;

    if (style.across != align::start) {
        float width = 0;
        for (const char32_t character : line)
            width += fonts_.find_glyph(*style.face, character).advance * size;
        pen.x -= width * share_before(style.across);
    }
    if (style.face->symbols) pen.x = std::round(pen.x);

    // Sizes are rounded to half pixels so that near ones share stamps: 13.3 is rasterised as 13.5.
    // The advances still use the exact size.
    const auto half_pixels =
        static_cast<std::uint64_t>(std::lround(std::min(size, largest_rasterised_size) * 2));
    const float enlargement = std::max(1.0f, size / largest_rasterised_size);
    for (const char32_t character : line) {
        const glyph& shape = fonts_.find_glyph(*style.face, character);
        // The pen moves on before anything is skipped, so spaces and glyphs outside the clip still
        // take up their width.
        const float x = std::exchange(pen.x, pen.x + shape.advance * size);
        if (character <= U' ' || !within_clip({x - size, static_cast<float>(view_.clip.y), 3 * size, 1}))
            continue;

        const float left = std::floor(x);
        // At x = 10.6 the glyph is placed from pixel 10 with shift 2. From 64 pixels up the shift
        // is 0, and one stamp serves every start.
        const auto shift = static_cast<std::uint64_t>(size < 64 ? (x - left) * shifts_per_pixel : 0);
        // The size is at most 640 half pixels, so with the shift it stays below bit 16, where the
        // glyph's index begins. Size 12 with shift 2 fills the low bits with 24 << 3 | 2 = 194.
        const std::uint64_t key =
            std::uint64_t(shape.face) << 48 | std::uint64_t{shape.index} << 16 | half_pixels << 3 | shift;
        const auto rasterise = [&] {
            return fonts_.rasterise(shape, half_pixels / 2.0f, static_cast<float>(shift) / shifts_per_pixel);
        };
        const auto [place, area] = target_.find_stamp(key, std::cref(rasterise));
        const rect box{left + place.x * enlargement, pen.y + place.y * enlargement, place.w * enlargement,
                       place.h * enlargement};
        add_box(stretched(box, pivot, stretch), area, style.ink);
    }
}

// Calls must not be nested: the inner one would clear `remembering_` while the outer one is still
// gathering.
void painter::remembered(text_kind kind, std::string_view text, rect place, const text_style& style,
                         point stretch, const std::function<void()>& make) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const auto face = reinterpret_cast<std::uintptr_t>(style.face);
    // Everything that the quads depend on besides the text must be listed, or quads made for
    // another setting would be drawn. The kind tells a label from a paragraph with the same text
    // and area, since one is shortened and the other wrapped.
    const text_setting setting{static_cast<std::uint32_t>(kind),
                               bits(place.x),
                               bits(place.y),
                               bits(place.w),
                               bits(place.h),
                               bits(stretch.x),
                               bits(stretch.y),
                               static_cast<std::uint32_t>(face),
                               static_cast<std::uint32_t>(std::uint64_t{face} >> 32),
                               bits(style.size),
                               std::bit_cast<std::uint32_t>(style.ink),
                               static_cast<std::uint32_t>(style.across),
                               static_cast<std::uint32_t>(style.down),
                               bits(view_.origin.x),
                               bits(view_.origin.y),
                               bits(view_.scale),
                               static_cast<std::uint32_t>(view_.clip.x),
                               static_cast<std::uint32_t>(view_.clip.y),
                               static_cast<std::uint32_t>(view_.clip.w),
                               static_cast<std::uint32_t>(view_.clip.h),
                               std::bit_cast<std::uint32_t>(view_.tint)};
    text_memo& memo = target_.texts();
    if (const std::vector<flat_vertex>* corners = memo.find(text, setting)) return add_atlas_quads(*corners);

    std::vector<flat_vertex> made;
    // Making the text may fill the atlas, which then drops its stamps and starts to reuse their
    // space. Comparing the count before and after reveals it.
    const int atlas_start = target_.atlas_starts();
    remembering_ = &made;
    make();
    remembering_ = nullptr;
    // Stamps found before the atlas started over are gone.
    if (target_.atlas_starts() == atlas_start) memo.keep(text, setting, made);
}

void painter::draw_text(std::string_view text, point anchor, const text_style& style, point stretch) {
    remembered(text_kind::text, text, {anchor.x, anchor.y, 0, 0}, style, stretch,
               [&] { lay_out_text(text, anchor, style, stretch); });
}

void painter::lay_out_text(std::string_view text, point anchor, const text_style& style, point stretch) {
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(style.size * view_.scale >= 1)) return;
    const auto lines = split(text, '\n');
    // How far the baseline lies below the middle of a line. Capitals are centred by half their
    // height; a symbol of size 16 has its baseline 6 below.
    const float above_middle =
        style.face->symbols ? style.size * (symbol_ascent - 0.5f) : style.capital_height() / 2;
    // The middle of the first line. Three centred lines start at 0.5 - 1.5 = -1 line height, which
    // puts the second on the anchor.
    float middle = anchor.y + style.line_height() * (0.5f - lines.size() * share_before(style.down));
    for (const std::string_view line : lines) {
        const point pen = on_display({anchor.x, middle + above_middle});
        // The baseline is rounded to a whole pixel; x keeps its fraction, from which add_text_line
        // picks the shift.
        add_text_line(decode_utf8(line), {pen.x, std::round(pen.y)}, style, on_display(anchor), stretch);
        middle += style.line_height();
    }
}

void painter::draw_label(std::string_view text, rect area, const text_style& style) {
    if (!shows(area)) return;
    remembered(text_kind::label, text, area, style, {1, 1}, [&] {
        // A label is centred vertically whatever `style.down` says.
        const text_style midway = style.aligned(style.across, align::centre);
        lay_out_text(fonts_.shortened(text, style, area.w), anchor_in(area, midway), midway, {1, 1});
    });
}

void painter::draw_paragraph(std::string_view text, rect area, const text_style& style) {
    remembered(text_kind::paragraph, text, area, style, {1, 1}, [&] {
        // Wrapping happens inside the callback, so a remembered paragraph is not wrapped again.
        lay_out_text(fonts_.wrapped(text, style, area.w), anchor_in(area, style), style, {1, 1});
    });
}

float painter::text_width(std::string_view text, const text_style& style) const {
    return fonts_.text_width(text, style);
}

}  // namespace brackwind
