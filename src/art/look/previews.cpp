/*
 * Draws the picture of an object type and answers whether a touch lands on it, both from one row
 * of a constant table. The enum value is the row's index, and the row's form picks the branch that
 * draws it, marks it as selected or tests the touch. Rows with a half size of 0 are lines
 * described by their reach; the others are bodies centred on the origin. The drawing helpers work
 * about the origin at scale 1, so they rely on draw_preview having moved and scaled the painter
 * first.
 */
#include "art/look/previews.h"

#include <algorithm>
#include <cmath>

#include "art/look/icons.h"
#include "art/look/theme.h"
#include "platform/base/vectors.h"

namespace brackwind {
namespace {

enum class shape { token, cartridges, floor, wall, door, cracked_wall, cube, column, box };

// A row has either a half size above 0 or a reach other than (0, 0). Lines are told from bodies by
// `half_size` alone, so a line that was given one would be hit as a square and marked on top
// instead of beneath.
struct preview_look {
    shape form;
    color fill;
    float half_size = 0;  // of a token, cube, column or box
    point reach;          // of a wall, from its centre to one end
    icon symbol{};
};

constexpr color stone = color::hex(0xd8dce8);
constexpr color slate = color::hex(0x3a4c60);
constexpr color timber = color::hex(0xc89860);
constexpr float wall_thickness = 4;
constexpr float token_radius = 11;
constexpr point along_x{16, 0};
constexpr point along_y{0, 16};

constexpr preview_look token(icon symbol, color fill) {
    return {shape::token, fill, token_radius, {}, symbol};
}

// In the order of `preview`.
constexpr preview_look looks[] = {
    token(icon::account, theme::green),
    token(icon::pine_tree, color::hex(0xa4c85a)),
    token(icon::sword, color::hex(0xffa040)),
    {shape::cartridges, color::hex(0xe0c890), token_radius},
    token(icon::heart, theme::pink),
    token(icon::key_variant, theme::amber),
    token(icon::diamond, theme::teal),
    token(icon::flag, theme::blue),
    token(icon::logout, color::hex(0x8c9cff)),
    token(icon::login, color::hex(0xc4ccff)),
    token(icon::toggle_switch, color::hex(0xe8f070)),
    token(icon::emoticon_devil, theme::red),
    token(icon::ghost, theme::violet),
    {shape::floor, slate, 16},
    {shape::wall, stone, 0, along_x},
    {shape::wall, stone, 0, {16, -16}},
    {shape::wall, stone, 0, along_y},
    {shape::wall, stone, 0, {16, 16}},
    {shape::cube, stone, 16},
    {shape::cube, stone, 8},
    {shape::cube, stone, 4},
    {shape::column, stone, 16},
    {shape::column, stone, 8},
    {shape::column, stone, 4},
    {shape::box, timber, 16},
    {shape::box, timber, 8},
    {shape::box, timber, 4},
    {shape::door, theme::amber, 0, along_x},
    {shape::door, theme::amber, 0, along_y},
    {shape::cracked_wall, theme::orange, 0, along_x},
    {shape::cracked_wall, theme::orange, 0, along_y},
    token(icon::cube_outline, color::hex(0x9adcff)),
};

// The index is not checked, so a value added to `preview` needs its row at the same place in
// `looks`.
const preview_look& look_of(preview picture) {
    return looks[static_cast<int>(picture)];
}

// The stretch of a wall from share `from` to share `to` of its reach, -1 to 1.
void draw_bar(painter& paint, point reach, float from, float to, float thickness, color fill) {
    paint.draw_line(reach * from, reach * to, thickness, fill);
}

// Upright: the bullet, the case and its rim.
void draw_cartridge(painter& paint, float x) {
    // y grows downwards, so the tip is at -7. Half a unit stays bare between bullet, case and rim,
    // which keeps the three apart although they share one colour.
    const point bullet[] = {
        {x - 1.5f, -2.5f}, {x - 1.2f, -4.8f}, {x, -7}, {x + 1.2f, -4.8f}, {x + 1.5f, -2.5f}};
    paint.fill_polygon(bullet, theme::ink);
    paint.fill_rect({x - 1.5f, -2, 3, 6.5f}, theme::ink);
    paint.fill_rect({x - 1.5f, 5, 3, 1}, theme::ink);
}

void draw_selection(painter& paint, const preview_look& look) {
    const float reach = look.half_size + 2;
    switch (look.form) {
    case shape::token:
    case shape::cartridges:
    case shape::column: return paint.stroke_circle({}, reach + 0.5f, 1.5f, theme::amber);
    case shape::floor: return paint.stroke_rect(rect::around({}, 32, 32), 1.5f, theme::amber);
    case shape::cube:
    case shape::box: return paint.stroke_rect(rect::around({}, 2 * reach, 2 * reach), 1.5f, theme::amber);
    default:
        // Walls, doors and cracked walls come here, before their own bars are drawn. Thicknesses
        // of 9, 6 and then 4 leave 1.5 of amber and 1 of ink showing along each side.
        draw_bar(paint, look.reach, -1.1f, 1.1f, wall_thickness + 5, theme::amber);
        draw_bar(paint, look.reach, -1.02f, 1.02f, wall_thickness + 2, theme::ink);
    }
}

void draw_shape(painter& paint, const preview_look& look) {
    const rect square = rect::around({}, 2 * look.half_size, 2 * look.half_size);
    const color inside = look.fill.mixed(theme::ink, 0.45f);
    switch (look.form) {
    case shape::token:
        paint.fill_circle({}, look.half_size, look.fill);
        return draw_icon(paint, look.symbol, {}, 14, theme::ink);
    case shape::cartridges:
        paint.fill_circle({}, look.half_size, look.fill);
        for (const float x : {-4.5f, 0.0f, 4.5f}) draw_cartridge(paint, x);
        return;
    case shape::floor: return paint.fill_rect(square.inset(0.5f), look.fill);
    case shape::wall: return draw_bar(paint, look.reach, -0.98f, 0.98f, wall_thickness, look.fill);
    case shape::door:
        draw_bar(paint, look.reach, -0.98f, 0.98f, wall_thickness, look.fill);
        return draw_bar(paint, look.reach, 0.45f, 0.65f, 1.5f, theme::ink);
    case shape::cracked_wall:
        // Pieces 0.56 long start 0.7 apart, which leaves gaps of 0.14: the first ends at -0.42 and
        // the second starts at -0.28.
        for (const float from : {-0.98f, -0.28f, 0.42f})
            draw_bar(paint, look.reach, from, from + 0.56f, wall_thickness, look.fill);
        return;
    case shape::column:
        paint.fill_circle({}, look.half_size, look.fill);
        return paint.fill_circle({}, look.half_size - 2, inside);
    case shape::cube:
    case shape::box:
        paint.stroke_rect(square, 2, look.fill);
        paint.fill_rect(square.inset(2), inside);
        if (look.form == shape::cube) return;
        // The two signs give the two diagonals. They stop one unit short of the corners, at 15 for
        // a half size of 16.
        for (const float side : {-1.0f, 1.0f})
            draw_bar(paint, point{1, side} * (look.half_size - 1), -1, 1, 1.5f, look.fill);
    }
}

}  // namespace

void draw_preview(painter& paint, preview picture, point centre, float scale, bool selected) {
    // The square is wider than the 32 of a preview because a selection reaches past it: the ring
    // round a full column has a radius of 18.5, so it is 37 across before its stroke counts.
    if (!paint.shows(rect::around(centre, 40 * scale, 40 * scale))) return;
    const auto placed = paint.moved(centre, scale);
    const preview_look& look = look_of(picture);
    const bool is_line = look.half_size == 0;
    // The mark of a line is a wider bar that would hide the line, so it has to go first. The ring
    // or frame of a body goes on top.
    if (selected && is_line) draw_selection(paint, look);
    draw_shape(paint, look);
    if (selected && !is_line) draw_selection(paint, look);
}

bool preview_holds(preview picture, point offset) {
    constexpr float least_reach = 7;
    const preview_look& look = look_of(picture);
    const float reach = std::max(look.half_size, least_reach);
    if (look.form == shape::token || look.form == shape::cartridges || look.form == shape::column)
        return std::hypot(offset.x, offset.y) <= reach;
    if (look.half_size > 0) return rect::around({}, 2 * reach, 2 * reach).contains(offset);

    const float length = std::hypot(look.reach.x, look.reach.y);
    // Splits the offset into its parts along and across the line. For a reach of (16, 0), a touch
    // at (10, 6) has 10 along and 6 across and hits; (10, 8) is more than 7 across and misses.
    // Only lines get this far, and their reach is never zero, so the division holds.
    const float along = dot(offset, look.reach) / length;
    const float across = (offset.x * look.reach.y - offset.y * look.reach.x) / length;
    return std::abs(along) <= length && std::abs(across) <= least_reach;
}

}  // namespace brackwind
