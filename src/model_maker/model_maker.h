// The block editor: it keeps the selection, and the preview, the block list and the controls in step with it.
#pragma once

#include "core/ui/drag_list.h"

namespace brackwind {

class model_preview;

class model_maker : public screen_object {
public:
    model_maker(brackwind::stage& stage, app_state& app, class_model& model);

    // A selected block and box editing exclude each other.
    class_component* selected_block() const { return app_.editor_selection.current_component.get(); }
    bool editing_box() const { return app_.model_maker_state.mm_edit_collbox; }
    // Null selects nothing. Either way box editing ends.
    void select(class_component* block);
    void start_box_editing();

    void add_block(const block_shape& shape);
    void delete_selected_block();
    // Does nothing while no block is selected.
    void change_block(const std::function<void(block_shape&)>& change);

    void refresh_model();
    // Puts the list back where it stood when the editor was last left.
    void refresh_component_list();

    // The part is on the screen only while `test` holds.
    void show_while(screen_object& part, std::function<bool()> test);
    void show_with_block(screen_object& part);

    // Every control on the screen shows the model, so a deleted one ends with the editor, which comes before
    // the screen's other objects and so is destroyed after them.
    void keep_until_the_end(std::unique_ptr<class_model> deleted) { deleted_ = std::move(deleted); }

    void draw(painter& paint) const override;
    void on_screen_end() override;

private:
    struct conditional_part {
        screen_object& part;
        std::function<bool()> is_shown;
    };

    void set_selection(class_component* block, bool box);

    app_state& app_;
    class_model& model_;
    model_preview& preview_;
    drag_list& list_;
    std::vector<conditional_part> conditional_parts_;
    std::unique_ptr<class_model> deleted_;
};

}  // namespace brackwind
