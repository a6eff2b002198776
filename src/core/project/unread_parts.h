// What an opened project's files hold that could not be read. None of it is lost: the savers keep each
// unread entry of a list at its place, and the placed instances of every type that is not known as they were.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

struct unread_parts {
    unread_list objects;
    unread_list levels;
    unread_list songs;
    unread_list models;

    // The names of the files that could not be read, each once, in the order in which they were met.
    std::vector<std::string> files;

    void could_not_read(std::string file_name);
};

}  // namespace brackwind
