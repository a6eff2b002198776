/*
 * Builds data objects whose tables are filled from their templates on construction, so the keys
 * and defaults are in place before stored lines are loaded.
 */
#include "core/project/records.h"

#include "core/project/templates.h"

namespace brackwind {

class_settings::class_settings(std::string_view genre, label_groups& groups) {
    property_builder builder(props, groups);
    add_settings_records(builder, genre);
}

// The class must declare kind before object_type, because entry() reads it. The body uses UID, as
// id has been moved from.
object_record::object_record(object_class kind, uid id, label_groups& groups)
    : kind(kind), UID(std::move(id)), object_type(entry().object_type) {
    property_builder builder(props, groups);
    add_object_records(builder, entry(), UID.text());
}

class_level::class_level(uid id, int index, label_groups& groups)
    : UID(std::move(id)), index(index), name(user_level_name(index)) {
    property_builder builder(props, groups);
    add_level_records(builder, name);
}

std::string user_level_name(int index) {
    return "LEVEL " + std::to_string(index);
}

}  // namespace brackwind
