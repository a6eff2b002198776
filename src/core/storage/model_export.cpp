/*
 * Turns a model into lines of text and back, in the line formats that the project files use too. A
 * reader must take the lines in exactly the order in which the writer put them, since nothing in
 * the text names them. Import then copies the names and shapes into new records of the open
 * project.
 */
#include "core/storage/model_export.h"

#include <algorithm>

#include "core/storage/project_files.h"

namespace brackwind {
namespace {

constexpr std::size_t head_lines = 12;
// An id, a name and the seven lines of a block's shape.
constexpr std::size_t lines_per_block = 9;

std::string name_after_id(line_reader& lines) {
    lines.line();
    return std::string(lines.line());
}

}  // namespace

std::string model_export_text(const class_model& model) {
    line_writer lines;
    write_model_head(lines, model);
    for (const auto& block : model.components) {
        lines.line(block->UID.text()).line(block->name);
        write_block_shape(lines, *block);
    }
    return lines.text();
}

std::optional<exported_model> read_model_export(std::string text) {
    line_reader lines(std::move(text));
    if (lines.lines_left() < head_lines) return std::nullopt;

    exported_model model;
    model.name = name_after_id(lines);
    read_model_shape(lines, model.shape);
    const std::size_t announced = std::max(lines.whole(), 0);
    // The lines that are left cap the announced count, so a false one cannot make the list huge:
    // with 20 lines left and 5 blocks announced, 20 / 9 gives 2.
    model.blocks.resize(std::min(announced, lines.lines_left() / lines_per_block));
    for (exported_model::block& block : model.blocks) {
        block.name = name_after_id(lines);
        read_block_shape(lines, block.shape);
    }
    return model;
}

outcome export_model(const app_folder& folder, const std::string& name, const class_model& model) {
    const std::string wanted = name + std::string(model_export_extension);
    const auto file = plain_file_name::from(wanted);
    return file ? write_file(folder.models() / *file, model_export_text(model)) : outcome::failed(wanted);
}

class_model& import_model(project_store& store, const exported_model& exported) {
    class_model& model = append(store.models, store.make_model());
    model.name = exported.name;
    // Assigns the shape part alone, so the model keeps the id that make_model() gave it.
    static_cast<model_shape&>(model) = exported.shape;
    for (const auto& [name, shape] : exported.blocks) store.add_block(model, shape).name = name;
    return model;
}

}  // namespace brackwind
