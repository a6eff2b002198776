// The publish screen, and the steps that take the open project to the game server.
#include "core/storage/project_files.h"
#include "core/storage/project_pack.h"
#include "core/storage/wire/transfer_pace.h"
#include "core/ui/header_bar.h"
#include "core/ui/notices.h"
#include "platform/http/http_client.h"
#include "sharing/publish_log.h"
#include "sharing/request_object.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

constexpr int frames_before_packing = 10;
constexpr int frames_between_steps = 20;
constexpr int cleanup_seconds = 10;
// The server cuts no stalled transfer that the app's client would still wait for.
static_assert(std::chrono::seconds(http_limits{}.stall_seconds) == protocol_pace.stall);

class publish_sequence : public request_object {
public:
    publish_sequence(brackwind::stage& stage, app_state& app, publish_game_log& log)
        : request_object(stage, "publish_sequence", app, room::room_sharing_center),
          store_(app.project_store),
          project_(*store_.project),
          log_(log) {
        if (identity().is_registered()) {
            after(frames_before_packing, [this] { create_pack(); });
        } else {
            give_up("Please activate your device.");
        }
    }

    // A request that arrived late could undo a step of the next attempt.
    void on_screen_end() override { cancel_request(); }

private:
    using next_step = void (publish_sequence::*)();

    void create_pack() {
        if (create_pck_file(store_)) pack_ = read_file(project_pack_file(store_)).value_or("");
        if (pack_.empty()) {
            after(frames_between_steps, [this] { give_up(); });
        } else {
            hand_over("GAME IS READY FOR SENDING.", &publish_sequence::clean_up);
        }
    }

    void clean_up() {
        const timer_id time_out = after(cleanup_seconds * frames_per_second, [this] {
            give_up("Cannot connect to the Game Server, please enable WIFI and try again.");
        });
        // The time-out runs on until the step hands over, so an "ok" in its last frames still ends in it.
        send_expecting_ok(cleanup_request(identity(), project_), [this, time_out] {
            hand_over("CONNECTED TO THE GAME SERVER.", &publish_sequence::send_details, time_out);
        });
    }

    void send_details() {
        log_.log.emplace_back("UPDATING DETAILS...");
        const std::string icon_bytes = read_file(store_.folder / project_file::icon).value_or("");
        send_expecting_ok(game_details_request(identity(), project_, pack_, icon_bytes),
                          [this] { hand_over("DETAILS ARE UPDATED.", &publish_sequence::send_data); });
    }

    void send_data() {
        log_.log.emplace_back("UPLOADING GAME DATA...");
        if (stage().device().system.is_android()) return upload_project();
        log_.maxpart = data_part_count(pack_);
        send_next_part();
    }

    void send_next_part() {
        if (log_.part == log_.maxpart) return finalize(finalize_request(identity(), project_));
        send_expecting_ok(data_part_request(identity(), project_, pack_, log_.part++),
                          [this] { send_next_part(); });
    }

    void upload_project() {
        // The server gives a body as long, and counts from later.
        const auto seconds = static_cast<int>(
            std::chrono::floor<std::chrono::seconds>(protocol_pace.whole(pack_.size())).count());
        const timer_id time_out = after(seconds * frames_per_second, [this] { give_up(); });
        send(pack_upload_request(identity(), project_, pack_), [this, time_out](const answer& text) {
            stage().stop_timer(time_out);
            if (text != answer_ok) return give_up();
            finalize(android_finalize_request(identity(), project_));
        });
    }

    void finalize(server_request request) {
        send_expecting_ok(std::move(request),
                          [this] { hand_over("GAME SUCCESSFULLY PUBLISHED!", &publish_sequence::complete); });
    }

    void complete() {
        please_wait(stage(), false);
        log_.completed = true;
        // A pack that stays behind does no harm: the next packing replaces it.
        (void)delete_file(project_pack_file(store_));
        remove();
    }

    // The pause gives the user time to follow the log. The step's time-out, if it has one, ends with it.
    void hand_over(const char* line, next_step next, std::optional<timer_id> time_out = {}) {
        after(frames_between_steps, [=, this] {
            if (time_out) stage().stop_timer(*time_out);
            log_.log.emplace_back(line);
            (this->*next)();
        });
    }

    const project_store& store_;
    const class_project& project_;
    publish_game_log& log_;
    std::string pack_;
};

}  // namespace

void build_publish_screen(stage& stage, app_state& app) {
    stage.add<header_bar>("PUBLISH GAME").back("btn_publish_game_back", [&] {
        stage.enter(room::room_sharing_center);
    });
    auto& log = stage.add<publish_game_log>(app.project_store.project->title);
    please_wait(stage, true);
    stage.add<publish_sequence>(app, log);
}

}  // namespace brackwind
