#include "core/storage/project_savers.h"

#include "core/project/level_order.h"
#include "core/storage/project_files.h"
#include "core/storage/wire/byte_stream.h"
#include "platform/base/text.h"
#include "platform/images/image_file.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

line_writer& write_properties(line_writer& lines, const property_table& props) {
    for (const property_record& record : props.records()) {
        if (!record.is_label()) lines.line(record.key + "=" + record.value.text());
    }
    return lines;
}

outcome write_details(const class_project& project, const path& file) {
    return line_writer().line(project.title).line(project.filename.text()).line(project.genre).save(file);
}

outcome write_record(const path& folder, const object_record& object) {
    line_writer lines;
    lines.line(object.UID.text()).line(object.type()).line(object.object_type);
    return write_properties(lines, object.props).save(folder / (object.UID + extension::object));
}

outcome write_level_details(const path& folder, const class_level& level) {
    line_writer details;
    details.line(level.UID.text()).number(level.index).line(level.name).number(level.system);
    return write_properties(details, level.props).save(folder / (level.UID + extension::level));
}

// An instance whose object type could not be read goes back under the id that it was stored with.
std::string_view stored_type_of(const class_instance& placed) {
    return placed.object ? placed.object->UID.text() : std::string_view(placed.unread_type);
}

outcome write_record(const path& folder, const class_level& level) {
    outcome result = write_level_details(folder, level);
    line_writer placed;
    placed.number(static_cast<double>(std::ranges::count_if(
        level.instances, [](const auto& each) { return !stored_type_of(each).empty(); })));
    for (const class_instance& each : level.instances) {
        const std::string_view type = stored_type_of(each);
        if (type.empty()) continue;
        placed.line(type)
            .number(each.sprite)
            .number(each.x)
            .number(each.y)
            .number(each.z)
            .number(each.collision);
    }
    result &= placed.save(folder / (level.UID + extension::instances));
    return result;
}

outcome write_record(const path& folder, const class_song& song) {
    std::string bytes;
    for (const auto& track : song.tracks) {
        for (const song_cell cell : track) append_number(bytes, cell, 2);
    }
    for (const std::uint8_t sheet : song.sequence) append_number(bytes, sheet, 1);
    append_number(bytes, song.tempo, 1);
    const std::string name = to_latin1(song.name).substr(0, 255);
    append_number(bytes, name.size(), 1);
    return write_file(folder / (song.UID + extension::song), bytes + name);
}

outcome write_record(const path& folder, const class_model& model) {
    line_writer lines;
    write_model_head(lines, model);
    for (const auto& block : model.components) {
        line_writer block_lines;
        write_block_shape(block_lines, *block);
        if (outcome written = block_lines.save(folder / (block->UID + extension::component)); !written)
            return written;
        lines.line(block->UID.text());
    }
    return lines.save(folder / (model.UID + extension::model));
}

// One record that cannot be written does not keep the others from being saved, and a list that names a
// missing file still opens. An entry whose file could not be read when the project was opened stays listed.
template <class record>
outcome write_list(const path& folder, std::string_view list_file, const record_list<record>& records,
                   const unread_list& unread) {
    outcome result;
    std::vector<std::string_view> ids;
    ids.reserve(records.size());
    for (const auto& each : records) {
        result &= write_record(folder, *each);
        ids.push_back(each->UID.text());
    }
    // With nothing to list, a list that is not there stays away.
    const auto listed = unread.merged(ids);
    if (listed.empty() && !file_exists(folder / list_file) && !folder_exists(folder / list_file))
        return result;
    line_writer list;
    for (const std::string& id : listed) list.line(id);
    result &= list.save(folder / list_file);
    return result;
}

bool is_listed(const path& list_file, const uid& id) {
    for (auto lines = line_reader::open(list_file); !lines.at_end();) {
        if (lines.line() == id.text()) return true;
    }
    return false;
}

// A new object type that is placed in a level must be on disk before the level is, or its instances would be
// dropped at the next opening.
outcome save_unlisted_objects(const project_store& store) {
    const auto listed = [&](const auto& object) {
        return is_listed(store.folder / project_file::objects, object->UID);
    };
    return std::ranges::all_of(store.objects, listed) ? outcome::done() : save_objects(store);
}

