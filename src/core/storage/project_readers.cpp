#include "core/storage/project_readers.h"

#include <unordered_map>
#include <unordered_set>

#include "art/sheets/stock_sheets.h"
#include "core/storage/project_files.h"
#include "core/storage/project_savers.h"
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

// What a reader makes of one listed file: nothing when it made its record, else the file that could not be
// read.
using unreadable = std::optional<plain_file_name>;

using saver = void (*)(const project_store&, file_batch&);

// Notes a file that no list names, which is there but could not be read, with what a save would write into it
// from the record as it stands after the opening; the savers leave the file as it is until that changes.
void keep_unread(project_store& store, std::string_view name, std::string as_opened) {
    store.unread.keep(std::string(name), std::move(as_opened));
}

void keep_unread(project_store& store, std::string_view name, saver save) {
    file_batch unsaved;
    save(store, unsaved);
    const std::string* as_opened = unsaved.pending(store.folder / name);
    keep_unread(store, name, as_opened ? *as_opened : "");
}

// A file that no list names, and that is kept as it is when it is there but cannot be read.
template <class function>
void read_alone(project_store& store, std::string_view name, saver save, function read) {
    const auto text = read_file(store.folder / name);
    read(text);
    if (!text && is_there(store.folder / name)) keep_unread(store, name, save);
}

// A kind of record that a list file names, one file each. Whether a listed file that is there but empty makes
// a record differs by kind, and for models and levels also between a project and an installed game, whose
// loader has always read them so.
struct listed_kind {
    std::string_view list_file;
    std::string_view ending;
    unread_list unread_parts::*unread;
    bool empty_file_read_in_project = false;
    bool empty_file_read_in_game = false;
    bool holds_id = true;  // in its first line

    bool reads_empty_file(reading mode) const {
        return mode == reading::project ? empty_file_read_in_project : empty_file_read_in_game;
    }
};

// The list, the ending, where what could not be read is noted, whether an empty file is read in a project and
// in a game, and whether a file holds its id.
constexpr listed_kind models_kind{project_file::models, extension::model, &unread_parts::models, false, true};
constexpr listed_kind objects_kind{project_file::objects, extension::object, &unread_parts::objects};
constexpr listed_kind levels_kind{project_file::levels, extension::level, &unread_parts::levels, true, false};
constexpr listed_kind songs_kind{
    project_file::songs, extension::song, &unread_parts::songs, false, false, false};

// The id that a record file holds in its first line. An empty file holds none and keeps that of its name, as
// does every song file, which holds no id.
std::optional<uid> held_id(const listed_kind& kind, const uid& named, const std::string& bytes) {
    if (!kind.holds_id || bytes.empty()) return named;
    line_reader first(bytes.substr(0, bytes.find('\n')));
    return uid::from(first.line());
}

// In a project, a record is made of a file only when its id is that of the file's name, as the savers name
// it. A copy that a sync tool or a person put beside a record file holds the id of the original, and its
// record would be saved over the original's files; it is left as it is. Since the list's entries are read
// once each, no record is then read twice. A game is read as it always has been.
bool is_named_by_its_id(reading mode, const uid& named, const std::optional<uid>& held) {
    return mode == reading::game || held == named;
}

// Whether the kind's reader makes a record of the file `named` + ending: it is there, not empty unless the
// kind reads empty files, and named by its id.
bool is_record_file(const listed_kind& kind, reading mode, const uid& named,
                    const std::optional<std::string>& bytes) {
    if (!bytes || (bytes->empty() && !kind.reads_empty_file(mode))) return false;
    return is_named_by_its_id(mode, named, held_id(kind, named, *bytes));
}

// Puts ids in the order in which the list would name them.
using list_order = void (*)(const project_store&, std::vector<std::string>&);

// The kind's record files in the folder that the list does not name, in the order in which it would name
// them. A delete removes a record's files only after the list no longer names them, so the user has deleted
// none of these: the list lost them, by being lost itself or cut short. Each is one that the reader takes and
// that holds the id of its name; an empty file holds none, so none comes back.
std::vector<std::string> unlisted_ids(const project_store& store, const listed_kind& kind, std::string list,
                                      list_order order) {
    std::unordered_set<std::string> listed;
    for (line_reader lines(std::move(list)); !lines.at_end();) listed.emplace(lines.line());
    std::vector<std::string> ids;
    for (const std::string& name : list_files(store.folder, kind.ending)) {
        if (!name.ends_with(kind.ending)) continue;
        const auto named = uid::from(std::string_view(name).substr(0, name.size() - kind.ending.size()));
        if (!named || listed.contains(named->text())) continue;
        const auto bytes = read_file(store.folder / name);
        if (bytes && !bytes->empty() && is_record_file(kind, reading::project, *named, bytes))
            ids.push_back(named->text());
    }
    if (order) order(store, ids);
    return ids;
}

