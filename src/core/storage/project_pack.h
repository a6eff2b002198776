// Between a folder of project files and a game pack.
#pragma once

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

// Nothing when a file cannot be read or the format cannot hold the folder.
std::optional<std::string> pack_folder(const path& folder);

struct [[nodiscard]] project_pack {
    outcome made;      // names the file that could not be saved or packed
    std::string pack;  // when made
};

// The pack of a project's folder, once its details and lists are saved, so that it holds what the project
// does: a list that the opening made anew lives in memory until then.
project_pack pack_project(const project_store& store);

// `Projects/<filename>.pck`
path project_pack_file(const project_store& store);
outcome create_pck_file(const project_store& store);

enum class unpack_status { unpacked, missing, broken, not_saved };

struct [[nodiscard]] unpack_result {
    unpack_status status;
    outcome writes;  // names the file when the status is `not_saved`
};

// Empties `Out` and writes the pack's files into it, those of a broken pack up to the fault. A missing pack
// leaves `Out` as it is.
unpack_result unpack_pack(const path& pack_file, const app_folder& app);

}  // namespace brackwind
