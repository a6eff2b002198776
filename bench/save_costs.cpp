#include "save_costs.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/storage/app_files.h"
#include "core/storage/model_export.h"
#include "core/storage/project_library.h"
#include "core/storage/project_savers.h"
#include "support/scratch_folder.h"
#include "timings.h"

namespace brackwind {
namespace {

constexpr int imported_blocks = 50'000;

// A new project in an app folder of its own, which ends with it.
class new_project {
public:
    new_project() {
        if (!prepare_app_folder(app_, random_)) throw std::runtime_error("cannot prepare an app folder");
        store_.create_project_name = "Imported";
        store_.game_genre = fps_genre;
        creation_ = create_project(app_, store_);
        if (!creation_) throw std::runtime_error("cannot create " + creation_.failed_file());
    }

    const app_folder& app() const { return app_; }
    project_store& store() { return store_; }
    const outcome& creation() const { return creation_; }

    // As the model manager's import does: from the model file into the store, where the next save finds it.
    void import_big_model() {
        class_model& model = append(store_.models, store_.make_model());
        model.name = "Castle";
        for (int n = 0; n < imported_blocks; ++n) {
            store_.add_block(model, {.cx = n % 50 * 4.0,
                                     .cy = n / 50 % 50 * 4.0,
                                     .cz = n / 2500 * 4.0,
                                     .cw = 4,
                                     .cl = 4,
                                     .ch = 4,
                                     .ct = n % 255});
        }
        if (!export_model(app_, "castle", model)) throw std::runtime_error("cannot export the model");
        std::unique_ptr<class_model> exported = take_out(store_.models, model);
        const auto text = read_file(app_.models() / "castle.zrm");
        import_model(store_, read_model_export(text.value_or("")).value());
    }

private:
    scratch_folder scratch_;
    app_folder app_{scratch_.path()};
    random_generator random_{1};
    uid_maker ids_{random_};
    project_store store_{ids_};
    outcome creation_;
};

// The files that `saver` writes, each then written again into a fresh folder on its own, as every save did
// before the files of one save were flushed together.
std::vector<std::pair<std::string, std::string>> files_written_by(new_project& project,
                                                                  outcome (*saver)(const project_store&)) {
    const auto before = list_files(project.store().folder);
    if (!saver(project.store())) throw std::runtime_error("cannot save");
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : list_files(project.store().folder)) {
        if (!std::ranges::binary_search(before, name))
            files.emplace_back(name, read_file(project.store().folder / name).value());
    }
    return files;
}

outcome write_one_by_one(const path& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    outcome written = make_folder(folder);
    for (const auto& [name, bytes] : files) written &= write_file(folder / name, bytes);
    return written;
}

void time_first_save(benchmark::State& timer, bool together) {
    for ([[maybe_unused]] const auto pass : timer) {
        timer.PauseTiming();
        std::optional<new_project> project(std::in_place);
        project->import_big_model();
        std::vector<std::pair<std::string, std::string>> files;
        const path aside = project->app().projects() / "one_by_one";
        if (!together) files = files_written_by(*project, save_models);
        timer.ResumeTiming();

        const outcome saved = together ? save_models(project->store()) : write_one_by_one(aside, files);
        if (!saved) throw std::runtime_error("cannot save " + saved.failed_file());
        timer.PauseTiming();
        project.reset();
        timer.ResumeTiming();
    }
}

void add_save(const char* name, int repetitions, bool together) {
    benchmark::RegisterBenchmark(name,
                                 [together](benchmark::State& timer) { time_first_save(timer, together); })
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

void register_save_timings() {
    add_save(timing::first_save, 3, true);
    // It takes minutes, so it is taken once.
    add_save(timing::first_save_one_by_one, 1, false);
}

void print_flush_counts(const print_row_function& print_row) {
    new_project made;
    print_row("flushes while a new project is made", static_cast<double>(made.creation().flushes()), 5,
              "flushes");

    // The same files, each flushed on its own with its folder.
    const path project = made.store().folder;
    const path elsewhere = made.app().root / "one_by_one";
    outcome one_by_one = make_folder(elsewhere / project.filename());
    for (const std::string& name : list_files(made.app().projects()))
        one_by_one &= write_file(elsewhere / name, read_file(made.app().projects() / name).value());
    for (const std::string& name : list_files(project))
        one_by_one &= write_file(elsewhere / project.filename() / name, read_file(project / name).value());
    if (!one_by_one) throw std::runtime_error("cannot write " + one_by_one.failed_file());
    print_row("  the same files, each flushed on its own", static_cast<double>(one_by_one.flushes()),
              std::nullopt, "flushes");
}

}  // namespace brackwind
