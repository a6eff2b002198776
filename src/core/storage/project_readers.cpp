#include "core/storage/project_readers.h"

#include <unordered_map>
#include <unordered_set>

#include "art/sheets/stock_sheets.h"
#include "core/storage/project_files.h"
#include "core/storage/reading_limits.h"
#include "core/storage/wire/byte_stream.h"
#include "platform/base/text.h"
#include "platform/images/image_file.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

// A sheet is 512 pixels wide. A stranger's may be larger, but not so large that it cannot be drawn.
constexpr int largest_sheet_side = 4096;

reading_limits limits_of(reading mode) {
    return mode == reading::game ? game_limits : reading_limits{};
}

// Takes one from what is left, unless that is nothing.
bool spend(std::size_t& left) {
    if (left == 0) return false;
    --left;
    return true;
}

// Calls `read` with the id and the bytes of each file that the list names and that is there.
template <class function>
void for_each_listed(project_store& store, reading mode, std::string_view list_file, std::string_view ending,
                     bool even_empty, function read) {
    // Were a file read as often as the list names it, a small pack could fill all memory.
    std::unordered_set<std::string> seen;
    std::size_t entries_left = limits_of(mode).list_entries;
    for (auto list = line_reader::open(store.folder / list_file); !list.at_end() && spend(entries_left);) {
        const auto id = uid::from(list.line());
        if (!id || !seen.insert(id->text()).second) continue;
        store.ids.reserve(id->text());
        auto bytes = read_file(store.folder / (*id + ending));
        if (bytes && (even_empty || !bytes->empty())) read(*id, std::move(*bytes));
    }
}

// The id in a record's first line. An empty file has none and keeps that of its name.
std::optional<uid> read_stored_id(project_store& store, line_reader& lines, const uid& listed) {
    if (lines.at_end()) return listed;
    auto id = uid::from(lines.line());
    if (id) store.ids.reserve(id->text());
    return id;
}

void read_properties(line_reader& lines, property_table& props, reading mode) {
    reading_limits left = limits_of(mode);
    while (!lines.at_end() && spend(left.property_lines))
        props.set_loaded_prop(lines.line().substr(0, left.property_line_bytes));
}

block_shape read_component(const path& file) {
    block_shape shape;
    if (auto lines = line_reader::open(file); !lines.at_end()) {
        read_block_shape(lines, shape);
    } else if (get_filesize(file).value_or(0) == 0) {  // One that could not be read is not ours to replace.
        line_writer stand_in;
        write_block_shape(stand_in, {.ct = 0});
        // Opening reports nothing, and the next save writes the block anyway.
        (void)stand_in.save(file, {.durable = false});
    }
    return shape;
}

// Makes the blocks of all models, and reads each block's file once however often it is named.
class block_reader {
public:
    block_reader(project_store& store, reading mode) : store_(store), blocks_left_(limits_of(mode).blocks) {}

    void read(line_reader& lines, record_list<class_component>& blocks) {
        for (int left = lines.whole(); left > 0 && !lines.at_end() && spend(blocks_left_); --left) {
            if (const auto id = uid::from(lines.line())) blocks.push_back(make(*id));
        }
    }

private:
    std::unique_ptr<class_component> make(const uid& id) {
        const auto [known, is_new] = shapes_.try_emplace(id.text());
        if (is_new) {
            store_.ids.reserve(id.text());
            known->second = read_component(store_.folder / (id + extension::component));
        }
        // Two blocks under one id would save over each other.
        auto block = std::make_unique<class_component>(is_new ? id : store_.ids.NewUID());
        static_cast<block_shape&>(*block) = known->second;
        return block;
    }

    project_store& store_;
    std::size_t blocks_left_;
    std::unordered_map<std::string, block_shape> shapes_;
};

using objects_by_id = std::unordered_map<std::string_view, handle<object_record>>;

std::size_t& room_for(const object_record& type, reading_limits& level) {
    using enum object_class;
    if (type.entry().is_static) return level.segments;
    return type.kind == class_fps_enemy || type.kind == class_fps_monster ? level.opponents
                                                                          : level.other_actors;
}

std::vector<class_instance> read_instances(const path& file, const objects_by_id& objects, reading mode,
                                           std::size_t& instances_left) {
    std::vector<class_instance> instances;
    reading_limits level = limits_of(mode);
    auto lines = line_reader::open(file);
    for (int left = lines.whole(); left > 0 && !lines.at_end(); --left) {
        const auto type = objects.find(lines.line());
        class_instance placed{
            {}, lines.whole(), read_measure(lines), read_measure(lines), lines.whole(), lines.whole()};
        if (type == objects.end() || !spend(room_for(*type->second, level)) || !spend(instances_left))
            continue;
        placed.object = type->second;
        // The player is put on the ground only when the level editor shows it.
        if (!placed.object->entry().keeps_layer() && placed.object->kind != object_class::class_fps_player)
            placed.z = 0;
        instances.push_back(std::move(placed));
    }
    instances.shrink_to_fit();
    return instances;
}

}  // namespace

