// The pickers of sounds, fonts, songs and models.
#include "core/ui/depths.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/picture.h"
#include "object_editor/object_screens.h"
#include "object_editor/pickers/calling_record.h"

namespace brackwind {
namespace {

// Three columns of 262 at a pitch of 270 end at 10 + 540 + 262 = 812, which keeps clear of the
// side panel at 844.
constexpr grid_layout sound_layout{{10, 10}, {270, 100}, 3, {262, 92}};
// With a single column the horizontal pitch is never needed, hence the 0.
constexpr grid_layout font_layout{{10, 10}, {0, 100}, 1, {818, 92}};
constexpr grid_layout song_layout{{10, 10}, named_cell_layout.pitch, 5, named_cell_layout.cell_size};
constexpr rect side_panel{844, 0, 116, 640};

// `title` is a view, and the painting keeps a copy of the view alone. The text must therefore last
// as long as the screen does, as the literals passed below do.
struct side_panel_look {
    icon symbol;
    color accent;
    std::string_view title;
};

// For the pickers whose cells run from the top of the screen: the title and the way back stand at the side.
drag_list& add_headless_list(stage& stage, app_state& app, const std::string& stem, const grid_layout& layout,
                             int cells, float& memory, side_panel_look look) {
    // Rounds up, so that a row that is only partly filled still counts: 7 cells in 3 columns give
    // (7 + 2) / 3 = 3 rows, and 6 cells give 2.
    const int rows = (cells + layout.columns - 1) / layout.columns;
    auto& list =
        stage.add<drag_list>(stem + "_main", app.touch_state, design_space.h - layout.pitch.y * rows,
                             drag_list_options{.memory = &memory, .window = {0, 0, side_panel.x - 2, 640}});
    // `look` is a parameter and gone after the return, so it is captured by value.
    const auto painting = [look](painter& paint) {
        const float middle = side_panel.centre().x;
        paint.fill_rect(side_panel, theme::panel);
        draw_badge(paint, look.symbol, {middle, 128}, 32, look.accent);
        paint.draw_text(look.title, {middle, 172},
                        theme::caption.sized(18).aligned(align::centre, align::start));
    };
    stage.add<picture>("side_panel", painting, depth_of::header);
    // The calling_record here is a temporary. That works because cancelling() copies it into the
    // action that it returns.
    stage
        .add<button>("btn_" + stem + "_back", rect{852, theme::gap, 100, 48},
                     button_look{.symbol = icon::arrow_left}, calling_record(stage, app).cancelling())
        .at_depth(depth_of::header_control)
        .also_on_back_key();
    return list;
}

// Keeps a reference to the sound, so the sound table must outlive the list. The note and the
// selection are settled once, when the cell is built.
drag_list::entry_painting sound_cell(const sound& shown, int row, bool selected) {
    return [&shown, selected, note = effect_description(row)](painter& paint, rect area, bool held) {
        draw_choice_card(paint, area, {held, selected});
        // Without a note the name stands alone in the middle of the 92 units: (92 - 28) / 2 = 32.
        // With a note the name runs from 19 to 47 and the note from 47 to 75.
        const rect line{area.x + 16, area.y + (note.empty() ? 32 : 19), 190, 28};
        paint.draw_label(shown.name, line, theme::strong.colored(selected ? theme::amber : white));
        paint.draw_label(note, line.moved({0, 28}), theme::note);
    };
}

// The name is set in the interface's own style, so that it stays readable, and the sample below it
// in the face of the font on offer.
drag_list::entry_painting font_cell(const system_font& font, bool selected) {
    return [&font, selected](painter& paint, rect area, bool held) {
        draw_choice_card(paint, area, {held, selected});
        paint.draw_label(font.name, {area.x + 16, area.y + 8, area.w - 32, 20},
                         theme::caption.sized(14).colored(selected ? theme::amber : theme::grey));
        paint.draw_label("the brown fox jumped over the lazy dog",
                         {area.x + 16, area.y + 28, area.w - 32, 52}, {&font.face, game_text_size});
    };
}

}  // namespace

void build_sound_picker(stage& stage, app_state& app) {
    const calling_record call(stage, app);
    const auto& sounds = app.system_tables.system_sounds;
    // The cells below find the selected sound by comparing addresses, so this must refer to an
    // entry of the table and not to a copy.
    const sound& current = app.system_tables.sound_in_row(call.value().whole());
    auto& list = add_headless_list(stage, app, "sound_select", sound_layout, static_cast<int>(sounds.size()),
                                   app.scroll_memory.sound_select_last_scroll,
                                   {icon::volume_high, theme::teal, "CHOOSE\nA SOUND"});
    for (int row = 0; row < std::ssize(sounds); ++row) {
        const sound& each = sounds[row];
        const rect cell = sound_layout.cell(row);
        // The row number itself becomes the property's value, so the order of the sound table is
        // part of what projects store.
        list.add_entry("sound_select_button", cell, any_top, sound_cell(each, row, &each == &current),
                       [call, row] { call.pick(row); });
        // Row 0 is shown as silent: its play button is dimmed, though it is still added like the
        // others.
        const auto play_look = [silent = row == 0](painter& paint, rect area, bool held) {
            draw_button(paint, area, {.symbol = icon::play, .style = button_style::quiet},
                        {.held = held, .dimmed = silent});
        };
        // Lies on the choice cell, at x 210 to 257 of its 262 units, and is added after it.
        // Capturing by reference is enough here, because `each` refers to the table entry and not
        // to a loop local. `row` is a local, so the action above copies it.
        list.add_entry("sound_select_button_play", {cell.x + 210, cell.y + 5, 47, 82}, any_top, play_look,
                       [&] { snd(stage.device().audio, app.game_run_state, each); });
    }
}

void build_font_picker(stage& stage, app_state& app) {
    const calling_record call(stage, app);
    const system_font& current = system_font_in_row(call.value().whole());
    auto& list = add_headless_list(stage, app, "font_select", font_layout, std::ssize(system_fonts),
                                   app.scroll_memory.font_select_last_scroll,
                                   {icon::format_size, theme::violet, "CHOOSE\nA FONT"});
    for (int row = 0; row < std::ssize(system_fonts); ++row) {
        const system_font& each = system_fonts[row];
        // As with sounds, the row number is stored, and the selected font is found by its address
        // in `system_fonts`.
        list.add_entry("font_select_button", font_layout.cell(row), any_top,
                       font_cell(each, &each == &current), [call, row] { call.pick(row); });
    }
}

void build_song_picker(stage& stage, app_state& app) {
    const calling_record call(stage, app);
    const project_store& store = app.project_store;
    // Null when no song has the stored UID, for example after NONE was chosen. The NONE cell is
    // then the one marked as selected.
    const class_song* current = store.find_song(call.value().text());
    // The additional cell is NONE, which is there even in a project without songs.
    auto& list = add_headless_list(
        stage, app, "song_select", song_layout, static_cast<int>(store.songs.size()) + 1,
        app.scroll_memory.song_select_last_scroll, {icon::music_note, theme::pink, "CHOOSE\nA SONG"});
    int cells = 0;
    // A null song stands for NONE. The counter gives out the places in the order of the calls, and
    // `song` is copied into the action because this call has ended by the time of the tap.
    const auto add_cell = [&](class_song* song) {
        const auto look = song ? named_cell(icon::music_note, theme::pink, song->name, song == current)
                               : named_cell(icon::music_note_off, theme::grey, "NONE", !current);
        list.add_entry("song_select_button", song_layout.cell(cells++), any_top, look, [&app, call, song] {
            // Set before pick(), which leaves the screen. For NONE the current song becomes null
            // and the record gets "-1".
            app.editor_selection.current_song = song;
            call.pick(song ? song->UID.text() : "-1");
        });
    };
    add_cell(nullptr);
    for (const auto& song : store.songs) add_cell(song.get());
    // The NONE cell means that the list is never empty, so the note is added as a picture of its
    // own and not through the list's `empty_note`.
    if (!store.songs.empty()) return;
    stage.add<picture>("empty_note", [](painter& paint) {
        paint.draw_text("The songs that you compose under Songs will be offered here.",
                        {side_panel.x / 2, side_panel.centre().y}, theme::row.colored(theme::grey).centred());
    });
}

void build_model_picker(stage& stage, app_state& app) {
    const calling_record call(stage, app);
    const auto& models = app.project_store.models;
    // The scroll position is kept in `model_manager_last_scroll`, not in a field of this picker's
    // own.
    auto& list = stage.add<drag_list>(
        "model_select_main", app.touch_state,
        list_height - named_cell_layout.content_height(static_cast<int>(models.size())),
        drag_list_options{.memory = &app.scroll_memory.model_manager_last_scroll,
                          .empty_note = "The models that you build under Models will be offered here."});
    for (int number = 0; const auto& model : models) {
        // Compared by UID text. If the stored value matches no model, no cell is marked, and
        // unlike the songs there is no cell for choosing none.
        const bool selected = model->UID.text() == call.value().text();
        // `&model = *model` binds to the model itself and not to the loop variable, which is gone
        // when the cell is tapped.
        list.add_entry("model_select_button", named_cell_layout.cell(number++), any_top,
                       named_cell(icon::cube_outline, theme::blue, model->name, selected),
                       [&app, call, &model = *model] {
                           app.editor_selection.current_model = model;
                           call.pick(model.UID.text());
                       });
    }
    stage.add<header_bar>("CHOOSE A MODEL").back("btn_model_select_back", call.cancelling());
}

}  // namespace brackwind
