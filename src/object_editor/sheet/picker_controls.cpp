/*
 * Equips property rows whose value is chosen on another screen: the parts paint the present value
 * and, when tapped, open the matching picker. The value is read when the row is built or two
 * frames later, and not again, so a change has to come with a rebuilt screen; the clear buttons
 * restart it themselves. Tiles, pictures and the names of models and songs come late, through a
 * value that the row's delayed task shares with the painting.
 */
#include "object_editor/sheet/picker_controls.h"

#include <memory>

#include "core/project/frame_list.h"
#include "platform/images/image_file.h"

namespace brackwind {
namespace {

constexpr rect sprite_area = rect::between(495, 1, 695, 86);
constexpr rect image_area = rect::between(495, 1, 720, 86);
constexpr rect image_name_area = rect::between(240, 1, 483, 86);
constexpr rect clear_area = rect::between(824, 30, 924, 51);
constexpr rect model_area = rect::between(488, 0, 940, 55);
constexpr rect pick_area = rect::between(482, 2, 942, 55);
// Slot 2 starts at 495 + 2 * 74 = 643 and its field is 64 wide, which leaves 10 before slot 3 at
// 717.
constexpr float slot_pitch = 74;
constexpr int preview_width = 105;
constexpr int preview_height = 72;

// Pictures and looked-up names appear two frames after the sheet; until then the value is `before`.
template <class value_type, class function>
std::shared_ptr<const value_type> read_late(property_control& row, value_type before, function read) {
    // The painting and the delayed task share ownership, so the task's result reaches a painting
    // that was made before it.
    const auto value = std::make_shared<value_type>(std::move(before));
    row.after(2, [value, read] { *value = read(); });
    return value;
}

void add_clear_button(property_control& row, rect area, const property_value& cleared) {
    // Whether the value is clear is settled here, when the row is built; the restart after the
    // write builds the row anew and so dims the button. A dimmed button still acts, and writes the
    // same value again.
    const auto painting = [is_clear = row.record().value == cleared](painter& paint, rect place, bool held) {
        draw_button(paint, place.inset(0, -1), {.caption = "CLEAR", .text_size = 14},
                    {.held = held, .dimmed = is_clear});
    };
    row.add_part(area, painting, [&row, cleared] {
        row.write(cleared);
        row.stage().restart_screen();
    });
}

void draw_picture_field(painter& paint, rect area, bool is_empty, bool held) {
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::ink, held));
    if (is_empty) draw_icon(paint, icon::plus, area.centre(), 28, theme::raised);
}

// `field` is the dark place on which the tile is shown, `size` wide.
void add_tile_part(property_control& row, rect area, rect field, float size, int tile,
                   std::optional<int> frame_slot) {
    // The plus sign goes by `tile` itself and not by the late `shown`, so a filled field shows no
    // plus while its tile is awaited.
    const auto shown = read_late(row, no_tile, [tile] { return tile; });
    const auto painting = [&sheet = row.app.project_store.texture_sprite, field, size, tile, shown](
                              painter& paint, rect, bool held) {
        draw_picture_field(paint, field, tile < 0, held);
        paint.draw_tile(sheet, *shown, rect::around(field.centre(), size, size));
    };
    row.add_part(area, painting,
                 [&row, frame_slot] { row.open_picker(room::room_sprite_select, frame_slot); });
}

// A name that is not a plain file name, or an image that does not load, gives an empty surface.
// The image is stretched to 105 by 72 whatever its proportions.
surface load_preview(graphics_memory& graphics, const path& folder, std::string_view file_name) {
    const auto name = plain_file_name::from(file_name);
    const auto loaded = name ? load_image(folder / *name) : std::nullopt;
    if (!loaded) return {};
    return graphics.make_surface(loaded->stretched(preview_width, preview_height), sampling::smooth);
}

// `text` is called anew at each painting, by which a name that is read late comes to be seen.
void add_named_choice(property_control& row, rect area, room picker, std::function<std::string()> text,
                      const text_style& style = theme::row) {
    row.add_caption();
    const auto painting = [text = std::move(text), style](painter& paint, rect, bool held) {
        draw_value_field(paint, model_area, text(), held, field_symbol::at_right, style);
        draw_icon(paint, icon::chevron_right, {model_area.right() - 22, model_area.centre().y}, 26,
                  theme::grey);
    };
    row.add_part(area, painting, [&row, picker] { row.open_picker(picker); });
}

}  // namespace

