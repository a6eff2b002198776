// brackwind-monkey SEED FRAMES [--trace]: a long run of the monkey, and where it has been.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/monkey.h"
#include "platform/base/text.h"

int main(int count, char** arguments) {
    using namespace brackwind;
    if (count < 3) {
        std::fputs("usage: brackwind-monkey SEED FRAMES [--trace]\n", stderr);
        return 2;
    }
    const bool trace = count > 3 && std::string_view(arguments[3]) == "--trace";

    // A deed that never ends is a hang.
    constexpr unsigned longest_deed_seconds = 120;
    std::signal(SIGALRM, [](int) { std::abort(); });
    const auto on_deed = [trace](const std::string& deed) {
        alarm(longest_deed_seconds);
        if (trace) std::fprintf(stderr, "%s\n", deed.c_str());
    };

    const monkey_report report =
        run_monkey({std::strtoull(arguments[1], nullptr, 10), to_whole(read_number(arguments[2])), on_deed});
    for (const auto& [screen, frames] : report.frames_by_screen)
        std::printf("%9d %s\n", frames, screen.c_str());
    std::printf("%d frames, %d of them drawn, on %zu screens in %d starts\n", report.frames,
                report.drawn_frames, report.frames_by_screen.size(), report.starts);
}
