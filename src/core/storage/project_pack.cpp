/*
 * Carries files between a folder and a single pack held in memory. Packing a project saves its
 * lists first, then reads the folder's files and encodes them, and the first file that cannot be
 * read leaves it without a pack. Unpacking decodes first and then writes the entries, and a fault
 * in the pack takes precedence over a failed write in the result.
 */
#include "core/storage/project_pack.h"

#include <deque>

#include "core/storage/project_files.h"
#include "core/storage/project_savers.h"
#include "core/storage/wire/game_pack.h"

namespace brackwind {

std::optional<std::string> pack_folder(const path& folder) {
    // A deque does not move its strings when it grows at the end, so an entry that refers to one
    // stays valid; a vector could move them.
    std::deque<std::string> contents;
    std::vector<pack_entry> entries;
    for (const std::string& listed : list_files(folder)) {
        if (is_kept_aside(listed)) continue;
        const auto name = plain_file_name::from(listed);
        auto bytes = name ? read_file(folder / *name) : std::nullopt;
        if (!bytes) return std::nullopt;
        entries.push_back({*name, contents.emplace_back(std::move(*bytes))});
    }
    // An empty listing may also mean that the folder is missing, which must not pass for an empty
    // project.
    if (!folder_exists(folder)) return std::nullopt;
    return encode_pack(entries);
}

path project_pack_file(const project_store& store) {
    return store.folder.parent_path() / (store.project->filename + extension::pack);
}

project_pack pack_project(const project_store& store) {
    const outcome saved = save_lists(store);
    if (!saved) return {saved};
    auto pack = pack_folder(store.folder);
    // Names the pack, whichever file in the folder was at fault.
    if (!pack) return {outcome::failed(project_pack_file(store).filename())};
    return {saved, std::move(*pack)};
}

outcome create_pck_file(const project_store& store) {
    const auto [made, pack] = pack_project(store);
    return made ? write_file(project_pack_file(store), pack, {.durable = false}) : made;
}

unpack_result unpack_pack(const path& pack_file, const app_folder& app) {
    if (!file_exists(pack_file)) return {unpack_status::missing};
    outcome writes = empty_folder(app.out());
    const std::string pack = read_file(pack_file).value_or("");
    const auto [entries, broken] = decode_pack(pack);
    for (const pack_entry& entry : entries) {
        // After the first failure, that of emptying the folder included, the remaining entries are
        // skipped.
        if (writes) writes &= write_file(app.out() / entry.name, entry.bytes, {.durable = false});
    }
    if (broken) return {unpack_status::broken};
    return {writes ? unpack_status::unpacked : unpack_status::not_saved, writes};
}

}  // namespace brackwind
