/*
 * Turns each template word into one record at the end of the table. All of them go through
 * add_prop, which tags the record with the newest label group, so the sequence of calls fixes both
 * order and grouping. The type of the default value matters as well: it decides whether a stored
 * line is later read back as text or as a number.
 */
#include "core/project/property_builder.h"

namespace brackwind {

// The returned reference holds only until the next record is added, since the vector may then move
// its records.
property_record& property_builder::add_prop(std::string_view key, std::string_view name, control kind,
                                            property_value value, value_bounds bounds) {
    // Fixed here for loading: set_loaded_prop goes by this flag, not by what the value holds
    // later.
    const bool is_text = value.holds_text();
    return table_.prop.emplace_back(property_record{true, std::string(name), std::move(value), kind,
                                                    bounds.min, bounds.max, std::string(key), is_text,
                                                    groups_.newest()});
}

void property_builder::label(std::string_view name, fold state) {
    groups_.open_group();
    // Added once the group is open, so that the label itself carries the new group's id.
    add_prop("label", name, control::control_label, -1);
    if (state == fold::unfolded) groups_.set_label_status(true);
}

void property_builder::info(std::string_view text) {
    const bool two_lines = text.find('#') != text.npos;
    // The empty text would mark the record as text; clearing the flag makes a stored "0" load as
    // the number 0.
    add_prop("info", text, two_lines ? control::control_info_2 : control::control_info_1, "").is_text = false;
}

void property_builder::sprite(std::string_view key, std::string_view name) {
    add_prop(key, name, control::control_sprite, -1);
}

void property_builder::frames(std::string_view key, std::string_view name) {
    // Six entries in one text, so this record loads as text, where a single sprite loads as a
    // number.
    add_prop(key, name, control::control_sprite_anim, "-1,-1,-1,-1,-1,-1");
}

void property_builder::image(std::string_view key, std::string_view name) {
    add_prop(key, name, control::control_image, "");
}

void property_builder::integer(std::string_view key, std::string_view name, int value, value_bounds bounds) {
    add_prop(key, name, control::control_integer, value, bounds);
}

void property_builder::position(std::string_view key, std::string_view name, int value, value_bounds bounds) {
    add_prop(key, name, control::control_integer, value, bounds).in_sheet = false;
}

void property_builder::choice(std::string_view key, std::string_view name, control list, int value) {
    // Three explosion ranges give the bounds 0 to 2. A control without a list in choices_of would
    // get 0 to -1.
    add_prop(key, name, list, value, {0, static_cast<double>(choices_of(list).size()) - 1});
}

void property_builder::string(std::string_view key, std::string_view name, std::string_view value) {
    add_prop(key, name, control::control_string, std::string(value));
}

void property_builder::checkbox(std::string_view key, std::string_view name, bool value,
                                value_bounds bounds) {
    add_prop(key, name, control::control_checkbox, value ? 1 : 0, bounds);
}

void property_builder::color(std::string_view key, std::string_view name, int palette_entry) {
    add_prop(key, name, control::control_color, palette_entry);
}

void property_builder::sound(std::string_view key, std::string_view name) {
    add_prop(key, name, control::control_sound, 0);
}

void property_builder::font(std::string_view key, std::string_view name) {
    add_prop(key, name, control::control_font, 0);
}

void property_builder::song(std::string_view key, std::string_view name) {
    // Ids are text, and "-1" stands for no song: find_song gives null for it.
    add_prop(key, name, control::control_song, "-1");
}

void property_builder::model(std::string_view key, std::string_view name) {
    add_prop(key, name, control::control_model, "-1");
}

}  // namespace brackwind
