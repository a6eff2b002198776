// The developer's own games on the game server, where each can be made public or private, or deleted.
#include "core/ui/header_bar.h"
#include "core/ui/picture.h"
#include "sharing/answers.h"
#include "sharing/icon_loader.h"
#include "sharing/server_lists.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

constexpr float toggle_left = 660;
constexpr float toggle_width = 194;
// The rows get a few frames to appear before the icon requests begin.
constexpr int frames_before_icons = 5;

// Shared by a row's toggle and by the request that changes it.
using shared_game = std::shared_ptr<listed_game>;

// Switches a game between public and private. The shared game is changed only after the server's
// "ok", so the toggle keeps showing the old state if the request fails.
class published_game_modify_state : public request_object {
public:
    published_game_modify_state(brackwind::stage& stage, app_state& app, const shared_game& game)
        : request_object(stage, "published_game_modify_state", app, room::room_sharing_center) {
        after(request_delay, [this, game] {
            // Read as the request is made, not at the press. A "0" asks for public and becomes
            // "1"; any other value asks for private and becomes "0".
            const bool make_public = game->gam_public == "0";
            send_expecting_ok(game_state_request(identity(), *game, make_public), [this, game, make_public] {
                // The toggle's draw function holds this same game, so it shows the new state
                // without the list being rebuilt.
                game->gam_public = make_public ? "1" : "0";
                tell("Status changed.");
                remove();
            });
        });
    }
};

class published_game_delete : public request_object {
public:
    published_game_delete(brackwind::stage& stage, app_state& app, const shared_game& game)
        : request_object(stage, "published_game_delete", app, room::room_sharing_center) {
        after(request_delay, [this, &stage, game] {
            send_expecting_ok(game_delete_request(identity(), *game), [this, &stage] {
                tell("Game is deleted from the Game Server.");
                // The restarted screen asks the server for the list again, so the row need not be
                // taken out by hand, and the rows below it close up.
                stage.restart_screen();
            });
        });
    }
};

// The question holds its own share of the game, which keeps it alive until the user answers. The
// request is added only then, and not while another delete is pending.
void ask_to_delete(stage& stage, app_state& app, const shared_game& game) {
    stage.ask("PERMANENTLY DELETE THIS GAME FROM THE GAME SERVER?#NO UNDO IS AVAILABLE. ARE YOU SURE?",
              [&stage, &app, game] { add_unless_pending<published_game_delete>(stage, app, game); });
}

void draw_toggle(painter& paint, rect area, bool is_public, bool held) {
    paint.fill_round_rect(area, theme::corner, theme::pressed(theme::card, held));
    // The track's centre lies 52 from the left edge. For a toggle at 660 the track runs from 680
    // to 744, and the knob sits at 726 when public and at 698 when private, one radius in from
    // either end.
    const rect track = rect::around({area.x + 52, area.centre().y}, 64, 36);
    const float radius = track.h / 2;
    const point knob{is_public ? track.right() - radius : track.x + radius, track.centre().y};
    paint.fill_round_rect(track, radius, is_public ? theme::amber : theme::ink);
    // The knob is 4 smaller in radius than the track's rounded end, which leaves a rim of the
    // track visible around it.
    paint.fill_circle(knob, radius - 4, is_public ? theme::ink : theme::raised);
    draw_icon(paint, is_public ? icon::earth : icon::lock, knob, 18, is_public ? theme::amber : white);
    const float text_left = track.right() + 2 * theme::gap;
    paint.draw_label(is_public ? "Public" : "Private", {text_left, area.y, area.right() - text_left, area.h},
                     theme::strong.colored(is_public ? white : theme::grey));
}

// Gives the row's content, which is still without its icon.
std::shared_ptr<row_content> add_row(stage& stage, app_state& app, drag_list& list, float top,
                                     const listed_game& listed) {
    // One copy is shared by the toggle, the state change and the delete question, so that they all
    // see the same state. It is also needed because the listed game is passed by reference and the
    // presses come later.
    const auto game = std::make_shared<listed_game>(listed);
    // Kept apart from the game because the icon loader holds it too and fills in the icon when it
    // arrives.
    auto content = std::make_shared<row_content>(row_content{listed.gam_name, listed.gam_genre});
    list.add_entry("published_game_button", {0, top, toggle_left - 6, row_height}, least_row_top,
                   [content](painter& paint, rect area, bool held) { draw_row(paint, area, *content, held); },
                   {});
    list.add_entry(
        "published_game_status_button", {toggle_left, top, toggle_width, row_height}, least_row_top,
        [game](painter& paint, rect area, bool held) {
            draw_toggle(paint, area, game->gam_public == "1", held);
        },
        [&stage, &app, game] { add_unless_pending<published_game_modify_state>(stage, app, game); });
    add_row_delete_button(list, "published_game_delete_button", top,
                          [&stage, &app, game] { ask_to_delete(stage, app, game); });
    return content;
}

void show_games(stage& stage, app_state& app, drag_list& list, const std::vector<published_game>& games) {
    // Set only now that the answer is in, so that the list does not claim to be empty while the
    // request is still running.
    list.options.empty_note = "The games that you publish will be listed here.";
    // The list was added with 0 here, as the number of rows was not known. More rows push the
    // offset further down, so that the last one can be dragged into view.
    list.set_lowest_offset(list_height - row_pitch * games.size());
    std::deque<wanted_icon> icons;
    for (float top = list_top; const published_game& game : games) {
        // Pairs the icon's name on the server with the content of the row that is to show it, in
        // the order of the list, so the upper rows get their icons first.
        icons.push_back({game.icon, add_row(stage, app, list, top, game.listed)});
        top += row_pitch;
    }
    // The queue is captured by value because the local one is gone when the timer fires. The timer
    // is the stage's own and does not hang on the request that called this.
    stage.after(frames_before_icons, [&stage, &app, icons] {
        stage.add<icon_loader>("published_games_load_icons", app, app.app_identity.app_path.out(), icons);
    });
}

class published_games_get_list : public request_object {
public:
    published_games_get_list(brackwind::stage& stage, app_state& app, drag_list& list)
        : request_object(stage, "published_games_get_list", app, room::room_sharing_center) {
        // The captures by reference reach the stage, the app and the list themselves, not the
        // constructor's parameters, so they can be used after it returns. The list must stay on
        // the stage until the answer has come.
        after(request_delay, [&, this] {
            request_list(published_games_request(identity()), read_published_games, no_game_list_text,
                         [&](const auto& games) { show_games(stage, app, list, games); });
        });
    }
};

void draw_activation_notice(painter& paint) {
    draw_badge(paint, icon::account_key, design_space.centre() - point{0, 80}, 40, theme::blue);
    paint.draw_text("PLEASE ACTIVATE YOUR DEVICE ON THE GAME SERVER", design_space.centre(),
                    theme::strong.centred());
}

}  // namespace

// Adds the list empty and leaves it to the request to fill it, so the header and its way back are
// there from the start.
void build_published_games(stage& stage, app_state& app) {
    auto& list = stage.add<drag_list>("published_games_main", app.touch_state, 0);
    stage.add<header_bar>("PUBLISHED GAMES").back("btn_published_games_back", [&] {
        stage.enter(room::room_sharing_center);
    });
    // The requests of this screen carry the device's identity, so without a registration none is
    // made and the notice takes the place of the list.
    if (app.app_identity.is_registered()) {
        stage.add<published_games_get_list>(app, list);
    } else {
        stage.add<picture>("activation_notice", draw_activation_notice);
    }
}

}  // namespace brackwind
