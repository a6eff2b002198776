// The title screen, the start menu and the editor start screen.
#include "art/look/brand.h"
#include "core/menus/menus.h"
#include "core/ui/card_button.h"
#include "core/ui/depths.h"

namespace brackwind {
namespace {

constexpr point logo_centre{480, 104};
constexpr float logo_height = 88;
constexpr rect left_choice{216, 432, 256, 184};
// The left card ends at x = 216 + 256 = 472 and this one begins at 216 + 272 = 488. That leaves a
// gap of 16 with its middle at 480, right below the logo's centre.
constexpr rect right_choice = left_choice.moved({272, 0});

// Stays from the title screen to the editor start screen, so that the picture sways on without a jump.
class brand_backdrop : public screen_object {
public:
    explicit brand_backdrop(brackwind::stage& stage)
        : screen_object(stage, "brand_backdrop", {}, depth_of::backdrop) {
        persistent = true;
    }

    // Decides anew at the end of each screen whether the backdrop lives on. On the way to the
    // start menu or the editor start it is kept; on the way to the project list, for example, it
    // is given up, and show_brand makes a new one on return.
    void on_screen_end() override {
        persistent =
            stage().next_room() == room::room_start || stage().next_room() == room::room_game_editor_start;
    }
    // The count lives in the object, so the picture's movement goes on across screens only as long
    // as the object itself is kept.
    void end_step() override { ++frames_; }
    void draw(painter& paint) const override {
        picture_.draw(paint, frames_);
        draw_logo(paint, logo_centre, logo_height);
        paint.draw_text("Build it. Play it. Share it.", logo_centre + point{0, 72},
                        theme::row.sized(24).centred());
    }

private:
    brand_picture picture_;
    int frames_ = 0;
};

// The backdrop may have come along from the screen before, so one is added only if none is there;
// otherwise two would be drawn over each other.
void show_brand(stage& stage) {
    if (!stage.first<brand_backdrop>()) stage.add<brand_backdrop>();
}

class title_screen : public screen_object {
public:
    // The start-up work is done in the constructor, before the timer is set, so the start menu
    // cannot be reached without it. After that, 60 frames or a touch lead on, whichever comes
    // first.
    title_screen(brackwind::stage& stage, app_state& app) : screen_object(stage, "title_screen") {
        start_up(app, stage.device().system, stage.device().random);
        after(60, [this] { leave(); });
    }

    void on_release_anywhere() override { leave(); }
    void on_back_key() override { stage().end_app(); }

private:
    void leave() { stage().enter(room::room_start); }
};

}  // namespace

// Adds nothing of its own and goes straight on to the title screen.
void build_first_screen(stage& stage, app_state& /*app*/) {
    stage.enter(room::room_title);
}

void build_title_screen(stage& stage, app_state& app) {
    stage.add<title_screen>(app);
    show_brand(stage);
}

void build_start_menu(stage& stage, app_state& app) {
    show_brand(stage);
    stage.add<card_button>("btn_play_game", left_choice,
                           card_look{icon::play, theme::green, "Play", "Your games and others'"}, [&] {
                               // Set before the room changes, so that the list of games already
                               // finds it false.
                               app.level_editor_state.led_static = false;
                               stage.enter(room::room_open_game);
                           });
    stage.add<card_button>("btn_game_editor", right_choice,
                           card_look{icon::pencil, theme::amber, "Create", "Build a game of your own"},
                           [&] { stage.enter(room::room_game_editor_start); });
    // The back key shares this button's action, so it ends the app here just as it does on the
    // title screen.
    stage
        .add<button>("btn_start_back", rect{840, 16, 104, 48},
                     button_look{"Exit", icon::power, button_style::quiet}, [&] { stage.end_app(); })
        .acting_on_press()
        .also_on_back_key();
}

void build_editor_start(stage& stage, app_state& app) {
    show_brand(stage);
    stage.add<card_button>("btn_open_project", left_choice,
                           card_look{icon::folder, theme::blue, "Open project", "Go on where you left off"},
                           [&] { stage.enter(room::room_open_project); });
    stage.add<card_button>("btn_create_project", right_choice,
                           card_look{icon::plus, theme::amber, "New project", "Start a new game"}, [&] {
                               // The genre is in the store before the next screen is built.
                               // Opening a project does not set it here.
                               app.project_store.game_genre = fps_genre;
                               stage.enter(room::room_create_game_2);
                           });
}

}  // namespace brackwind
