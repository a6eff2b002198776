// What became of a write, or of several.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace brackwind {

class [[nodiscard]] outcome {
public:
    static outcome done() { return {}; }
    static outcome failed(std::string file_name) {
        outcome result;
        result.failed_file_ = std::move(file_name);
        return result;
    }

    explicit operator bool() const { return !failed_file_; }
    // The bare name of the first file that could not be written.
    std::string failed_file() const { return failed_file_.value_or(""); }

    // How often the writes waited for the disk to make them durable: on flash memory, the most of their cost.
    std::size_t flushes() const { return flushes_; }
    outcome& with_flushes(std::size_t count) {
        flushes_ = count;
        return *this;
    }

    // Gathers the outcomes of writes that do not depend on each other, keeping the first failure.
    void operator&=(const outcome& other) {
        if (!failed_file_) failed_file_ = other.failed_file_;
        flushes_ += other.flushes_;
    }

private:
    std::optional<std::string> failed_file_;
    std::size_t flushes_ = 0;
};

}  // namespace brackwind
