// The composer's row of instruments and its piano.
#include "song_maker/composer_layout.h"
#include "song_maker/composer_panels.h"

namespace brackwind {
namespace {

namespace layout = composer_layout;

constexpr color ivory = color::hex(0xececf4);
constexpr color ebony = color::hex(0x111118);
constexpr float key_corner = 5;

// Plays the selected instrument, whatever the sound switch says.
void song_maker_synth(stage& stage, const app_state& app, int note) {
    if (const auto instrument = app.song_maker_state.song_maker_sound)
        stage.device().audio.play(app.system_tables.instrument(*instrument),
                                  song_maker_note_frequences[note]);
}

void add_instruments(stage& stage, app_state& app) {
    auto& selected = app.song_maker_state.song_maker_sound;
    for (int number = 0; number < instrument_count; ++number) {
        stage.add<painted_button>(
            "song_maker_instrument", layout::instrument(number),
            [&selected, number](painter& paint, rect area, bool held) {
                if (selected == number)
                    paint.stroke_round_rect(area.inset(-4), theme::corner + 4, 3, theme::amber);
                draw_instrument_box(paint, area, number, std::to_string(number + 1), held);
            },
            [&, number] {
                selected = number;
                song_maker_synth(stage, app, 0);
            });
    }
    stage
        .add<button>("song_maker_silence", layout::silence, button_look{.symbol = icon::eraser},
                     [&selected] { selected.reset(); })
        .selected_when([&selected] { return !selected; });
}

// A key is square at its back end and round at its front.
void fill_key(painter& paint, rect area, color face) {
    paint.fill_rect({area.x, area.y, area.w, key_corner}, face);
    paint.fill_round_rect(area, key_corner, face);
}

void draw_key_name(painter& paint, rect area, int note, color ink) {
    paint.draw_label(song_maker_note_names[note], {area.x, area.bottom() - 28, area.w, 24},
                     theme::caption.sized(14).colored(ink).centred());
}

void draw_white_key(painter& paint, rect area, int note, button_state state) {
    const color face = theme::darkened(state.selected ? theme::amber : ivory, state.held);
    // The part between the black keys takes no taps, so it lies in shade.
    paint.fill_gradient({area.x, layout::piano_top, area.w, area.y - layout::piano_top},
                        face.mixed(theme::ink, 0.4f), face.mixed(theme::ink, 0.1f));
    fill_key(paint, area, face);
    draw_key_name(paint, area, note, state.selected ? theme::ink : theme::panel);
}

void draw_black_key(painter& paint, rect area, int note, button_state state) {
    fill_key(paint, area, ebony);
    fill_key(paint, {area.x + 2, area.y, area.w - 4, area.h - 2},
             theme::pressed(state.selected ? theme::amber : ebony, state.held));
    draw_key_name(paint, area, note, state.selected ? theme::ink : theme::grey);
}

void add_piano(stage& stage, app_state& app) {
    int& selected = app.song_maker_state.song_maker_note;
    for (int note = 0; note < note_count; ++note) {
        const bool is_black = layout::is_black_key(note);
        stage
            .add<painted_button>(
                "song_maker_key", layout::key(note),
                [&selected, note, is_black](painter& paint, rect area, bool held) {
                    (is_black ? draw_black_key : draw_white_key)(paint, area, note, {held, selected == note});
                },
                [&, note] {
                    selected = note;
                    song_maker_synth(stage, app, note);
                })
            .at_depth(is_black ? -1 : 0);
    }
}

}  // namespace

void add_keyboard_panel(stage& stage, app_state& app) {
    add_instruments(stage, app);
    add_piano(stage, app);
}

}  // namespace brackwind
