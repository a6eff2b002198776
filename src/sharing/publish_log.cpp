/*
 * Draws the lines of the publish log from the top down, a bar once data parts are being sent, and
 * a badge with a closing text at the end. It decides nothing itself: the publish sequence writes
 * the public fields, and each drawing reads them afresh. The areas to keep in view are worked out
 * from the same fields, so they have to follow the same conditions as the drawing.
 */
#include "sharing/publish_log.h"

#include <algorithm>

#include "art/look/icons.h"
#include "art/look/theme.h"
#include "platform/base/text.h"

namespace brackwind {
namespace {

constexpr rect first_line{10, 85, 940, 32};
constexpr rect bar_frame = rect::spanning(10, 580, 950, 635);
// The filling stays 4 inside the frame on each side: a full bar ends at 14 + 932 = 946 against
// 950, and its bottom is 631 against 635.
constexpr point bar_start{14, 584};
constexpr float bar_bottom = 631;
constexpr float full_bar_length = 932;
constexpr color sending_color = color::rgb(0, 0, 255);
constexpr color completed_color = color::rgb(0, 128, 0);
// High enough to leave a toast room above the bar.
constexpr point success_place{480, 380};
constexpr float badge_radius = 56;
constexpr float success_text_drop = 88;

}  // namespace

publish_game_log::publish_game_log(brackwind::stage& stage, std::string_view title)
    : screen_object(stage, "publish_game_log"), log{"UPLOADING '" + upper_case(title) + "'...PLEASE WAIT."} {}

void publish_game_log::draw(painter& paint) const {
    for (rect place = first_line; const std::string& line : log) {
        paint.draw_label(line, place, theme::row);
        place.y += place.h;
    }
    // A pack that is uploaded in one piece counts no parts, so it shows no bar.
    if (part > 0) draw_progress(paint);
    if (!completed) return;
    draw_badge(paint, icon::cloud_check, success_place, badge_radius, theme::green);
    paint.draw_text("Your game is on the game server.", success_place + point{0, success_text_drop},
                    theme::title.centred());
}

std::vector<rect> publish_game_log::areas_kept_in_view() const {
    std::vector<rect> areas{
        {first_line.x, first_line.y, first_line.w, first_line.h * static_cast<float>(log.size())}};
    if (part > 0) areas.push_back(bar_frame);
    if (completed) {
        // The text is placed at 380 + 88 = 468, and half a line is added for the part that reaches
        // below that point.
        const float text_bottom = success_place.y + success_text_drop + theme::title.line_height() / 2;
        areas.push_back(
            rect::spanning(first_line.x, success_place.y - badge_radius, first_line.right(), text_bottom));
    }
    return areas;
}

void publish_game_log::draw_progress(painter& paint) const {
    // With 1 of 4 parts this gives 932 / 4 * 1 - 1 = 232. The division is done in floats, so
    // nothing is cut off. The part count has to be set before the first part is counted, or this
    // would divide by zero.
    const float length = std::max(0.0f, full_bar_length / maxpart * part - 1);
    paint.fill_rect(bar_frame, white);
    paint.fill_rect(rect::spanning(bar_start.x, bar_start.y, bar_start.x + length, bar_bottom),
                    completed ? completed_color : sending_color);
}

}  // namespace brackwind