// A list that could not be read, or named nothing. The savers write it anew all the same, but keep aside
// whatever lies in its place until the app has written it.
void lost_list(project_store& store, std::string_view name) {
    store.unread.keep(std::string(name), std::nullopt);
}

// Calls `read` with the id and the bytes of each file that the kind's list names, and notes each entry whose
// file is not there or could not be made into a record. Gives the list's text, when it could be read.
// In a project, the list is taken to name after its own entries the kind's files in the folder that it does
// not name, so that none of them is left out of the list that the next save writes.
template <class function>
std::optional<std::string> for_each_listed(project_store& store, reading mode, const listed_kind& kind,
                                           function read, list_order order = nullptr) {
    unread_list& unread = store.unread.*kind.unread;
    // Were a file read as often as the list names it, a small pack could fill all memory.
    std::unordered_set<std::string> seen;
    std::size_t entries_left = limits_of(mode).list_entries;
    auto text = read_file(store.folder / kind.list_file);
    std::string names = text.value_or("");
    if (mode == reading::project) {
        const auto unlisted = unlisted_ids(store, kind, names, order);
        // A list that names nothing while there are records to name has been lost, and is made anew. One that
        // was cut short is made whole without a word, as is one that a delete cut short leaves.
        if (names.empty() && !unlisted.empty()) {
            lost_list(store, kind.list_file);
            store.unread.made_anew(std::string(kind.list_file));
        }
        if (!names.empty() && !names.ends_with('\n')) names += '\n';
        for (const std::string& id : unlisted) names += id + '\n';
    }
    for (line_reader list(std::move(names)); !list.at_end() && spend(entries_left);) {
        const auto id = uid::from(list.line());
        if (!id || !seen.insert(id->text()).second) continue;
        store.ids.reserve(id->text());
        const plain_file_name file = *id + kind.ending;
        auto bytes = read_file(store.folder / file);
        const bool readable = is_record_file(kind, mode, *id, bytes);
        const unreadable failed = readable ? read(*id, std::move(*bytes)) : unreadable(file);
        unread.listed(id->text(), !failed);
        if (failed) store.unread.could_not_read(failed->text());
    }
    if (!text && is_there(store.folder / kind.list_file)) lost_list(store, kind.list_file);
    return text;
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

// A block whose file is missing or empty gets the shape of a new block and a file that holds it. One whose
// file could not be read gets the shape alone, and in a project the file is kept as it is.
block_shape read_component(project_store& store, reading mode, const plain_file_name& name) {
    const path file = store.folder / name;
    block_shape shape;
    const auto text = read_file(file);
    if (text && !text->empty()) {
        line_reader lines(*text);
        read_block_shape(lines, shape);
    } else if (text || !is_there(file)) {
        line_writer stand_in;
        write_block_shape(stand_in, {.ct = 0});
        // Opening reports nothing, and the next save writes the block anyway.
        (void)stand_in.save(file, {.durable = false});
    } else if (mode == reading::project) {
        line_writer as_opened;
        write_block_shape(as_opened, shape);
        keep_unread(store, name.text(), as_opened.text());
    }
    return shape;
}

// Makes the blocks of all models, and reads each block's file once however often it is named.
class block_reader {
public:
    block_reader(project_store& store, reading mode)
        : store_(store), mode_(mode), blocks_left_(limits_of(mode).blocks) {}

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
            known->second = read_component(store_, mode_, id + extension::component);
        }
        // Two blocks under one id would save over each other.
        auto block = std::make_unique<class_component>(is_new ? id : store_.ids.NewUID());
        static_cast<block_shape&>(*block) = known->second;
        return block;
    }

    project_store& store_;
    reading mode_;
    std::size_t blocks_left_;
    std::unordered_map<std::string, block_shape> shapes_;
};

// The first three lines of an object file.
struct object_head {
    std::optional<uid> id;
    std::optional<object_class> kind;  // nothing for a type key that the catalogue does not know
    std::string_view caption;
};

object_head read_object_head(line_reader& lines) {
    object_head head;
    head.id = uid::from(lines.line());
    head.kind = get_create_object_type(lines.line());
    head.caption = lines.line();
    return head;
}

// Reads heads until one has an id and a type that the catalogue knows. After a head that has not, the next
// three lines are read as a head; since the savers write "=" into every line after the head, a file of an
// unknown type thus yields no type at all. `create_object_type` follows each head that is read.
std::optional<object_head> first_known_head(line_reader& lines,
                                            std::optional<object_class>& create_object_type) {
    while (!lines.at_end()) {
        const object_head head = read_object_head(lines);
        create_object_type = head.kind;
        if (head.id && head.kind) return head;
    }
    return std::nullopt;
}