void equip_sprite(property_control& row) {
    row.add_caption();
    add_tile_part(row, sprite_area, {495, 3, 200, 80}, 2.5f * tile_size, row.record().value.whole(),
                  std::nullopt);
    add_clear_button(row, clear_area, no_tile);
}

void equip_image(property_control& row) {
    row.add_caption();
    const std::string file_name = row.record().value.text();
    const auto preview = read_late(row, surface(), [&row, file_name] {
        return load_preview(row.stage().device().graphics, row.app.project_store.folder, file_name);
    });
    const auto painting = [preview, file_name](painter& paint, rect area, bool held) {
        const rect field{area.x, 3, area.w, 80};
        draw_picture_field(paint, field, file_name.empty(), held);
        paint.draw_image(preview->picture(), rect::around(field.centre(), preview_width, preview_height));
    };
    // The name stands before the field, where the caption leaves room, so that neither cuts the other.
    row.add_part(image_name_area, [file_name](painter& paint, rect area, bool) {
        paint.draw_label(file_name, area, theme::note.aligned(align::end, align::centre));
    });
    row.add_part(image_area, painting, [&row] { row.open_picker(room::room_image_select); });
    add_clear_button(row, clear_area, "");
}

void equip_frame_list(property_control& row) {
    row.add_caption();
    const frame_list frames = read_frame_list(row.record().value.text());
    for (int slot = 0; slot < std::ssize(frames); ++slot) {
        const float left = 495 + slot_pitch * slot;
        add_tile_part(row, rect::between(left, 8, left + 63, 71), {left, 8, 64, 64}, 2 * tile_size,
                      frames[slot], slot);
        // Each button holds the text of the whole list with its own slot emptied. The restart
        // after a clear matters here: without it the other buttons would still hold, and write
        // back, the tile just cleared.
        frame_list cleared = frames;
        cleared[slot] = no_tile;
        add_clear_button(row, rect::between(left, 74, left + 63, 93), frame_list_text(cleared));
    }
}

void equip_model(property_control& row) {
    const auto name = read_late<std::string>(row, "SELECT...", [&row] {
        const class_model* model = row.app.project_store.find_model(row.record().value.text());
        return model ? model->name : "SELECT...";
    });
    add_named_choice(row, model_area, room::room_model_select, [name] { return *name; });
}

void equip_song(property_control& row) {
    // The field is blank until the lookup, so NONE does not flash up for a song that is merely not
    // looked up yet.
    const auto name = read_late<std::string>(row, "", [&row] {
        const class_song* song = row.app.project_store.find_song(row.record().value.text());
        return song ? song->name : "NONE";
    });
    add_named_choice(row, pick_area, room::room_song_select, [name] { return *name; });
}

void equip_sound(property_control& row) {
    // The painting keeps a reference to the table's entry, so the entry must outlive the row.
    const sound& chosen = row.app.system_tables.sound_in_row(row.record().value.whole());
    add_named_choice(row, pick_area, room::room_sound_select, [&chosen] { return chosen.name; });
}

void equip_font(property_control& row) {
    const system_font& font = system_font_in_row(row.record().value.whole());
    // The name is written in the font itself; the style points to the font's face, which must stay
    // in place while the row is painted.
    add_named_choice(row, pick_area, room::room_font_select, [&font] { return std::string(font.name); },
                     {&font.face, theme::row.size});
}

void equip_color(property_control& row) {
    row.add_caption();
    // The value is an index into the palette. The colour is copied, so a later change of the
    // palette shows when the row is built again.
    const color fill = row.app.project_store.palette[row.record().value.whole()];
    const auto painting = [fill](painter& paint, rect, bool held) {
        constexpr rect bar = rect::spanning(500, 5, 931, 50);
        paint.fill_round_rect(bar.inset(-2), theme::corner, held ? white : theme::raised);
        paint.fill_round_rect(bar, theme::corner - 2, fill);
    };
    row.add_part(pick_area, painting, [&row] { row.open_picker(room::room_color_select); });
}

}  // namespace brackwind
