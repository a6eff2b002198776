/*
 * Builds one row of the browser from three list entries: the card, the stars within it and the
 * button. Card and stars only draw, while the button's look and action follow from the install
 * state, which is judged once as the row is built. The title, developer and icon sit in shared
 * content that is also returned, so the caller can set the icon later and the card then draws it.
 */
#include "sharing/public_game_row.h"

#include "art/look/marks.h"
#include "platform/images/tile_sheet.h"
#include "sharing/game_download.h"
#include "sharing/install_state.h"

namespace brackwind {
namespace {

// Within a row, whose left end lies under the filter column.
constexpr rect card_place{246, 3, 706, 143};
constexpr float icon_side = 3.9f * tile_size;
constexpr rect icon_place{255, 12, icon_side, icon_side};
constexpr rect name_place{390, 5, 552, 52};
constexpr rect developer_place{390, 55, 552, 28};
constexpr rect rating_place{390, 100, 56, 38};
constexpr rect stars_place{450, 103, 120, 32};
constexpr rect installs_place{580, 100, 164, 38};
constexpr rect button_place{750, 103, 194, 44};
// The button reaches the row's lower edge for the finger, but not for the eye.
constexpr float button_face_height = 35;

// The places are measured from the row's top left corner, and the origin moves them to where the
// entry is now. A row at 220 has its card start at 223.
void draw_public_game(painter& paint, point origin, const public_game& game, const row_content& content) {
    paint.fill_round_rect(card_place.moved(origin), theme::corner, theme::card);
    draw_row_icon(paint, icon_place.moved(origin), content.icon);
    paint.draw_label(content.title, name_place.moved(origin), theme::title);
    paint.draw_label(content.note, developer_place.moved(origin), theme::note);
    paint.draw_label(game.rating, rating_place.moved(origin), theme::note);
    paint.draw_label("Installed: " + game.installs, installs_place.moved(origin), theme::note);
}

button_look look_of(install_state state) {
    switch (state) {
    case install_state::download: return {"Download", icon::download};
    case install_state::update: return {"Update", icon::refresh, button_style::primary};
    case install_state::installed: break;
    }
    // An installed game comes here from the switch. Its bare look goes with the empty action that
    // its button is given.
    return {"Installed", icon::check, button_style::bare, theme::green};
}

}  // namespace

std::shared_ptr<row_content> add_public_game_row(stage& stage, app_state& app, drag_list& list, float top,
                                                 const public_game& game) {
    auto content =
        std::make_shared<row_content>(row_content{game.record.title, "created by " + game.record.developer});
    // The entry starts at 0 and not at the card's left edge, because the card's place already
    // holds its own 246. It is therefore 246 + 706 = 952 wide and 3 + 143 = 146 high.
    list.add_entry("download_game_button", {0, top, card_place.right(), card_place.bottom()}, any_top,
                   [game, content](painter& paint, rect area, bool /*held*/) {
                       draw_public_game(paint, area.corner(), game, *content);
                   },
                   {});
    list.add_entry(
        "download_game_stars", stars_place.moved({0, top}), any_top,
        [stars = game.stars](painter& paint, rect area, bool /*held*/) { draw_stars(paint, area, stars); },
        {});

    remove_unrecorded_pack(app.app_identity.app_path, game.record.id);
    const install_state state = install_state_of(app.app_identity.app_path, game.record);
    // The record is copied, as the press comes long after this call and the game is only passed by
    // reference. The same download serves a first install and an update.
    const action download = [&stage, &app, record = game.record] { start_game_download(stage, app, record); };
    list.add_entry(
        "download_game_download_button", button_place.moved({0, top}), least_row_top,
        [look = look_of(state)](painter& paint, rect area, bool held) {
            draw_button(paint, {area.x, area.y, area.w, button_face_height}, look, {held});
        },
        state == install_state::installed ? action() : download);
    return content;
}

}  // namespace brackwind
