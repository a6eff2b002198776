// Property records: each carries one value with all that is needed to show, edit and store it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brackwind {

// The control that shows a record in the property sheet.
enum class control {
    control_label = 206,
    control_info_1 = 207,
    control_info_2 = 208,
    control_sprite = 211,
    control_image = 212,
    control_sprite_anim = 213,
    control_integer = 218,
    control_door = 219,
    control_weapon = 220,
    control_title_effect = 221,
    control_torch = 222,
    control_model_size = 223,
    control_model_direction = 224,
    control_design_distance = 225,
    control_bullet_range = 226,
    control_bullet_frequency = 227,
    control_explosion_range = 228,
    control_string = 230,
    control_model = 231,
    control_checkbox = 232,
    control_color = 233,
    control_sound = 234,
    control_font = 235,
    control_song = 236,
};

// What a list control offers, in the order of its values; nothing for any other control.
std::span<const std::string_view> choices_of(control list);

// A number or a text. Either can be read as the other.
class property_value {
public:
    property_value(double number = 0) : held_(number) {}
    property_value(int number) : held_(static_cast<double>(number)) {}
    property_value(std::string text) : held_(std::move(text)) {}
    property_value(const char* text) : held_(std::string(text)) {}

    bool holds_text() const { return std::holds_alternative<std::string>(held_); }
    double number() const;
    int whole() const;
    std::string text() const;

    friend bool operator==(const property_value&, const property_value&) = default;

private:
    std::variant<double, std::string> held_;
};

inline constexpr double no_bound = -1;

struct property_record {
    bool in_sheet = true;
    std::string name;
    property_value value;
    brackwind::control control = control::control_integer;
    double value_min = no_bound;
    double value_max = no_bound;
    std::string key;
    bool is_text = false;
    int label_id = 0;

    bool is_label() const { return key == "label"; }
};

// Which label groups are unfolded, across all records made since start-up. Never saved.
class label_groups {
public:
    // A new group starts folded.
    int open_group();
    // Folds or unfolds the group opened last.
    void set_label_status(bool open);
    bool is_unfolded(int label_id) const;
    void toggle(int label_id);
    int newest() const { return CLASS_LABEL_ID; }

private:
    int CLASS_LABEL_ID = 0;
    std::vector<bool> CLASS_LABELS{false};
};

// The records of one data object, in the order of the sheet and of the saved lines. A key that no record has
// gives the caller's default and takes no value.
class property_table {
public:
    std::span<const property_record> records() const { return prop; }
    std::span<property_record> records() { return prop; }

    const property_record* find(std::string_view key) const;
    property_value get_prop(std::string_view key, const property_value& otherwise) const;
    double number(std::string_view key, double otherwise = 0) const;
    int whole(std::string_view key, int otherwise = 0) const;
    bool flag(std::string_view key, bool otherwise = false) const { return number(key, otherwise) > 0; }
    std::string text(std::string_view key, std::string_view otherwise = "") const;

    void set_prop(std::string_view key, property_value value);
    // Takes a stored line, "key=value".
    void set_loaded_prop(std::string_view line);
    // Takes all but the label groups from a table of the same template.
    void copy_from(const property_table& source);

private:
    friend class property_builder;
    std::vector<property_record> prop;
};

}  // namespace brackwind
