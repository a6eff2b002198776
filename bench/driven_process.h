// One of the programs beside this one, running on its own and taking the driver's commands.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace brackwind {

class driven_process {
public:
    explicit driven_process(std::vector<std::string> command);
    driven_process(const driven_process&) = delete;
    driven_process& operator=(const driven_process&) = delete;
    ~driven_process();

    // Waits for each answer; throws std::runtime_error unless it is "ok".
    void run(std::initializer_list<std::string_view> lines);

    double peak_mebibytes() const { return status_mebibytes("VmHWM:"); }
    double resident_mebibytes() const { return status_mebibytes("VmRSS:"); }

private:
    double status_mebibytes(std::string_view field) const;

    pid_t id_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

}  // namespace brackwind
