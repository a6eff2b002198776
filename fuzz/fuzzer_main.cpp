// libFuzzer's entry points: brackwind-fuzz --TARGET CORPUS [libFuzzer's options]. The seeds are put into
// CORPUS.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using namespace brackwind;

// Set once in LLVMFuzzerInitialize, before libFuzzer calls the functions below, which use it
// unchecked.
std::unique_ptr<fuzz_target> target;

std::string mutated_blindly(std::string bytes) {
    constexpr std::size_t most_growth = 256;
    const std::size_t size = bytes.size();
    // The mutator works in place and may lengthen the bytes, so they get 256 more to grow into;
    // the size it returns then cuts the string to what is used.
    bytes.resize(size + most_growth);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const named_fuzz_target& each : fuzz_targets) {
        // Both a target and a corpus must be given; libFuzzer itself ignores an option that starts
        // with two dashes.
        if (*count > 2 && (*arguments)[1] == std::string("--").append(each.name)) target = each.make();
    }
    if (!target) {
        std::fputs(
            "usage: brackwind-fuzz --pack|--model|--answers|--requests|--pictures CORPUS|FILE [options]\n",
            stderr);
        std::exit(2);
    }
    // Registered after the libraries have started, so that it runs before they end.
    std::atexit([] { target.reset(); });

    const path corpus = (*arguments)[2];
    if (!folder_exists(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : target->seeds())
        insist(bool(write_file(corpus / ("seed-" + std::to_string(number++)), seed)), "a seed is written");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The verdict is dropped, so a rejected input still counts for coverage. A thrown fault is not
    // caught here and ends the process, which libFuzzer reports.
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    random_generator random(seed);
    const std::string changed = target->mutated({data, data + size}, random, mutated_blindly);
    // Copies at most `room` bytes and gives how many, so too long a result is cut off.
    return changed.copy(reinterpret_cast<char*>(data), room);
}
