/*
 * Remembers what could not be read at opening, so that a save can work around it. For lists,
 * `listed` records the ids in file order and `merged` weaves the unread ones back among those in
 * memory. For single files, `keep` starts the protection, `writing` notes the bytes handed to a
 * save, and a later `still_unread` ends the protection once the file holds exactly those bytes.
 */
#include "core/project/unread_parts.h"

#include <algorithm>

namespace brackwind {

void unread_list::listed(std::string id, bool read) {
    if (!read) unread_.insert(id);
    order_.push_back(std::move(id));
}

std::vector<std::string> unread_list::merged(const std::vector<std::string_view>& saved) const {
    std::vector<std::string> ids;
    ids.reserve(saved.size() + unread_.size());
    if (unread_.empty()) {
        ids.assign(saved.begin(), saved.end());
        return ids;
    }
    // Each unread id follows the nearest id before it that is still there. Since the next unread id then
    // follows that one, no id has more than one follower.
    const std::unordered_set<std::string_view> still_there(saved.begin(), saved.end());
    // The views point into `order_` and the caller's strings, so the map serves only within this
    // call.
    std::unordered_map<std::string_view, std::string_view> follower;
    std::string_view last;  // empty before the first
    // With a, b, c, d listed, b and c unread, and d, a saved, b follows a and c follows b, which
    // gives d, a, b, c. Were a deleted, b would follow the empty start and the result would be b,
    // c, d.
    for (const std::string& id : order_) {
        if (unread_.contains(id)) {
            follower[last] = id;
            last = id;
        } else if (still_there.contains(id)) {
            last = id;
        }
    }
    const auto add_followers = [&](std::string_view id) {
        for (auto next = follower.find(id); next != follower.end(); next = follower.find(next->second))
            ids.emplace_back(next->second);
    };
    add_followers("");
    for (const std::string_view id : saved) {
        ids.emplace_back(id);
        add_followers(id);
    }
    return ids;
}

void unread_parts::could_not_read(std::string file_name) {
    if (std::ranges::find(files, file_name) == files.end()) files.push_back(std::move(file_name));
}

void unread_parts::made_anew(std::string list_name) {
    if (std::ranges::find(lists_made_anew, list_name) == lists_made_anew.end())
        lists_made_anew.push_back(std::move(list_name));
}

void unread_parts::keep(std::string file_name, std::optional<std::string> as_opened) {
    // This call takes a copy of the name, so it has to come before the move below.
    could_not_read(file_name);
    single_files.insert_or_assign(std::move(file_name), unread_file{std::move(as_opened)});
}

const unread_file* unread_parts::still_unread(const std::filesystem::path& folder,
                                              std::string_view file_name) const {
    if (single_files.empty()) return nullptr;
    const auto found = single_files.find(std::string(file_name));
    if (found == single_files.end() || found->second.replaced) return nullptr;
    const unread_file& unread = found->second;
    // Read back once, at the save after the app's write.
    if (unread.written && read_file(folder / file_name) == unread.written) {
        // From now on the early return above answers for this file without reading it again, until
        // `keep` puts a fresh entry in its place.
        unread.replaced = true;
        unread.written.reset();
        return nullptr;
    }
    return &unread;
}

void unread_parts::writing(std::string_view file_name, std::string bytes) const {
    if (const auto found = single_files.find(std::string(file_name)); found != single_files.end())
        found->second.written = std::move(bytes);
}

}  // namespace brackwind