outcome delete_files_after(const outcome& saved, const path& folder,
                           const std::vector<plain_file_name>& names) {
    outcome result = saved;
    for (const auto& name : names) {
        if (saved) result &= delete_file(folder / name);
    }
    return result;
}

}  // namespace

outcome save_project(const project_store& store) {
    return write_details(*store.project, store.folder / project_file::details);
}

outcome save_descriptor(const project_store& store) {
    return write_details(*store.project,
                         store.folder.parent_path() / (store.project->filename + extension::descriptor));
}

outcome save_settings(const project_store& store) {
    line_writer lines;
    outcome result =
        write_properties(lines, store.settings_props()).save(store.folder / project_file::settings);
    result &= save_game_icon(store);
    return result;
}

outcome save_game_icon(const project_store& store) {
    const int tile = store.settings_props().whole("game_icon", no_tile);
    if (tile <= no_tile) return outcome::done();
    image icon(tile_size, tile_size, black);
    if (is_tile(tile)) icon.blend(store.texture_sprite.pixels().cropped(tile_area(tile)), 0, 0);
    return save_png(store.folder / project_file::icon, icon);
}

outcome save_palette(const project_store& store) {
    line_writer lines;
    for (const color entry : store.palette.entries) lines.number(entry.value());
    return lines.save(store.folder / project_file::palette);
}

outcome save_texture(const project_store& store) {
    return save_png(store.folder / project_file::texture, store.texture_sprite.pixels());
}

outcome save_objects(const project_store& store) {
    return write_list(store.folder, project_file::objects, store.objects, store.unread.objects);
}

outcome save_levels(const project_store& store) {
    outcome result = save_unlisted_objects(store);
    result &= write_list(store.folder, project_file::levels, store.levels, store.unread.levels);
    return result;
}

outcome save_songs(const project_store& store) {
    return write_list(store.folder, project_file::songs, store.songs, store.unread.songs);
}

outcome save_models(const project_store& store) {
    return write_list(store.folder, project_file::models, store.models, store.unread.models);
}

outcome save_single_level(const project_store& store, const class_level& level) {
    outcome result = save_unlisted_objects(store);
    result &= write_record(store.folder, level);
    return result;
}

outcome save_level_and_list_if_new(const project_store& store, const class_level& level) {
    if (!is_listed(store.folder / project_file::levels, level.UID)) return save_levels(store);
    return save_single_level(store, level);
}

outcome save_level_details(const project_store& store, const class_level& level) {
    return write_level_details(store.folder, level);
}

outcome save_single_song(const project_store& store, const class_song& song) {
    return write_record(store.folder, song);
}

outcome save_song_and_list_if_new(const project_store& store, const class_song& song) {
    if (!is_listed(store.folder / project_file::songs, song.UID)) return save_songs(store);
    return save_single_song(store, song);
}

outcome delete_object(project_store& store, const object_record& object) {
    for (const auto& level : store.levels) {
        std::erase_if(level->instances, [&](const class_instance& each) { return each.object.is(object); });
    }
    const auto taken = take_out(store.objects, object);
    outcome saved = save_objects(store);
    saved &= save_levels(store);
    return delete_files_after(saved, store.folder, {object.UID + extension::object});
}

outcome delete_level(project_store& store, const class_level& level) {
    const int position = position_of(store.levels, level);
    const auto taken = take_out(store.levels, level);
    renumber_levels(store.levels, position, static_cast<int>(store.levels.size()));
    return delete_files_after(save_levels(store), store.folder,
                              {level.UID + extension::level, level.UID + extension::instances});
}

outcome delete_song(project_store& store, const class_song& song) {
    const auto taken = take_out(store.songs, song);
    return delete_files_after(save_songs(store), store.folder, {song.UID + extension::song});
}

outcome delete_model(project_store& store, const class_model& model) {
    const auto taken = take_out(store.models, model);
    std::vector files{model.UID + extension::model};
    for (const auto& block : model.components) files.push_back(block->UID + extension::component);
    return delete_files_after(save_models(store), store.folder, files);
}

}  // namespace brackwind
