// What an opened project's files hold that could not be read. None of it is lost: the savers keep each
// unread entry of a list at its place, the placed instances of every type that is not known as they were, a
// list that could not be read aside before they write it anew, and each other file that could not be read as
// it is, until the user changes what it would hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/files/files.h"

namespace brackwind {

// The ids that one list file named when it was opened, and those of them whose files could not be read.
class unread_list {
public:
    void listed(std::string id, bool read);

    bool holds(std::string_view id) const { return unread_.contains(std::string(id)); }
    bool empty() const { return unread_.empty(); }

    // `saved`, the ids in memory, in their order, with each unread id after the one that stood before it when
    // the list was opened (or the nearest of those that is still there).
    std::vector<std::string> merged(const std::vector<std::string_view>& saved) const;

private:
    std::vector<std::string> order_;
    std::unordered_set<std::string> unread_;
};

// A file that was there but could not be read when the project was opened: one that no list names, such as
// the game settings or a block of a model, or a list itself. It stays protected until the app has written it,
// even when something else has taken its place since, as when a sync tool restores it.
struct unread_file {
    // What a save would have written into it right after the opening: while a save would write the same, the
    // user has changed nothing of what it holds. Nothing for a list, which is written at every save.
    std::optional<std::string> as_opened;
    // What the app last handed a save to write into it. Only once the file is found to hold these bytes has
    // the app's own write reached it: a save that failed before then left it as it was.
    mutable std::optional<std::string> written;
    mutable bool replaced = false;
};

struct unread_parts {
    unread_list objects;
    unread_list levels;
    unread_list songs;
    unread_list models;

    // The names of the files that could not be read, each once, in the order in which they were met.
    std::vector<std::string> files;
    // Those of them that are lists, made anew from the record files that lie in the folder.
    std::vector<std::string> lists_made_anew;
    // By the names of the files.
    std::unordered_map<std::string, unread_file> single_files;

    void could_not_read(std::string file_name);
    void made_anew(std::string list_name);
    // Also notes the file as one that could not be read.
    void keep(std::string file_name, std::optional<std::string> as_opened);
    // Null unless the file could not be read when the project was opened and the app has not written it
    // since.
    const unread_file* still_unread(const std::filesystem::path& folder, std::string_view file_name) const;
    // The app hands a save these bytes for the file, which was still unread.
    void writing(std::string_view file_name, std::string bytes) const;
};

}  // namespace brackwind
