// Measures speed and memory, and prints each figure beside its goal.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

#include "driven_process.h"
#include "reference_project.h"
#include "save_costs.h"
#include "support/scratch_folder.h"
#include "timings.h"

namespace brackwind {
namespace {

// Keeps the median of each timing, in milliseconds.
class median_reporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A timing that is taken once has no median but its only run.
            if (run.aggregate_name == "median" || (run.run_type == Run::RT_Iteration && run.repetitions == 1))
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> medians;
};

// A row without a goal is there to be compared with the one above it.
void print_row(std::string_view what, double measured, std::optional<double> goal, std::string_view unit) {
    fmt::print("{:<62} {:>7.2f} {:>6} {:<12} {}\n", what, measured, goal ? fmt::format("{}", *goal) : "",
               unit, !goal || measured <= *goal ? "" : "MISSED");
}

void print_timings(const std::map<std::string, double>& medians) {
    const auto ratio = [&](std::string_view what, const std::string& name, const std::string& yardstick,
                           double goal) {
        if (!medians.contains(name) || !medians.contains(yardstick)) return;
        print_row(what, medians.at(name) / medians.at(yardstick), goal,
                  yardstick == timing::bare_draw ? "bare draws" : "times");
    };
    std::string slowest_screen;
    double slowest = 0;
    for (const auto& [name, milliseconds] : medians) {
        fmt::print("{:<40} {:>9.3f} ms\n", name, milliseconds);
        if (!name.starts_with(timing::screen) || milliseconds < slowest) continue;
        slowest = milliseconds;
        slowest_screen = name;
    }
    fmt::print("\n{:<62} {:>7} {:>6}\n", "", "found", "goal");
    ratio("a whole frame of the reference level", timing::whole_frame, timing::bare_draw, 0.6);
    ratio("  the same without culling", std::string(timing::unculled).append(timing::whole_frame),
          timing::bare_draw, 1.5);
    ratio("that frame with 16 times the segments", timing::sixteenfold_frame, timing::whole_frame, 1.5);
    ratio("  the same without culling, against that frame without",
          std::string(timing::unculled).append(timing::sixteenfold_frame),
          std::string(timing::unculled).append(timing::whole_frame), 1.5);
    ratio("its step alone", timing::step, timing::bare_draw, 0.1);
    ratio("that step with ten times the segments", timing::tenfold_step, timing::step, 2);
    ratio("building that level", timing::build, timing::bare_draw, 3);
    ratio("the slowest editor or list, " + slowest_screen, slowest_screen, timing::bare_draw, 1);
    ratio("opening a project of 50 such levels", timing::opening, timing::bare_draw, 40);
    ratio("from start to the first frame, against an empty window", timing::app_start, timing::empty_start,
          2);
    const auto seconds = [&](std::string_view what, const std::string& name, std::optional<double> goal) {
        if (medians.contains(name)) print_row(what, medians.at(name) / 1000, goal, "s");
    };
    seconds("the first save of a model of 50,000 blocks, imported", timing::first_save, 3);
    seconds("  the same files, each flushed on its own", timing::first_save_one_by_one, std::nullopt);
}

void print_memory(const path& folder) {
    driven_process empty({"empty-window"});
    empty.run({"wait 1"});

    driven_process app({"brackwind-drive", "--draw", "--seed", "1", "--dir", folder});
    const auto play_and_restart = [&](std::string_view first_run) {
        app.run({"tap 5 5", "tap btn_game_editor", "tap btn_open_project", "tap project_manager_button",
                 "tap btn_level_manager", "tap level_manager_button", "tap btn_level_properties_edit_level"});
        for (int run = 0; run < 10; ++run)
            app.run({"tap btn_led_test", run == 0 ? first_run : "wait 1", "back"});
        app.run({"back", "back", "back", "tap btn_restart_menu", "tap btn_restart_app"});
        return app.resident_mebibytes();
    };
    std::vector<double> readings{play_and_restart("wait 300")};
    print_row("peak memory in the reference level, above an empty window",
              app.peak_mebibytes() - empty.peak_mebibytes(), 64, "MiB");

    // The first few rounds still grow the allocator's pools and the caches to their size; after them, one
    // reading now and then lies a MiB or two above the rest. So growth is counted from the sixth round on,
    // as the median of five rounds against the median of the last five: a leak moves the median, a stray
    // reading does not.
    while (readings.size() < 25) readings.push_back(play_and_restart("wait 1"));
    const auto median_of = [](std::span<const double> five) {
        std::vector<double> sorted(five.begin(), five.end());
        std::ranges::sort(sorted);
        return sorted[sorted.size() / 2];
    };
    const std::span<const double> all(readings);
    print_row("growth over 150 runs and 15 restarts, after 50 runs",
              median_of(all.last(5)) - median_of(all.subspan(5, 5)), 0, "MiB");
}

}  // namespace
}  // namespace brackwind

int main(int argc, char** argv) try {
    using namespace brackwind;
    // For measurements made from outside, such as those of the real window.
    if (argc == 3 && std::string_view(argv[1]) == "--write-reference-project") {
        write_reference_project({argv[2]}, 1);
        return 0;
    }
    // Repetitions are shuffled, so that whatever else the machine is doing falls on all timings alike.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string shuffled = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> options{argv[0], repetitions.data(), shuffled.data()};
    options.insert(options.end(), argv + 1, argv + argc);
    int count = static_cast<int>(options.size());
    benchmark::Initialize(&count, options.data());

    const scratch_folder one_level;
    const scratch_folder fifty_levels;
    write_reference_project({one_level.path()}, 1);
    write_reference_project({fifty_levels.path()}, 50);
    register_timings(one_level.path(), fifty_levels.path());
    register_save_timings();

    median_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_timings(reporter.medians);
    print_flush_counts(print_row);
    if (benchmark::GetBenchmarkFilter().empty()) print_memory(one_level.path());
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brackwind-bench: {}\n", failure.what());
    return 1;
}
