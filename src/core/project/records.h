// The data objects of a project. Songs and models have headers of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/project/catalogue.h"
#include "core/project/property.h"
#include "platform/base/handle.h"
#include "platform/files/plain_file_name.h"

namespace brackwind {

inline constexpr std::string_view fps_genre = "fps";

// A record's id is part of its files' names.
using uid = plain_file_name;

template <class record>
using record_list = std::vector<std::unique_ptr<record>>;

struct class_project {
    uid UID;  // new each time the project is opened, and never stored
    std::string genre;
    plain_file_name filename;  // of the project folder
    std::string title;
};

// Whatever a property sheet can edit.
struct data_object : mortal {
    property_table props;
};

struct class_settings : data_object {
    static constexpr std::string_view object_type = "GAME SETTINGS";

    class_settings(std::string_view genre, label_groups& groups);
};

// One object type of a project, made from a class of the catalogue.
struct object_record : data_object {
    object_record(object_class kind, uid id, label_groups& groups);

    const catalogue_entry& entry() const { return catalogue_entry_of(kind); }
    std::string_view type() const { return entry().type; }

    const object_class kind;
    uid UID;
    std::string object_type;  // the caption, as stored
};

// One placement of an object type in a level.
struct class_instance {
    handle<object_record> object;
    int sprite = 0;
    double x = 0;  // in the level editor's pixels, two to a level unit
    double y = 0;
    int z = 0;  // the layer: 0, 32 or 64
    int collision = 1;
    bool selected = false;  // not stored
    // While `object` is empty: the stored id of an object type that could not be read. Such an instance is
    // written back as it was, and is neither drawn nor played.
    std::string unread_type;
};

struct class_level : data_object {
    class_level(uid id, int index, label_groups& groups);

    // The name that the user sees and edits.
    std::string shown_name() const { return props.text("level_name", name); }

    uid UID;
    int index;         // the playing order; 0 for a system level
    std::string name;  // a system level's role, by which a run knows it
    bool system = false;
    std::vector<class_instance> instances;
};

// "LEVEL 3"
std::string user_level_name(int index);

// The levels that stand first in every project's list, in this order.
struct system_level {
    std::string_view name;
    std::string_view level_name;
};
inline constexpr system_level system_levels[] = {
    {"TITLE", "TITLE"}, {"LEVEL SELECTOR", "LEVEL SELECTOR"}, {"WIN", "VICTORY"}, {"GAME OVER", "GAME OVER"}};
inline constexpr int system_level_count = 4;

}  // namespace brackwind
