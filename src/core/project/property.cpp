/*
 * Holds property values, the tables that keep them and the choices of the list controls. A value
 * is kept as a number or a text and converted when read, so the getters work on either. Getters
 * and setters search by key; an unknown key yields the caller's default or is ignored. Loading
 * turns a line's value into the kind its record was made with, then stores it through set_prop.
 */
#include "core/project/property.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace brackwind {

// A list record's value is an index into its array, so a new choice belongs at the end; inserting
// one earlier would change what saved values mean. The arrays are static because the returned span
// only points at them.
std::span<const std::string_view> choices_of(control list) {
    static constexpr std::string_view door[] = {"slide right", "slide left", "slide down", "slide up"};
    static constexpr std::string_view weapon[] = {"weapon 1", "weapon 2", "weapon 3", "grenade", "mine"};
    static constexpr std::string_view effect[] = {"NONE", "FADE IN/OUT", "WAVE", "EARTHQUAKE", "ELLASTIC"};
    static constexpr std::string_view torch[] = {"SMALL", "NORMAL", "LARGE"};
    static constexpr std::string_view size[] = {"tiny", "small", "normal", "large", "huge", "extreme"};
    static constexpr std::string_view direction[] = {"horizontal", "vertical"};
    static constexpr std::string_view distance[] = {"near", "intermediate", "far", "infinite"};
    static constexpr std::string_view range[] = {"near", "normal", "far"};
    static constexpr std::string_view frequency[] = {"rare", "normal", "often"};
    static constexpr std::string_view explosion[] = {"small", "normal", "huge"};
    switch (list) {
    case control::control_door: return door;
    case control::control_weapon: return weapon;
    case control::control_title_effect: return effect;
    case control::control_torch: return torch;
    case control::control_model_size: return size;
    case control::control_model_direction: return direction;
    case control::control_design_distance: return distance;
    case control::control_bullet_range: return range;
    case control::control_bullet_frequency: return frequency;
    case control::control_explosion_range: return explosion;
    default: return {};
    }
}

// Text that does not parse as a number counts as 0.
double property_value::number() const {
    return holds_text() ? parse_written_number(std::get<std::string>(held_)).value_or(0)
                        : std::get<double>(held_);
}

int property_value::whole() const {
    return to_whole(number());
}

std::string property_value::text() const {
    return holds_text() ? std::get<std::string>(held_) : number_text(std::get<double>(held_));
}

int label_groups::open_group(bool unfolded) {
    CLASS_LABELS.push_back(unfolded);
    return ++CLASS_LABEL_ID;
}

bool label_groups::is_unfolded(int label_id) const {
    // An id that was never opened makes at() throw. Id 0 exists from the start, for records made
    // before the first label.
    return CLASS_LABELS.at(label_id);
}

void label_groups::toggle(int label_id) {
    CLASS_LABELS.at(label_id).flip();
}

// Labels all share one key, and so do info lines; for those this gives only the first.
const property_record* property_table::find(std::string_view key) const {
    const auto found = std::ranges::find(prop, key, &property_record::key);
    return found == prop.end() ? nullptr : &*found;
}

property_value property_table::get_prop(std::string_view key, const property_value& otherwise) const {
    const property_record* record = find(key);
    return record ? record->value : otherwise;
}

double property_table::number(std::string_view key, double otherwise) const {
    return get_prop(key, otherwise).number();
}

int property_table::whole(std::string_view key, int otherwise) const {
    return get_prop(key, otherwise).whole();
}

std::string property_table::text(std::string_view key, std::string_view otherwise) const {
    return get_prop(key, std::string(otherwise)).text();
}

// The caller must respect the record's bounds and kind, as neither is looked at here: a text given
// to a numeric record stays a text.
void property_table::set_prop(std::string_view key, property_value value) {
    const auto found = std::ranges::find(prop, key, &property_record::key);
    if (found != prop.end()) found->value = std::move(value);
}

void property_table::set_loaded_prop(std::string_view line) {
    // The first '=' splits the line, so "level_name=A=B" stores "A=B".
    const auto equals = line.find('=');
    const property_record* record = equals == line.npos ? nullptr : find(line.substr(0, equals));
    if (!record) return;
    const std::string_view stored = line.substr(equals + 1);
    // An info record's empty value already counts as 0. Leaving it empty lets its file be saved as it was
    // read.
    if (stored.empty() && record->value == "") return;
    // The record's kind decides, not the look of the stored text: "abc" loaded into a sprite
    // becomes 0, while a song keeps "-1" as text.
    set_prop(record->key, record->is_text ? property_value(std::string(stored))
                                          : property_value(parse_written_number(stored).value_or(0)));
}

// Rows are paired by position, not by key, and copying stops at the end of the shorter table.
void property_table::copy_from(const property_table& source) {
    for (std::size_t row = 0; row < std::min(prop.size(), source.prop.size()); ++row) {
        // Group ids belong to one table's labels. If this row is in group 12 and the source's in
        // group 3, it must stay in 12, or folding the source's label would fold this row too.
        const int own_group = prop[row].label_id;
        prop[row] = source.prop[row];
        prop[row].label_id = own_group;
    }
}

}  // namespace brackwind
