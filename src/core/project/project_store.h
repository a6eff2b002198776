// The open project, or the installed game that is being played.
#pragma once

#include <algorithm>
#include <optional>

#include "core/project/model.h"
#include "core/project/palette.h"
#include "core/project/records.h"
#include "core/project/song.h"
#include "core/project/unread_parts.h"
#include "platform/files/files.h"
#include "platform/graphics/texture.h"
#include "platform/system/uid_maker.h"

namespace brackwind {

struct project_store {
    explicit project_store(uid_maker& ids) : ids(ids) {}

    uid_maker& ids;
    label_groups labels;

    // Where its files are: the project folder, or `Out` for an installed game.
    path folder;
    bool creation_unfinished = false;  // some of a new project's first files could not be written yet
    std::optional<class_project> project;
    std::unique_ptr<class_settings> settings;
    record_list<object_record> objects;
    record_list<class_level> levels;
    record_list<class_song> songs;
    record_list<class_model> models;
    texture texture_sprite;  // empty while there is no sheet
    color_palette palette = create_color_palette();
    unread_parts unread;  // of a project opened for editing

    // What the new-project screen has been told.
    std::string create_project_name;
    std::string texture_set;
    std::string game_genre;

    // The game settings' records; an empty table while there are none.
    const property_table& settings_props() const;

    // Null when the list holds no record of that id.
    object_record* find_object(std::string_view id) const;
    class_song* find_song(std::string_view id) const;
    class_model* find_model(std::string_view id) const;

    // New records with fresh ids, not yet in any list.
    std::unique_ptr<object_record> make_object(object_class kind);
    // Its index and name are those of the place after the last level.
    std::unique_ptr<class_level> make_level();
    std::unique_ptr<class_song> make_song() { return std::make_unique<class_song>(ids.NewUID()); }
    std::unique_ptr<class_model> make_model() { return std::make_unique<class_model>(ids.NewUID()); }

    // A block with a fresh id, at the end of the model's list.
    class_component& add_block(class_model& model, const block_shape& shape);
};

// The list's size when it does not hold the record.
template <class record>
int position_of(const record_list<record>& list, const record& wanted) {
    return static_cast<int>(std::ranges::find(list, &wanted, &std::unique_ptr<record>::get) - list.begin());
}

template <class record>
record& append(record_list<record>& list, std::unique_ptr<record> added) {
    return *list.emplace_back(std::move(added));
}

template <class record>
record& insert_after(record_list<record>& list, const record& before, std::unique_ptr<record> added) {
    const int place = std::min(position_of(list, before) + 1, static_cast<int>(list.size()));
    return **list.insert(list.begin() + place, std::move(added));
}

// The record ends with the pointer that is handed back, and every handle to it becomes empty.
template <class record>
std::unique_ptr<record> take_out(record_list<record>& list, const record& wanted) {
    const auto place = list.begin() + position_of(list, wanted);
    if (place == list.end()) return nullptr;
    auto taken = std::move(*place);
    list.erase(place);
    return taken;
}

}  // namespace brackwind
