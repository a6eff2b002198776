/*
 * Looks up records by id and makes new ones with ids from the shared uid_maker. A lookup walks the
 * list from the front and hands back a pointer that the list still owns, while a made object or
 * level belongs to the caller until it is appended.
 */
#include "core/project/project_store.h"

namespace brackwind {
namespace {

template <class record>
record* find_in(const record_list<record>& list, std::string_view id) {
    // "-1" stands for no record, even where a stranger's file has given one that id.
    if (id == "-1") return nullptr;
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each->UID.text() == id; });
    return found == list.end() ? nullptr : found->get();
}

}  // namespace

const property_table& project_store::settings_props() const {
    static const property_table none;
    return settings ? settings->props : none;
}

object_record* project_store::find_object(std::string_view id) const {
    return find_in(objects, id);
}

class_song* project_store::find_song(std::string_view id) const {
    return find_in(songs, id);
}

class_model* project_store::find_model(std::string_view id) const {
    return find_in(models, id);
}

std::unique_ptr<object_record> project_store::make_object(object_class kind) {
    return std::make_unique<object_record>(kind, ids.NewUID(), labels);
}

std::unique_ptr<class_level> project_store::make_level() {
    // With the four system levels and two more in the list, 6 + 1 - 4 gives index 3. Append the
    // level before making another, or both get the same index.
    return std::make_unique<class_level>(ids.NewUID(),
                                         static_cast<int>(levels.size()) + 1 - system_level_count, labels);
}

class_component& project_store::add_block(class_model& model, const block_shape& shape) {
    class_component& block = append(model.components, std::make_unique<class_component>(ids.NewUID()));
    // Assigns the block_shape part alone; what class_component adds to it stays as constructed.
    static_cast<block_shape&>(block) = shape;
    return block;
}

}  // namespace brackwind
