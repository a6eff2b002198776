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

line_writer details_of(const class_project& project) {
    line_writer lines;
    lines.line(project.title).line(project.filename.text()).line(project.genre);
    return lines;
}

// A free name beside the file that no reader opens, no list names and no clean-up removes: the file's own
// name with an ending that no record file has.
path aside_of(const path& file) {
    const std::string kept = file.filename().string().append(kept_aside);
    path aside = file.parent_path() / kept;
    for (int number = 2; is_there(aside); ++number)
        aside = file.parent_path() / (kept + "-" + std::to_string(number));
    return aside;
}

// Before the app first writes a file that could not be read, whatever lies in its place is kept aside: the
// damaged file, or whatever has been put there since. An empty file holds nothing to keep, and one that
// already holds the bytes to be written loses nothing.
void keep_aside_before_writing(const project_store& store, file_batch& batch, std::string_view name,
                               const std::string& bytes) {
    const path file = store.folder / name;
    const auto there = read_file(file);
    if (there ? !there->empty() && *there != bytes : is_there(file)) batch.move(file, aside_of(file));
    store.unread.writing(name, bytes);
}

// Whether a save leaves the file as it is: while it is one that could not be read when the project was
// opened, and `as_now` is what the save would have written into it then. Once the user has changed what it
// would hold, whatever is there is first kept aside, so that no byte of it is lost.
bool leaves_unread(const project_store& store, file_batch& batch, std::string_view name,
                   const std::string& as_now) {
    const unread_file* unread = store.unread.still_unread(store.folder, name);
    if (!unread) return false;
    if (unread->as_opened == as_now) return true;
    keep_aside_before_writing(store, batch, name, as_now);
    return false;
}

void write_over_unread(const project_store& store, file_batch& batch, std::string_view name,
                       const line_writer& lines) {
    if (!leaves_unread(store, batch, name, lines.text())) lines.save(batch, store.folder / name);
}

void write_record(file_batch& batch, const path& folder, const object_record& object) {
    line_writer lines;
    lines.line(object.UID.text()).line(object.type()).line(object.object_type);
    write_properties(lines, object.props).save(batch, folder / (object.UID + extension::object));
}

void write_level_details(file_batch& batch, const path& folder, const class_level& level) {
    line_writer details;
    details.line(level.UID.text()).number(level.index).line(level.name).number(level.system);
    write_properties(details, level.props).save(batch, folder / (level.UID + extension::level));
}

// An instance whose object type could not be read goes back under the id that it was stored with.
std::string_view stored_type_of(const class_instance& placed) {
    return placed.object ? placed.object->UID.text() : std::string_view(placed.unread_type);
}

void write_record(file_batch& batch, const path& folder, const class_level& level) {
    write_level_details(batch, folder, level);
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
    placed.save(batch, folder / (level.UID + extension::instances));
}

void write_record(file_batch& batch, const path& folder, const class_song& song) {
    std::string bytes;
    for (const auto& track : song.tracks) {
        for (const song_cell cell : track) append_number(bytes, cell, 2);
    }
    for (const std::uint8_t sheet : song.sequence) append_number(bytes, sheet, 1);
    append_number(bytes, song.tempo, 1);
    const std::string name = to_latin1(song.name).substr(0, 255);
    append_number(bytes, name.size(), 1);
    batch.write(folder / (song.UID + extension::song), bytes + name);
}

void write_record(const project_store& store, file_batch& batch, const class_model& model) {
    line_writer lines;
    write_model_head(lines, model);
    for (const auto& block : model.components) {
        line_writer block_lines;
        write_block_shape(block_lines, *block);
        write_over_unread(store, batch, (block->UID + extension::component).text(), block_lines);
        lines.line(block->UID.text());
    }
    lines.save(batch, store.folder / (model.UID + extension::model));
}

template <class record>
void write_record(const project_store& store, file_batch& batch, const record& each) {
    write_record(batch, store.folder, each);
}

