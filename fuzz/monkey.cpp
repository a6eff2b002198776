/*
 * Runs the app sitting after sitting until the wanted number of frames is reached. Each sitting
 * starts a driver on the same device folder, furnishes it if need be, and lets monkey_hands act
 * until the app ends or the sitting's frames are used up. After it, every project in the folder is
 * opened afresh and compared with its lists. The folders, the server, the habits and the report
 * last for the whole run, so later sittings meet what earlier ones saved.
 */
#include "fuzz/monkey.h"

#include <algorithm>

#include "core/storage/final_game.h"
#include "core/storage/model_export.h"
#include "core/storage/project_files.h"
#include "core/storage/project_library.h"
#include "fuzz/chance.h"
#include "fuzz/furnished_project.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/monkey_hands.h"
#include "platform/images/image_file.h"
#include "server/running_server.h"
#include "support/scratch_folder.h"

namespace brackwind {
namespace {

constexpr int longest_sitting = 12'000;

// A project to edit, a game to play, and files for the browsers to pick.
void furnish_device(const app_folder& folder, random_generator& random) {
    uid_maker ids(random);
    project_store store(ids);
    furnish_project(folder, store);
    outcome saved = make_final_game(folder, store);
    saved &= export_model(folder, "table", *store.models.front());
    saved &= write_file(folder.root / "table.zrm", model_export_text(*store.models.front()));
    saved &= save_png(folder.root / "photo.png", image(70, 50, white));
    insist(bool(saved), "the device is furnished");
}

void check_projects(const app_folder& folder, random_generator& random) {
    uid_maker ids(random);
    for (const project_descriptor& descriptor : list_projects(folder)) {
        project_store store(ids);
        std::optional<object_class> last_type;
        open_project(folder, descriptor, store, last_type);
        insist(store.texture_sprite && std::ssize(store.levels) >= system_level_count, "a project opens");
        // A list has one line a record: five lines with four objects opened means that one was
        // lost, and the check throws.
        const auto opens_all = [&](std::string_view list, std::size_t opened) {
            return line_reader::open(store.folder / list).lines_left() == opened;
        };
        insist(opens_all(project_file::objects, store.objects.size()) &&
                   opens_all(project_file::levels, store.levels.size()) &&
                   opens_all(project_file::songs, store.songs.size()) &&
                   opens_all(project_file::models, store.models.size()),
               "every record that a project lists opens");
    }
}

class monkey {
public:
    explicit monkey(const monkey_options& options) : options_(options), random_(options.seed) {
        insist(bool(write_file(server_folder_ / "videos.json",
                               R"([{"title": "Doors", "url": "https://example.org"}])")),
               "the server is furnished");
    }

    monkey_report run() {
        while (report_.frames < options_.frames) check_projects(sit_down(), random_);
        return report_;
    }

private:
    // From one start of the app to its end. Gives the app's folder.
    app_folder sit_down() {
        // Seed 4 gives the starts the seeds 4, 5, 6 and so on. The count is raised here, so it is
        // already 1 in the first sitting's test below.
        driver app({.app = {device_folder_.path(), options_.seed % 2 == 0, server_.address().text()},
                    .seed = options_.seed + report_.starts++,
                    .window_width = 240,
                    .window_height = 160});
        app_folder folder = app.state().app_identity.app_path;
        // A device without projects must be furnished; one that has some is furnished again now
        // and then.
        if (list_projects(folder).empty() || one_in(8, random_)) furnish_device(folder, random_);
        if (report_.starts == 1 || !one_in(4, random_)) open_project(app);

        monkey_hands hands(app, options_, random_, habits_, report_);
        // With 10 frames left of the run, a sitting of 500 is cut to 10. The last deed may still
        // overrun that, as the limit is looked at between deeds.
        const int last_frame =
            std::min(options_.frames, report_.frames + random_.between(1, longest_sitting));
        while (!app.ended() && report_.frames < last_frame) hands.do_something();
        return folder;
    }

    static void open_project(driver& app) {
        app.tap(design_space.centre());
        for (const char* control : {"btn_game_editor", "btn_open_project", "project_manager_button"})
            app.tap(control);
    }

    const monkey_options& options_;
    random_generator random_;
    scratch_folder device_folder_;
    scratch_folder server_folder_;
    // Declared after its folder, whose path it needs, and so constructed before the constructor's
    // body writes videos.json.
    game_server::running_server server_{server_folder_.path()};
    monkey_hands::habits habits_;
    monkey_report report_;
};

}  // namespace

monkey_report run_monkey(const monkey_options& options) {
    return monkey(options).run();
}

}  // namespace brackwind
