// Uses the app at random, from a furnished project and with a server on loopback, in folders of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace brackwind {

struct monkey_options {
    std::uint64_t seed = 1;  // an even one plays on a phone
    int frames = 10'000;
    // Is told of each deed before it is done.
    std::function<void(const std::string&)> on_deed;
};

struct monkey_report {
    int starts = 0;
    int frames = 0;
    int drawn_frames = 0;
    std::map<std::string, int> frames_by_screen;
};

// Starts the app anew whenever it ends, and throws unless every project opens then. The seed fixes the
// monkey's choices and the app's chance, but neither the frame in which an answer arrives nor the records'
// ids.
monkey_report run_monkey(const monkey_options& options);

}  // namespace brackwind
