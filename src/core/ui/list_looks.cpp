/*
 * Draws the cards, icons and texts of list rows and cells, and builds painting callbacks for the
 * entries of a drag_list. In draw_row the card goes down first, then the icon and the texts over
 * it. Coordinates inside a row are offsets from the area it is given, so its parts keep together
 * wherever that area lies.
 */
#include "core/ui/list_looks.h"

#include "core/storage/project_files.h"
#include "platform/images/image_file.h"

namespace brackwind {

void draw_choice_card(painter& paint, rect area, button_state state) {
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, state.held));
    if (state.selected) paint.stroke_round_rect(area, theme::corner, 3, theme::amber);
}

drag_list::entry_painting named_cell(icon symbol, color accent, std::string name, bool selected) {
    // The painting runs after this function has returned, so it holds copies of everything,
    // `selected` included; a changed selection needs a new painting.
    return [=, name = std::move(name)](painter& paint, rect area, bool held) {
        draw_choice_card(paint, area, {held, selected});
        draw_badge(paint, symbol, {area.centre().x, area.y + 34}, 25, accent);
        paint.draw_label(name, {area.x + 6, area.bottom() - 30, area.w - 12, 24}, theme::caption.centred());
    };
}

surface load_row_icon(graphics_memory& graphics, const path& file) {
    // A failed load goes on as an empty image, so the caller gets a surface in either case.
    return graphics.make_surface(
        load_image(file, most_icon_pixels).value_or(image()).cropped({0, 0, 50, 50}));
}

void draw_row_card(painter& paint, rect area, bool held) {
    // Only the left edge is held back to the gap; the width shrinks by the same amount, so the
    // right edge stays at area.right().
    const float left = std::max(area.x, theme::gap);
    paint.fill_round_rect({left, area.y, area.right() - left, area.h}, theme::corner,
                          theme::pressed(theme::card, held));
}

void draw_row_icon(painter& paint, rect place, const surface& icon) {
    paint.fill_rect(place, theme::ink);
    paint.draw_image(icon.picture(), {0, 0, tile_size, tile_size}, place);
}

void draw_row_texts(painter& paint, rect area, std::string_view title, std::string_view note,
                    float text_room) {
    // For an area at x 0 that is 800 wide, a text_room of 16 leaves x 100 to 784 for the texts.
    const rect texts{area.x + 100, area.y, area.w - 100 - text_room, area.h};
    paint.draw_label(title, {texts.x, area.y + 5, texts.w, 52}, theme::row.sized(26));
    paint.draw_label(note, {texts.x, area.y + 50, texts.w, 32}, theme::note);
}

void draw_row(painter& paint, rect area, const row_content& content, bool held, float text_room) {
    constexpr float icon_side = 2.4f * tile_size;
    draw_row_card(paint, area, held);
    draw_row_icon(paint, {area.x + 15, area.y + 12, icon_side, icon_side}, content.icon);
    draw_row_texts(paint, area, content.title, content.note, text_room);
}

list_entry& add_row_delete_button(drag_list& list, std::string name, float top, action on_tap) {
    const auto painting = [](painter& paint, rect area, bool held) {
        paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
        draw_button(paint, area, {"Delete", icon::delete_, button_style::bare, theme::red, true});
    };
    return list.add_entry(std::move(name), {860, top, 90, row_height}, least_row_top, painting,
                          std::move(on_tap));
}

}  // namespace brackwind
