// The model export file: one model with all its blocks, by which it travels between projects.
#pragma once

#include <vector>

#include "core/project/project_store.h"
#include "core/storage/app_folder.h"

namespace brackwind {

inline constexpr std::string_view model_export_extension = ".zrm";

// What a file says of a model. The ids in it belong to the project that it came from, and are passed over.
struct exported_model {
    struct block {
        std::string name;
        block_shape shape;
    };

    std::string name;
    model_shape shape;
    std::vector<block> blocks;
};

std::string model_export_text(const class_model& model);
// Nothing for a text too short to be a model. A block that the end of the text cuts short is dropped.
std::optional<exported_model> read_model_export(std::string text);

// Replaces a file of that name. Fails for a name that would lead out of the models folder.
outcome export_model(const app_folder& folder, const std::string& name, const class_model& model);
// Appends it to the project's models under fresh ids, and saves nothing.
class_model& import_model(project_store& store, const exported_model& exported);

}  // namespace brackwind
