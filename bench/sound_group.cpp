// Measures what the app's sounds cost: making the sound group when a project opens, then making every note
// of every instrument once, as the players of a song that held them all would, one a frame; with the
// memory held and the highest reached. The notes are started through the mixer, which makes each when first
// needed.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "core/project/system_tables.h"

namespace brackwind {
namespace {

// From the kernel's account of this process, in MiB: "VmRSS" for what is held, "VmHWM" for the most held.
double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

template <class work_type>
double milliseconds_of(work_type work) {
    const auto started = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

struct costs {
    double opening = 0, every_note = 0, slowest_note = 0;
    double held_after_opening = 0, held_after_notes = 0, most_held = 0;
};

costs measure() {
    const system_tables tables;
    audio output(audio_output::memory);
    output.render(1);  // opens the device, whose own memory is not the sounds'
    const double before = mebibytes("VmRSS");
    costs found;
    found.opening = milliseconds_of([&] { tables.load_sound_group(output); });
    found.held_after_opening = mebibytes("VmRSS") - before;
    for (int number = 0; number < instrument_count; ++number) {
        for (const double pitch : song_maker_note_frequences) {
            const double note =
                milliseconds_of([&] { output.play(tables.instrument(number), pitch, sound_place{}); });
            found.every_note += note;
            found.slowest_note = std::max(found.slowest_note, note);
        }
    }
    found.held_after_notes = mebibytes("VmRSS") - before;
    found.most_held = mebibytes("VmHWM") - before;
    return found;
}

}  // namespace
}  // namespace brackwind

int main() {
    using namespace brackwind;
    // The memory of the first round, when nothing was yet held; the median time of three.
    std::vector<costs> rounds;
    for (int round = 0; round < 3; ++round) rounds.push_back(measure());
    const auto median = [&](double costs::*figure) {
        std::vector<double> values;
        for (const costs& each : rounds) values.push_back(each.*figure);
        std::ranges::sort(values);
        return values[1];
    };
    const costs& first = rounds.front();
    fmt::print("{:<56} {:>9.1f} ms\n", "making the sound group, as a project opens", median(&costs::opening));
    fmt::print("{:<56} {:>9.1f} MiB\n", "  held then", first.held_after_opening);
    fmt::print("{:<56} {:>9.1f} ms\n", "then making each of the 336 notes, when first started",
               median(&costs::every_note));
    fmt::print("{:<56} {:>9.1f} ms\n", "  the slowest of them, the most that one frame makes",
               median(&costs::slowest_note));
    fmt::print("{:<56} {:>9.1f} MiB\n", "  held then", first.held_after_notes);
    fmt::print("{:<56} {:>9.1f} MiB\n", "the most held at any time", first.most_held);
}
