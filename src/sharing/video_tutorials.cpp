// The list of the tutorial videos that the game server names.
#include "core/ui/back_to_menu.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"
#include "sharing/answers.h"
#include "sharing/request_object.h"
#include "sharing/server_lists.h"
#include "sharing/sharing_screens.h"

namespace brackwind {
namespace {

void draw_video_row(painter& paint, rect area, const listed_video& video, bool held) {
    constexpr float symbol_room = 56;
    draw_row_card(paint, area, held);
    draw_badge(paint, icon::play, {area.x + 54, area.centre().y}, 32, theme::red);
    draw_row_texts(paint, area, video.video_title, video.video_description, symbol_room);
    draw_icon(paint, icon::open_in_new, {area.right() - symbol_room / 2, area.centre().y}, 26, theme::grey);
}

class videos_get_list : public request_object {
public:
    videos_get_list(brackwind::stage& stage, app_state& app, drag_list& list)
        : request_object(stage, "videos_get_list", app, room::room_create_game_menu), list_(list) {
        after(request_delay, [this, &stage] {
            please_wait(stage, true);
            request_list({endpoint::video_list}, read_videos, "Unable to get the video list.",
                         [this](const auto& videos) { show(videos); });
        });
    }

private:
    void show(const std::vector<listed_video>& videos) {
        app().touch_state.touch_drag = 0;
        list_.options.empty_note = "The game server's tutorial videos will be listed here.";
        list_.set_lowest_offset(server_list_height - row_pitch * videos.size());
        if (videos.empty()) tell("No videos are available.");
        for (float top = list_top; const listed_video& video : videos) {
            list_.add_entry(
                "video_button", {0, top, design_space.w - theme::gap, row_height}, least_row_top,
                [video](painter& paint, rect area, bool held) { draw_video_row(paint, area, video, held); },
                [&system = stage().device().system, link = video.video_url] { system.open_link(link); });
            top += row_pitch;
        }
    }

    drag_list& list_;
};

}  // namespace

void build_video_tutorials(stage& stage, app_state& app) {
    auto& list = stage.add<drag_list>("video_manager_main", app.touch_state, 0, fast_server_list());
    stage.add<header_bar>("VIDEO TUTORIALS").back("btn_video_manager_back", [&] { back_to_menu(stage); });
    stage.add<videos_get_list>(app, list);
}

}  // namespace brackwind
