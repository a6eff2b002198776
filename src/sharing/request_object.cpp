#include "sharing/request_object.h"

#include "core/ui/notices.h"
#include "sharing/answers.h"

namespace brackwind {

request_object::request_object(brackwind::stage& stage, std::string name, app_state& app,
                               std::optional<room> way_out)
    : screen_object(stage, std::move(name)), app_(app), way_out_(way_out) {}

void request_object::send(server_request request, http_client::answer_handler on_answer) {
    request_ =
        stage().device().http.post(identity().server_address(endpoint_path(request.which, request.argument)),
                                   std::move(request.body), lifetime(), std::move(on_answer));
}

void request_object::send_expecting_ok(server_request request, action on_ok) {
    send(std::move(request), [this, on_ok = std::move(on_ok)](const answer& text) {
        const verdict given = text ? read_verdict(*text) : verdict::failed;
        if (given == verdict::ok) on_ok();
        if (given == verdict::failed) give_up();
    });
}

void request_object::fetch(const plain_file_name& name, std::size_t size_limit,
                           http_client::answer_handler on_answer) {
    request_ =
        stage().device().http.get(identity().server_address(endpoint_path(endpoint::game_file, name.text())),
                                  size_limit, lifetime(), std::move(on_answer));
}

void request_object::cancel_request() {
    if (request_) stage().device().http.cancel(*request_);
}

void request_object::tell(std::string text) const {
    show_toast(stage(), app_.app_settings, std::move(text));
}

void request_object::give_up(std::string text) {
    cancel_request();
    tell(std::move(text));
    if (way_out_) stage().enter(*way_out_);
    remove();
}

void request_object::end_list_request() {
    please_wait(stage(), false);
    remove();
}

}  // namespace brackwind
