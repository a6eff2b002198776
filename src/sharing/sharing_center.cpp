// The sharing centre: the way to publishing, with the device's registration and the version check.
#include "core/project/level_order.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/card_button.h"
#include "core/ui/grid_layout.h"
#include "core/ui/header_bar.h"
#include "core/ui/name_dialog.h"
#include "core/ui/notices.h"
#include "core/ui/picture.h"
#include "sharing/answers.h"
#include "sharing/request_object.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

constexpr int longest_developer_name = 50;
constexpr grid_layout card_layout{{24, 88}, {468, 216}, 2, {444, 192}};
constexpr rect publish_place{24, 304, 912, 192};
constexpr rect status_place{24, 504, 912, 48};

class check_version : public request_object {
public:
    check_version(brackwind::stage& stage, app_state& app) : request_object(stage, "check_version", app) {
        send({endpoint::version_check}, [&stage](const answer& text) {
            if (text && announces_newer_version(*text, app_identity::APP_VERSION))
                stage.show_message("A NEW VERSION HAS BEEN RELEASED.");
        });
    }
};

class activate_device_send : public request_object {
public:
    activate_device_send(brackwind::stage& stage, app_state& app)
        : request_object(stage, "activate_device_send", app) {
        send(registration_request(identity()), [this](const answer& text) { take(text); });
    }

private:
    void take(const answer& text) {
        if (!text) return give_up(no_network_text);
        if (is_developer_id(*text)) {
            identity().DEVELOPER_UID = *text;
            return finish("Device successfully activated.");
        }
        if (read_verdict(*text) == verdict::ok) finish("Developer name successfully updated.");
        if (read_verdict(*text) == verdict::failed) give_up("Activation failed, please try again.");
    }

    void finish(const char* success_text) {
        const device_record record{identity().DEVELOPER_NAME, identity().DEVELOPER_UID};
        if (report(stage(), save_device_record(identity().app_path, record))) tell(success_text);
        remove();
    }
};

void ask_for_developer_name(stage& stage, app_state& app) {
    ask_for_short_text(stage, app.app_settings, "DEVELOPER NAME? (optional)", app.app_identity.DEVELOPER_NAME,
                       {"name", longest_developer_name}, [&](const std::string& name) {
                           app.app_identity.DEVELOPER_NAME = name;
                           stage.add<activate_device_send>(app);
                       });
}

void ask_to_publish(stage& stage, const project_store& store) {
    // Such a pack would only tell each player who downloads it that the game is broken.
    if (!holds_system_levels(store.levels)) {
        stage.show_message("The levels of this game could not be read, so it cannot be published.");
    } else if (std::ssize(store.levels) > system_level_count) {
        stage.ask("Publish current game?", [&] { stage.enter(room::room_publish_current_game); });
    } else {
        stage.show_message("It seems your game has no playable levels.");
    }
}

void draw_registration(painter& paint, const app_identity& identity) {
    const bool registered = identity.is_registered();
    const char* const text =
        registered ? "This device is activated." : "Activate this device before you publish.";
    constexpr float symbol_room = 36;
    const point middle = status_place.centre();
    const float left = middle.x - (symbol_room + paint.text_width(text, theme::note)) / 2;
    draw_icon(paint, registered ? icon::check_circle : icon::information_outline, {left + 13, middle.y}, 26,
              registered ? theme::green : theme::grey);
    paint.draw_text(text, {left + symbol_room, middle.y}, theme::note.aligned(align::start, align::centre));
}

}  // namespace

void build_sharing_center(stage& stage, app_state& app) {
    stage.add<header_bar>("SHARING CENTRE").back("btn_sharing_center_back", [&] { back_to_menu(stage); });
    stage.add<card_button>("btn_activate_device", card_layout.cell(0),
                           card_look{icon::account_key, theme::blue, "Activate device",
                                     "Register, or change your developer name"},
                           [&] { ask_for_developer_name(stage, app); });
    stage.add<card_button>("btn_published_games", card_layout.cell(1),
                           card_look{icon::earth, theme::green, "Published games",
                                     "Make them public or private, or delete them"},
                           [&] { stage.enter(room::room_published_games); });
    stage.add<card_button>("btn_publish_current", publish_place,
                           card_look{icon::cloud_upload, theme::amber, "Publish current game",
                                     "Send '" + app.project_store.project->title + "' to the game server"},
                           [&] { ask_to_publish(stage, app.project_store); });
    stage.add<picture>("registration_status",
                       [&](painter& paint) { draw_registration(paint, app.app_identity); });
    stage.add<check_version>(app);
}

}  // namespace brackwind
