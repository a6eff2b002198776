// The files of one save, made durable together. A kill at any moment leaves each file with its old bytes or
// all of its new ones, and the files are replaced in the order in which they were handed over, so that a
// record's files can come before the list that names them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files/files.h"

namespace brackwind {

class file_batch {
public:
    // Nothing reaches the disk before `commit`. A file written twice takes the place of the later write, so
    // that whatever was handed over in between still comes first.
    void write(const path& file, std::string bytes, write_options options = {});
    // Takes effect in its turn among the replacements; a file that is not there counts as removed.
    void remove(const path& file);
    // Gives the file, or folder, the name `to` in the same folder, in its turn among the replacements, so
    // that it can be kept aside before its own name is written anew. One that is not there counts as moved.
    void move(const path& file, const path& to);
    // For a file whose bytes could not be made: the commit then changes nothing and tells of it.
    void fail(const path& file);
    // What `commit` would leave in the file, when the batch has new bytes for it.
    const std::string* pending(const path& file) const;

    // Lays every changed file beside its target, makes them all durable, replaces them in order, then
    // flushes each folder once. A file that is not there yet is kept open without a name until it is
    // durable and then takes its own; when more such files are handed over than the process may keep open,
    // the save goes in chunks, each durable before it is put in place, and the next is written and made
    // durable while one is put in place. A failure before the first
    // replacement changes nothing; one after it stops there, so the files handed over later keep their old
    // bytes. The batch is empty afterwards.
    outcome commit();

private:
    struct step {
        path file;
        std::string bytes;
        write_options options;
        bool removes = false;
        bool superseded = false;
        std::optional<path> moved_from;  // the step gives `file` the bytes of this one, by a rename
    };

    std::vector<step> steps_;
    std::unordered_map<std::string, std::size_t> latest_;
    std::optional<path> failed_;
};

// Whether one flush of the whole file system makes the files in this folder durable and reports every
// failure to write them, so that a batch needs no flush for each file.
bool flushes_together(const path& folder);

}  // namespace brackwind