// A list that names a missing file still opens. An entry whose file could not be read when the project was
// opened stays listed.
template <class record>
void write_list(const project_store& store, file_batch& batch, std::string_view list_file,
                const record_list<record>& records, const unread_list& unread) {
    const path& folder = store.folder;
    std::vector<std::string_view> ids;
    ids.reserve(records.size());
    for (const auto& each : records) {
        write_record(store, batch, *each);
        ids.push_back(each->UID.text());
    }
    // With nothing to list, a list that is not there stays away.
    const auto listed = unread.merged(ids);
    if (listed.empty() && !is_there(folder / list_file)) return;
    line_writer list;
    for (const std::string& id : listed) list.line(id);
    // A list is written at every save, over nothing that could not be read: no file can take the place of a
    // folder.
    if (store.unread.still_unread(folder, list_file) || folder_exists(folder / list_file))
        keep_aside_before_writing(store, batch, list_file, list.text());
    list.save(batch, folder / list_file);
}

// As the list will be once the batch is on the disk.
bool is_listed(const file_batch& batch, const path& list_file, const uid& id) {
    const std::string* pending = batch.pending(list_file);
    for (auto lines = pending ? line_reader(*pending) : line_reader::open(list_file); !lines.at_end();) {
        if (lines.line() == id.text()) return true;
    }
    return false;
}

// A new object type that is placed in a level must be on disk before the level is, or its instances would be
// dropped at the next opening.
void write_unlisted_objects(const project_store& store, file_batch& batch) {
    const auto listed = [&](const auto& object) {
        return is_listed(batch, store.folder / project_file::objects, object->UID);
    };
    if (!std::ranges::all_of(store.objects, listed)) write_objects(store, batch);
}

// The list that no longer names the record comes first, so that no list ever names a file that is gone: a
// delete cut short in between leaves a file that the next opening lists again. A file that could not be read
// is kept aside instead, since nobody has seen what it holds.
outcome delete_files_after(const project_store& store, file_batch& batch,
                           const std::vector<plain_file_name>& names) {
    for (const auto& name : names) {
        const path file = store.folder / name;
        if (store.unread.still_unread(store.folder, name.text())) {
            batch.move(file, aside_of(file));
        } else {
            batch.remove(file);
        }
    }
    return batch.commit();
}

template <void (*saver)(const project_store&, file_batch&)>
outcome saved_alone(const project_store& store) {
    file_batch batch;
    saver(store, batch);
    return batch.commit();
}

}  // namespace

outcome save_project(const project_store& store) {
    return saved_alone<write_project>(store);
}

void write_project(const project_store& store, file_batch& batch) {
    write_over_unread(store, batch, project_file::details, details_of(*store.project));
}

outcome save_descriptor(const project_store& store) {
    return saved_alone<write_descriptor>(store);
}

void write_descriptor(const project_store& store, file_batch& batch) {
    details_of(*store.project)
        .save(batch, store.folder.parent_path() / (store.project->filename + extension::descriptor));
}

outcome save_settings(const project_store& store) {
    return saved_alone<write_settings>(store);
}

void write_settings(const project_store& store, file_batch& batch) {
    line_writer lines;
    write_over_unread(store, batch, project_file::settings, write_properties(lines, store.settings_props()));
    write_game_icon(store, batch);
}

outcome save_game_icon(const project_store& store) {
    return saved_alone<write_game_icon>(store);
}

void write_game_icon(const project_store& store, file_batch& batch) {
    const int tile = store.settings_props().whole("game_icon", no_tile);
    if (tile <= no_tile) return;
    image icon(tile_size, tile_size, black);
    if (is_tile(tile)) icon.blend(store.texture_sprite.pixels().cropped(tile_area(tile)), 0, 0);
    save_png(batch, store.folder / project_file::icon, icon);
}

outcome save_palette(const project_store& store) {
    return saved_alone<write_palette>(store);
}

void write_palette(const project_store& store, file_batch& batch) {
    line_writer lines;
    for (const color entry : store.palette.entries) lines.number(entry.value());
    write_over_unread(store, batch, project_file::palette, lines);
}

outcome save_texture(const project_store& store) {
    return saved_alone<write_texture>(store);
}

