/*
 * Reads the command line, sets up the device and its window, and runs the app frame by frame until
 * it has ended.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/application.h"
#include "app/options.h"
#include "platform/window/frame_loop.h"

int main(int argc, char** argv) try {
    using namespace brackwind;

    app_options options;
    CLI::App command_line("Build, play and share small first-person shooters.", "brackwind");
    command_line.set_version_flag("--version", "brackwind " + std::string(app_identity::APP_VERSION));
    options.add_to(command_line);
    // On a bad option, and also for --help or --version, this macro prints its message and returns
    // from main, so no device or window is made.
    CLI11_PARSE(command_line, argc, argv);

    device services(options.system(), random_generator::from_clock(), audio_output::speakers);
    display window(services, display_kind::window, static_cast<int>(design_space.w),
                   static_cast<int>(design_space.h));
    application app(services, options.server);
    const auto run_frame = [&] {
        app.run_frame();
        return !app.ended();
    };
    run_frame_loop(services, window, run_frame, [&](painter& paint) { app.draw(paint); });
    app.end();
    // When an exception leaves the try block, the locals are destroyed before the handler below
    // runs.
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brackwind: %s\n", failure.what());
    return 1;
}
