/*
 * Reads commands line by line from a file or standard input, carries each out on one driver and
 * prints its answer. A failed command does not stop the script, but it turns the exit status from
 * 0 to 1, as does an exception.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"

namespace {

// False when a command failed.
bool run_script(brackwind::driver& app, std::istream& script) {
    bool all_done = true;
    for (std::string line; std::getline(script, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // On a line of blanks alone the search gives `npos`, so everything is erased and the line
        // is skipped as empty.
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.starts_with('#')) continue;
        const std::string answer = run_command(app, line);
        all_done &= !answer.starts_with("error: ");
        // Flushed each time, so that a program at the other end of a pipe can read the answer
        // before it sends its next command.
        std::cout << answer << std::endl;
    }
    return all_done;
}

}  // namespace

int main(int argc, char** argv) try {
    brackwind::driver_options options;
    // Holds the defaults until parsing: `800x600` makes it {800, 600}, and without the option the
    // two sizes stay as they were.
    std::vector<int> window{options.window_width, options.window_height};
    std::string script;

    CLI::App command_line("Runs Brackwind without a display, one command a line.", "brackwind-drive");
    options.app.add_to(command_line);
    command_line.add_option("--seed", options.seed, "Fixes the random generator")->type_name("N");
    command_line.add_option("--window", window, "The size of shots")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 8192));
    command_line.add_flag("--draw", options.draw_every_frame, "Draw every frame, each to completion");
    command_line.add_option("SCRIPT", script, "A file of commands; standard input when left out")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(command_line, argc, argv);
    options.window_width = window[0];
    options.window_height = window[1];

    brackwind::driver app(options);
    std::ifstream file(script);
    return run_script(app, script.empty() ? std::cin : file) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "brackwind-drive: " << failure.what() << '\n';
    return 1;
}