using objects_by_id = std::unordered_map<std::string_view, handle<object_record>>;

std::size_t& room_for(const object_record& type, reading_limits& level) {
    using enum object_class;
    if (type.entry().is_static) return level.segments;
    return type.kind == class_fps_enemy || type.kind == class_fps_monster ? level.opponents
                                                                          : level.other_actors;
}

// Nothing when the file is there but cannot be read. In a project, the instances of a type that could not be
// read are kept as they were.
std::optional<std::vector<class_instance>> read_instances(const path& file, const objects_by_id& objects,
                                                          reading mode, std::size_t& instances_left) {
    const auto text = read_file(file);
    if (!text && is_there(file) && mode == reading::project) return std::nullopt;
    std::vector<class_instance> instances;
    reading_limits level = limits_of(mode);
    line_reader lines(text.value_or(""));
    for (int left = lines.whole(); left > 0 && !lines.at_end(); --left) {
        const std::string_view type_id = lines.line();
        const auto type = objects.find(type_id);
        class_instance placed{
            {}, lines.whole(), read_measure(lines), read_measure(lines), lines.whole(), lines.whole()};
        if (type == objects.end()) {
            // Only deleting a type removes its instances from a project, whatever kept the type from being
            // read.
            if (mode == reading::project && !type_id.empty()) {
                placed.unread_type = type_id;
                instances.push_back(std::move(placed));
            }
            continue;
        }
        if (!spend(room_for(*type->second, level)) || !spend(instances_left)) continue;
        placed.object = type->second;
        // The player is put on the ground only when the level editor shows it.
        if (!placed.object->entry().keeps_layer() && placed.object->kind != object_class::class_fps_player)
            placed.z = 0;
        instances.push_back(std::move(placed));
    }
    instances.shrink_to_fit();
    return instances;
}

// Whether the stored numbers of the user levels rise along the list, as every save of the levels leaves them.
// A game made of the folder keeps them and plays after each level the next one in the list with a higher
// number, so it plays every level then. A level that could not be read leaves a gap, which changes nothing.
bool numbers_rise(const record_list<class_level>& levels) {
    std::optional<int> last;
    for (const auto& level : levels) {
        if (level->system) continue;
        if (last && level->index <= *last) return false;
        last = level->index;
    }
    return true;
}

// A project's levels are numbered by their places among the levels read, and keep their stored names. A level
// move writes the details of both levels and then the list, so one that was cut short leaves numbers that do
// not rise along the list; the list is what holds, and each user level whose stored number is not its place
// is then numbered and named by its place and written anew. Otherwise nothing is written.
void put_in_place(project_store& store) {
    const bool cut_short = !numbers_rise(store.levels);
    for (int position = 0; position < std::ssize(store.levels); ++position) {
        class_level& level = *store.levels[position];
        const int place = position + 1 - system_level_count;
        const bool misplaced = !level.system && place > 0 && level.index != place;
        level.index = std::max(0, place);
        if (!cut_short || !misplaced) continue;
        level.name = user_level_name(level.index);
        // Opening reports nothing, and the next save of the levels tries again.
        (void)save_level_details(store, level);
    }
}

}  // namespace

void open_project_details(project_store& store, const class_project& known) {
    class_project& project = store.project.emplace(known);
    read_alone(store, project_file::details, write_project, [&](const std::optional<std::string>& text) {
        if (line_reader lines(text.value_or("")); !lines.at_end()) {
            project.title = lines.line();
            lines.line();  // The folder's name, which in a copied folder is still that of its source.
            project.genre = lines.line();
        }
    });
    store.game_genre = project.genre;
}

void open_palette(project_store& store) {
    read_alone(store, project_file::palette, write_palette, [&](const std::optional<std::string>& text) {
        if (!text) return;
        line_reader lines(*text);
        for (color& entry : store.palette.entries) entry = color::from_value(lines.whole());
    });
}

void open_settings(project_store& store, reading mode) {
    store.settings = std::make_unique<class_settings>(store.game_genre, store.labels);
    read_alone(store, project_file::settings, write_settings, [&](const std::optional<std::string>& text) {
        line_reader lines(text.value_or(""));
        read_properties(lines, store.settings->props, mode);
    });
}

texture marked_sheet(const image& stored) {
    image sheet = stored.cropped({0, 0, sheet_size, sheet_size});
    sheet.paste(paint_selection_marker(), tile_area(marker_tile).x, tile_area(marker_tile).y);
    return texture(std::move(sheet));
}

