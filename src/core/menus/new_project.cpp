// The screen on which a new project gets its title and its first textures.
#include "art/sheets/stock_sheets.h"
#include "core/menus/menus.h"
#include "core/storage/project_library.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/drag_list.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "core/ui/picture.h"

namespace brackwind {
namespace {

struct texture_set_choice {
    const char* object_name;
    const char* set_name;
    const char* title;
    const char* note;
};

// Each set_name is both the key for finding the stock set and the value stored as the project's
// choice, so the names must differ for a single card to be marked.
constexpr texture_set_choice choices[] = {
    {"texture_set_empty", "", "Empty", "Draw every tile yourself"},
    {"texture_set_general", "general", "General", "The best first choice"},
    {"texture_set_scifi", "scifi", "Sci-fi", "Panels and pipes"},
    {"texture_set_scanned", "scanned", "Scanned", "Like photographs"},
};

constexpr rect chooser_area = rect::spanning(0, 280, 960, 520);
constexpr rect first_tile{0, 335, 350, 176};
constexpr float tile_pitch = 370;
// Four choices at a pitch of 370. A fifth would need 1850 here, as the selector works out its
// range from this width.
constexpr float chooser_width = 1480;

// Here a press chooses when it is short, whether it moved or not.
class texture_set_selector : public drag_list {
public:
    texture_set_selector(brackwind::stage& stage, touch_state& touch)
        : drag_list(stage, "texture_set_selector", touch, first_tile.w - chooser_width,
                    {.sideways = true, .drag_area = chooser_area, .window = {16, 280, 928, 244}}) {}

    // Nine counted holds still make a short press, ten do not.
    bool is_short_press() const { return held_frames_ < 10; }

    // Counts while the pointer is inside the chooser, then passes the event on, as the base class
    // must still see it to drag the list.
    void on_hold_anywhere() override {
        if (chooser_area.contains(pointer())) ++held_frames_;
        drag_list::on_hold_anywhere();
    }
    void on_release_anywhere() override {
        // From here on is_short_press() is true again, so a tile has to ask before this reset;
        // asked afterwards, a long drag would count as a choice.
        held_frames_ = 0;
        drag_list::on_release_anywhere();
    }

private:
    int held_frames_ = 0;
};

// The tiles know nothing of each other. They share one string that holds the chosen set's name: a
// short press writes it, and each tile compares it with its own name when drawn, so choosing one
// card unmarks the rest.
class texture_set_tile : public screen_object {
public:
    texture_set_tile(brackwind::stage& stage, rect bounds, const texture_set_choice& choice,
                     const texture_set_selector& selector, std::string& texture_set)
        : screen_object(stage, choice.object_name, bounds),
          choice_(choice),
          selector_(selector),
          texture_set_(texture_set) {
        // The sample is painted once, here, and not at every draw. If no stock set has this name,
        // sample_ stays empty and draw() shows a brush instead.
        if (const auto set = find_stock_set(choice.set_name)) sample_ = texture(paint_stock_sample(*set));
    }

    void on_release() override {
        if (selector_.is_short_press()) texture_set_ = choice_.set_name;
    }

    void draw(painter& paint) const override {
        const bool chosen = texture_set_ == choice_.set_name;
        // Inset by 24 on the left, so the first card lines up with the title field. With tiles 350
        // wide at a pitch of 370, the gap between cards is 20 + 24 = 44.
        const rect card{bounds.x + 24, bounds.y, bounds.w - 24, bounds.h};
        // The pressed look goes out once the press is too long to choose, so the card shows what
        // letting go would do.
        draw_choice_card(paint, card, {is_pressed() && selector_.is_short_press(), chosen});

        const rect sample = rect::around({card.centre().x, card.y + 76}, 256, 128);
        paint.fill_rect(sample, theme::ink);
        if (!sample_) draw_icon(paint, icon::brush, sample.centre(), 56, theme::raised);
        paint.draw_image(sample_, sample);
        // The strip left under the sample: that ends 76 + 64 = 140 below the card's top, which
        // leaves 176 - 140 - 2 = 34 for the title on the left and the note on the right.
        const rect texts{sample.x, sample.bottom(), sample.w, card.bottom() - sample.bottom() - 2};
        paint.draw_label(choice_.title, texts,
                         theme::strong.sized(18).colored(chosen ? theme::amber : white));
        paint.draw_label(choice_.note, texts, theme::note.sized(14).right_aligned());
    }

private:
    const texture_set_choice& choice_;
    const texture_set_selector& selector_;
    std::string& texture_set_;
    texture sample_;
};

// `title` is kept by reference in callbacks that run long after this returns, so it must live at
// least as long as the screen.
void add_title_field(stage& stage, std::string& title) {
    const rect field{24, 160, 912, 64};
    stage.add<button>("btn_create_game_enter_name", field, button_look{"", icon::pencil, button_style::field},
                      [&] {
                          stage.ask_text("Title of the game", title, [&](const std::string& typed) {
                              // An empty answer keeps the title typed before.
                              if (!typed.empty()) title = typed;
                          });
                      });
    // Draws the text that the button's own empty caption leaves out. `field` is captured by value
    // because it is a local, gone by the time this is drawn.
    stage.add<picture>("create_game_display_name", [&title, field](painter& paint) {
        paint.stroke_round_rect(field, theme::corner, 2, title.empty() ? theme::amber : theme::raised);
        paint.draw_label(title.empty() ? "Tap here to give your game a title" : title, {40, 175, 840, 34},
                         theme::row.sized(24).colored(title.empty() ? theme::grey : white));
    });
}

void draw_headings(painter& paint) {
    constexpr text_style heading = theme::strong.colored(theme::amber);
    paint.draw_label("1   TITLE", {24, 112, 400, 40}, heading);
    paint.draw_label("2   TEXTURE SET", {24, 287, 400, 40}, heading);
    paint.draw_label("Drag sideways for more", {536, 287, 400, 40}, theme::note.right_aligned());
}

}  // namespace

void build_new_project(stage& stage, app_state& app) {
    project_store& store = app.project_store;
    stage.add<header_bar>("NEW PROJECT");
    stage.add<picture>("create_game_headings", draw_headings);
    add_title_field(stage, store.create_project_name);

    // Made before the tiles, as each holds a reference to it for telling a tap from a drag.
    auto& selector = stage.add<texture_set_selector>(app.touch_state);
    for (float left = 0; const texture_set_choice& choice : choices) {
        selector.add<texture_set_tile>(first_tile.moved({left, 0}), choice, selector, store.texture_set);
        left += tile_pitch;
    }

    const auto create = [&] {
        // The same test dims the button below; the two belong together, so that a button that
        // looks ready also works.
        if (store.create_project_name.empty()) return;
        // What could not be written is tried again, and told, as the hub is entered.
        (void)create_project(app.app_identity.app_path, store);
        app.system_tables.load_sound_group(stage.device().audio);
        back_to_menu(stage);
    };
    stage
        .add<button>("btn_create_game_ok", rect{648, 544, 288, 72},
                     button_look{"Create project", icon::check, button_style::primary}, create)
        .dimmed_when([&] { return store.create_project_name.empty(); });
}

}  // namespace brackwind
