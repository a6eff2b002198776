/*
 * Scrolls a set of entries by moving their bounds, and lets them act on a tap but not after a
 * drag. The pointer's way from frame to frame becomes a movement, scroll_to() brings the offset
 * within bounds and shifts the entries, and the shared touch_state counts the movements. An entry
 * asks the list on release whether the press was a tap. The offset runs from 0 at the start down
 * to the lowest offset, which is negative when there is something to scroll.
 */
#include "core/ui/drag_list.h"

#include <algorithm>
#include <utility>

#include "art/look/theme.h"

namespace brackwind {
namespace {

constexpr text_style empty_note_style = theme::row.colored(theme::grey).centred();
constexpr float line_height = empty_note_style.line_height();

}  // namespace

drag_list::drag_list(brackwind::stage& stage, std::string name, touch_state& touch, float lowest_offset,
                     drag_list_options options)
    : screen_object(stage, std::move(name), {}, -1),
      options(std::move(options)),
      touch_(touch),
      lowest_offset_(lowest_offset) {
    // The touch state is shared, so a count left by an earlier list must not spoil the first tap
    // on this one.
    touch_.touch_drag = 0;
    // The parameter of the same name has been moved from, hence `this->`. The true lowest offset
    // must be known by now: with 0, a remembered -300 becomes 0 and is written back as 0.
    if (this->options.memory) scroll_to(*this->options.memory);
}

void drag_list::attach(screen_object& entry) {
    // At offset -120, an entry given at y 200 is put at 80, in line with those already scrolled.
    entry.bounds = entry.bounds.moved(along(offset_));
    entries_.emplace_back(entry);
}

list_entry& drag_list::add_entry(std::string name, rect bounds, float least_top, entry_painting painting,
                                 action on_tap) {
    return add<list_entry>(std::move(name), bounds, *this, least_top, std::move(painting), std::move(on_tap));
}

std::vector<const screen_object*> drag_list::entries() const {
    std::vector<const screen_object*> found;
    for (const auto& entry : entries_) {
        // A handle may outlive its object, and then tests false.
        if (entry) found.push_back(entry.get());
    }
    return found;
}

void drag_list::set_lowest_offset(float lowest) {
    lowest_offset_ = lowest;
    scroll_to(offset_);
}

void drag_list::scroll_to(float offset) {
    // The upper bound is applied last, so that it wins when the lowest offset is positive: for
    // content 150 shorter than the window, max gives 150 and min brings it back to 0.
    const float held = std::min(std::max(offset, lowest_offset_), 0.0f);
    // Entries move by the difference only: from -50 to -80 they shift by -30.
    const point movement = along(held - std::exchange(offset_, held));
    for (const auto& entry : entries_) {
        if (entry) entry->bounds = entry->bounds.moved(movement);
    }
    if (options.memory) *options.memory = offset_;
}

void drag_list::remove_entries() {
    // The member is emptied first, so the loop walks a list of its own. The offset stays, and
    // entries added later are placed by it.
    for (const auto& entry : std::exchange(entries_, {})) {
        if (entry) entry->remove();
    }
}

void drag_list::on_hold_anywhere() {
    if (options.drag_area && !options.drag_area->contains(pointer())) return;
    const float place = options.sideways ? pointer().x : pointer().y;
    // The first frame of a press has no previous place and so gives 0. The place is recorded
    // before the still margin is tested, so the content does not jump when the pointer leaves the
    // margin.
    const float movement = options.speed * (place - std::exchange(previous_, place).value_or(place));
    if (movement == 0 || (options.still_margin && pointer().x <= *options.still_margin)) return;
    // Counted even if the movement is then dropped: at offset -195 with a lowest of -200, a
    // movement of -10 leaves the list where it is, yet counts.
    ++touch_.touch_drag;
    // A movement that would pass either end is dropped whole.
    if (offset_ + movement <= 0 && offset_ + movement >= lowest_offset_) scroll_to(offset_ + movement);
}

void drag_list::on_release_anywhere() {
    // Otherwise the next press would scroll by the distance from where this one ended.
    previous_.reset();
    touch_.touch_drag = 0;
}

rect drag_list::empty_note_place() const {
    const rect line = options.window.inset(theme::gap);
    return {line.x, line.centre().y - line_height / 2, line.w, line_height};
}

std::vector<rect> drag_list::areas_kept_in_view() const {
    if (!entries_.empty() || options.empty_note.empty()) return {};
    return {empty_note_place()};
}

void drag_list::draw(painter& paint) const {
    const rect window = options.window;
    if (entries_.empty()) paint.draw_label(options.empty_note, empty_note_place(), empty_note_style);
    // This also keeps the division by the lowest offset below from dividing by zero.
    if (lowest_offset_ >= 0) return;

    constexpr float thickness = 4;
    const float track = (options.sideways ? window.w : window.h) - 2 * theme::gap;
    // The mark is to the track as the track is to the whole content: a track of 560 with a lowest
    // offset of -560 gives 280. At offset -280 it has gone half of the remaining 280, which is
    // 140.
    const float length = std::max(32.0f, track * track / (track - lowest_offset_));
    const float start = theme::gap + (track - length) * offset_ / lowest_offset_;
    const rect mark = options.sideways
                          ? rect{window.x + start, window.bottom() - thickness - 1, length, thickness}
                          : rect{window.right() - thickness - 1, window.y + start, thickness, length};
    paint.fill_round_rect(mark, thickness / 2, theme::raised);
}

list_entry::list_entry(brackwind::stage& stage, std::string name, rect bounds, const drag_list& list,
                       float least_top, drag_list::entry_painting painting, action on_tap)
    : screen_object(stage, std::move(name), bounds),
      list_(list),
      least_top_(least_top),
      painting_(std::move(painting)),
      on_tap_(std::move(on_tap)) {}

void list_entry::on_release() {
    if (would_act() && on_tap_) on_tap_();
}

void list_entry::draw(painter& paint) const {
    // The held look follows the same tests as on_release(), so an entry that would do nothing does
    // not light up.
    if (paint.shows(bounds)) painting_(paint, bounds, is_pressed() && would_act() && on_tap_);
}

}  // namespace brackwind