void open_texture(project_store& store, reading mode) {
    const path file = store.folder / project_file::texture;
    if (mode == reading::project) {
        if (const auto stored = load_image(file)) {
            store.texture_sprite = marked_sheet(*stored);
        } else if (is_there(file)) {
            keep_unread(store, project_file::texture, write_texture);
        }
        return;
    }
    auto stored = load_image(file, std::int64_t{largest_sheet_side} * largest_sheet_side);
    const bool usable = stored && std::max(stored->width(), stored->height()) <= largest_sheet_side;
    store.texture_sprite = usable ? texture(std::move(*stored)) : texture();
}

void open_models(project_store& store, reading mode) {
    block_reader blocks(store, mode);
    for_each_listed(store, mode, models_kind, [&](const uid& listed, std::string text) -> unreadable {
        line_reader lines(std::move(text));
        const auto id = read_stored_id(store, lines, listed);
        if (!id) return listed + extension::model;
        class_model& model = append(store.models, std::make_unique<class_model>(*id));
        model.name = lines.line();
        read_model_shape(lines, model);
        blocks.read(lines, model.components);
        return std::nullopt;
    });
}

void open_objects(project_store& store, reading mode, std::optional<object_class>& create_object_type) {
    const auto list =
        for_each_listed(store, mode, objects_kind, [&](const uid& listed, std::string text) -> unreadable {
            line_reader lines(std::move(text));
            const auto head = first_known_head(lines, create_object_type);
            // A head after one of a type that the catalogue does not know may hold another id than the first.
            if (!head || !is_named_by_its_id(mode, listed, head->id)) return listed + extension::object;
            store.ids.reserve(head->id->text());
            // The template names the type by a fresh id, and only then does the stored id replace it; a file
            // without `object_name` keeps that fresh name.
            object_record& object = append(store.objects, std::make_unique<object_record>(
                                                              *head->kind, store.ids.NewUID(), store.labels));
            object.UID = *head->id;
            object.object_type = head->caption;
            read_properties(lines, object.props, mode);
            return std::nullopt;
        });
    // Every project has a player, so a list that names no type is one that could not be read.
    if (list.value_or("").empty()) lost_list(store, project_file::objects);
}

// The system levels first, in their own order, then the user levels by their stored index; the files' names
// settle the rest.
void by_stored_index(const project_store& store, std::vector<std::string>& ids) {
    std::unordered_map<std::string, int> place;
    for (const std::string& id : ids) {
        line_reader lines(read_file(store.folder / (id + std::string(extension::level))).value_or(""));
        lines.line();
        const int index = lines.whole();
        const std::string_view name = lines.line();
        const bool system = lines.number() == 1;
        const auto named = std::ranges::find(system_levels, name, &system_level::name);
        place[id] = !system ? system_level_count + std::max(0, index)
                            : static_cast<int>(named - std::ranges::begin(system_levels));
    }
    std::ranges::stable_sort(ids, {}, [&](const std::string& id) { return place[id]; });
}

void open_levels(project_store& store, reading mode) {
    objects_by_id objects;
    for (const auto& object : store.objects) objects.emplace(object->UID.text(), *object);
    std::size_t instances_left = limits_of(mode).instances;

    const auto list = for_each_listed(
        store, mode, levels_kind,
        [&](const uid& listed, std::string text) -> unreadable {
            line_reader lines(std::move(text));
            const auto id = read_stored_id(store, lines, listed);
            if (!id) return listed + extension::level;
            const plain_file_name placed_file = listed + extension::instances;
            auto instances = read_instances(store.folder / placed_file, objects, mode, instances_left);
            if (!instances) return placed_file;

            const int place = static_cast<int>(store.levels.size()) + 1 - system_level_count;
            class_level& level =
                append(store.levels, std::make_unique<class_level>(*id, place, store.labels));
            const int stored_index = lines.whole();
            const std::string stored_name(lines.line());
            level.system = lines.number() == 1;
            read_properties(lines, level.props, mode);
            level.instances = std::move(*instances);
            level.index = stored_index;
            level.name = stored_name;
            return std::nullopt;
        },
        by_stored_index);
    if (mode == reading::project) put_in_place(store);
    // Every project has its system levels.
    if (list.value_or("").empty()) lost_list(store, project_file::levels);
}

void open_songs(project_store& store, reading mode) {
    for_each_listed(store, mode, songs_kind, [&](const uid& id, const std::string& stored) -> unreadable {
        class_song& song = append(store.songs, std::make_unique<class_song>(id));
        byte_reader bytes(stored);
        for (auto& track : song.tracks) {
            for (song_cell& cell : track) cell = static_cast<song_cell>(bytes.number(2));
        }
        for (std::uint8_t& sheet : song.sequence) sheet = static_cast<std::uint8_t>(bytes.number(1));
        song.tempo = bytes.number(1);
        song.name = from_latin1(bytes.take(bytes.number(1)));
        return std::nullopt;
    });
}

}  // namespace brackwind
