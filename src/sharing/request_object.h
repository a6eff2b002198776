// Carries a conversation with the game server. It hears answers only while it lives, and ends with its
// screen.
#pragma once

#include "core/ui/notices.h"
#include "platform/stage/stage.h"
#include "sharing/requests.h"

namespace brackwind {

// The frames between a tap and the request that it causes, in which the screen can show that it was heard.
inline constexpr int request_delay = 2;

class request_object : public screen_object {
protected:
    using answer = std::optional<std::string>;

    // A conversation that fails ends on the screen `way_out`, or where it began when there is none.
    request_object(brackwind::stage& stage, std::string name, app_state& app,
                   std::optional<room> way_out = {});

    void send(server_request request, http_client::answer_handler on_answer = {});
    // Gives up on "failed" and when there is no answer.
    void send_expecting_ok(server_request request, action on_ok);
    // The answer ends this object and the please-wait overlay. It gives up unless that is JSON; `on_items`
    // runs when it holds a list.
    template <class item, class function>
    void request_list(server_request request, list_answer<item> (*read)(std::string_view),
                      const char* unreadable_text, function on_items) {
        http_client::answer_handler on_answer = [=, this](const answer& text) {
            end_list_request();
            if (!text) return give_up(no_network_text);
            const list_answer<item> list = read(*text);
            if (!list.is_json) return give_up(unreadable_text);
            if (list.items) on_items(*list.items);
        };
        send(std::move(request), std::move(on_answer));
    }
    // The file's bytes stay in memory, so that nothing reaches a folder before it has been checked.
    void fetch(const plain_file_name& name, std::size_t size_limit, http_client::answer_handler on_answer);
    // Breaks off the request that was sent last, should it still be under way. Giving up does so too.
    void cancel_request();

    void tell(std::string text) const;
    void give_up(std::string text = "There was an error, please try again.");

    app_state& app() const { return app_; }
    app_identity& identity() const { return app_.app_identity; }

private:
    void end_list_request();

    app_state& app_;
    std::optional<room> way_out_;
    std::optional<http_client::request_id> request_;
};

// So that a second tap does nothing while the request of the first is under way.
template <class request_type, class... argument_types>
void add_unless_pending(stage& stage, argument_types&&... arguments) {
    if (!stage.first<request_type>()) stage.add<request_type>(std::forward<argument_types>(arguments)...);
}

}  // namespace brackwind
