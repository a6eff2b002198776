#include "driven_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace brackwind {

driven_process::driven_process(std::vector<std::string> command) {
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    std::vector<char*> words(command.size() + 1);
    for (std::size_t n = 0; n < command.size(); ++n) words[n] = command[n].data();

    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t plumbing;
    posix_spawn_file_actions_init(&plumbing);
    posix_spawn_file_actions_adddup2(&plumbing, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&plumbing, output[1], STDOUT_FILENO);
    const int failure = posix_spawn(&id_, words[0], &plumbing, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&plumbing);
    close(input[0]);
    close(output[1]);
    if (failure) throw std::runtime_error("cannot start " + command[0]);
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
}

driven_process::~driven_process() {
    std::fclose(commands_);
    waitpid(id_, nullptr, 0);
    std::fclose(answers_);
}

void driven_process::run(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        std::fprintf(commands_, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(commands_);
        std::array<char, 256> answer{};
        if (!std::fgets(answer.data(), answer.size(), answers_) ||
            std::string_view(answer.data()) != "ok\n") {
            throw std::runtime_error(std::string(line).append(": ").append(answer.data()));
        }
    }
}

double driven_process::status_mebibytes(std::string_view field) const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

}  // namespace brackwind
