// Text files that hold one value a line.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_batch.h"

namespace brackwind {

// Takes LF and CR LF. Past the end every line is empty and every number 0.
class line_reader {
public:
    explicit line_reader(std::string text) : text_(std::move(text)) {}
    // A file that cannot be read has no lines.
    static line_reader open(const path& file) { return line_reader(read_file(file).value_or("")); }

    bool at_end() const { return position_ >= text_.size(); }
    std::size_t lines_left() const;

    // Valid as long as the reader is.
    std::string_view line();
    double number();
    int whole();

private:
    std::string text_;
    std::size_t position_ = 0;
};

class line_writer {
public:
    // A line break within the text becomes a blank, so that a value never spills into the next line.
    line_writer& line(std::string_view text);
    line_writer& number(double value);

    const std::string& text() const { return text_; }
    outcome save(const path& file, write_options options = {}) const {
        return write_file(file, text_, options);
    }
    void save(file_batch& batch, const path& file) const { batch.write(file, text_); }

private:
    std::string text_;
};

}  // namespace brackwind