void open_project_details(project_store& store, const class_project& known) {
    class_project& project = store.project.emplace(known);
    if (auto lines = line_reader::open(store.folder / project_file::details); !lines.at_end()) {
        project.title = lines.line();
        lines.line();  // The folder's name, which in a copied folder is still that of its source.
        project.genre = lines.line();
    }
    store.game_genre = project.genre;
}

void open_palette(project_store& store) {
    const auto text = read_file(store.folder / project_file::palette);
    if (!text) return;
    line_reader lines(*text);
    for (color& entry : store.palette.entries) entry = color::from_value(lines.whole());
}

void open_settings(project_store& store, reading mode) {
    store.settings = std::make_unique<class_settings>(store.game_genre, store.labels);
    auto lines = line_reader::open(store.folder / project_file::settings);
    read_properties(lines, store.settings->props, mode);
}

texture marked_sheet(const image& stored) {
    image sheet = stored.cropped({0, 0, sheet_size, sheet_size});
    sheet.paste(paint_selection_marker(), tile_area(marker_tile).x, tile_area(marker_tile).y);
    return texture(std::move(sheet));
}

void open_texture(project_store& store, reading mode) {
    const path file = store.folder / project_file::texture;
    if (mode == reading::project) {
        if (const auto stored = load_image(file)) store.texture_sprite = marked_sheet(*stored);
        return;
    }
    auto stored = load_image(file, std::int64_t{largest_sheet_side} * largest_sheet_side);
    const bool usable = stored && std::max(stored->width(), stored->height()) <= largest_sheet_side;
    store.texture_sprite = usable ? texture(std::move(*stored)) : texture();
}

void open_models(project_store& store, reading mode) {
    block_reader blocks(store, mode);
    for_each_listed(store, mode, project_file::models, extension::model, mode == reading::game,
                    [&](const uid& listed, std::string text) {
                        line_reader lines(std::move(text));
                        const auto id = read_stored_id(store, lines, listed);
                        if (!id) return;
                        class_model& model = append(store.models, std::make_unique<class_model>(*id));
                        model.name = lines.line();
                        read_model_shape(lines, model);
                        blocks.read(lines, model.components);
                    });
}

void open_objects(project_store& store, reading mode, std::optional<object_class>& create_object_type) {
    for_each_listed(store, mode, project_file::objects, extension::object, false,
                    [&](const uid& /*listed*/, std::string text) {
                        for (line_reader lines(std::move(text)); !lines.at_end();) {
                            const auto id = uid::from(lines.line());
                            create_object_type = get_create_object_type(lines.line());
                            const std::string_view caption = lines.line();
                            if (!id || !create_object_type) continue;
                            store.ids.reserve(id->text());
                            // The template names the type by a fresh id, and only then does the stored id
                            // replace it; a file without `object_name` keeps that fresh name.
                            object_record& object = append(
                                store.objects, std::make_unique<object_record>(
                                                   *create_object_type, store.ids.NewUID(), store.labels));
                            object.UID = *id;
                            object.object_type = caption;
                            return read_properties(lines, object.props, mode);
                        }
                    });
}

void open_levels(project_store& store, reading mode) {
    objects_by_id objects;
    for (const auto& object : store.objects) objects.emplace(object->UID.text(), *object);
    std::size_t instances_left = limits_of(mode).instances;

    for_each_listed(store, mode, project_file::levels, extension::level, mode == reading::project,
                    [&](const uid& listed, std::string text) {
                        line_reader lines(std::move(text));
                        const auto id = read_stored_id(store, lines, listed);
                        if (!id) return;
                        const int place = static_cast<int>(store.levels.size()) + 1 - system_level_count;
                        class_level& level =
                            append(store.levels, std::make_unique<class_level>(*id, place, store.labels));
                        const int stored_index = lines.whole();
                        level.index = mode == reading::project ? std::max(0, place) : stored_index;
                        level.name = lines.line();
                        level.system = lines.number() == 1;
                        read_properties(lines, level.props, mode);
                        level.instances = read_instances(store.folder / (listed + extension::instances),
                                                         objects, mode, instances_left);
                    });
}

void open_songs(project_store& store, reading mode) {
    for_each_listed(store, mode, project_file::songs, extension::song, false,
                    [&](const uid& id, const std::string& stored) {
                        class_song& song = append(store.songs, std::make_unique<class_song>(id));
                        byte_reader bytes(stored);
                        for (auto& track : song.tracks) {
                            for (song_cell& cell : track) cell = static_cast<song_cell>(bytes.number(2));
                        }
                        for (std::uint8_t& sheet : song.sequence)
                            sheet = static_cast<std::uint8_t>(bytes.number(1));
                        song.tempo = bytes.number(1);
                        song.name = from_latin1(bytes.take(bytes.number(1)));
                    });
}

}  // namespace brackwind
