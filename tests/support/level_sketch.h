// Lays out a level without the editors. Places are in level units.
#pragma once

#include <utility>
#include <vector>

#include "core/project/project_store.h"
#include "platform/base/geometry.h"

namespace brackwind {

using record_values = std::vector<std::pair<std::string, property_value>>;

inline void set_records(data_object& target, const record_values& values) {
    for (const auto& [key, value] : values) {
        if (!target.props.find(key)) throw std::invalid_argument("no record " + key);
        target.props.set_prop(key, value);
    }
}

class level_sketch {
public:
    // Appends a new level to the project.
    explicit level_sketch(project_store& store)
        : level(append(store.levels, store.make_level())), store_(store) {}

    // A new type. Where it takes a main texture it gets tile 1, so that it is built.
    object_record& type(object_class kind, const record_values& values = {}) {
        object_record& made = append(store_.objects, store_.make_object(kind));
        made.props.set_prop("main_sprite", 1);
        set_records(made, values);
        return made;
    }

    void place(object_record& type, point at, int tile = 0, int layer = 0) {
        level.instances.push_back({type, tile, 2.0 * at.x, 2.0 * at.y, layer});
    }

    // One instance of a type of its own.
    object_record& add(object_class kind, point at, const record_values& values = {}) {
        object_record& made = type(kind, values);
        place(made, at);
        return made;
    }

    void row(object_class kind, point first, point pitch, int count, int tile = 0) {
        object_record& made = type(kind);
        for (int n = 0; n < count; ++n) place(made, first + pitch * static_cast<float>(n), tile);
    }

    // Walls along the edges of an area whose sides are multiples of 32.
    void room(rect area, int tile = 0) {
        for (const float y : {area.y, area.bottom()})
            row(object_class::class_fps_wall_0, {area.x + 16, y}, {32, 0}, static_cast<int>(area.w) / 32,
                tile);
        for (const float x : {area.x, area.right()})
            row(object_class::class_fps_wall_90, {x, area.y + 16}, {0, 32}, static_cast<int>(area.h) / 32,
                tile);
    }

    class_level& level;

private:
    project_store& store_;
};

}  // namespace brackwind
