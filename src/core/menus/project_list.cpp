// The list of the projects on the device.
#include <fmt/core.h>

#include "core/menus/menus.h"
#include "core/storage/project_files.h"
#include "core/storage/project_library.h"
#include "core/ui/back_to_menu.h"
#include "core/ui/depths.h"
#include "core/ui/header_bar.h"
#include "core/ui/list_looks.h"
#include "core/ui/notices.h"

namespace brackwind {
namespace {

// Names a few of the files, so that the message stays short however much is damaged.
std::string named(const std::vector<std::string>& files) {
    constexpr std::size_t most_named = 4;
    std::string names;
    for (std::size_t place = 0; place < std::min(files.size(), most_named); ++place)
        names += (place == 0 ? "" : ", ") + files[place];
    if (files.size() > most_named) names += fmt::format(" and {} more", files.size() - most_named);
    return names;
}

// A list that was lost is made anew from the record files in the folder; every other file waits as it is.
std::string unread_note(const unread_parts& unread) {
    std::vector<std::string> kept;
    std::vector<std::string> made_anew;
    for (const std::string& file : unread.files)
        (std::ranges::find(unread.lists_made_anew, file) != unread.lists_made_anew.end() ? made_anew : kept)
            .push_back(file);
    std::string note = "Some files of this project could not be read:";
    if (!kept.empty())
        note += "#" + named(kept) +
                (kept.size() == 1
                     ? "#It is kept as it is, and what it holds is left out until it can be read."
                     : "#They are kept as they are, and what they hold is left out until they can be read.");
    if (!made_anew.empty())
        note += "#" + named(made_anew) + (made_anew.size() == 1 ? "#This list is" : "#These lists are") +
                " made anew from the files in the project.";
    return note;
}

// Shown for the one frame before a project is read, so that the user sees why the app stands still.
class loading_please_wait : public screen_object {
public:
    loading_please_wait(brackwind::stage& stage, app_state& app, const project_descriptor& project)
        : screen_object(stage, "loading_please_wait", {}, depth_of::modal) {
        please_wait(stage, true);
        after(1, [this, &stage, &app, project] {
            // With a project open, nothing in this last frame may lead anywhere but to its menu.
            stage.deactivate_all_but(*this);
            open_project(app.app_identity.app_path, project, app.project_store,
                         app.editor_selection.create_object_type);
            app.system_tables.load_sound_group(stage.device().audio);
            if (const auto& unread = app.project_store.unread; !unread.files.empty())
                stage.show_message(unread_note(unread));
            back_to_menu(stage);
        });
    }

    void draw(painter& paint) const override { paint.fill_rect(design_space, theme::veil); }
};

void ask_to_delete(stage& stage, const app_folder& folder, const project_descriptor& project) {
    stage.ask("DELETING A PROJECT FROM YOUR DEVICE...#NO UNDO IS AVAILABLE. ARE YOU SURE?",
              [&stage, &folder, project] {
                  report(stage, delete_project(folder, project));
                  stage.restart_screen();
              });
}

}  // namespace

void build_project_list(stage& stage, app_state& app) {
    const app_folder& folder = app.app_identity.app_path;
    const auto projects = list_projects(folder);
    auto& list = stage.add<drag_list>(
        "open_project_main", app.touch_state, list_height - row_pitch * projects.size(),
        drag_list_options{.empty_note = "The projects that you create will be listed here."});
    float top = list_top;
    for (const project_descriptor& project : projects) {
        const row_content content{project.title, project.genre,
                                  load_row_icon(stage.device().graphics,
                                                folder.projects() / project.filename / project_file::icon)};
        list.add_entry(
            "project_manager_button", {0, top, 854, row_height}, least_row_top,
            [content](painter& paint, rect area, bool held) { draw_row(paint, area, content, held); },
            [&, project] { stage.add<loading_please_wait>(app, project); });
        add_row_delete_button(list, "project_delete_button", top,
                              [&, project] { ask_to_delete(stage, folder, project); });
        top += row_pitch;
    }
    stage.add<header_bar>("OPEN PROJECT").back("btn_open_project_back", [&] {
        stage.enter(room::room_game_editor_start);
    });
}

}  // namespace brackwind