void write_texture(const project_store& store, file_batch& batch) {
    // At the size of a sheet, as the sprite editor keeps it, so that a sheet which did not load is compared
    // with what the editor made of it.
    const auto bytes = encode_png(store.texture_sprite.pixels().cropped({0, 0, sheet_size, sheet_size}));
    const path file = store.folder / project_file::texture;
    if (!bytes) {
        batch.fail(file);
    } else if (!leaves_unread(store, batch, project_file::texture, *bytes)) {
        batch.write(file, *bytes);
    }
}

outcome save_objects(const project_store& store) {
    return saved_alone<write_objects>(store);
}

void write_objects(const project_store& store, file_batch& batch) {
    write_list(store, batch, project_file::objects, store.objects, store.unread.objects);
}

outcome save_levels(const project_store& store) {
    return saved_alone<write_levels>(store);
}

void write_levels(const project_store& store, file_batch& batch) {
    write_unlisted_objects(store, batch);
    write_list(store, batch, project_file::levels, store.levels, store.unread.levels);
}

outcome save_songs(const project_store& store) {
    return saved_alone<write_songs>(store);
}

void write_songs(const project_store& store, file_batch& batch) {
    write_list(store, batch, project_file::songs, store.songs, store.unread.songs);
}

outcome save_models(const project_store& store) {
    return saved_alone<write_models>(store);
}

void write_models(const project_store& store, file_batch& batch) {
    write_list(store, batch, project_file::models, store.models, store.unread.models);
}

outcome save_lists(const project_store& store) {
    file_batch batch;
    for (const auto write : {write_project, write_objects, write_levels, write_songs, write_models})
        write(store, batch);
    return batch.commit();
}

namespace {

// The record's own files (and, for a level, any object type that no list names yet). The list on disk names
// the record only after a save of its whole kind.
outcome save_single_level(const project_store& store, const class_level& level) {
    file_batch batch;
    write_unlisted_objects(store, batch);
    write_record(batch, store.folder, level);
    return batch.commit();
}

outcome save_single_song(const project_store& store, const class_song& song) {
    file_batch batch;
    write_record(batch, store.folder, song);
    return batch.commit();
}

}  // namespace

outcome save_level_and_list_if_new(const project_store& store, const class_level& level) {
    if (!is_listed(file_batch(), store.folder / project_file::levels, level.UID)) return save_levels(store);
    return save_single_level(store, level);
}

outcome save_level_details(const project_store& store, const class_level& level) {
    file_batch batch;
    write_level_details(batch, store.folder, level);
    return batch.commit();
}

outcome save_song_and_list_if_new(const project_store& store, const class_song& song) {
    if (!is_listed(file_batch(), store.folder / project_file::songs, song.UID)) return save_songs(store);
    return save_single_song(store, song);
}

outcome delete_object(project_store& store, const object_record& object) {
    for (const auto& level : store.levels) {
        std::erase_if(level->instances, [&](const class_instance& each) { return each.object.is(object); });
    }
    const auto taken = take_out(store.objects, object);
    file_batch batch;
    write_objects(store, batch);
    write_levels(store, batch);
    return delete_files_after(store, batch, {object.UID + extension::object});
}

outcome delete_level(project_store& store, const class_level& level) {
    const int position = position_of(store.levels, level);
    const auto taken = take_out(store.levels, level);
    renumber_levels(store.levels, position, static_cast<int>(store.levels.size()));
    file_batch batch;
    write_levels(store, batch);
    return delete_files_after(store, batch, {level.UID + extension::level, level.UID + extension::instances});
}

outcome delete_song(project_store& store, const class_song& song) {
    const auto taken = take_out(store.songs, song);
    file_batch batch;
    write_songs(store, batch);
    return delete_files_after(store, batch, {song.UID + extension::song});
}

outcome delete_model(project_store& store, const class_model& model) {
    const auto taken = take_out(store.models, model);
    std::vector files{model.UID + extension::model};
    for (const auto& block : model.components) files.push_back(block->UID + extension::component);
    file_batch batch;
    write_models(store, batch);
    return delete_files_after(store, batch, files);
}

}  // namespace brackwind
