// The words in which templates lay down their property records.
#pragma once

#include "core/project/property.h"

namespace brackwind {

enum class fold { folded, unfolded };

struct value_bounds {
    double min = no_bound;
    double max = no_bound;
};

class property_builder {
public:
    property_builder(property_table& table, label_groups& groups) : table_(table), groups_(groups) {}

    // Opens a label group; the records that follow belong to it.
    void label(std::string_view name, fold state);
    void info(std::string_view text);

    void sprite(std::string_view key, std::string_view name);
    void frames(std::string_view key, std::string_view name);
    void image(std::string_view key, std::string_view name);
    void integer(std::string_view key, std::string_view name, int value, value_bounds bounds = {});
    // An integer that the sheet never lists; the HUD and controller editors set it.
    void position(std::string_view key, std::string_view name, int value, value_bounds bounds);
    void choice(std::string_view key, std::string_view name, control list, int value);
    void string(std::string_view key, std::string_view name, std::string_view value);
    void checkbox(std::string_view key, std::string_view name, bool value, value_bounds bounds = {});
    void color(std::string_view key, std::string_view name, int palette_entry);
    void sound(std::string_view key, std::string_view name);
    void font(std::string_view key, std::string_view name);
    void song(std::string_view key, std::string_view name);
    void model(std::string_view key, std::string_view name);

private:
    property_record& add_prop(std::string_view key, std::string_view name, control kind, property_value value,
                              value_bounds bounds = {});

    property_table& table_;
    label_groups& groups_;
};

}  // namespace brackwind
