// An exported model: imported, shown in the block editor, changed, and exported again.
#include "core/storage/model_export.h"
#include "fuzz/chance.h"
#include "fuzz/furnished_project.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/line_mutation.h"
#include "fuzz/screen_rig.h"
#include "model_maker/model_editing.h"
#include "model_maker/model_maker.h"

namespace brackwind {
namespace {

// Text that reads as a model goes through import, the editor and export, and must then read again.
class model_target : public fuzz_target {
public:
    std::vector<std::string> seeds() override {
        app_state& app = rig_.reset();
        furnish_project(app.app_identity.app_path, app.project_store);
        return {model_export_text(*app.project_store.models.front())};
    }

    bool run(std::string_view text) override {
        // Read before the rig is reset, so rejected text costs no new app state.
        const auto exported = read_model_export(std::string(text));
        if (!exported) return false;
        app_state& app = rig_.reset();
        class_model& model = import_model(app.project_store, *exported);
        // Set before the room is entered, since entering builds the screen from the app state.
        app.editor_selection.current_model = model;
        rig_.enter(room::room_model_maker);
        edit(*rig_.shown().first<model_maker>(), model);

        // No edit here is meant to add or remove a block, so the counts must agree; the blocks'
        // contents may differ after the edits and are not compared.
        const auto again = read_model_export(model_export_text(model));
        insist(again && again->blocks.size() == exported->blocks.size(), "an export has every block");
        return true;
    }

    std::string mutated(std::string text, random_generator& random, byte_mutator blindly) override {
        // The text is its own donor, so a value can be copied from one line to another.
        return one_in(2, random) ? blindly(text) : with_changed_line(text, text, random);
    }

private:
    void edit(model_maker& editor, class_model& model) {
        // Without components there is no `front` to select; then, or with `cmod` set, the box is
        // edited instead.
        if (model.components.empty() || model.cmod) {
            editor.start_box_editing();
        } else {
            editor.select(model.components.front().get());
        }
        editor.change_block(
            [&](block_shape& block) { move_block(block, view_direction::left, 45, model.rot); });
        rotate_model(model);
        editor.refresh_model();
        rig_.run(2);
        rig_.draw();
    }

    screen_rig rig_;
};

}  // namespace

std::unique_ptr<fuzz_target> make_model_target() {
    return std::make_unique<model_target>();
}

}  // namespace brackwind
