/*
 * Ties each project's descriptor to its folder and to the store that holds the project while it is
 * open. Creation fills the store in memory first and then writes everything in one batch, with a
 * flag in the store that stays set until the batch has succeeded. Opening fills the store part by
 * part, in an order on which the later parts depend. The descriptor is what puts a project in the
 * list, so deletion begins with it.
 */
#include "core/storage/project_library.h"

#include "art/sheets/stock_sheets.h"
#include "core/storage/project_files.h"
#include "core/storage/project_readers.h"
#include "core/storage/project_savers.h"
#include "platform/base/text.h"
#include "platform/images/image_file.h"
#include "platform/images/tile_sheet.h"

namespace brackwind {
namespace {

// Expects the store's project to be set already, since its title goes into the settings.
void fill_new_project(project_store& store) {
    store.settings = std::make_unique<class_settings>(store.game_genre, store.labels);
    store.settings->props.set_prop("screen_title_text", store.project->title);

    for (const system_level& role : system_levels) {
        class_level& level = append(store.levels, store.make_level());
        level.name = role.name;
        level.system = true;
        // System levels carry 0, as they do after reading; user levels count from 1.
        level.index = 0;
        level.props.set_prop("level_name", std::string(role.level_name));
    }
    for (const catalogue_entry& entry : catalogue()) {
        // Only the static entries and the player are candidates, and any genre but fps_genre
        // starts without objects.
        const bool comes_with_project = entry.is_static || entry.kind == object_class::class_fps_player;
        if (comes_with_project && store.game_genre == fps_genre)
            append(store.objects, store.make_object(entry.kind));
    }
    // A set that is not found gives an empty image, which still goes through marked_sheet() and
    // gets its marker.
    const auto set = find_stock_set(store.texture_set);
    store.texture_sprite = marked_sheet(set ? paint_stock_sheet(*set) : image());
}

}  // namespace

std::vector<project_descriptor> list_projects(const app_folder& app) {
    std::vector<project_descriptor> descriptors;
    for (const std::string& name : list_files(app.projects(), extension::descriptor)) {
        const auto file = plain_file_name::from(name);
        if (!file) continue;
        auto lines = line_reader::open(app.projects() / *file);
        const std::string title(lines.line());
        std::string_view folder_name = lines.line();
        // The line may name the folder with the descriptor's ending: "abc.qxp" then means the
        // folder "abc".
        if (folder_name.ends_with(extension::descriptor))
            folder_name.remove_suffix(extension::descriptor.size());
        if (const auto folder = plain_file_name::from(folder_name))
            descriptors.push_back({*file, title, *folder, std::string(lines.line())});
    }
    return descriptors;
}

outcome create_project(const app_folder& app, project_store& store) {
    plain_file_name filename = store.ids.NewUID();
    while (folder_exists(app.projects() / filename)) filename = store.ids.NewUID();
    store.folder = app.projects() / filename;
    // The title is stored as one line of a file, where a line break would push the genre and
    // whatever else follows out of place.
    store.project = {store.ids.NewUID(), store.game_genre, filename, single_line(store.create_project_name)};
    fill_new_project(store);

    // Must be set before the call, which otherwise returns at once as if all were written.
    store.creation_unfinished = true;
    return finish_creation(store);
}

outcome finish_creation(project_store& store) {
    if (!store.creation_unfinished) return outcome::done();
    if (outcome made = make_folder(store.folder); !made) return made;
    file_batch batch;
    // Only a missing icon gets the black square, so a later attempt leaves one that is there
    // alone.
    if (const path icon = store.folder / project_file::icon; !file_exists(icon))
        save_png(batch, icon, image(tile_size, tile_size, black));
    // A new project is filled without songs or models, so these are written only if some were
    // added before a later attempt.
    if (!store.songs.empty()) write_songs(store, batch);
    if (!store.models.empty()) write_models(store, batch);
    // The descriptor comes last, so that a creation which is cut short leaves no half project in the list.
    for (const auto write : {write_texture, write_objects, write_levels, write_project, write_settings,
                             write_palette, write_descriptor}) {
        write(store, batch);
    }
    outcome result = batch.commit();
    // A failed commit keeps the flag set, and the next call writes everything again from the store
    // as it then stands.
    store.creation_unfinished = !result;
    return result;
}

void open_project(const app_folder& app, const project_descriptor& descriptor, project_store& store,
                  std::optional<object_class>& create_object_type) {
    store.folder = app.projects() / descriptor.filename;
    // What an earlier run left half-written goes. Opening reports nothing.
    (void)remove_unfinished_writes(store.folder);
    // The details come first, as they set the genre with which open_settings() builds its table.
    // The descriptor's title and genre stand in when the details file yields none.
    open_project_details(store,
                         {store.ids.NewUID(), descriptor.genre, descriptor.filename, descriptor.title});
    open_palette(store);
    open_settings(store, reading::project);
    open_texture(store, reading::project);
    open_models(store, reading::project);
    // Must run before the levels, whose instances are matched to these objects by id.
    open_objects(store, reading::project, create_object_type);
    open_levels(store, reading::project);
    open_songs(store, reading::project);
}

outcome rename_project(project_store& store, const std::string& title) {
    // The store changes before anything is written, so it keeps the new title even when the commit
    // fails.
    store.project->title = single_line(title);
    store.settings->props.set_prop("screen_title_text", store.project->title);
    file_batch batch;
    for (const auto write : {write_project, write_descriptor, write_settings}) write(store, batch);
    return batch.commit();
}

outcome delete_project(const app_folder& app, const project_descriptor& descriptor) {
    // If the descriptor cannot be removed, the folder is left alone and the project stays usable.
    if (outcome unlisted = delete_file(app.projects() / descriptor.file); !unlisted) return unlisted;
    // A copied descriptor may still name the folder of its source, which then stays whole.
    const auto others = list_projects(app);
    // The list was read after this descriptor had gone, so one match is enough to show that
    // another still needs the folder.
    if (std::ranges::count(others, descriptor.filename, &project_descriptor::filename) > 0)
        return outcome::done();
    return empty_folder(app.projects() / descriptor.filename);
}

}  // namespace brackwind
