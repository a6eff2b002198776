// Picks an entry of the palette.
#include "core/ui/swatches.h"
#include "object_editor/object_screens.h"
#include "object_editor/pickers/calling_record.h"

namespace brackwind {
namespace {

// Holds the entry chosen so far, and shows it beside the one with which the picker was opened.
class color_choice : public screen_object {
public:
    // Starts with the present color as the choice, so OK without a tap on a swatch puts the same
    // entry back. The marker has to exist before choose() is called, as choose() may move it.
    color_choice(brackwind::stage& stage, const color_palette& palette, int base_color)
        : screen_object(stage, "color_select_main"),
          palette_(palette),
          base_color_(base_color),
          marker_(stage.add<swatch_marker>("color_select_palette_color_marker")) {
        choose(base_color);
    }

    int entry() const { return entry_; }
    void choose(int entry) {
        entry_ = entry;
        // An entry without a swatch is still kept as the choice, but the marker stays where it
        // was.
        if (entry >= 0 && entry < swatch_count) marker_.marked = swatch_area(entry);
    }

    void draw(painter& paint) const override {
        constexpr rect before{380, 571, 100, 48};
        constexpr rect after = before.moved({before.w, 0});
        // A frame 4 units wider on each side than the two fields together: x 376 to 584, y 567 to
        // 623.
        paint.fill_round_rect(rect{before.x, before.y, 2 * before.w, before.h}.inset(-4), 6, theme::panel);
        paint.fill_rect(before, palette_[base_color_]);
        paint.fill_rect(after, palette_[entry_]);
        paint.draw_label("Before", before.moved({-before.w - 20, 0}), theme::note.right_aligned());
        paint.draw_label("After", after.moved({after.w + 20, 0}), theme::note);
    }

private:
    const color_palette& palette_;
    int base_color_;
    int entry_ = 0;
    swatch_marker& marker_;
};

}  // namespace

void build_color_picker(stage& stage, app_state& app) {
    // Small enough to copy into the buttons. It refers to the shared callback state, so the record
    // is looked up when it is used.
    const calling_record call(stage, app);
    const color_palette& palette = app.project_store.palette;
    // Added before the swatches and OK, whose actions hold a reference to it.
    auto& choice = stage.add<color_choice>(palette, call.value().whole());
    for (int entry = 0; entry < swatch_count; ++entry) {
        // A tap on a swatch changes just the choice held on this screen, and the edited record
        // stays as it was.
        stage
            .add<swatch>("color_select_palette_color", swatch_area(entry), palette[entry],
                         [&choice, entry] { choice.choose(entry); })
            .acting_on_press();
    }
    // Leaves without writing, and the back key does the same.
    stage
        .add<button>("btn_color_select_cancel", swatch_cancel_area,
                     button_look{"Cancel", icon::close, button_style::quiet}, call.cancelling())
        .also_on_back_key();
    // The one place here that writes the record. The entry is read at the tap, not when the button
    // is built.
    stage.add<button>("btn_color_select_ok", swatch_ok_area,
                      button_look{"OK", icon::check, button_style::primary},
                      [&choice, call] { call.pick(choice.entry()); });
}

}  // namespace brackwind
