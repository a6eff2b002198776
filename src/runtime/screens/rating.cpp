#include "runtime/screens/rating.h"

#include "core/storage/wire/endpoints.h"
#include "core/storage/wire/request_body.h"
#include "core/ui/notices.h"

namespace brackwind {
namespace {

// Outlives the title screen to wait for the outcome.
class rating_request : public screen_object {
public:
    rating_request(brackwind::stage& stage, const std::string& address, std::string body)
        : screen_object(stage, "rating_request") {
        persistent = true;
        stage.device().http.post(address, std::move(body), lifetime(), [this, &stage](const auto& answer) {
            remove();
            if (!answer) show_rate_toast(stage, no_network_text);
        });
    }
};

}  // namespace

void rate_game(stage& stage, const app_state& app, int stars) {
    const auto& game_id = app.game_run_state.GAME_ID;
    if (!game_id) return;

    // Every rating goes out, but only the fate of the latest is of interest.
    for (rating_request* earlier : stage.all<rating_request>()) earlier->remove();
    request_body body = request_body::with_leading_ampersand();
    body.field('u', app.app_identity.USER_ID).field('g', game_id->text()).field('s', stars);
    stage.add<rating_request>(app.app_identity.server_address(endpoint_path(endpoint::rating)), body.text());
    show_rate_toast(stage,
                    std::to_string(stars) + (stars == 1 ? " STAR" : " STARS") + " ADDED TO THIS GAME.");
}

}  // namespace brackwind
